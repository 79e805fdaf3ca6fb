// What a widget without a text of its own reads on the window: the language table's text for its
// name, for its numbered kind, "Close" for any close button, and its name in words last.
#include "front/Caption.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/Localization.h"

namespace {
struct CaptionTest : ::testing::Test {
    void SetUp() override {
        ui::Localization::load_text("English",
                                    "Close_BTN=Close\nTab_BTN_0=Missiles\nShop_BUY_BTN=Buy\nShop_Tap_BTN=Page {0}\n"
                                    "Mislie_BTN_Tierup_BTN=Tier up\nSkill_Use_BTN=Skill\nSkill_Use_BTN_3=Double Barrel\n");
    }
    void TearDown() override { ui::Localization::clear(); }
};
}  // namespace

TEST_F(CaptionTest, ReadsTheTableByNameThenByKindThenAsWords) {
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {
        {"Tab_BTN_0", "Missiles"},                // its own text
        {"Skill_Use_BTN_3", "Double Barrel"},     // its own text before its kind's
        {"Skill_Use_BTN_4", "Skill"},             // its kind's
        {"Shop_BUY_BTN_12", "Buy"},               // the number at the end
        {"Mislie_BTN_7_Tierup_BTN", "Tier up"},   // the number in the middle
        {"Shop_Tap_BTN_2", "Page 3"},             // counted from one
        {"Museum_Popup_Close_BTN", "Close"},      // any close button
        {"ONLY_CLOSE_BTN", "Close"},
        {"Box_Quit_BTN", "Close"},
        {"QUIT_YES_BTN", "QUIT YES"},             // not a close button; unknown: its words
        {"Units_BTN", "Units"},
        {"BTN", "BTN"},
    };
    for (const auto& c : cases) EXPECT_EQ(front::Caption::of(c.name), c.caption) << c.name;
}

TEST_F(CaptionTest, FollowsTheChosenLanguageAndFallsBackToTheBaseOne) {
    ui::Localization::load_text("Korean", "Shop_BUY_BTN=구매\n");
    ui::Localization::load_base_text("Shop_BUY_BTN=Buy\nClose_BTN=Close\n");
    EXPECT_EQ(front::Caption::of("Shop_BUY_BTN_1"), "구매");
    EXPECT_EQ(front::Caption::of("Info_Close_BTN"), "Close");
}
