// The drop port: the button's explanation and level test, the gain of the ask popup, the reset
// and its paid variant, and what the store holds after a reset.
#include <gtest/gtest.h>

#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"

using engine::BigInteger;
using DP = Dungeon_Popup;

namespace {
class DropPortTest : public test_support::SceneFixture {
protected:
    DropPortTest() : SceneFixture(small_with_tables()) { running(); }
    void running() {
        scene->director->GS = GS_RUNNING;
        scene->director->BOSS_FIGHT = true;
        data().BOSS_Failed = true;
    }
    Dungeon_Popup& panel() { return *scene->hub->dungeon_Popup; }
    Now_Data& data() { return *scene->save_state; }
    BigInteger medals() { return data().MEDAL - data().PASWORD_KI_C; }
    BigInteger crystals() { return data().CRYSTAL - data().PASWORD_KI_B; }
    BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    bool asked() { return panel().DropPort_ASK_Popup->active_self(); }
    bool press(const char* name) {
        engine::GameObject* o = w().find(name);
        return o && o->get<ui::Button>() && o->get<ui::Button>()->click();
    }
    // A run worth resetting: a level past the drop port, gold, levels everywhere.
    void a_long_run() {
        data().LV = 100;
        Security::SetInt(SaveKeys::LV, data().LV);
        data().GoldChange(5000);
        data().LV_Misile = 57;
        Security::SetInt(SaveKeys::LV_Misile, data().LV_Misile);
        for (std::size_t i = 0; i < data().Now_Unit_LV.size(); ++i) set(SaveKeys::Now_Unit_LV, data().Now_Unit_LV, i, 25);
        for (std::size_t i = 0; i < data().Active_Skill_LV.size(); ++i) set(SaveKeys::Active_Skill_LV, data().Active_Skill_LV, i, 3);
        for (std::size_t i = 0; i < data().Bazuka_Parts.size(); ++i) set(SaveKeys::Bazuka_Parts, data().Bazuka_Parts, i, 4);
        set(SaveKeys::Building_LV, data().Building_LV, 2, 6);
        data().DIABLO_LAPTIME = 42;
        Security::SetFloat(SaveKeys::DIABLO_LAPTIME, data().DIABLO_LAPTIME);
        data().ALL_DROPPORT = 3;
        Security::SetString(SaveKeys::ALL_DROPPORT, "3");
        data().MEDAL_Change(7);
    }
    static void set(std::string_view key, std::vector<int>& v, std::size_t i, int value) {
        v[i] = value;
        Security::SetInt(SaveKeys::indexed(key, i), value);
    }
};
}  // namespace

// Asked while the battle stands still, the explanation is shown without going on the stack: its
// button must still take it away, or it would stay up and reopen the ask popup at every press.
TEST_F(DropPortTest, TheExplanationShownOutsideTheStackGoesAwayOnItsButton) {
    data().LV = Misile_Popup::DROP_PORT_LV + 1;
    scene->hub->Open_Misile_Popup();
    scene->director->GS = GS_STOPPED;
    ASSERT_TRUE(press("Drop_Port_BTN"));
    ASSERT_TRUE(scene->tutorial->Drop_port_Tuto->active_self());
    EXPECT_TRUE(press("Drop_port_Tuto_BTN"));
    EXPECT_FALSE(scene->tutorial->Drop_port_Tuto->active_self());
    EXPECT_TRUE(asked());
}

// Asked while the battle stands still (a lost stage restarting), the ask popup is not on the
// stack: the drop port closes it, not the missile popup beneath, or it stayed up for a second
// drop port at once.
TEST_F(DropPortTest, ADropPortAskedWhileTheBattleStandsClosesTheAskPopupOnly) {
    for (const char* pressed : {"DropPort_BTN", "DropPort_Uranium_BTN"}) {
        SCOPED_TRACE(pressed);
        a_long_run();
        data().MEDAL_Change(DP::PRICE_DOUBLE);
        running();
        scene->hub->Open_Misile_Popup();
        engine::GameObject& missiles = scene->hub->Misile_Upgrade_Popup->game_object();
        scene->director->GS = GS_STOPPED;
        ASSERT_TRUE(press("Drop_Port_BTN"));
        ASSERT_TRUE(asked());
        const BigInteger drop_ports = data().ALL_DROPPORT;
        ASSERT_TRUE(press(pressed));
        EXPECT_FALSE(asked());
        EXPECT_TRUE(missiles.active_self()) << "the panel beneath stays, as over a running battle";
        EXPECT_FALSE(press(pressed)) << "one drop port per ask";
        EXPECT_LE(data().ALL_DROPPORT, drop_ports + 1);
        scene->hub->Popup_Close_All();
    }
}

