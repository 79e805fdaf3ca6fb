/*
 * Calls the developer shortcuts of UI_Master on a small game scene and compares the save data
 * before and after. The fixture sets the battle running and steps one frame first, so each test
 * starts from a settled scene. One test looks at the button and popup, which depend on the build;
 * the others call the shortcut methods directly and do not need them.
 */
#include <gtest/gtest.h>

#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
class CheatTest : public test_support::SceneFixture {
protected:
    CheatTest() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        w().frame(1.0 / 60);
    }
    UI_Master& hub() { return *scene->hub; }
    Now_Data& data() { return *scene->save_state; }
    // The stored GOLD includes PASWORD_KI_A, so only the difference can be compared with a pay.
    BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
};
}  // namespace

TEST_F(CheatTest, TheCheatButtonAndPopupExistOnlyInADeveloperBuild) {
    const char* names[] = {"CHEAT_BTN", "Cheat_popup", "ALL_CHEAT_BTN", "STAGE_TEN_BTN", "AUTO_MISSILE_UPGRADE_BTN"};
    // Compares with the constant in both directions: the objects must exist in a developer build
    // and must be absent from any other.
    for (const char* name : names) EXPECT_EQ(w().find(name) != nullptr, UI_Master::DEVELOPER_SHORTCUTS) << name;
    EXPECT_EQ(hub().Cheat_popup != nullptr, UI_Master::DEVELOPER_SHORTCUTS);
    // Asked for anyway, a release build opens nothing.
    hub().CHEAT_OPEN();
    // Outside a template both branches are still compiled, so Cheat_popup has to remain a member
    // in every build.
    if constexpr (UI_Master::DEVELOPER_SHORTCUTS) {
        EXPECT_TRUE(hub().Cheat_popup->active_self());
    } else {
        for (auto* slot : hub().popups) EXPECT_EQ(slot, nullptr);
    }
}

TEST_F(CheatTest, StageSkipsPayEachStageAtItsOwnLevel) {
    const int lv = data().LV;
    bool boss_paid = false;
    // Through a boss level, so both pays come up.
    for (int i = 1; i <= 2 * UI_Master::CHEAT_STAGE_RUN; ++i) {
        // Read before the skip, which moves the battle on to the next stage and may change the
        // flag.
        const bool boss = scene->director->BOSS_FIGHT;
        // Kill_Gold is given no level, so LV is raised for the calculation and put back before
        // STAGE_ONE adds the same step itself. Without putting it back, the level would rise twice
        // in each round.
        data().LV += UI_Master::CHEAT_STAGE_STEP;
        const BigInteger pay =
            boss ? Enemy::Kill_Gold(UI_Master::CHEAT_BOSS_ID, true, data().GOLD_BONUS_PER_ALL + data().GOLD_BONUS_PER_BOSS)
                 : Enemy::Kill_Gold(UI_Master::CHEAT_PORTAL_ID, false, data().GOLD_BONUS_PER_PORTAL + data().GOLD_BONUS_PER_ALL) +
                       Enemy::Kill_Gold(UI_Master::CHEAT_NORMAL_ID, false,
                                        data().GOLD_BONUS_PER_NORMAL + data().GOLD_BONUS_PER_ALL) *
                           UI_Master::CHEAT_NORMAL_KILLS;
        data().LV -= UI_Master::CHEAT_STAGE_STEP;
        const BigInteger before = gold();
        hub().STAGE_ONE();
        SCOPED_TRACE("skip " + std::to_string(i));
        EXPECT_EQ(data().LV, lv + i * UI_Master::CHEAT_STAGE_STEP);
        EXPECT_EQ(gold() - before, pay);
        EXPECT_GT(pay, BigInteger(0));
        EXPECT_EQ(scene->director->GS, GS_RUNNING);
        boss_paid = boss_paid || boss;
    }
    EXPECT_TRUE(boss_paid);
    const int at = data().LV;
    hub().STAGE_TEN();
    EXPECT_EQ(data().LV, at + UI_Master::CHEAT_STAGE_RUN * UI_Master::CHEAT_STAGE_STEP);
}

TEST_F(CheatTest, TheAutomaticMissileLevelUpBuysWhileAffordableAndClosesItsPopup) {
    data().GoldChange(-gold());
    const int lv = data().LV_Misile;
    hub().AUTO_MISSILE_UPGRADE();
    EXPECT_EQ(data().LV_Misile, lv) << "too poor: nothing pressed";
    EXPECT_FALSE(hub().Misile_Upgrade_Popup->game_object().active_self());

    data().GoldChange(BigInteger(100000));
    hub().AUTO_MISSILE_UPGRADE();
    // More than one level above the start means at least two purchases, so the shortcut repeats
    // its press.
    EXPECT_GT(data().LV_Misile, lv + 1);
    // Stopped only when the next level was too dear.
    hub().Misile_Upgrade_Popup->Setting();
    EXPECT_NE(hub().Misile_Upgrade_Popup->Misile_Upgrade_Sprite->sprite_name, std::string(Misile_Popup::UPGRADE_AFFORDABLE));
}

TEST_F(CheatTest, TheOwnershipAndLevelShortcutsReachEveryEntry) {
    hub().BAZUKA();
    for (int owned : data().Bazuka_Possible) EXPECT_GT(owned, 0);
    // Plain auto makes copies here, so the old values survive the shortcuts that change the
    // originals.
    const auto parts = data().Misile_Parts;
    const auto units = data().Now_Unit_LV;
    hub().MISILE_PARTS();
    hub().UNIT_LVUP();
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(data().Misile_Parts[i], parts[i] + UI_Master::CHEAT_PARTS);
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(data().Now_Unit_LV[i], units[i] + UI_Master::CHEAT_UNIT_LEVELS);
    const BigInteger before = gold();
    hub().ALL_CHEAT();
    EXPECT_GT(gold(), before);
    EXPECT_FALSE(scene->tutorial->game_object().active_self()) << "the tutorial stops showing";
}
