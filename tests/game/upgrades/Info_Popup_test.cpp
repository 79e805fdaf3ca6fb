// The information screen as the game scene builds it: its rows, its place on the popup stack and
// values read at each opening.
#include "game/upgrades/Info_Popup.h"

#include <gtest/gtest.h>

#include "game/data/Now_Data.h"
#include "game/rewards/Uranium_Gift_Popup.h"

#include <vector>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Status_UI.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
class InfoPopupTest : public test_support::SceneFixture {
protected:
    InfoPopupTest() {
        ui::Localization::set_language("English");
        // Its gift found already, so the gift popup does not cover the screen.
        scene->save_state->HIDDEN.assign(scene->save_state->HIDDEN.size(), Uranium_Gift_Popup::FOUND);
    }
    ~InfoPopupTest() override { ui::Localization::clear(); }
    Info_Popup& popup() { return *scene->hub->info_popup; }
    const ui::Label& word(std::size_t row) { return *popup().status_UIs.at(row)->Word_label; }
};
}  // namespace

TEST_F(InfoPopupTest, OneRowPerBonusInIdOrderPassingOverTheEmptyIds) {
    popup().Setting();
    std::vector<int> ids;
    for (const Status_UI* row : popup().status_UIs) ids.push_back(row->Status_ID);
    std::vector<int> expected;
    for (int id = 1; id <= 109; ++id)
        if (id != 12 && id != 13 && id != 55 && id != 56 && id != 72) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    // Rows 11 and 12 sit either side of the first gap; the tier-up run takes consecutive rows.
    EXPECT_EQ(popup().status_UIs[10]->Name_label->text, "Damage to normal enemies");
    EXPECT_EQ(popup().status_UIs[11]->Name_label->text, "Damage to dungeon boss A");
    EXPECT_EQ(popup().status_UIs[76]->Name_label->text, "Tier-up discount, common");
    EXPECT_EQ(popup().status_UIs[81]->Name_label->text, "Tier-up discount, mythic");

    // More rows than bonuses: the extra ones stay blank instead of repeating a bonus.
    auto& extra = w().create("extra row", &popup().game_object());
    Status_UI& last = extra.add<Status_UI>();
    last.Word_label = &w().create("word", &extra).add<ui::Label>();
    last.Word_label->text = "stale";
    popup().status_UIs.push_back(&last);
    popup().Setting();
    EXPECT_EQ(popup().status_UIs[Status_UI::BONUS_COUNT - 1]->Status_ID, 109);
    EXPECT_FALSE(Status_UI::Has_Bonus(last.Status_ID));
    EXPECT_EQ(last.Word_label->text, "");
}

TEST_F(InfoPopupTest, OpensOnTheStackWithTheValuesOfThatMomentAndClosesByItsButton) {
    scene->director->GS = GS_RUNNING;
    Now_Data& d = *Now_Data::me;
    d.MISSILE_DMG_PER = 10;
    d.Misile_Tierup_Discount_Per[2] = 3;
    scene->hub->PAUSE_POPUP->set_active(true);
    ASSERT_TRUE(w().find("Infomation_BTN")->get<ui::Button>()->click());
    EXPECT_TRUE(popup().game_object().active_self());
    EXPECT_EQ(scene->hub->popups[0], &popup().game_object());
    EXPECT_EQ(word(0).text, "10%");
    EXPECT_EQ(word(78).text, "3%");

    d.MISSILE_DMG_PER = 12.25f;
    d.Misile_Tierup_Discount_Per[2] = 0;
    EXPECT_EQ(word(0).text, "10%") << "an open popup keeps what it read";
    ASSERT_TRUE(w().find("Info_Close_BTN")->get<ui::Button>()->click());
    EXPECT_FALSE(popup().game_object().active_self());
    EXPECT_EQ(scene->hub->popups[0], nullptr);

    popup().Setting();
    EXPECT_EQ(word(0).text, "12.25%");
    EXPECT_EQ(word(78).text, "0%");
}
