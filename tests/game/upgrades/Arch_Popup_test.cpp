/*
 * Plays the achievement popup inside the game scene. The tests write counters straight into the
 * save state, let Setting or Check_Possible compare them with the goals in Arch_DB, then claim or
 * upgrade and read back the balance, the stored keys, the labels and the badges. A claim pays
 * uranium, adds a star and raises the achievement's level; Upgrade spends those stars. Closing
 * goes through the hub, which also settles the alarm badges.
 */
#include "game/upgrades/Arch_Popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/battle/Fight_Master.h"
#include "game/data/Arch_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Arch_BTN.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
constexpr int TAPS = 1;  // the tap achievement: 100, 1000, ... taps for 10, 20, ... uranium
constexpr int MISSILES = 8;

class ArchTest : public test_support::SceneFixture {
protected:
    ArchTest() : SceneFixture(small_with_tables()) { scene->director->GS = GS_RUNNING; }
    Arch_Popup& popup() { return *scene->hub->arch_Popup; }
    // Achievement ids start at 1 while the buttons are counted from 0, so achievement 8 is button
    // 7. The table read by level() is indexed by the id itself.
    Arch_BTN& button(int achievement) { return *popup().arch_BTNs[static_cast<std::size_t>(achievement - 1)]; }
    Now_Data& data() { return *scene->save_state; }
    UI_Master& hub() { return *scene->hub; }
    // MEDAL is held with PASWORD_KI_C added to it; the difference is the balance the player has.
    engine::BigInteger medals() { return data().MEDAL - data().PASWORD_KI_C; }
    const Arch_Data& level(int achievement, int lv) {
        return Arch_DB::me->arch_DB[static_cast<std::size_t>(achievement)].Arch[static_cast<std::size_t>(lv)];
    }
};
}  // namespace

TEST_F(ArchTest, AClaimPaysOnceAndMovesToTheNextLevel) {
    // 150 taps reach the first goal of 100 but not the second of 1000, so exactly one claim can
    // succeed.
    data().ALL_TAP = 150;
    popup().Setting();
    EXPECT_EQ(button(TAPS).Arch_Type_ID, TAPS);
    EXPECT_TRUE(button(TAPS).Get_Reward_Possible);
    EXPECT_EQ(button(TAPS).Get_Reward_sprite->sprite_name, Arch_BTN::CLAIM_READY);
    EXPECT_EQ(button(TAPS).Value_label->text, "150 / 100");

    button(TAPS).Get_Reward();
    // The fallback of -1 makes an unreadable table value fail the comparison. Comparing the whole
    // balance also relies on the scene starting with no uranium.
    EXPECT_EQ(medals(), engine::BigInteger::parse_or(level(TAPS, 0).REWARD_VALUE, -1));
    EXPECT_EQ(data().Archievement_LV[TAPS], 1);
    EXPECT_EQ(data().Arch_Star, 1);
    // The defaults -1 and "" differ from the expected values, so a key that was not stored fails
    // here.
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Archievement_LV, TAPS), -1), 1);
    EXPECT_EQ(Security::GetString(SaveKeys::Arch_Star, ""), "1");
    EXPECT_EQ(popup().Star_count->text, "1");
    EXPECT_EQ(button(TAPS).Star_sprites[0]->sprite_name, Arch_BTN::STAR_CLAIMED);
    EXPECT_EQ(button(TAPS).Star_sprites[1]->sprite_name, Arch_BTN::STAR_OPEN);
    EXPECT_EQ(button(TAPS).Get_Reward_sprite->sprite_name, Arch_BTN::CLAIM_WAIT) << "the next goal is 1000 taps";

    // Pressed again, or after closing and opening the popup: the next level is not reached.
    const engine::BigInteger paid = medals();
    button(TAPS).Get_Reward();
    // Setting works out the button's state anew, and this must not bring back the level already
    // claimed.
    hub().Close_Popup();
    popup().Setting();
    button(TAPS).Get_Reward();
    EXPECT_EQ(medals(), paid);
    EXPECT_EQ(data().Archievement_LV[TAPS], 1);
    EXPECT_EQ(hub().Warining_MSG->text, ui::Localization::get(Arch_BTN::NOT_REACHED_KEY));
}

TEST_F(ArchTest, TheRewardGrowsWithTheWholePercentsOfTheStoneBonus) {
    data().ALL_TAP = 100;
    popup().Setting();
    // The bonus is set after Setting, so the claim has to read it when it pays. The fraction is
    // dropped: 50.7 counts as 50 percent, and a reward of 10 becomes 15.
    data().Hellsteon_Bonus = 50.7f;
    button(TAPS).Get_Reward();
    EXPECT_EQ(medals(), engine::BigInteger::parse_or(level(TAPS, 0).REWARD_VALUE, 0) * 150 / 100);
}

