// The director's clockwork on the game scene: each timer comes round on its step, at Game_Speed
// where it should and without it where not; the groups keep to the live cap; the battle's own
// clocks stop with the battle while the player's clock goes on; the keys and the dungeon C scroll.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/U_time_leader.h"
#include "game/rewards/BoxFairy.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"

namespace {
// A counter that grows by one small step at a time cannot reach the largest float, so a timer with
// this interval stays silent for a whole case.
constexpr float NEVER = std::numeric_limits<float>::max();

// The tables are switched on because the group case edits a Monster_DB row and goes by its values.
Game_Scene::Sizes clock_scene() {
    Game_Scene::Sizes s = Game_Scene::Sizes::small();
    s.tables = true;
    s.monster_ids = 26;
    s.enemies_per_group = 10;
    return s;
}

// The cases mostly call the director's fixed_update by hand instead of running world frames, which
// makes the number of steps exact. A case that needs input or the moving scene runs frames
// instead.
class ClockTest : public test_support::SceneFixture {
protected:
    ClockTest() : SceneFixture(clock_scene()) {
        // A running normal stage on which no timer is near: each case arms the one it watches.
        fm().GS = GS_RUNNING;
        fm().stage_type = Stage_Type::Normal;
        fm().Mop_delay = NEVER;
        fm().BoxFairy_BOY_time = fm().BoxFairy_MAN_time = NEVER;
        fm().Rae_Portal_time = NEVER;
        // One above the threshold, because at FAIRY_BEST_LV itself no fairy flies yet.
        nd().BEST_LV = Fight_Master::FAIRY_BEST_LV + 1;
        // With every building unbuilt none counts down, so a case has to give a building a level
        // before it watches it.
        nd().Building_LV.assign(nd().Building_LV.size(), Fight_Master::BUILDING_UNBUILT_LV);
        // The buff save stores nothing while this is false.
        scene->time_leader->Time_reading = true;
    }
    Fight_Master& fm() { return *scene->director; }
    Now_Data& nd() { return *scene->save_state; }
    void steps(int n) {
        for (int i = 0; i < n; ++i) fm().fixed_update();
    }
    // The number of steps until `fired` first holds, up to `limit`.
    int steps_until(const std::function<bool()>& fired, int limit) {
        // The check follows each step and counting starts at 1, so the result is the number of
        // steps taken. The -1 for a timer that never fired cannot equal an expected count.
        for (int i = 1; i <= limit; ++i) {
            fm().fixed_update();
            if (fired()) return i;
        }
        return -1;
    }
};
}  // namespace

