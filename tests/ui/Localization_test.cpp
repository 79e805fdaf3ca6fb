#include "ui/Localization.h"

#include <gtest/gtest.h>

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
