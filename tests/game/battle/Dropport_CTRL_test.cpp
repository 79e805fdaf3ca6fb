// The drop-port reset on the game scene as built: the reset's start hands the field to the
// drop-port animation, whose burst sweeps every enemy and unit away without paying or counting
// anything, and whose end restarts the stage.
#include "game/battle/Dropport_CTRL.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/data/Stage_Levels.h"
#include "game/scene/Game_Scene.h"
#include "support/SceneFixture.h"

namespace {
Game_Scene::Sizes reset_scene() {
    Game_Scene::Sizes s = Game_Scene::Sizes::small();
    s.tables = true;
    s.monster_ids = 26;
    return s;
}

class DropportTest : public test_support::SceneFixture {
protected:
    DropportTest() : SceneFixture(reset_scene()) {}
    Fight_Master& fm() { return *scene->director; }
    Now_Data& nd() { return *scene->save_state; }
    // Counts by each object's own active flag, so a hidden parent does not lower the number.
    static int shown(const std::vector<engine::GameObject*>& set) {
        int n = 0;
        for (auto* o : set) n += o->active_self();
        return n;
    }
};
}  // namespace

TEST_F(DropportTest, TheResetSweepsTheFieldWithoutPayingAndRestartsTheStage) {
    const int boss_lv = Stage_Levels::START_LV + Stage_Levels::BOSS_POSITION;
    nd().LV = nd().BEST_LV = boss_lv;
    fm().PLAY_TO_NORMAL_STAGE_Setting();
    // Set after the stage set-up, so the enemies on the field are exactly those counted below.
    fm().Mop_delay = std::numeric_limits<float>::max();  // no groups of its own
    ASSERT_TRUE(fm().BOSS_FIGHT);
    OBJ_Pool::Make_Enemy(1, {3, 0, 0}, false, boss_lv);
    OBJ_Pool::Make_Enemy(1, {4, 0, 0}, false, boss_lv);
    // A copy, because the burst empties Live_Enemies and the swept enemies still have to be
    // checked afterwards.
    std::vector<Enemy*> swept = fm().Live_Enemies;
    ASSERT_EQ(swept.size(), 4u) << "the portal, the boss and two monsters";
    ASSERT_EQ(fm().Units.size(), 2u);
    // One unit stands above the low line, one below; each drops in to its own place.
    for (int i : {0, 1}) {
        Character& unit = *fm().Units[i];
        // The first unit stands at LOW_LINE - 1 and the second at LOW_LINE + 1. The rest point is
        // set with the position because the entry drop ends on Origin_Position.
        unit.Origin_Position = {-2, Dropport_CTRL::LOW_LINE + (i == 0 ? -1.0f : 1.0f), 0};
        unit.transform().set_position(unit.Origin_Position);
        unit.game_object().set_active(true);
    }
    OBJ_Pool& pool = *scene->pool;
    // Anything already showing is hidden first, so the counts after the burst come from the burst
    // alone.
    for (auto* set : {&pool.DeadSpill, &pool.Player_DeadSpill, &pool.effect_boom})
        for (auto* o : *set) o->set_active(false);
    // Gold is compared as the difference of these two fields, before and after. Both moving by the
    // same amount would not count as pay.
    const engine::BigInteger gold = nd().GOLD - nd().PASWORD_KI_A;
    const engine::BigInteger kills = nd().ALL_KILL, boss_kills = nd().ALL_BOSSKILL;
    const int lv = nd().LV;

    // This call starts the reset. The sweep and the restart are tied to the clip's shake and end
    // times, which the two runs below step past in turn.
    fm().Dropport_Animation_DO();
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_TRUE(fm().Drop_Port_anim->active_self());
    EXPECT_TRUE(nd().BOSS_Failed) << "a reset during a boss fight loses the fight";

    run(Game_Scene::DROP_PORT_CLIP.shake + 0.1);
    EXPECT_TRUE(fm().Live_Enemies.empty());
    for (Enemy* e : swept) {
        EXPECT_EQ(e->PS, PS_POOLED);
        EXPECT_FALSE(e->game_object().active_self());
        EXPECT_FALSE(e->Invincible);
    }
    // Four enemies fall but the pool holds two spills, so they are used again and no more than two
    // can show.
    EXPECT_EQ(shown(pool.DeadSpill), 2) << "a spill for each, over the pool's two";
    EXPECT_EQ(nd().GOLD - nd().PASWORD_KI_A, gold);
    EXPECT_EQ(nd().ALL_KILL, kills);
    EXPECT_EQ(nd().ALL_BOSSKILL, boss_kills);
    // The boss was among the swept, yet the level stays: a sweep is not a win.
    EXPECT_EQ(nd().LV, lv);
    for (Character* unit : fm().Units) EXPECT_FALSE(unit->game_object().active_self());
    EXPECT_EQ(shown(pool.effect_boom), 2);
    EXPECT_EQ(shown(pool.Player_DeadSpill), 1) << "only the unit below the line";
    EXPECT_EQ(played("dropport_shake"), 1);
    EXPECT_EQ(fm().GS, GS_STOPPED);

    // The clip already stands 0.1 past the shake, so this run finishes about 2.1 after its end
    // event and leaves time for the restart.
    run(Game_Scene::DROP_PORT_CLIP.end - Game_Scene::DROP_PORT_CLIP.shake + 2.0);
    EXPECT_EQ(played("dropport_end"), 1);
    EXPECT_EQ(played("dropport_shake"), 1) << "the burst plays once";
    EXPECT_EQ(fm().GS, GS_RUNNING);
    EXPECT_FALSE(fm().Drop_Port_anim->active_self());
    EXPECT_TRUE(fm().BOSS_BTN->active_self());
    EXPECT_EQ(shown(pool.Player_DeadSpill), 0);
    bool portal = false;
    for (Enemy* e : fm().Live_Enemies) portal |= e->Portal;
    EXPECT_TRUE(portal) << "the level starts again with its portal";
}