TEST_F(ClockTest, EachTimerComesRoundOnItsStepAtGameSpeedWhereItShouldAndWithoutItWhereNot) {
    // One row per timer: arm sets its counter and interval, fired looks for its effect, and the
    // two numbers are the steps expected at each speed. A step is 0.02 seconds, so one second
    // takes 50 steps. At speed 2 a timer that follows Game_Speed needs 25, while one that ignores
    // it still needs 50. The counts are exact, so a timer that comes round one step early or late
    // fails.
    struct Case {
        const char* section;
        std::function<void(Fight_Master&, Now_Data&)> arm;
        std::function<bool(Fight_Master&, Now_Data&)> fired;
        int at_speed_1, at_speed_2;
    };
    const Case cases[] = {
        {"first fairy",
         [](Fight_Master& f, Now_Data&) {
             f.BoxFairy_BOY_time_NOW = 0;
             f.BoxFairy_BOY_time = 1.0f;
         },
         [](Fight_Master& f, Now_Data&) { return f.BoxFairy_BOY->game_object().active_self(); }, 50, 50},
        {"second fairy",
         [](Fight_Master& f, Now_Data&) {
             f.BoxFairy_MAN_time_NOW = 0;
             f.BoxFairy_MAN_time = 2.0f;
         },
         [](Fight_Master& f, Now_Data&) { return f.BoxFairy_MAN->game_object().active_self(); }, 100, 100},
        {"rare portal",
         [](Fight_Master& f, Now_Data&) {
             // The flag is still set from the round at speed 1, so without this the round at speed
             // 2 would pass on its first step.
             f.Rare_Portal_Possible = false;
             f.Rae_Portal_time_NOW = 0;
             f.Rae_Portal_time = 1.0f;
         },
         [](Fight_Master& f, Now_Data&) { return f.Rare_Portal_Possible; }, 50, 25},
        {"building",
         [](Fight_Master&, Now_Data& d) {
             // The fixture leaves this building unbuilt, so it needs a level to count. The time
             // left runs down from one second, and the done flag is cleared for the second round.
             d.Building_LV[2] = 1;
             d.Buidling_Woriking_Possible[2] = false;
             d.Buidling_Working_time_Check[2] = 1.0f;
         },
         [](Fight_Master&, Now_Data& d) { return bool(d.Buidling_Woriking_Possible[2]); }, 50, 50},
        {"play-time tick",
         [](Fight_Master& f, Now_Data& d) {
             // Both the part-filled tick and the total go to zero, because play time has been
             // running through the earlier rows. One tick then takes ten seconds, or 500 steps, at
             // either speed.
             f.Playetime_for_10sec = 0;
             d.NOW_PLAYTIME = 0;
         },
         [](Fight_Master&, Now_Data& d) { return d.NOW_PLAYTIME == engine::BigInteger(1); }, 500, 500},
        {"buff save",
         [](Fight_Master& f, Now_Data& d) {
             f.time_save_Check = 0;
             d.Missile_Buff_Time = 42.0f;
             // Wiping the stored value means that a 42 read back can only come from a new save,
             // also in the second round.
             Security::SetFloat(SaveKeys::Missile_Buff_Time, 0.0f);
         },
         [](Fight_Master&, Now_Data&) { return Security::GetFloat(SaveKeys::Missile_Buff_Time, 0.0f) == 42.0f; },
         500, 250},
        {"dungeon E time",
         [](Fight_Master& f, Now_Data&) {
             // This clock and the next run down instead of up, and the battle stopping is the sign
             // that they reached the end.
             f.stage_type = Stage_Type::Dungeon_E;
             f.Dungeon_E_Time = 1.0f;
         },
         [](Fight_Master& f, Now_Data&) { return f.GS == GS_STOPPED; }, 50, 25},
        {"time-limited fight",
         [](Fight_Master& f, Now_Data&) {
             f.stage_type = Stage_Type::Dungeon_A;
             f.GameOver_time_check = 1.0f;
         },
         [](Fight_Master& f, Now_Data&) { return f.GS == GS_STOPPED; }, 50, 25},
    };
    for (const Case& c : cases)
        for (float speed : {1.0f, 2.0f}) {
            // The last two rows end with a stopped battle in a dungeon, so state and stage are put
            // back before each round; arm runs later and may choose another stage.
            fm().GS = GS_RUNNING;
            fm().stage_type = Stage_Type::Normal;
            fm().Game_Speed = speed;
            // A fairy already in flight holds its timer and would also satisfy fired at once, so
            // all four are hidden first.
            for (BoxFairy* f : {fm().BoxFairy_BOY, fm().BoxFairy_BOY_Second, fm().BoxFairy_MAN, fm().BoxFairy_MAN_Second})
                f->game_object().set_active(false);
            c.arm(fm(), nd());
            const int want = speed == 1.0f ? c.at_speed_1 : c.at_speed_2;
            // The limit is twice the longest expected count, so a late timer reports its real
            // number and only a dead one gives -1.
            EXPECT_EQ(steps_until([&] { return c.fired(fm(), nd()); }, 1000), want) << c.section << " at " << speed;
        }
}

