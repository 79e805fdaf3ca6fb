/*
 * Builds the game scene and follows its whole life: loading fills the global me pointers, the
 * battle runs, and destroying clears the pointers, the objects and the pool cursors so that the
 * same Game_Scene can load again. Further tests check that the lists the battle indexes match the
 * table rows, and that portal levels are worked out from saved part counts. Each test loads before
 * it reads a me pointer.
 */
#include "game/scene/Game_Scene.h"

#include <gtest/gtest.h>

#include "game/battle/Portal.h"

#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Misile_DB.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/data/UTime.h"
#include "game/data/U_time_leader.h"
#include "game/data/Unit_DB.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"

namespace {
class FullScene : public test_support::GameFixture {
protected:
    test_support::InstalledFrameworkStore store;
};

// Compares each global with the scene's own member where there is one, so a pointer left over from
// an earlier build would fail; the tables have no member here and are only checked for being set.
void expect_all_registered(const Game_Scene& s) {
    EXPECT_EQ(Fight_Master::me, s.director);
    EXPECT_EQ(OBJ_Pool::me, s.pool);
    EXPECT_EQ(UI_Master::me, s.hub);
    EXPECT_EQ(SoundManager::me, s.sound);
    EXPECT_EQ(Tutorial_Manager::me, s.tutorial);
    EXPECT_EQ(Main_Player::me, s.cannon);
    EXPECT_NE(Misile_DB::me, nullptr);
    EXPECT_NE(Unit_DB::me, nullptr);
    EXPECT_NE(Monster_DB::me, nullptr);
    EXPECT_NE(Sprite_DB::me, nullptr);
    ASSERT_EQ(U_time_leader::me, s.time_leader);
    // Stops before the next line, where two null pointers would compare equal and hide a missing
    // clock.
    ASSERT_NE(UTime::_instance, nullptr);
    EXPECT_EQ(s.time_leader->utime, UTime::_instance);
}

// The pointers do not own what they point to, so any left set after the scene is destroyed would
// dangle.
void expect_none_registered() {
    EXPECT_EQ(Fight_Master::me, nullptr);
    EXPECT_EQ(OBJ_Pool::me, nullptr);
    EXPECT_EQ(UI_Master::me, nullptr);
    EXPECT_EQ(SoundManager::me, nullptr);
    EXPECT_EQ(Tutorial_Manager::me, nullptr);
    EXPECT_EQ(Main_Player::me, nullptr);
    EXPECT_EQ(Misile_DB::me, nullptr);
    EXPECT_EQ(Unit_DB::me, nullptr);
    EXPECT_EQ(Monster_DB::me, nullptr);
    EXPECT_EQ(Sprite_DB::me, nullptr);
    EXPECT_EQ(U_time_leader::me, nullptr);
    EXPECT_EQ(UTime::_instance, nullptr);
}
}  // namespace

TEST_F(FullScene, RunsAMinuteIsDestroyedWithEveryRegistrationClearedAndBuildsAgain) {
    Game_Scene scene(w());
    // The second round starts from what the first one left behind, so a registration or cursor
    // that survived destroy shows up as a failure in round 1.
    for (int round = 0; round < 2; ++round) {
        scene.load();
        expect_all_registered(scene);
        EXPECT_EQ(OBJ_Pool::effect_boom_Number, 0) << "round " << round;
        EXPECT_EQ(OBJ_Pool::Coin_Number, 0);

        // A fresh save is a first play: the start button opens the comic, whose button goes on.
        scene.hub->Game_Start();
        scene.hub->GO_GAME();
        w().run_for(60.0);
        EXPECT_EQ(scene.director->GS, GS_RUNNING);
        EXPECT_TRUE(scene.cannon != nullptr);
        // Leave cursors where a rebuilt scene must not find them.
        OBJ_Pool::Make_OBJ(scene.pool->effect_boom, OBJ_Pool::effect_boom_Number, {});
        // The cursors are static and outlive the pool object. A value of 5 kept into the next
        // round would make the fresh pool start at its sixth coin.
        OBJ_Pool::Coin_Number = 5;

        scene.destroy();
        expect_none_registered();
        EXPECT_EQ(w().object_count(), 0u);
        EXPECT_EQ(OBJ_Pool::effect_boom_Number, 0);
        EXPECT_EQ(OBJ_Pool::Coin_Number, 0);
        // The scene's own members are cleared too, so code holding the Game_Scene can tell that
        // nothing is loaded.
        EXPECT_EQ(scene.director, nullptr);
    }
}

TEST_F(FullScene, HoldsWhatTheBattleIndexesByTableRowsAndStageKinds) {
    Game_Scene scene(w());
    scene.load();
    EXPECT_EQ(scene.pool->enemy_group.size(), Monster_DB::me->monster_DB.size())
        << "one enemy group per monster id";
    // The position of a group is the monster id, so each enemy in group 3, for instance, must
    // carry CH_ID 3. An empty group would leave nothing to spawn for that id.
    for (std::size_t id = 0; id < scene.pool->enemy_group.size(); ++id) {
        const auto& g = scene.pool->enemy_group[id];
        ASSERT_FALSE(g.enemy.empty());
        for (const Enemy* e : g.enemy) {
            EXPECT_EQ(e->CH_ID, int(id));
            EXPECT_TRUE(Is_Free_State(e->PS));
            EXPECT_FALSE(e->game_object().active_self()) << "pooled enemies wait hidden";
        }
    }
    EXPECT_EQ(scene.director->stage_Background.size(), std::size_t(STAGE_TYPE_COUNT));
    EXPECT_TRUE(scene.director->stage_Background[0]->active_self());
    EXPECT_EQ(scene.director->WorldMap_Camera, scene.camera);
    EXPECT_EQ(scene.hub->screenChange_by_ratio, scene.layout);
    // TIME_ATK_IMG is used as an index, so the list must be longer than it, not just as long.
    EXPECT_GT(scene.tutorial->Tutorial_IMGs.size(), std::size_t(Tutorial_Manager::TIME_ATK_IMG));
    EXPECT_EQ(scene.hub->sub_quest_ui.size(), 2u);
    scene.destroy();
}

TEST_F(FullScene, StartsWithThePortalSetsOfTheSavedParts) {
    // Every part of every colour twice, but one part of the second colour once.
    for (std::size_t c = 0; c < Now_Data::PORTAL_COLOURS; ++c)
        for (int p = 0; p < Portal::PART_SLOTS; ++p)
            Security::SetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, c, p), c == 1 && p == 3 ? 1 : 2);
    Game_Scene scene(w());
    scene.load();
    const Now_Data& d = *Now_Data::me;
    EXPECT_EQ(d.portal_Parts[0].BEST_LEVEL, 2);
    EXPECT_EQ(d.portal_Parts[1].BEST_LEVEL, 1);
    EXPECT_EQ(d.Total_PotalSet_LV, 1);
    for (const auto& colour : d.portal_Parts)
        EXPECT_EQ(colour.PORTAL_Parts_count.size(), std::size_t(Portal::PART_SLOTS));
    scene.destroy();
}