TEST_F(ArchTest, TheLastLevelShowsTheCompletedSign) {
    // level_count is a count, so the last valid index is one less. Claiming that level leaves the
    // stored level equal to the count, one past the end of the table.
    const int last = static_cast<int>(Arch_DB::me->level_count(TAPS)) - 1;
    data().Archievement_LV[TAPS] = last;
    data().ALL_TAP = engine::BigInteger::parse_or(level(TAPS, last).TARGET_VALUE, 0);
    popup().Setting();
    button(TAPS).Get_Reward();
    EXPECT_EQ(data().Archievement_LV[TAPS], last + 1);
    EXPECT_TRUE(button(TAPS).MAX_LV_BTN->active_self());
    EXPECT_FALSE(button(TAPS).Get_Reward_BTN->active_self());
    for (const ui::Sprite* star : button(TAPS).Star_sprites) EXPECT_EQ(star->sprite_name, Arch_BTN::STAR_CLAIMED);
    // No goal is left to compare with, so even a counter far above the last target must not make
    // the button claimable, and the check must not read a level past the table.
    data().ALL_TAP *= 1000;
    button(TAPS).Check_Possible(Quest_Goal_Type::ALL_TAP);
    EXPECT_FALSE(button(TAPS).Get_Reward_Possible);
}

TEST_F(ArchTest, TheMissileGoalCountsTheOwnedMissilesAtEveryCheck) {
    // Any missile the scene starts with would shift the count, so all tiers are cleared first; a
    // tier above 0 counts as owned.
    std::fill(data().Misile_TIER.begin(), data().Misile_TIER.end(), 0);
    popup().Setting();
    const auto goal = engine::BigInteger::parse_or(level(MISSILES, 0).TARGET_VALUE, 0).to_int32();
    for (int id = 0; id < goal; ++id) data().Misile_TIER[static_cast<std::size_t>(id)] = 1;
    // The goal is already met here, but the button still shows what Setting found with no
    // missiles. Only a check naming its own goal type makes it count again.
    button(MISSILES).Check_Possible(Quest_Goal_Type::ALL_TAP);
    EXPECT_FALSE(button(MISSILES).Get_Reward_Possible) << "another goal's check reads nothing";
    button(MISSILES).Check_Possible(Quest_Goal_Type::ALL_MISSILE_COUNT);
    EXPECT_TRUE(button(MISSILES).Get_Reward_Possible);
    EXPECT_EQ(button(MISSILES).now_value, goal);
}

TEST_F(ArchTest, ClosingThePopupLeavesTheBadgesToWhatCanBeClaimed) {
    // The achievement badge follows claimable rewards alone. The pause badge stays lit for either
    // reason, so portal parts keep it on in the third case while the achievement badge goes out.
    struct Case {
        bool claimable, portal_parts, arch_badge, pause_badge;
    } cases[] = {{true, false, true, true}, {false, false, false, false}, {false, true, false, true}};
    for (const Case& c : cases) {
        data().ALL_TAP = c.claimable ? 100 : 0;
        // Both badges start lit in each case, so one found dark was put out by the popup's opening
        // and closing.
        engine::set_shown(hub().Arch_Alram, true);
        engine::set_shown(hub().PAUSE_Alram, true);
        engine::set_shown(hub().PORTAL_PARTS_Alram, c.portal_parts);
        popup().Setting();
        hub().Close_Popup();
        EXPECT_EQ(hub().Arch_Alram->active_self(), c.arch_badge);
        EXPECT_EQ(hub().PAUSE_Alram->active_self(), c.pause_badge);
    }
}

TEST_F(ArchTest, EachUpgradeCostsOneStepMoreStars) {
    popup().Setting();
    data().Arch_Star = Arch_Popup::NEED_STAR_BASE - 1;
    popup().Upgrade();
    EXPECT_EQ(data().Archievemnet_Upgrade_LV, 0);
    EXPECT_EQ(hub().Warining_MSG->text, ui::Localization::get(Arch_Popup::NOT_ENOUGH_STARS_KEY));

    data().Arch_Star = 100;
    popup().Upgrade();
    popup().Upgrade();
    EXPECT_EQ(data().Archievemnet_Upgrade_LV, 2);
    // The first upgrade costs the base and the second the base plus one step, which makes two
    // bases and one step in all. Need_Star then already holds the third price, the base plus two
    // steps.
    EXPECT_EQ(data().Arch_Star, 100 - 2 * Arch_Popup::NEED_STAR_BASE - Arch_Popup::NEED_STAR_STEP);
    EXPECT_EQ(popup().Need_Star, Arch_Popup::NEED_STAR_BASE + 2 * Arch_Popup::NEED_STAR_STEP);
    EXPECT_EQ(Security::GetInt(SaveKeys::Archievemnet_Upgrade_LV, -1), 2);
    EXPECT_EQ(Security::GetString(SaveKeys::Arch_Star, ""), data().Arch_Star.to_string());
}