TEST_F(ClockTest, AStoppedOrStillBattleHoldsItsOwnClocksWhileThePlayersClockGoesOn) {
    // The player's clock: play time and buildings count at any Game_Speed and in any state.
    nd().Building_LV[0] = 1;
    // Ten steps in each of four states take less than a second off this, so the building cannot
    // finish and stop counting midway.
    nd().Buidling_Working_time_Check[0] = 100.0f;
    // The last field is the expectation for the clocks that need both a running state and a speed
    // above zero.
    struct State {
        GameState gs;
        float speed;
        bool battle_clocks_run;
    };
    for (auto [gs, speed, battle_clocks_run] :
         {State{GS_RUNNING, 0.0f, false}, State{GS_STOPPED, 1.0f, false}, State{GS_PAUSED, 1.0f, false},
          State{GS_RUNNING, 1.0f, true}}) {
        fm().GS = gs;
        fm().Game_Speed = speed;
        // In this stage the lap time and the time limit both count, so one set-up covers them.
        fm().stage_type = Stage_Type::Dungeon_D;
        // Ten steps take at most 0.2 seconds, far from the end, so the state cannot change by
        // itself during a round.
        fm().GameOver_time_check = 50.0f;
        fm().BoxFairy_BOY_time_NOW = fm().Rae_Portal_time_NOW = fm().time_save_Check = fm().Playetime_for_10sec = 0;
        fm().BoxFairy_BOY_time = 100.0f;
        // These two are not reset per round, so each is compared with its value just before the
        // steps.
        const float building = nd().Buidling_Working_time_Check[0];
        const float lap = nd().DIABLO_LAPTIME;
        steps(10);
        // The fairies look at the state alone. In the first row, running at speed 0, they count
        // while the portal, the lap and the time limit stand still.
        const bool moving = gs == GS_RUNNING;
        EXPECT_EQ(fm().BoxFairy_BOY_time_NOW > 0, moving) << "fairies count without Game_Speed";
        EXPECT_EQ(fm().Rae_Portal_time_NOW > 0, battle_clocks_run);
        EXPECT_EQ(nd().DIABLO_LAPTIME > lap, battle_clocks_run);
        EXPECT_EQ(fm().GameOver_time_check < 50.0f, battle_clocks_run);
        // The save timer looks at the speed alone, so it also counts in the stopped and paused
        // rows, where the speed is 1.
        EXPECT_EQ(fm().time_save_Check > 0, speed > 0) << "the save runs on game time";
        EXPECT_GT(fm().Playetime_for_10sec, 0);
        EXPECT_LT(nd().Buidling_Working_time_Check[0], building);
        EXPECT_EQ(fm().GS, gs) << "nothing ran out";
    }
    // The spawn timer counts without Game_Speed too.
    fm().GS = GS_RUNNING;
    fm().Game_Speed = 0;
    fm().stage_type = Stage_Type::Normal;
    fm().Mop_delay_Check = 0;
    // One step is enough: the spawn interval is NEVER, so the counter cannot come round and fall
    // back to zero.
    steps(1);
    EXPECT_GT(fm().Mop_delay_Check, 0);
}

