// The dungeon modes on the game scene as built: each chosen row starts its mode with its set-up
// and ends won or lost through the result popup; the row level grows with the chapters; a bad
// choice changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "game/battle/Character.h"
#include "game/battle/Dungeon_Boss.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Stage_Levels.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"

namespace {
// Three bosses for mode B and two for mode E, the numbers the table of modes expects on the field.
Game_Scene::Sizes dungeon_scene() {
    Game_Scene::Sizes s = Game_Scene::Sizes::small();
    s.tables = true;
    s.monster_ids = 26;
    s.dungeon_boss_B = 3;
    s.dungeon_boss_E = 2;
    return s;
}

// Rows of the shipped dungeon table, one per mode.
constexpr int ROW_A = 0, ROW_B = 1, ROW_C = 2, ROW_D = 9;

// Each case works on a scene already in a running normal stage. start enters a dungeon the way a
// chosen row does, and kill_all or a nearly spent clock brings it to an end.
class DungeonTest : public test_support::SceneFixture {
public:
    // Public, so that the cases' end steps can reach the fixture.
    using SceneFixture::run;
    using SceneFixture::scene;
    DungeonTest() : SceneFixture(dungeon_scene()) {
        // A player in the dungeons is past the tutorial, whose pictures would hold the game.
        scene->tutorial->game_object().set_active(false);
        nd().LV = Stage_Levels::START_LV;
        fm().PLAY_TO_NORMAL_STAGE_Setting();
        // Set after the stage set-up, so that no monster group joins the field while the cases
        // count Live_Enemies.
        fm().Mop_delay = std::numeric_limits<float>::max();
        for (Character* unit : fm().Units) unit->game_object().set_active(true);
    }
    Fight_Master& fm() { return *scene->director; }
    Now_Data& nd() { return *scene->save_state; }
    Dungeon_Clear_Popup& result() { return *scene->hub->Dungeon_Clear_Popup; }
    // One hidden unit is enough for false, so after a mode that hides them this tells only that
    // not all are shown.
    bool units_shown() {
        for (Character* unit : fm().Units)
            if (!unit->game_object().active_self()) return false;
        return true;
    }
    // The row is passed through the save state, where the director picks it up, so the choice has
    // to be written first.
    void start(int row) {
        nd().NOW_Selected_Dungeon = row;
        fm().PLAY_TO_Dungeon_Setting();
    }
    // The loop runs over a copy, so it stays valid if a death takes entries out of the live list.
    void kill_all() {
        const std::vector<Enemy*> live = fm().Live_Enemies;
        for (Enemy* e : live) e->Die();
    }
};
}  // namespace

