/*
 * Turns an object's name into the text shown for it. The table is asked with the exact name, then
 * with the name rebuilt without its numbers, then for the shared close text. When that gives
 * nothing, the name is split into words and joined with spaces. Both routes split names the same
 * way, so underscores and spaces count alike.
 */
#include "front/Caption.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "ui/Localization.h"

namespace front {

namespace {
std::vector<std::string> words_of(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    for (char c : name) {
        if (c == '_' || c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool is_number(const std::string& w) {
    for (char c : w)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return !w.empty();
}

std::string upper(std::string w) {
    for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return w;
}
}  // namespace

std::optional<std::string> Caption::from_table(const std::string& name) {
    if (ui::Localization::has(name)) return ui::Localization::get(name);
    const std::vector<std::string> words = words_of(name);
    std::string stem, first_number;
    for (const std::string& w : words) {
        if (is_number(w)) {
            // At most nine digits are read, which keeps std::stoll in range for a long run of
            // digits. Just the first number counts: "Slot_3_7" gives "4" and the 7 is dropped.
            if (first_number.empty()) first_number = std::to_string(std::stoll(w.substr(0, 9)) + 1);
            continue;
        }
        if (!stem.empty()) stem += '_';
        stem += w;
    }
    // A stem equal to the name was already looked up above.
    if (stem != name && ui::Localization::has(stem))
        return ui::Localization::format(ui::Localization::get(stem), {first_number});
    bool closes = false;
    for (const std::string& w : words) closes = closes || upper(w) == "CLOSE";
    const std::string tail = words.size() >= 2 ? upper(words[words.size() - 2]) + "_" + upper(words.back()) : "";
    if ((closes || tail == "QUIT_BTN") && ui::Localization::has("Close_BTN")) return ui::Localization::get("Close_BTN");
    return std::nullopt;
}

std::string Caption::of(const std::string& name) {
    if (auto text = from_table(name)) return *text;
    std::string out;
    const std::vector<std::string> words = words_of(name);
    for (const std::string& w : words) {
        const std::string u = upper(w);
        if (u == "BTN" || u == "BUTTON") continue;
        if (!out.empty()) out += ' ';
        out += w;
    }
    // A name such as "BTN" leaves no words, so it is returned unchanged rather than as a blank.
    return out.empty() ? name : out;
}

}  // namespace front