TEST_F(ClockTest, GroupsKeepToTheLiveCapAndComeAsAnEvenColumnThatSlowsTheNextOne) {
    auto& kind = Monster_DB::me->monster_DB[1];
    // Without random positions the members stand in an even column, whose places can be worked out
    // below.
    kind.Random_Position = false;
    kind.Group_Avarage = 4;
    // With a single id in the current theme, whatever the draw gives is monster 1.
    Monster_DB::me->Monster_Groups[static_cast<std::size_t>(nd().NOW_Theme)].Monster_ID = {1};
    // From a counter of 0.09 one step of 0.02 passes this interval, so each single step below
    // makes the timer come round. The added delay has to be zero for that, as it lengthens the
    // wait.
    fm().Mop_delay = 0.1f;
    fm().Mop_delay_ADD = 0;
    nd().Golrem_Per = 0;
    // The cap goes by the length of the list, so the same enemy repeated fills the field as well
    // as different ones would.
    Enemy* stand_in = scene->pool->enemy_group[0].enemy[0];

    // A full field: the timer comes round and starts again, but no group comes.
    fm().Live_Enemies.assign(Fight_Master::LIVE_ENEMY_CAP, stand_in);
    fm().Mop_delay_Check = 0.09f;
    steps(1);
    EXPECT_EQ(fm().Mop_delay_Check, 0);
    // The counter at zero with no wave counted shows that the turn was used up, not put off until
    // there is room.
    EXPECT_EQ(fm().WaveCount, 0);
    EXPECT_EQ(fm().Live_Enemies.size(), Fight_Master::LIVE_ENEMY_CAP);

    // One below the cap a whole group comes at once, past the cap.
    fm().Live_Enemies.pop_back();
    fm().Mop_delay_Check = 0.09f;
    steps(1);
    ASSERT_EQ(fm().WaveCount, 1);
    // The size is drawn, so the checks below work from the number that came. The lower bound is
    // included and the upper one is not.
    const int n = fm().Group_count;
    EXPECT_GE(n, 4 + Fight_Master::GROUP_VARIATION_MIN);
    EXPECT_LT(n, 4 + Fight_Master::GROUP_VARIATION_MAX);
    // The cap is tested once before the group and not for each member, so the list may grow past
    // it by n - 1.
    ASSERT_EQ(fm().Live_Enemies.size(), Fight_Master::LIVE_ENEMY_CAP - 1 + n);
    // The span is divided by n, not n - 1, so the last member stands one gap short of its end.
    // With four members they stand at 0, 1/4, 1/2 and 3/4 of the span.
    const float gap = Fight_Master::COLUMN_SPAN / static_cast<float>(n);
    for (int k = 0; k < n; ++k) {
        // New members are appended, so the first of them sits right after the CAP - 1 entries that
        // were already there.
        const Enemy& e = *fm().Live_Enemies[Fight_Master::LIVE_ENEMY_CAP - 1 + k];
        EXPECT_EQ(e.CH_ID, 1);
        EXPECT_FLOAT_EQ(e.transform().position().x, Game_Scene::NORMAL_ENEMY_SPAWN.x);
        EXPECT_NEAR(e.transform().position().y, Fight_Master::COLUMN_START + k * gap, 1e-5) << "member " << k;
    }
    EXPECT_FLOAT_EQ(fm().Mop_delay_ADD, Fight_Master::FIRST_GROUP_ADD);

    // The cannon's golem booster: exactly one group becomes one golem and the flag is spent; then
    // each group is one gold golem while the booster's count lasts, then groups come again.
    fm().Live_Enemies.clear();
    // The flag and the count are separate charges: the first round spends the flag, the second the
    // count of one, and the third finds neither.
    scene->cannon->MINERAL_GOLREM_ING = true;
    scene->cannon->Now_MINERAL_GOLREM_Time = 1;
    for (int group = 0; group < 3; ++group) {
        // Each spawn raises the added delay, so it is cleared every round; otherwise 0.11 would no
        // longer pass the interval.
        fm().Mop_delay_ADD = 0;
        fm().Mop_delay_Check = 0.09f;
        steps(1);
    }
    EXPECT_FALSE(scene->cannon->MINERAL_GOLREM_ING);
    EXPECT_EQ(scene->cannon->Now_MINERAL_GOLREM_Time, 0);
    // The check stops the case before the list is indexed, should too few enemies have come.
    ASSERT_GE(fm().Live_Enemies.size(), 3u);
    EXPECT_EQ(fm().Live_Enemies[0]->CH_ID, Enemy::FIRST_GOLEM_ID);
    EXPECT_EQ(fm().Live_Enemies[1]->CH_ID, Enemy::SECOND_GOLEM_ID);
    EXPECT_EQ(fm().Live_Enemies[2]->CH_ID, 1) << "the next group is a group again";
    EXPECT_EQ(fm().Live_Enemies.size(), 2u + static_cast<std::size_t>(fm().Group_count));
    // The delay was cleared before the third round, so this is what the last spawn alone brought,
    // not a sum over three.
    EXPECT_FLOAT_EQ(fm().Mop_delay_ADD, Fight_Master::WAVE_ADD * 4 + Fight_Master::FIXED_ADD);
}

TEST_F(ClockTest, AFairyFliesWithAKindOfItsOwnAndItsDoubleByChanceOnlyPastTheBestLevel) {
    struct Case {
        int best_lv;
        float double_per;
        bool flies, double_flies;
    };
    // The first row stands exactly at the threshold, where even a full double chance launches
    // nothing. The other two lie one level above, with the chance set so that the double cannot
    // come and then so that it must, which takes the luck out of the result.
    for (auto [best_lv, double_per, flies, double_flies] :
         {Case{Fight_Master::FAIRY_BEST_LV, 100.0f, false, false}, Case{Fight_Master::FAIRY_BEST_LV + 1, -1.0f, true, false},
          Case{Fight_Master::FAIRY_BEST_LV + 1, float(Fight_Master::FAIRY_DOUBLE_MAX), true, true}}) {
        for (BoxFairy* f : {fm().BoxFairy_BOY, fm().BoxFairy_BOY_Second, fm().BoxFairy_MAN, fm().BoxFairy_MAN_Second})
            f->game_object().set_active(false);
        nd().BEST_LV = best_lv;
        nd().BoxFairy_PER_DOUBLE = double_per;
        fm().BoxFairy_MAN_time_NOW = 0;
        // An interval of one step makes the single step below fire the timer from zero.
        fm().BoxFairy_MAN_time = Fight_Master::STEP_INCREMENT;
        // A value unlike the armed interval, so that going back to the origin can be told from
        // leaving the interval alone.
        fm().BoxFairy_MAN_time_Origin = 77.0f;
        steps(1);
        EXPECT_EQ(fm().BoxFairy_MAN->game_object().active_self(), flies) << best_lv;
        EXPECT_EQ(fm().BoxFairy_MAN_Second->game_object().active_self(), double_flies) << double_per;
        EXPECT_FALSE(fm().BoxFairy_BOY->game_object().active_self()) << "each timer launches its own fairy";
        // Without a flight there is no kind to check and no restart of the timer.
        if (!flies) continue;
        EXPECT_FALSE(BoxFairy::Is_Boy_Kind(fm().BoxFairy_MAN->Fairy_ID));
        EXPECT_EQ(fm().BoxFairy_MAN_time, 77.0f) << "the interval goes back to its origin";
        EXPECT_GE(fm().BoxFairy_MAN_time_NOW, Fight_Master::FAIRY_RESTART_MIN);
        EXPECT_LT(fm().BoxFairy_MAN_time_NOW, Fight_Master::FAIRY_RESTART_MAX);
        // The restart value is drawn, so it is kept and compared exactly; a single counted step
        // would change it.
        const float restart = fm().BoxFairy_MAN_time_NOW;
        steps(5);
        EXPECT_EQ(fm().BoxFairy_MAN_time_NOW, restart) << "a fairy in flight holds its timer";
    }
}

