// The unit opening on the game scene as built: every way back into the normal stage brings each
// joined unit back at its saved level, one after another, and leaves a locked one out; dungeon C's
// field keeps them on the move; a saved army comes in with the first stage after a start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "engine/Animator.h"
#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/data/Unit_DB.h"
#include "game/scene/Game_Scene.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"

namespace {
Game_Scene::Sizes unit_scene() {
    Game_Scene::Sizes s = Game_Scene::Sizes::small();
    s.tables = true;
    s.monster_ids = 26;
    s.units = 3;
    return s;
}

constexpr int JOINED_A = 0, LOCKED = 1, JOINED_B = 2;
constexpr int LV_A = 5, LV_B = 12;

class UnitOpeningTest : public test_support::SceneFixture {
protected:
    UnitOpeningTest() : SceneFixture(unit_scene()) {}
    Fight_Master& fm() { return *scene->director; }
    Now_Data& nd() { return *scene->save_state; }
    Character& unit(int id) { return *fm().Units[static_cast<std::size_t>(id)]; }
    void join_army() {
        nd().Now_Unit_LV[JOINED_A] = LV_A;
        nd().Now_Unit_LV[LOCKED] = Now_Data::LOCKED_LEVEL;
        nd().Now_Unit_LV[JOINED_B] = LV_B;
    }
    void enter_stage() {
        nd().LV = Stage_Levels::START_LV + 1;
        fm().PLAY_TO_NORMAL_STAGE_Setting();
        fm().Mop_delay = std::numeric_limits<float>::max();  // an empty field: nobody can lose
    }
    // Runs `start`, then 10 ms frames for `seconds`, and notes the game time each unit came
    // back on the field after having been off it (a unit off the field before `start` included).
    struct Arrivals {
        double a = -1, locked = -1, b = -1;
    };
    Arrivals watch(double seconds, const std::function<void()>& start = {}) {
        Arrivals seen;
        bool off[3] = {};
        auto look = [&] {
            for (auto [id, at] : {std::pair{JOINED_A, &seen.a}, {LOCKED, &seen.locked}, {JOINED_B, &seen.b}}) {
                const bool shown = unit(id).game_object().active_self();
                if (!shown) off[id] = true;
                if (shown && off[id] && *at < 0) *at = w().time();
            }
        };
        for (int id : {JOINED_A, LOCKED, JOINED_B}) off[id] = !unit(id).game_object().active_self();
        if (start) start();
        look();
        for (double t = 0; t < seconds; t += 0.01) {
            w().frame(0.01);
            look();
        }
        return seen;
    }
    int stored_level(int id) { return Security::GetInt(SaveKeys::indexed(SaveKeys::Now_Unit_LV, id), -1); }
};
}  // namespace