TEST_F(DungeonTest, EachModeStartsWithItsSetUpAndEndsWonOrLost) {
    // One row per mode and outcome. The end step gets the fixture as an argument, so each row can
    // bring about its own ending by kills, by time or by count.
    struct Case {
        const char* name;
        int row;
        Stage_Type type;
        std::size_t live;  // bosses or golems on the field at the start
        bool units_kept, give_up;
        std::function<void(DungeonTest&)> end;
        bool won;
    };
    const Case cases[] = {
        {"A won", ROW_A, Stage_Type::Dungeon_A, 1, true, true, [](DungeonTest& t) { t.kill_all(); }, true},
        {"A lost", ROW_A, Stage_Type::Dungeon_A, 1, true, true,
         [](DungeonTest& t) {
             // A tenth of a second is left and twice that is run, so the time limit passes with
             // the boss still alive.
             t.fm().GameOver_time_check = 0.1f;
             t.run(0.2);
         },
         false},
        {"B won", ROW_B, Stage_Type::Dungeon_B, 3, true, true, [](DungeonTest& t) { t.kill_all(); }, true},
        {"C won", ROW_C, Stage_Type::Dungeon_C, 0, false, true,
         [](DungeonTest& t) {
             // With one kill left to make, a single check by an outside monster wins the mode,
             // without playing the scroll through.
             t.fm().Dungeon_C_monster_Kill_Count = 1;
             t.scene->pool->stop_enemy.front()->Dungeon_Monster_Check();
         },
         true},
        {"D won", ROW_D, Stage_Type::Dungeon_D, 1, true, true, [](DungeonTest& t) { t.kill_all(); }, true},
        {"E lost", Dungeon_DB::P_STONE_DUNGEON, Stage_Type::Dungeon_E, 2, false, false,
         [](DungeonTest& t) {
             // Three counts and the final wait have to pass before the hunt's clock matters; the
             // extra tenth covers the frame steps.
             t.run(Dungeon_Clear_Popup::COUNT_STEP * 3 + Dungeon_Clear_Popup::GO_WAIT + 0.1);
             EXPECT_EQ(t.fm().GS, GS_RUNNING) << "the countdown lets the hunt run";
             t.fm().Dungeon_E_Time = 0.1f;
             t.run(0.2);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Modes C and E hide the units, so they are shown again before the next row looks at
        // whether they were kept.
        for (Character* unit : fm().Units) unit->game_object().set_active(true);
        start(c.row);
        EXPECT_EQ(fm().stage_type, c.type);
        EXPECT_EQ(fm().Live_Enemies.size(), c.live);
        for (Enemy* e : fm().Live_Enemies) EXPECT_FALSE(e->DUNGEON_BOSS_FIELD);
        EXPECT_EQ(units_shown(), c.units_kept);
        EXPECT_EQ(fm().Givup_BTN->active_self(), c.give_up);
        // Mode E is left out because its countdown comes first; its end step checks for the
        // running state once that is over.
        if (c.type != Stage_Type::Dungeon_E) {
            EXPECT_EQ(fm().GS, GS_RUNNING);
        }

        c.end(*this);
        // The result popup comes up after a wait, so the checks follow only when that has passed.
        run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
        EXPECT_EQ(fm().GS, GS_STOPPED);
        const auto& stack = scene->hub->popups;
        EXPECT_EQ(std::count(stack.begin(), stack.end(), &result().game_object()), 1) << "stacked, and once";
        EXPECT_EQ(result().Win, c.won);
        if (c.type == Stage_Type::Dungeon_D) {
            EXPECT_TRUE(scene->hub->box_Open_Panel->game_object().active_self());
        }
        // Leaving the result goes back to the normal stage.
        scene->hub->Popup_Close_All();
        result().game_object().set_active(false);
        // All rows share one scene, so each must end in a running normal stage for the next to
        // start from.
        EXPECT_EQ(fm().stage_type, Stage_Type::Normal);
        EXPECT_EQ(fm().GS, GS_RUNNING);
    }
}

TEST_F(DungeonTest, TheRowLevelAddsTheLastRowOncePerCompletedChapter) {
    const int N = Dungeon_DB::me->dungeon_DB[ROW_A].StageNumber_for_HP;
    const int L = Dungeon_DB::me->dungeon_DB.back().StageNumber_for_HP;
    for (int chapter : {Dungeon_DB::FIRST_CHAPTER, Dungeon_DB::FIRST_CHAPTER + 1, Dungeon_DB::FIRST_CHAPTER + 2}) {
        SCOPED_TRACE(chapter);
        nd().NOW_DUNGEON_CHAPTER = chapter;
        start(ROW_A);
        // K is the number of completed chapters: 0, 1 and 2 here, so the boss level goes N, N + L,
        // N + 2L.
        const int K = chapter - Dungeon_DB::FIRST_CHAPTER;
        EXPECT_EQ(scene->pool->Dungeon_Boss_A.front()->CH_LV, N + L * K);
        nd().NOW_Selected_Dungeon = ROW_D;
        // The level is asked for directly, without starting mode D. In the first chapter a fixed
        // amount is added; later it gives way to the last row's level plus a bonus, once per
        // completed chapter. For K = 2 that is the row's own level + 2L + two bonuses.
        EXPECT_EQ(fm().Dungeon_Row_LV(true),
                  Dungeon_DB::me->dungeon_DB[ROW_D].StageNumber_for_HP +
                      (K == 0 ? Fight_Master::DUNGEON_D_FIRST_CHAPTER_ADD : (L + Fight_Master::DUNGEON_D_CHAPTER_BONUS) * K));
    }
}

TEST_F(DungeonTest, MoreUnlockedUnitsKidnapSooner) {
    std::vector<float> times;
    for (int unlocked : {0, 1, 2}) {
        SCOPED_TRACE(unlocked);
        // Every unit is locked first, so exactly the first `unlocked` ones are open and nothing
        // carries over from the round before.
        std::fill(nd().Now_Unit_LV.begin(), nd().Now_Unit_LV.end(), Now_Data::LOCKED_LEVEL);
        for (int i = 0; i < unlocked; ++i) nd().Now_Unit_LV[static_cast<std::size_t>(i)] = 1;
        start(ROW_A);
        times.push_back(scene->pool->Dungeon_Boss_A.front()->boss_data->Kidnap_Time);
        // The divisor grows by one KIDNAP_STEP per unlocked unit, from the base alone to the base
        // plus two steps.
        EXPECT_FLOAT_EQ(times.back(),
                        Fight_Master::KIDNAP_TIME / (Fight_Master::KIDNAP_BASE + Fight_Master::KIDNAP_STEP * unlocked));
    }
    EXPECT_GT(times[0], times[1]);
    EXPECT_GT(times[1], times[2]);
}

TEST_F(DungeonTest, ABadChoiceIsRefusedBeforeAnythingMoves) {
    // Row A is in range but now has no mode; the other two values lie just outside the table at
    // either end.
    Dungeon_DB::me->dungeon_DB[ROW_A].Dungeon_TYPE = Dungeon_DB::NO_DUNGEON_TYPE;
    for (int row : {ROW_A, -1, static_cast<int>(Dungeon_DB::me->dungeon_DB.size())}) {
        SCOPED_TRACE(row);
        start(row);
        EXPECT_EQ(fm().stage_type, Stage_Type::Normal);
        EXPECT_EQ(fm().GS, GS_RUNNING);
        EXPECT_FALSE(fm().Givup_BTN->active_self());
        EXPECT_TRUE(units_shown());
    }
}

TEST_F(DungeonTest, TheHellStoneHuntKeepsItsPlayTimeBonusThroughItsCountdown) {
    // A bonus of 50 goes into the numerator, so the time is the base times (bonus base + 50) over
    // the divisor.
    nd().Dungeon_E_Play_time = 50;
    start(Dungeon_DB::P_STONE_DUNGEON);
    const float bonus_time = Fight_Master::DUNGEON_E_BASE_TIME * (Fight_Master::DUNGEON_E_BONUS_BASE + 50) /
                             Fight_Master::DUNGEON_E_BONUS_DIVISOR;
    EXPECT_FLOAT_EQ(fm().Dungeon_E_Time, bonus_time);
    run(Dungeon_Clear_Popup::COUNT_STEP * 3 + Dungeon_Clear_Popup::GO_WAIT + 0.05);
    ASSERT_EQ(fm().GS, GS_RUNNING);
    // Above the base time even after the countdown, so its end did not set the clock back to the
    // plain value.
    EXPECT_GT(fm().Dungeon_E_Time, Fight_Master::DUNGEON_E_BASE_TIME);
    // The hunt has been running for a moment by now, which the tolerance allows for.
    EXPECT_NEAR(fm().Dungeon_E_Time, bonus_time, 0.2f);

    // At the threshold itself the bonus no longer applies and the plain base time comes back.
    nd().Dungeon_E_Play_time = Fight_Master::DUNGEON_E_BONUS_THRESHOLD;
    fm().PLAY_TO_Dungen_E_Setting();
    EXPECT_FLOAT_EQ(fm().Dungeon_E_Time, Fight_Master::DUNGEON_E_BASE_TIME);
}