TEST_F(ClockTest, TheBuffSaveKeepsItsIntervalButStoresOnlyOnceTheDeviceTimeIsRead) {
    nd().Missile_Buff_Time = 42.0f;
    Security::SetFloat(SaveKeys::Missile_Buff_Time, 0.0f);
    scene->time_leader->Time_reading = false;
    // The cast drops any fraction, so the interval has to be a whole number of steps. Here it is
    // ten seconds at 0.02, which gives 500 steps and ends just as the timer comes round.
    steps(static_cast<int>(Fight_Master::SAVE_INTERVAL / Fight_Master::STEP_INCREMENT));
    EXPECT_EQ(fm().time_save_Check, 0) << "the interval came round";
    EXPECT_EQ(Security::GetFloat(SaveKeys::Missile_Buff_Time, 0.0f), 0.0f);
    scene->time_leader->Time_reading = true;
    // A second full interval is needed: the first one was spent without storing, and having the
    // time read does not bring the save forward.
    steps(static_cast<int>(Fight_Master::SAVE_INTERVAL / Fight_Master::STEP_INCREMENT));
    EXPECT_EQ(Security::GetFloat(SaveKeys::Missile_Buff_Time, 0.0f), 42.0f) << "stored as it stands, not counted down";
}

TEST_F(ClockTest, PlayTimeIsStoredEveryPeriodAndTheCandyIsDrawnByTheMinute) {
    // Steps in one play-time tick: ten seconds at 0.02 make 500.
    const int tick = static_cast<int>(Fight_Master::PLAYTIME_TICK / Fight_Master::STEP_INCREMENT);
    nd().NOW_PLAYTIME = nd().ALL_PLAYTIME = 0;
    // Both candy counters start together with the play time, so minutes and ticks line up in the
    // sums below.
    fm().Monuet_Check = fm().Ten_Minuet_Check = 0;
    fm().EVENT_CANDY_Possible = 100;
    Security::SetString(SaveKeys::NOW_PLAYTIME, "0");
    // This stops one tick short of the period, so the next tick is the one that stores.
    steps(tick * (Fight_Master::PLAYTIME_STORE_PERIOD - 1));
    EXPECT_EQ(Security::GetString(SaveKeys::NOW_PLAYTIME, ""), "0") << "between periods nothing is stored";
    steps(tick);
    // The stored text is a count of ticks, not of seconds.
    EXPECT_EQ(Security::GetString(SaveKeys::NOW_PLAYTIME, ""), std::to_string(Fight_Master::PLAYTIME_STORE_PERIOD));
    EXPECT_EQ(Security::GetString(SaveKeys::ALL_PLAYTIME, ""), std::to_string(Fight_Master::PLAYTIME_STORE_PERIOD));

    // A minute is TICKS_PER_MINUTE ticks: the candy rises by a draw, and is drawn afresh after the last minute.
    steps(tick * Fight_Master::TICKS_PER_MINUTE - tick * Fight_Master::PLAYTIME_STORE_PERIOD);
    // The steps already run for the store were taken off, so exactly one minute has passed and one
    // draw was added to the 100.
    EXPECT_GE(fm().EVENT_CANDY_Possible, 100 + Fight_Master::CANDY_DRAW_MIN);
    EXPECT_LT(fm().EVENT_CANDY_Possible, 100 + Fight_Master::CANDY_DRAW_MAX);
    EXPECT_EQ(fm().Ten_Minuet_Check, 1);
    steps(tick * Fight_Master::TICKS_PER_MINUTE * (Fight_Master::MINUTES_PER_CANDY_DRAW - 1));
    EXPECT_EQ(fm().Ten_Minuet_Check, 0);
    // The starting 100 is missing from this bound: the last minute replaces the value with a new
    // draw instead of adding to it.
    EXPECT_LT(fm().EVENT_CANDY_Possible, Fight_Master::CANDY_DRAW_MAX);
}

