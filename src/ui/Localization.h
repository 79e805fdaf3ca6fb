#pragma once
// The localisation table: the text of a key in the current language. Each language is one text
// asset, lang/<language>.txt, of "key=text" lines ('#' starts a comment line; "\n" in a text is a
// line break). A key the chosen language lacks, or leaves empty, reads as the base language's
// text; a key missing from both reads as the key itself, so a gap never shows as an empty label.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace ui {

class Localization {
public:
    static constexpr std::string_view BASE_LANGUAGE = "English";
    // Loads lang/<language>.txt; false (and the table left as it was) when the file is missing.
    static bool set_language(std::string_view language);
    static const std::string& language();
    // Replaces the table with the given text in the "key=text" form (tests and tools).
    static void load_text(std::string_view language, std::string_view text);
    // Sets the base language's texts under the current table (tests and tools).
    static void load_base_text(std::string_view text);
    static std::string get(std::string_view key);
    // The pattern with "{0}", "{1}", ... replaced by the arguments in turn.
    static std::string format(std::string pattern, std::initializer_list<std::string> args);
    static bool has(std::string_view key);
    static void clear();
};

}  // namespace ui