TEST_F(DropPortTest, TheButtonExplainsTheDropPortFirstAndRefusesBelowItsLevel) {
    // The missile popup's button, shown once the level is past the drop-port level.
    data().LV = Misile_Popup::DROP_PORT_LV + 1;
    scene->hub->Open_Misile_Popup();
    ASSERT_TRUE(press("Drop_Port_BTN"));
    EXPECT_TRUE(scene->tutorial->Drop_port_Tuto->active_self()) << "before the first drop port";
    EXPECT_FALSE(asked());
    EXPECT_TRUE(press("Drop_port_Tuto_BTN")) << "the explanation goes on to the ask popup";
    EXPECT_FALSE(scene->tutorial->Drop_port_Tuto->active_self());
    EXPECT_TRUE(asked());
    scene->hub->Close_Popup();

    data().ALL_DROPPORT = 1;
    panel().DropPort_Check();
    EXPECT_TRUE(asked()) << "after one, straight to the ask popup";
    scene->hub->Close_Popup();

    data().LV = Misile_Popup::DROP_PORT_LV;
    panel().DropPort_Check();
    EXPECT_FALSE(asked());
    EXPECT_EQ(scene->hub->Warining_MSG->text, ui::Localization::get(DP::LEVEL_LOW_KEY));
}

TEST_F(DropPortTest, TheGainAddsTheStageTheUnitAndTheArtifactParts) {
    data().LV = 100;
    data().Now_Unit_LV.assign(data().Now_Unit_LV.size(), 0);
    data().Now_Unit_LV[0] = 25;  // two unit steps
    data().Now_Unit_LV[1] = DP::GAS_UNIT_STEP - 1;  // below a step: nothing
    data().Artifact_Possesion.clear();
    data().CRYSTAL_BONUS_PER = 0;
    panel().OPEN_DropPort_ASK_Popup();
    // 60 levels past the first offset, 50 past the curve offset twice, 10 level steps, and ten
    // percent of the curve's entry at 50 (1 + ... + 50 = 1275).
    EXPECT_EQ(panel().Gas_by_Stage, 60 + 100 + 10 + 127);
    EXPECT_EQ(panel().Gas_by_Unit, 2);
    EXPECT_EQ(panel().Gas_by_Artifact, 0) << "no artifact and no bonus: nothing, and still paid";
    EXPECT_EQ(panel().Total_Get_Gas, 299);
    EXPECT_EQ(panel().label_Total_Get_Gas->text, "299");
    EXPECT_EQ(panel().Price_Double_Label->text, std::to_string(DP::PRICE_DOUBLE));

    scene->hub->Close_Popup();
    data().Artifact_Possesion = {0, 1, 2};
    data().CRYSTAL_BONUS_PER = 47.9f;  // whole points only: 50 with the three artifacts
    panel().OPEN_DropPort_ASK_Popup();
    EXPECT_EQ(panel().Gas_by_Artifact, 299 * 50 / 100);
    const BigInteger first = panel().Total_Get_Gas;
    scene->hub->Close_Popup();
    panel().OPEN_DropPort_ASK_Popup();
    EXPECT_EQ(panel().Total_Get_Gas, first) << "reopening with nothing changed gives the same gain";
}