TEST_F(ClockTest, AFinishedBuildingIsStoredDoneAndShowsTheBadgeWhileAnUnbuiltOneNeverCounts) {
    nd().Building_LV[0] = 1;
    // A tenth of a second is five steps, so ten steps finish the work with room to spare.
    nd().Buidling_Working_time_Check[0] = 0.1f;
    nd().Buidling_Working_time_Check[1] = 0.1f;  // unbuilt
    // The badge is hidden first, so that finding it shown proves the finished building did it.
    engine::set_shown(scene->hub->Dungeon_Alram, false);
    steps(10);
    EXPECT_TRUE(nd().Buidling_Woriking_Possible[0]);
    EXPECT_EQ(Security::GetFloat(SaveKeys::indexed(SaveKeys::Buidling_Working_time_Check, 0), -1.0f),
              Fight_Master::BUILDING_DONE);
    EXPECT_TRUE(scene->hub->Dungeon_Alram->active_self());
    EXPECT_FALSE(nd().Buidling_Woriking_Possible[1]);
    EXPECT_FLOAT_EQ(nd().Buidling_Working_time_Check[1], 0.1f);
    // More steps must not push the finished time past its done value.
    steps(10);
    EXPECT_EQ(nd().Buidling_Working_time_Check[0], Fight_Master::BUILDING_DONE) << "done work stays done";
}

TEST_F(ClockTest, TheBackKeyClosesTheTopPopupOrAsksToQuit) {
    UI_Master& hub = *scene->hub;
    engine::GameObject* shop = hub.Go_Shop_panel_Uranium;
    hub.Popup(shop);
    ASSERT_EQ(hub.popups[0], shop);
    // The key is only queued here; the frame that follows lets the game handle it, so each press
    // is complete when the call returns.
    auto press = [this] {
        w().queue_key(engine::Key::Back);
        w().frame(1.0 / 60);
    };
    press();
    EXPECT_FALSE(shop->active_self());
    EXPECT_EQ(hub.popups[0], nullptr);
    // The first press emptied the stack, and with nothing left to close the same key brings up the
    // quit panel, itself stacked as a popup.
    press();
    EXPECT_TRUE(hub.QUIT_Panel->active_self());
    EXPECT_EQ(hub.popups[0], hub.QUIT_Panel);

    // While the key is held back, and before play, the key does nothing.
    fm().Back_Delay = true;
    // The quit panel is on top now, so a working key would close it. That it stays shown means the
    // press was ignored.
    press();
    EXPECT_TRUE(hub.QUIT_Panel->active_self());
    // The delay is lifted before the state changes, so the next press is held back by the state
    // alone.
    fm().Back_Delay = false;
    fm().GS = GameState::None;
    press();
    EXPECT_TRUE(hub.QUIT_Panel->active_self());
}

TEST_F(ClockTest, DungeonCScrollsAtGameSpeedAndBringsOutsideMonstersAtTheOutsidePoint) {
    fm().stage_type = Stage_Type::Dungeon_C;
    fm().Mop_delay_Check = 0;
    fm().Dungeon_C_Speed = 1.0f;
    // A copy of the position, so it keeps the starting value while the background moves.
    const engine::Vec3 start = fm().Dungeon_C_BG->position();
    run(2.0);
    EXPECT_LT(fm().Dungeon_C_BG->position().x, start.x);
    EXPECT_FLOAT_EQ(fm().Dungeon_C_BG->position().y, start.y);
    int outside = 0;
    // Each active monster adds one, which makes this the number on show.
    for (Enemy* e : scene->pool->stop_enemy) outside += e->game_object().active_self();
    EXPECT_GE(outside, 1) << "the scroll timer gains at least a second a second";
    EXPECT_EQ(fm().WaveCount, 0) << "no groups in a dungeon";

    fm().Game_Speed = 0;
    const engine::Vec3 still = fm().Dungeon_C_BG->position();
    run(0.5);
    // Compared exactly: at speed zero not even a small drift is allowed.
    EXPECT_EQ(fm().Dungeon_C_BG->position(), still);
}
