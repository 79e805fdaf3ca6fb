#pragma once
// One balance table file: a JSON array whose elements are the rows, element i becoming record i.
// The holders read their files through this class so that every bad file stops start-up the
// same way, with one TableError naming the file, the row and the column.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/data/TableError.h"
#include "game/data/TableRow.h"

namespace game {

class TableFile {
public:
    // Reads the shipped text file `name` (relative to the asset root), keeps its whole text in
    // `kept` and parses it.
    static TableFile read(const std::string& name, std::string& kept);
    // Parses a text already in memory; `name` only appears in messages.
    static TableFile parse(std::string name, std::string_view text);

    const std::string& name() const { return m_name; }
    std::size_t size() const { return m_rows.size(); }
    TableRow row(std::size_t i) const;

    // For tables that fill a fixed-length array.
    void require_at_most(std::size_t rows) const;
    // For tables the game cannot play without a row of.
    void require_rows() const;
    [[noreturn]] void fail(std::string_view what) const;

private:
    TableFile(std::string name, nlohmann::json rows) : m_name(std::move(name)), m_rows(std::move(rows)) {}
    std::string m_name;
    nlohmann::json m_rows;
};

}  // namespace game