TEST_F(DropPortTest, ADropPortPaysItsGainAndResetsExactlyTheRunAlsoAfterAReload) {
    a_long_run();
    data().BUHAL_SAVE_LV = 25;  // keeps a quarter of the level, at a stage's start
    panel().OPEN_DropPort_ASK_Popup();
    const BigInteger gain = panel().Total_Get_Gas;
    ASSERT_GT(gain, 0);
    ASSERT_TRUE(press("DropPort_BTN"));
    EXPECT_FALSE(asked());
    EXPECT_EQ(crystals(), gain);
    EXPECT_TRUE(scene->hub->Artifact_Alram->active_self());
    EXPECT_FALSE(scene->director->BOSS_FIGHT);
    EXPECT_FALSE(data().BOSS_Failed);
    EXPECT_FALSE(scene->tutorial->Artifact_LOCK->active_self()) << "the artifacts open after a drop port";
    EXPECT_EQ(scene->director->GS, GS_STOPPED) << "the drop-port restart runs";
    for (Skill_Use_BTN* b : scene->hub->skill_Use_BTNs) EXPECT_FALSE(b->Possible) << "the skills are locked again";

    scene->reload();
    const Now_Data& d = data();
    EXPECT_EQ(d.LV, Stage_Levels::START_LV + 20);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(crystals(), gain);
    EXPECT_EQ(d.LV_Misile, Now_Data::START_LV_MISILE);
    for (int lv : d.Now_Unit_LV) EXPECT_EQ(lv, Now_Data::LOCKED_LEVEL);
    for (int lv : d.Active_Skill_LV) EXPECT_EQ(lv, Now_Data::LOCKED_LEVEL);
    for (int n : d.Bazuka_Parts) EXPECT_EQ(n, DP::BAZUKA_PARTS_START);
    EXPECT_EQ(d.DIABLO_LAPTIME, DP::DIABLO_LAPTIME_RESET);
    EXPECT_EQ(d.NOW_DROPPORT, 1);
    EXPECT_EQ(d.ALL_DROPPORT, 4);
    EXPECT_EQ(Security::GetInt(SaveKeys::DROPPORT_MILESTONE, -1), DP::MILESTONE_FIRST_REACHED);
    // What a drop port does not touch.
    EXPECT_EQ(d.Building_LV[2], 6);
    EXPECT_EQ(medals(), 7);
}

TEST_F(DropPortTest, AKillDuringTheResetLeavesTheOldGameOrTheResetOneNeverAMix) {
    w().set_preferences(&store.prefs());
    a_long_run();
    run(0.5);  // the run is committed
    panel().OPEN_DropPort_ASK_Popup();
    panel().USE_Drop_Port();
    store.prefs().abandon();  // killed before the frame ended
    scene->reload();
    EXPECT_EQ(data().LV, 100);
    EXPECT_EQ(data().LV_Misile, 57);
    EXPECT_EQ(gold(), 5000);
    EXPECT_EQ(crystals(), 0);
    EXPECT_EQ(data().Now_Unit_LV[0], 25);
    EXPECT_EQ(data().ALL_DROPPORT, 3);

    running();
    panel().OPEN_DropPort_ASK_Popup();
    const BigInteger gain = panel().Total_Get_Gas;
    panel().USE_Drop_Port();
    run(0.5);  // the reset's frame ends and a commit follows
    store.prefs().abandon();  // killed during the restart that follows
    scene->reload();
    EXPECT_EQ(data().LV, Stage_Levels::START_LV);
    EXPECT_EQ(data().LV_Misile, Now_Data::START_LV_MISILE);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(crystals(), gain);
    EXPECT_EQ(data().Now_Unit_LV[0], Now_Data::LOCKED_LEVEL);
    EXPECT_EQ(data().Bazuka_Parts[0], DP::BAZUKA_PARTS_START);
    EXPECT_EQ(data().ALL_DROPPORT, 4);
    w().set_preferences(nullptr);
}

