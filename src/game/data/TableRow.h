#pragma once
// One row of a balance table: a JSON object whose members are the columns. Each read checks the
// column's presence and type and throws a TableError naming file, row and column on a mismatch.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class Misile_DB;

namespace game {

class TableFile;

class TableRow {
public:
    TableRow(const TableFile& file, std::size_t index, const nlohmann::json& row)
        : m_file(file), m_index(index), m_row(row) {}

    std::size_t index() const { return m_index; }

    std::string text(std::string_view column) const;
    // A JSON integer that fits 32 bits; a fraction or anything larger is refused.
    std::int32_t int32(std::string_view column) const;
    // An int32 column that indexes something of `count` entries.
    std::int32_t index_below(std::string_view column, std::size_t count) const;
    // Any finite JSON number that fits a float.
    float real(std::string_view column) const;
    // A big number: a JSON string of decimal digits, kept exactly as written. Numbers are never
    // taken as JSON numbers here, which would lose digits past 2^53.
    std::string digits(std::string_view column) const;
    // A kind text: each listed text selects its value; any other text leaves `fallback`.
    template <class T>
    T kind(std::string_view column, std::initializer_list<std::pair<std::string_view, T>> kinds, T fallback) const {
        const std::string t = text(column);
        for (const auto& [name, value] : kinds)
            if (t == name) return value;
        return fallback;
    }
    // An option name turned into its ID. Empty means no option; a name that the option table
    // does not have is refused, since a typo would silently drop a bonus.
    int option(std::string_view column, const Misile_DB* names) const;
    // A JSON array of int32 values.
    std::vector<std::int32_t> int32_list(std::string_view column) const;

    [[noreturn]] void fail(std::string_view column, std::string_view what) const;

    // The name of one column of an indexed run ("buff_" + 25 -> "buff_25").
    static std::string indexed(std::string_view pattern, int n) { return std::string(pattern) + std::to_string(n); }

private:
    const nlohmann::json& column(std::string_view name) const;

    const TableFile& m_file;
    std::size_t m_index;
    const nlohmann::json& m_row;
};

}  // namespace game
