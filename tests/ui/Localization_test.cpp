#include "ui/Localization.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/TextAssets.h"

using ui::Localization;

namespace {
struct LocalizationTest : ::testing::Test {
    void TearDown() override { Localization::clear(); }
};
}  // namespace

TEST_F(LocalizationTest, ReadsKeyTextLinesAndShowsMissingKeysAsThemselves) {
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
    EXPECT_FALSE(Localization::set_language("Klingon"));
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Localization::get("A"), "a");
    EXPECT_TRUE(Localization::set_language("English"));
    EXPECT_EQ(Localization::language(), "English");
}

TEST_F(LocalizationTest, ShippedTablesHoldOnlyCommentsAndKeyTextLines) {
    // A line that is neither is skipped silently at load, so a stray line would drop its text
    // without a sign (left-over merge marks once stood here).
    for (const char* language : {"English"}) {
        auto text = engine::TextAssets::read(std::string("lang/") + language + ".txt");
        ASSERT_TRUE(text) << language;
        std::istringstream lines(*text);
        std::set<std::string> keys;
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            ++n;
            if (line.empty() || line.front() == '#') continue;
            const auto eq = line.find('=');
            ASSERT_TRUE(eq != std::string::npos && eq > 0) << language << " line " << n << ": " << line;
            EXPECT_TRUE(keys.insert(line.substr(0, eq)).second) << language << " line " << n << ": key again";
        }
    }
}

TEST_F(LocalizationTest, AKeyTheLanguageLacksOrLeavesEmptyReadsTheBaseLanguage) {
    Localization::load_text("Other", "Title=Titel\nEmpty=\nNo_Unit=\n");
    Localization::load_base_text("Title=Title\nEmpty=Filled\nOnly_Base=Base\nNo_Unit=\n");
    EXPECT_EQ(Localization::get("Title"), "Titel");
    EXPECT_EQ(Localization::get("Empty"), "Filled");
    EXPECT_EQ(Localization::get("Only_Base"), "Base");
    EXPECT_TRUE(Localization::has("Only_Base"));
    EXPECT_EQ(Localization::get("Nowhere"), "Nowhere");
    EXPECT_EQ(Localization::get("No_Unit"), "") << "a text empty in both is meant empty";
}