TEST_F(DropPortTest, ThePaidDropPortPaysTheGainForUraniumAndKeepsTheRun) {
    a_long_run();
    panel().OPEN_DropPort_ASK_Popup();
    const BigInteger gain = panel().Total_Get_Gas;
    panel().USE_Drop_Port_URANUM();
    EXPECT_EQ(medals(), 7);
    EXPECT_EQ(crystals(), 0);
    EXPECT_TRUE(scene->hub->Go_Shop_panel_Uranium->active_self()) << "short of uranium: the shop's hint";
    EXPECT_TRUE(scene->director->BOSS_FIGHT);
    EXPECT_TRUE(data().BOSS_Failed);

    scene->hub->Popup_Close_All();
    data().MEDAL_Change(DP::PRICE_DOUBLE);
    panel().OPEN_DropPort_ASK_Popup();
    panel().USE_Drop_Port_URANUM();
    EXPECT_EQ(medals(), 7);
    EXPECT_EQ(crystals(), gain);
    EXPECT_FALSE(scene->director->BOSS_FIGHT);
    EXPECT_FALSE(data().BOSS_Failed);
    EXPECT_EQ(data().DIABLO_LAPTIME, DP::DIABLO_LAPTIME_RESET);
    EXPECT_EQ(data().LV, 100);
    EXPECT_EQ(gold(), 5000);
    EXPECT_EQ(data().LV_Misile, 57);
    EXPECT_EQ(data().Now_Unit_LV[0], 25);
    EXPECT_EQ(data().ALL_DROPPORT, 3);
    EXPECT_EQ(data().NOW_DROPPORT, 0);
}

TEST_F(DropPortTest, TheMilestoneFollowsTheDropPortCount) {
    data().LV = Misile_Popup::DROP_PORT_LV + 1;
    struct Case {
        int before, stored_after;
    } cases[] = {{0, DP::MILESTONE_FIRST_REACHED}, {5, DP::MILESTONE_FIRST_REACHED}, {9, DP::MILESTONE_SECOND_REACHED},
                 {20, DP::MILESTONE_SECOND_REACHED}};
    for (const Case& c : cases) {
        running();
        data().ALL_DROPPORT = c.before;
        panel().OPEN_DropPort_ASK_Popup();
        panel().USE_Drop_Port();
        EXPECT_EQ(Security::GetInt(SaveKeys::DROPPORT_MILESTONE, -1), c.stored_after) << c.before;
        run(5.0);  // the restart ends
        data().LV = Misile_Popup::DROP_PORT_LV + 1;
    }
}

TEST_F(DropPortTest, TheResetArmyLeavesTheField) {
    a_long_run();
    scene->director->PLAY_TO_NORMAL_STAGE_Setting();
    run(3.0);
    int fighting = 0;
    for (Character* u : scene->director->Units) fighting += u->game_object().active_self();
    ASSERT_GT(fighting, 0) << "the run's units are out";
    panel().OPEN_DropPort_ASK_Popup();
    panel().USE_Drop_Port();
    run(6.0);
    EXPECT_EQ(scene->director->GS, GS_RUNNING) << "the restart is over";
    for (Character* u : scene->director->Units) EXPECT_FALSE(u->game_object().active_self()) << "locked again, gone from the field";
}

// The next run must not be played with the battle clock still: enemies standing off, cool-downs
// and boss timers frozen, no kill ever again. Pressed while a lost stage restarts, the drop port
// starts no restart of its own, so nothing of its own would set the clock going again.
TEST_F(DropPortTest, TheNextRunPlaysAtTheRunningSpeedAlsoWhenPressedDuringARestart) {
    for (const bool during_a_restart : {false, true}) {
        running();
        a_long_run();
        scene->director->PLAY_TO_NORMAL_STAGE_Setting();
        if (during_a_restart) scene->director->Stage_Fail();
        panel().OPEN_DropPort_ASK_Popup();
        ASSERT_TRUE(press("DropPort_BTN"));
        run(6.0);
        ASSERT_EQ(scene->director->GS, GS_RUNNING) << during_a_restart << ": the restart is over";
        EXPECT_EQ(data().LV, Stage_Levels::START_LV) << during_a_restart;
        EXPECT_EQ(scene->director->Game_Speed, UI_Master::PLAYING_GAME_SPEED) << during_a_restart;
        OBJ_Pool::Make_Enemy(1, {3, 0, 0}, false, data().LV);
        Enemy& walker = *scene->director->Live_Enemies.back();
        const engine::Vec3 from = walker.transform().position();
        run(1.0);
        EXPECT_NE(walker.transform().position(), from) << during_a_restart << ": the enemies walk in again";
    }
}
