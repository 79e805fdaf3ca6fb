#pragma once
// A balance table that cannot be used. Thrown while the tables load at start-up; the message names
// the file, the row and the column, so the one line a player or tester sees says what to fix.
#include <stdexcept>
#include <string>

namespace game {

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
