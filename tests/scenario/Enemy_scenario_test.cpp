// Enemies and missiles in the game scene as built: a field monster walks toward the cannon, the
// cannon's shots bring it down and pay for it, and a monster that gets through ends a dungeon run.
#include <gtest/gtest.h>

#include <limits>

#include "game/battle/Battle_Physics.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"

using engine::BigInteger;

namespace {
class EnemyScenario : public test_support::SceneFixture {
protected:
    EnemyScenario() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        // No groups come: each story places its own enemies.
        scene->director->Mop_delay = std::numeric_limits<float>::max();
    }
    // Takes the next missile of the pool and launches it from the cannon's position. Damage and
    // position are set after Clear and before activation, so the missile is complete by its first
    // active frame.
    Misile& shoot(const BigInteger& dmg) {
        Misile* m = OBJ_Pool::take_next(scene->pool->Fireball_misile, OBJ_Pool::Fireball_misile_Number);
        m->Clear();
        m->DMG = dmg;
        m->transform().set_position(Game_Scene::CANNON_POSITION);
        m->game_object().set_active(true);
        return *m;
    }
    // The new enemy is found at the back of Live_Enemies, so it must be fetched before anything
    // else is added to that list.
    Enemy& spawn(int id) {
        OBJ_Pool::Make_Enemy(id, Game_Scene::NORMAL_ENEMY_SPAWN, false, 1);
        return *scene->director->Live_Enemies.back();
    }
    // The balance is held with an offset added; the real amount is the difference of the two
    // fields.
    BigInteger gold() const { return scene->save_state->GOLD - scene->save_state->PASWORD_KI_A; }
};
}  // namespace

TEST_F(EnemyScenario, AFieldMonsterWalksInAndFallsToTheCannonsShots) {
    Enemy& e = spawn(1);
    const BigInteger full = e.HP;
    EXPECT_EQ(full, Monster_DB::me->Monster_HP_by_LV(1, 1, false, false));
    run(1.0);
    EXPECT_LT(e.transform().position().x, Game_Scene::NORMAL_ENEMY_SPAWN.x) << "it walks toward the cannon";

    const BigInteger before = gold();
    // Halving rounds down: with 7 health the hit takes 3 and leaves 4, which is what full - full /
    // 2 gives. The second shot carries the full amount, more than is left, so it must kill.
    shoot(full / 2);
    run(1.0);
    EXPECT_EQ(e.HP, full - full / 2);
    EXPECT_EQ(e.PS, PS_ALIVE);
    shoot(full);
    run(1.0);
    EXPECT_EQ(e.PS, PS_POOLED);
    EXPECT_FALSE(e.game_object().active_self());
    EXPECT_TRUE(scene->director->Live_Enemies.empty());
    EXPECT_GT(gold(), before);
}

TEST_F(EnemyScenario, ADungeonRunsResultStandsWhateverHappensAfterIt) {
    Fight_Master& fm = *scene->director;
    fm.stage_type = Stage_Type::Dungeon_C;
    Dungeon_Clear_Popup& popup = *UI_Master::me->Dungeon_Clear_Popup;
    // Both orders are played: the kill first and then the walker at the goal, or the reverse. In
    // each, the popup must keep the outcome that came first.
    for (bool won_first : {true, false}) {
        fm.GS = GS_RUNNING;
        fm.Dungeon_C_monster_Kill_Count = 1;
        OBJ_Pool::Make_Stop_Monster_try = 3;
        OBJ_Pool::Make_Stop_Monster(Enemy::OUTSIDE_MONSTER_ID, Game_Scene::OUTSIDE_ENEMY_SPAWN, 1);
        Enemy& last = *fm.Live_Enemies.back();
        last.Changed_Speed = 0;
        // Health is read when the lambda is called, and twice that amount ends the monster in one
        // blow.
        auto kill_last = [&] { last.Hurt(0, last.HP * 2, 0, {}, nullptr, false); };
        if (won_first) kill_last();
        Enemy& runner = spawn(0);
        runner.Changed_Speed = 20;  // straight to the goal
        run(1.0);
        EXPECT_LT(runner.transform().position().x, Game_Scene::GOAL_POSITION.x + 1) << "it reached the goal";
        if (!won_first) kill_last();
        run(1.0);
        EXPECT_EQ(fm.GS, GS_STOPPED);
        EXPECT_EQ(popup.Win, won_first) << (won_first ? "a walker in after the win" : "the last kill after the loss");
        // The next pass reuses the same director, so this pass's monsters must not stay in its
        // list.
        runner.Remove();
        fm.Live_Enemies.clear();
    }
}

TEST_F(EnemyScenario, AMissileThatMissesEverythingExplodesInTheCleaner) {
    Misile& m = shoot(BigInteger(1));
    // Replaces the cannon position that shoot gave it, before any frame has run. Three units at
    // twelve a second take a quarter of a second, well inside the half second played below.
    m.transform().set_position({Game_Scene::CLEANER_POSITION.x - 3, 3, 0});
    // Explosions already showing are counted first, so only an increase passes as this missile's
    // own.
    const int booms = [&] {
        int n = 0;
        for (auto* o : scene->pool->effect_boom) n += o->active_self();
        return n;
    }();
    run(0.5);  // three units at twelve a second
    EXPECT_FALSE(m.game_object().active_self());
    int now_shown = 0;
    for (auto* o : scene->pool->effect_boom) now_shown += o->active_self();
    EXPECT_GT(now_shown, booms);
}