TEST_F(UnitOpeningTest, EveryWayBackToTheStageBringsTheJoinedUnitsBackOneByOneAtTheirLevels) {
    struct Case {
        const char* what;
        std::function<void(Fight_Master&)> away;
        // What brings the player back; the restarts of a loss and a reset come back on their own.
        std::function<void(Fight_Master&)> back;
    };
    const Case cases[] = {
        {"a lost stage", [](Fight_Master& fm) { fm.Stage_Fail(); }, nullptr},
        {"a drop-port reset", [](Fight_Master& fm) { fm.Dropport_Animation_DO(); }, nullptr},
        // The result popup's hide sends the player back to the normal stage.
        {"a dungeon whose body fights alone", [](Fight_Master& fm) { fm.PLAY_TO_Dungen_C_Setting(); },
         [](Fight_Master& fm) { fm.PLAY_TO_NORMAL_STAGE_Setting(); }},
    };
    join_army();
    enter_stage();
    watch(2.0);
    for (const Case& c : cases) {
        ASSERT_TRUE(unit(JOINED_A).game_object().active_self()) << c.what;
        // Levels rose while the units were fighting; the way back must bring the new ones.
        nd().Now_Unit_LV[JOINED_A] = LV_A + 1;
        nd().Now_Unit_LV[JOINED_B] = LV_B + 1;
        Security::SetInt(SaveKeys::indexed(SaveKeys::Now_Unit_LV, LOCKED), 99);
        c.away(fm());
        w().frame(0.01);
        const Arrivals seen = watch(8.0, [&] {
            if (c.back) c.back(fm());
        });
        ASSERT_GE(seen.a, 0) << c.what << ": back on the field";
        ASSERT_GE(seen.b, 0) << c.what << ": back on the field";
        EXPECT_GE(seen.b - seen.a, 2 * Fight_Master::UNIT_OPENING_DELAY - 0.011) << c.what << ": one by one";
        EXPECT_LT(seen.locked, 0) << c.what << ": a locked unit stays out";
        EXPECT_EQ(fm().GS, GS_RUNNING) << c.what;
        EXPECT_EQ(unit(JOINED_A).Basic_Data.ATK, Unit_DB::me->DMG_by_LV(JOINED_A, LV_A + 1)) << c.what;
        EXPECT_EQ(unit(JOINED_B).Basic_Data.ATK, Unit_DB::me->DMG_by_LV(JOINED_B, LV_B + 1)) << c.what;
        EXPECT_EQ(unit(JOINED_A).PS, PS_ALIVE) << c.what;
        EXPECT_EQ(stored_level(LOCKED), Now_Data::LOCKED_LEVEL) << c.what << ": stored even when locked";
        EXPECT_EQ(stored_level(JOINED_B), LV_B + 1) << c.what;
        nd().Now_Unit_LV[JOINED_A] = LV_A;
        nd().Now_Unit_LV[JOINED_B] = LV_B;
    }
}

TEST_F(UnitOpeningTest, AnOpeningUnderWayStopsWhenTheFieldCloses) {
    join_army();
    enter_stage();
    ASSERT_TRUE(unit(JOINED_A).game_object().active_self()) << "the first comes at once";
    // Dungeon C's body fights alone: the rest of the opening must not bring anyone in.
    fm().PLAY_TO_Dungen_C_Setting();
    const Arrivals seen = watch(2.0);
    EXPECT_LT(seen.a, 0);
    EXPECT_LT(seen.b, 0);
}

TEST_F(UnitOpeningTest, InDungeonCTheUnitsComeInWithoutTheirReadyCall) {
    join_army();
    for (const Stage_Type type : {Stage_Type::Normal, Stage_Type::Dungeon_C}) {
        Character& u = unit(JOINED_A);
        u.game_object().set_active(false);
        fm().stage_type = type;
        const std::size_t before = u.animator->trigger_log().size();
        fm().Unit_Setting(JOINED_A);
        EXPECT_TRUE(u.game_object().active_self());
        const auto& log = u.animator->trigger_log();
        const bool ready = std::find(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(),
                                     Character::IDLE_TRIGGER) != log.end();
        EXPECT_EQ(ready, type != Stage_Type::Dungeon_C) << static_cast<int>(type);
    }
}

TEST_F(UnitOpeningTest, ASavedArmyComesInWithTheFirstStageAfterStartUp) {
    for (auto [id, lv] : {std::pair{JOINED_A, LV_A}, {LOCKED, Now_Data::LOCKED_LEVEL}, {JOINED_B, LV_B}})
        Security::SetInt(SaveKeys::indexed(SaveKeys::Now_Unit_LV, id), lv);
    // A returning player goes straight from the start button to the battle.
    Security::SetInt(SaveKeys::LV, Stage_Levels::START_LV + Stage_Levels::LEVELS_PER_STAGE);
    scene->reload();
    w().frame(1.0 / 60);
    ASSERT_TRUE(w().find("Start_BTN")->get<ui::Button>()->click());
    ASSERT_EQ(fm().GS, GS_RUNNING);
    watch(2.0);
    EXPECT_TRUE(unit(JOINED_A).game_object().active_self());
    EXPECT_TRUE(unit(JOINED_B).game_object().active_self());
    EXPECT_FALSE(unit(LOCKED).game_object().active_self());
    EXPECT_EQ(unit(JOINED_B).Basic_Data.ATK, Unit_DB::me->DMG_by_LV(JOINED_B, LV_B));
}
