// Allied units in the game scene as built: a unit is born, drops into its place, shoots down the
// monsters that walk in, and when its life time runs out it fades back into the pool until it
// is born again; a unit bought for gold comes back to fight after a lost stage.
#include <gtest/gtest.h>

#include <limits>

#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/data/Stage_Levels.h"
#include "game/data/Unit_DB.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"
#include "support/SceneFixture.h"

using engine::BigInteger;

namespace {
class UnitScenario : public test_support::SceneFixture {
protected:
    UnitScenario() : SceneFixture(small_with_tables()) { scene->director->GS = GS_RUNNING; }
    Enemy& spawn(int id) {
        OBJ_Pool::Make_Enemy(id, Game_Scene::NORMAL_ENEMY_SPAWN, false, 1);
        return *scene->director->Live_Enemies.back();
    }
    // Runs until the enemy is out of play, at most `limit` seconds; the time it took.
    double until_gone(Enemy& e, double limit) {
        double t = 0;
        for (; t < limit && !Is_Free_State(e.PS); t += 0.1) run(0.1);
        return t;
    }
};
}  // namespace

TEST_F(UnitScenario, ABornUnitShootsDownTheMonstersThatWalkIn) {
    Character& unit = *scene->director->Units[0];
    scene->save_state->Now_Unit_LV[0] = 50;
    unit.Birth_Unit(0);
    EXPECT_EQ(unit.Basic_Data.ATK, Unit_DB::me->DMG_by_LV(0, 50));
    run(1.0);
    EXPECT_EQ(unit.transform().position(), unit.Origin_Position) << "landed in its place";

    for (int wave = 0; wave < 3; ++wave) {
        Enemy& e = spawn(0);
        const double took = until_gone(e, 30.0);
        EXPECT_LT(took, 30.0) << "wave " << wave << ": the unit brought it down";
        EXPECT_GT(e.transform().position().x, Game_Scene::GOAL_POSITION.x) << "before it reached the goal";
        EXPECT_EQ(e.attacked_BY, &unit);
    }
    EXPECT_EQ(scene->director->GS, GS_RUNNING);
    EXPECT_EQ(unit.PS, PS_ALIVE);
}

TEST_F(UnitScenario, AUnitWithALifeTimeFadesIntoThePoolAndIsBornAgain) {
    Character& unit = *scene->director->Units[1];
    unit.HP_time_MAX = 2.0f;
    unit.Birth_Unit(1);
    run(1.5);
    EXPECT_EQ(unit.PS, PS_ALIVE);
    run(1.0);
    EXPECT_EQ(unit.PS, PS_DEAD);
    run(Character::DEATH_FADE_DELAY + 1.0);
    EXPECT_EQ(unit.PS, PS_POOLED);
    EXPECT_FALSE(unit.game_object().active_self());

    unit.Birth_Unit(1);
    EXPECT_EQ(unit.HP, unit.Basic_Data.HP);
    run(1.5);
    EXPECT_EQ(unit.PS, PS_ALIVE) << "a whole new life time";
    EXPECT_FLOAT_EQ(unit.transform().position().x, unit.Origin_Position.x);
    EXPECT_FLOAT_EQ(unit.transform().position().y, unit.Origin_Position.y) << "dropped back into its place";
}

TEST_F(UnitScenario, ABoughtUnitFightsAgainAfterALostStage) {
    Fight_Master& fm = *scene->director;
    Now_Data& d = *scene->save_state;
    d.LV = Stage_Levels::START_LV + 1;
    fm.PLAY_TO_NORMAL_STAGE_Setting();
    fm.Mop_delay = std::numeric_limits<float>::max();  // only the monsters the story sends
    run(1.0);
    Character& unit = *fm.Units[0];
    ASSERT_FALSE(unit.game_object().active_self()) << "not joined yet";

    // The units screen's row buys the unit for gold; it joins the fight at once.
    Unit_Upgrade_BTN& row = *scene->hub->unit_Explain_panel->unit_upgrade_BTNs[0];
    d.GoldChange(Unit_DB::me->Price_by_LV(0, 0) * BigInteger(10));
    row.Upgrade_One();
    ASSERT_EQ(d.Now_Unit_LV[0], 1);
    run(1.0);
    ASSERT_TRUE(unit.game_object().active_self());

    // The stage is lost: every unit goes down with it.
    fm.Stage_Fail();
    EXPECT_FALSE(unit.game_object().active_self()) << "the defeat takes the army off the field";

    // The restart sets the stage up again, and the unit is back to fight.
    run(4.0);
    ASSERT_EQ(fm.GS, GS_RUNNING);
    ASSERT_TRUE(unit.game_object().active_self());
    EXPECT_EQ(unit.PS, PS_ALIVE);
    Enemy& e = spawn(0);
    EXPECT_LT(until_gone(e, 30.0), 30.0) << "the unit brought it down";
    EXPECT_EQ(e.attacked_BY, &unit);
}
