/*
 * Checks the key=text language tables in two ways. Small tables written in the tests pin down how
 * lines are parsed, when a lookup falls back to the base language and when the key itself is
 * shown. The shipped files under lang/ are then read from the asset root and checked for stray
 * lines, repeated keys, missing translations and changed placeholders. The loaded tables are
 * shared static state, so the fixture clears them after each test.
 */
#include "ui/Localization.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>
#include <sstream>
#include <string>

#include "engine/TextAssets.h"

using ui::Localization;

namespace {
struct LocalizationTest : ::testing::Test {
    // Without this, a table loaded by one test would still answer lookups in the next.
    void TearDown() override { Localization::clear(); }
};
}  // namespace

TEST_F(LocalizationTest, ReadsKeyTextLinesAndShowsMissingKeysAsThemselves) {
    // Mixes both line endings with lines that must be skipped: a comment, a blank, one without an
    // equals sign and one without a key. Only the first equals sign splits, so With_Equals keeps
    // a=b, and a backslash followed by n in the file becomes a real line break.
    Localization::load_text("English",
                            "# comment\r\nWarning_Gold=Not enough gold\r\n\nbad line\n=no key\n"
                            "Two_Lines=first\\nsecond\nWith_Equals=a=b");
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Localization::get("Warning_Gold"), "Not enough gold");
    EXPECT_EQ(Localization::get("Two_Lines"), "first\nsecond");
    EXPECT_EQ(Localization::get("With_Equals"), "a=b");
    EXPECT_EQ(Localization::get("Unknown_Key"), "Unknown_Key");
    EXPECT_FALSE(Localization::has("bad line"));
}

TEST_F(LocalizationTest, MissingLanguageFileKeepsTheCurrentTable) {
    Localization::load_text("English", "A=a");
    // A failed switch must leave both the language name and its texts as they were, so the screens
    // still have something to show.
    EXPECT_FALSE(Localization::set_language("Klingon"));
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Localization::get("A"), "a");
    EXPECT_TRUE(Localization::set_language("English"));
    EXPECT_EQ(Localization::language(), "English");
}

namespace {
// Every language table shipped, the base language first.
std::vector<std::string> shipped_languages() {
    // The base goes in by hand because directory order is unspecified; callers rely on it being at
    // index 0. The loop leaves it out so it isn't listed twice.
    std::vector<std::string> out{std::string(Localization::BASE_LANGUAGE)};
    for (const auto& entry : std::filesystem::directory_iterator(engine::TextAssets::root() / "lang"))
        if (entry.path().extension() == ".txt" && entry.path().stem() != Localization::BASE_LANGUAGE)
            out.push_back(entry.path().stem().string());
    return out;
}

// The placeholders of a text in order of their numbers, each as often as it stands.
std::multiset<std::string> placeholders(const std::string& text) {
    // A multiset ignores word order but keeps counts: "{0} of {1}" matches "{1}: {0}", while "{0}"
    // does not match "{0} {0}".
    std::multiset<std::string> out;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // Needs at least one digit and a closing brace. For "{12}" at 0, end stops at 3 and four
        // characters are taken; "{}", "{a}" and "{1" are passed over.
        if (end > at + 1 && end < text.size() && text[end] == '}') out.insert(text.substr(at, end - at + 1));
    }
    return out;
}
}  // namespace

TEST_F(LocalizationTest, ShippedTablesHoldOnlyCommentsAndKeyTextLines) {
    // A line that is neither is skipped silently at load, so a stray line would drop its text
    // without a sign (left-over merge marks once stood here).
    for (const std::string& language : shipped_languages()) {
        auto text = engine::TextAssets::read("lang/" + language + ".txt");
        ASSERT_TRUE(text) << language;
        std::istringstream lines(*text);
        std::set<std::string> keys;
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            ++n;
            if (line.empty() || line.front() == '#') continue;
            const auto eq = line.find('=');
            // A position of 0 means an empty key, as in "=text", which counts as stray too.
            ASSERT_TRUE(eq != std::string::npos && eq > 0) << language << " line " << n << ": " << line;
            // The insert reports false for a key already seen in this file; the check then carries
            // on, so every repeat is listed.
            EXPECT_TRUE(keys.insert(line.substr(0, eq)).second) << language << " line " << n << ": key again";
        }
    }
}

TEST_F(LocalizationTest, EveryShippedLanguageTranslatesEveryBaseTextWithItsPlaceholders) {
    // A key left out reads as English in the middle of another language, and a lost or mistyped
    // placeholder drops the number the screen fills in.
    const std::vector<std::string> languages = shipped_languages();
    // With the base alone the loop below would never run and the test would pass without checking
    // anything.
    ASSERT_GT(languages.size(), 1u);
    auto base_text = engine::TextAssets::read("lang/" + std::string(Localization::BASE_LANGUAGE) + ".txt");
    ASSERT_TRUE(base_text);
    std::istringstream base_lines(*base_text);
    std::vector<std::pair<std::string, std::string>> base;
    for (std::string line; std::getline(base_lines, line);) {
        // A carriage return left on the end would make an empty English text look filled, and the
        // check below would then demand a translation for it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto eq = line.find('=');
        if (line.empty() || line.front() == '#' || eq == std::string::npos) continue;
        base.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    for (std::size_t l = 1; l < languages.size(); ++l) {
        auto text = engine::TextAssets::read("lang/" + languages[l] + ".txt");
        ASSERT_TRUE(text) << languages[l];
        // Each load has to replace the table before it, or keys from the previous language would
        // hide the ones this language lacks.
        Localization::load_text(languages[l], *text);
        // Gathers the lacking keys so that one failure names them all.
        std::string missing;
        for (const auto& [key, english] : base) {
            // Loaded without the base language: only the table's own text counts here.
            if (!Localization::has(key)) {
                missing += " " + key;
                continue;
            }
            const std::string translated = Localization::get(key);
            // An empty translation passes only where the English text is empty as well.
            EXPECT_TRUE(!translated.empty() || english.empty()) << languages[l] << " leaves " << key << " empty";
            EXPECT_EQ(placeholders(translated), placeholders(english)) << languages[l] << " " << key << ": " << translated;
        }
        EXPECT_TRUE(missing.empty()) << languages[l] << " lacks" << missing;
    }
}

TEST_F(LocalizationTest, AKeyTheLanguageLacksOrLeavesEmptyReadsTheBaseLanguage) {
    Localization::load_text("Other", "Title=Titel\nEmpty=\nNo_Unit=\n");
    // The base is loaded second and still must not override Titel; it only fills in keys that are
    // absent or empty.
    Localization::load_base_text("Title=Title\nEmpty=Filled\nOnly_Base=Base\nNo_Unit=\n");
    EXPECT_EQ(Localization::get("Title"), "Titel");
    EXPECT_EQ(Localization::get("Empty"), "Filled");
    EXPECT_EQ(Localization::get("Only_Base"), "Base");
    EXPECT_TRUE(Localization::has("Only_Base"));
    EXPECT_EQ(Localization::get("Nowhere"), "Nowhere");
    EXPECT_EQ(Localization::get("No_Unit"), "") << "a text empty in both is meant empty";
}
