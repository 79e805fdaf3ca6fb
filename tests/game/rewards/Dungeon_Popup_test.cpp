#include "game/rewards/Dungeon_Popup.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Now_Data.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"

namespace {
class DropPortTest : public test_support::SceneFixture {
protected:
    DropPortTest() {
        scene->director->GS = GS_RUNNING;
        scene->director->BOSS_FIGHT = true;
        data().BOSS_Failed = true;
        panel().Total_Get_Gas = 1234;
    }
    Dungeon_Popup& panel() { return *scene->hub->dungeon_Popup; }
    Now_Data& data() { return *scene->save_state; }
    engine::BigInteger medals() { return data().MEDAL - data().PASWORD_KI_C; }
    engine::BigInteger crystals() { return data().CRYSTAL - data().PASWORD_KI_B; }
};
}  // namespace

TEST_F(DropPortTest, ThePaidDropPortWithoutEnoughUraniumOnlyPointsToTheShop) {
    data().MEDAL_Change(Dungeon_Popup::PRICE_DOUBLE - 1);
    panel().USE_Drop_Port_URANUM();
    EXPECT_EQ(medals(), Dungeon_Popup::PRICE_DOUBLE - 1);
    EXPECT_EQ(crystals(), 0);
    EXPECT_TRUE(scene->hub->Go_Shop_panel_Uranium->active_self());
    EXPECT_TRUE(scene->director->BOSS_FIGHT);
    EXPECT_TRUE(data().BOSS_Failed);
}

TEST_F(DropPortTest, ThePaidDropPortPaysTheGainAndClearsTheBossFlags) {
    data().MEDAL_Change(Dungeon_Popup::PRICE_DOUBLE + 5);
    data().DIABLO_LAPTIME = 42;
    panel().USE_Drop_Port_URANUM();
    EXPECT_EQ(medals(), 5);
    EXPECT_EQ(crystals(), 1234);
    EXPECT_FALSE(scene->director->BOSS_FIGHT);
    EXPECT_FALSE(data().BOSS_Failed);
    EXPECT_EQ(data().DIABLO_LAPTIME, Dungeon_Popup::DIABLO_LAPTIME_RESET);
    EXPECT_FALSE(scene->tutorial->Artifact_LOCK->active_self()) << "the artifacts open after a drop port";
}

TEST_F(DropPortTest, TheDropPortRestartsTheBattleAndTheSkillButtonsReadTheirLevelsAgain) {
    ASSERT_FALSE(scene->hub->skill_Use_BTNs.empty());
    Skill_Use_BTN& button = *scene->hub->skill_Use_BTNs[0];
    data().Active_Skill_LV.assign(scene->hub->skill_Use_BTNs.size(), 0);
    data().Active_Skill_LV[0] = 1;
    button.Possible = false;
    panel().USE_Drop_Port();
    EXPECT_TRUE(button.Possible) << "an unlocked skill is ready after the restart";
    EXPECT_FALSE(scene->director->BOSS_FIGHT);
    EXPECT_FALSE(data().BOSS_Failed);
    EXPECT_FALSE(scene->tutorial->Artifact_LOCK->active_self());
}
