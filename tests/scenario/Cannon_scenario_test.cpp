// The cannon in the game scene as built: the director's refresh shows it, the battle runs, and
// the player taps the battle field. Each tap the limiter lets through sends a missile from the
// muzzle of the chosen launcher, and the missiles bring down the monster walking in.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/scene/Game_Scene.h"
#include "support/SceneFixture.h"

using engine::BigInteger;

namespace {
class CannonScenario : public test_support::SceneFixture {
protected:
    CannonScenario() : SceneFixture(small_with_tables()) {}

    void tap() {
        w().queue_tap(scene->tap_area->transform().position());
        w().frame(1.0 / 60.0);
    }
    std::vector<Misile*> flying_from_the_cannon() const {
        std::vector<Misile*> out;
        for (Misile* m : scene->pool->Fireball_misile)
            if (m->game_object().active_self() && m->owner == scene->body) out.push_back(m);
        return out;
    }
    BigInteger gold() const { return scene->save_state->GOLD - scene->save_state->PASWORD_KI_A; }
};
}  // namespace

TEST_F(CannonScenario, TapsOnTheBattleFieldSendMissilesFromTheCannonsMuzzleIntoAMonster) {
    Now_Data& data = *scene->save_state;
    data.Bazuka_ID = 1;
    data.Bazuka_Possible[1] = 1;
    data.LV_Misile = 20;
    scene->director->GS = GS_RUNNING;
    scene->director->All_setting();
    run(0.5);
    Main_Player& cannon = *scene->cannon;
    EXPECT_EQ(scene->body->Basic_Data.ATK, Misile_DB::me->DMG_by_LV(Main_Player::ATTACK_MISSILE_ID, 20));
    EXPECT_TRUE(cannon.Main_Bazuka[1]->active_self());

    OBJ_Pool::Make_Enemy(0, Game_Scene::NORMAL_ENEMY_SPAWN, false, 1);
    Enemy& e = *scene->director->Live_Enemies.back();
    const BigInteger before = gold();

    tap();
    const std::vector<Misile*> first = flying_from_the_cannon();
    ASSERT_EQ(first.size(), 1u) << "one missile per shown muzzle";
    const engine::Vec3 muzzle = scene->body->Shot_Point[1]->position();
    const engine::Vec3 at = first.front()->transform().position();
    EXPECT_LT(std::hypot(at.x - muzzle.x, at.y - muzzle.y), 0.5f) << "it leaves the chosen launcher's muzzle";
    EXPECT_EQ(first.front()->DMG, scene->body->Basic_Data.ATK);

    // The player keeps tapping, faster than the limiter lets shots through.
    double t = 0;
    for (; t < 30.0 && !Is_Free_State(e.PS); t += 1.0 / 60.0) tap();
    EXPECT_LT(t, 30.0) << "the monster fell to the cannon";
    EXPECT_EQ(e.attacked_BY, scene->body);
    EXPECT_GT(e.transform().position().x, Game_Scene::GOAL_POSITION.x) << "before it reached the goal";
    EXPECT_GT(gold(), before);
    // Every tap counted; the limiter let a shot through only once per interval.
    const int taps = static_cast<int>(std::round(t * 60.0)) + 1;
    EXPECT_EQ(data.ALL_TAP, BigInteger(taps));
    const int shots = played("player_shot");
    EXPECT_GT(shots, 1) << "one missile was not enough";
    EXPECT_LE(shots, static_cast<int>(t / Main_Player::SHOT_INTERVAL) + 1);
    EXPECT_EQ(scene->director->GS, GS_RUNNING);
}
