/*
 * Keeps one process-wide table holding the current language's texts and the base language's
 * fallback texts. Loading parses a whole asset into a map, and get looks in the chosen texts
 * first, then the base, then falls back to the key. Loading a language replaces the entire table,
 * so the base texts have to be loaded after it.
 */
#include "ui/Localization.h"

#include "engine/Log.h"
#include "engine/TextAssets.h"

namespace ui {
namespace {
using Texts = std::map<std::string, std::string, std::less<>>;
struct Table {
    std::string language;
    Texts texts;
    // The base language's texts, read where the chosen language has none (or an empty one).
    Texts base;
};
Table& table() {
    static Table t;
    return t;
}

// Only backslash followed by n is converted; any other backslash stays as written, and so does one
// at the very end.
std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace

namespace {
Texts parse(std::string_view text) {
    Texts texts;
    std::size_t pos = 0;
    // The last line needs no newline: end then becomes the text's size and pos moves past it,
    // which ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Files with CRLF line ends would otherwise leave a carriage return on every text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = end + 1;
        if (line.empty() || line.front() == '#') continue;
        // The first '=' splits the line, so "a=b=c" gives key "a" and text "b=c". Spaces are kept,
        // and a line without a key is skipped.
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        // A key that appears twice keeps its last text.
        texts[std::string(line.substr(0, eq))] = unescape(line.substr(eq + 1));
    }
    return texts;
}
}  // namespace

void Localization::load_text(std::string_view language, std::string_view text) {
    Table fresh;
    fresh.language = std::string(language);
    fresh.texts = parse(text);
    // This also empties the base texts, since the fresh table has none.
    table() = std::move(fresh);
}

void Localization::load_base_text(std::string_view text) { table().base = parse(text); }

bool Localization::set_language(std::string_view language) {
    auto text = engine::TextAssets::read("lang/" + std::string(language) + ".txt");
    if (!text) {
        engine::Log::warning("no language file for " + std::string(language));
        return false;
    }
    load_text(language, *text);
    // The base language needs no fallback to itself. If the base asset cannot be read, the call
    // still succeeds and gaps read as their keys.
    if (language != BASE_LANGUAGE)
        if (auto base = engine::TextAssets::read("lang/" + std::string(BASE_LANGUAGE) + ".txt")) load_base_text(*base);
    return true;
}

const std::string& Localization::language() { return table().language; }

std::string Localization::get(std::string_view key) {
    const Texts& texts = table().texts;
    const Texts& base = table().base;
    const auto own = texts.find(key);
    if (own != texts.end() && !own->second.empty()) return own->second;
    // An empty text left for the base language to fill; one the base leaves empty too is meant so.
    if (auto it = base.find(key); it != base.end()) return it->second;
    return own != texts.end() ? own->second : std::string(key);
}

std::string Localization::format(std::string pattern, std::initializer_list<std::string> args) {
    std::size_t k = 0;
    for (const std::string& a : args) {
        std::string slot = "{";  // built by appending: "{" + ... draws a false overlap warning
        slot += std::to_string(k++);
        slot += '}';
        // The number advances even when a slot is absent, and only the slot's first occurrence is
        // filled: "{1} of {0}" with "9" and "3" gives "3 of 9".
        if (auto at = pattern.find(slot); at != std::string::npos) pattern.replace(at, slot.size(), a);
    }
    return pattern;
}

bool Localization::has(std::string_view key) {
    return table().texts.find(key) != table().texts.end() || table().base.find(key) != table().base.end();
}

void Localization::clear() { table() = Table{}; }

}  // namespace ui
