/*
 * Turns a table's text into rows that can be read column by column, and ends in a TableError at
 * the first thing that does not fit. read loads the text and passes it to parse, the one place
 * where a TableFile is built. A TableRow refers back to its file and to the parsed element, so the
 * TableFile must outlive the rows taken from it.
 */
#include "game/data/TableFile.h"

#include "engine/TextAssets.h"

namespace game {

TableFile TableFile::read(const std::string& name, std::string& kept) {
    auto text = engine::TextAssets::read(name);
    if (!text) throw TableError(name + ": file missing or unreadable");
    // The parsed rows own their data, so kept may change later without affecting them.
    kept = std::move(*text);
    return parse(name, kept);
}

TableFile TableFile::parse(std::string name, std::string_view text) {
    // No exceptions from the reader: a bad text becomes one message of ours.
    nlohmann::json rows = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (rows.is_discarded()) throw TableError(name + ": not valid JSON");
    if (!rows.is_array()) throw TableError(name + ": not a JSON array of rows");
    return TableFile(std::move(name), std::move(rows));
}

TableRow TableFile::row(std::size_t i) const {
    const nlohmann::json& r = m_rows.at(i);
    if (!r.is_object()) throw TableError(m_name + ", row " + std::to_string(i) + ": not a JSON object");
    return TableRow(*this, i, r);
}

void TableFile::require_at_most(std::size_t rows) const {
    if (size() > rows)
        fail("has " + std::to_string(size()) + " rows, at most " + std::to_string(rows) + " fit");
}

void TableFile::require_rows() const {
    if (size() == 0) fail("has no rows, needs at least one");
}

void TableFile::fail(std::string_view what) const { throw TableError(m_name + ": " + std::string(what)); }

}  // namespace game
