#pragma once
// What the window writes on a widget that holds no text of its own: on a phone these show only a
// picture, which the window does not have. The text comes from the language table, looked up by
// the object's name, then by the name with its numbers taken out ("Shop_BUY_BTN_12" reads the
// "Shop_BUY_BTN" text, whose "{0}" stands for the first number counted from one); any close
// button reads "Close_BTN". A name the table has no text for reads as the name in words, so a new
// widget still shows something a player can press.
#include <optional>
#include <string>

namespace front {

class Caption {
public:
    static std::string of(const std::string& name);
    // The table's text for the name, if it has one.
    static std::optional<std::string> from_table(const std::string& name);
};

}  // namespace front
