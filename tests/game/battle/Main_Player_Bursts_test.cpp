// The cannon's bursts in the small game scene: each family fires its count one step apart with the
// cannon's attack, from its own start point, at enemies alive at the moment of each shot; the pool
// rules of the small and the fire missiles; and the cannon's counters that start them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"

using engine::BigInteger;

namespace {
Game_Scene::Sizes burst_scene() {
    Game_Scene::Sizes s = Game_Scene::Sizes::small();
    s.tables = true;
    s.small_missiles = s.fire_missiles = 6;
    s.fireball_missiles = 6;
    return s;
}

class BurstTest : public test_support::SceneFixture {
protected:
    BurstTest() : SceneFixture(burst_scene()) {
        c = scene->cannon;
        scene->director->GS = GS_RUNNING;
        scene->director->All_setting();
        w().frame(0);
        // Missiles hold still while the battle is paused; the bursts go on.
        scene->director->GS = GS_PAUSED;
        c->player->Basic_Data.ATK = BigInteger(40);
        // The body has dropped into its place.
        run_ms(1500);
    }
    Enemy& enemy(float x) {
        OBJ_Pool::Make_Enemy(0, {x, 0, 0}, false, 1);
        return *scene->director->Live_Enemies.back();
    }
    static std::vector<Misile*> flying(const std::vector<Misile*>& pool) {
        std::vector<Misile*> out;
        for (Misile* m : pool)
            if (m->game_object().active_self()) out.push_back(m);
        return out;
    }
    // Frames of 10 ms, for that many milliseconds of game time.
    void run_ms(int ms) {
        for (int i = 0; i < ms / 10; ++i) w().frame(0.01);
    }
    OBJ_Pool& pool() { return *scene->pool; }
    Main_Player* c = nullptr;
};
}  // namespace

TEST_F(BurstTest, EachFamilyFiresItsCountOneStepApartWithTheCannonsAttack) {
    struct Case {
        const char* what;
        void (*start)(Main_Player&, int);
        std::vector<Misile*> OBJ_Pool::*missiles;
        float opening, step;
        bool from_small_point;
    };
    const Case cases[] = {
        {"small", [](Main_Player& m, int n) { m.SmallShot_BOOM(n); }, &OBJ_Pool::Small_misile_misile,
         Main_Player::SMALL_BURST_OPENING, Main_Player::SMALL_BURST_STEP, true},
        {"fire", [](Main_Player& m, int n) { m.Fire_Work(n); }, &OBJ_Pool::Fire_misile_misile,
         Main_Player::FIRE_BURST_OPENING, Main_Player::FIRE_BURST_STEP, true},
        {"fairy", [](Main_Player& m, int n) { m.SmallShot_FROM_FARIY(n); }, &OBJ_Pool::Fire_misile_misile,
         Main_Player::FAIRY_BURST_OPENING, Main_Player::FAIRY_BURST_STEP, false},
    };
    Enemy& a = enemy(3);
    Enemy& b = enemy(5);
    BoxFairy& fairy = *scene->director->BoxFairy_BOY;
    fairy.transform().set_position({-2, 4, 0});
    scene->hub->fairybox_POPUP->target = &fairy;
    for (const Case& k : cases) {
        for (Misile* m : pool().*k.missiles) m->game_object().set_active(false);
        k.start(*c, 3);
        EXPECT_TRUE(flying(pool().*k.missiles).empty()) << k.what << ": nothing before the opening wait";
        const int half_step = static_cast<int>(k.step * 500);
        run_ms(static_cast<int>(k.opening * 1000) + half_step);
        EXPECT_EQ(flying(pool().*k.missiles).size(), 1u) << k.what;
        run_ms(2 * half_step);
        EXPECT_EQ(flying(pool().*k.missiles).size(), 2u) << k.what;
        run_ms(static_cast<int>(k.step * 3000));
        const std::vector<Misile*> shot = flying(pool().*k.missiles);
        ASSERT_EQ(shot.size(), 3u) << k.what << ": the count, no more";
        const engine::Vec3 start =
            k.from_small_point ? c->Smallshot_Point->position() : fairy.transform().position();
        for (Misile* m : shot) {
            EXPECT_EQ(m->DMG, BigInteger(40 * Main_Player::BURST_DMG_FACTOR)) << k.what;
            EXPECT_TRUE(m->target == &a.hit_point() || m->target == &b.hit_point()) << k.what;
            EXPECT_EQ(m->transform().position(), start) << k.what << ": paused, it stays where it left";
        }
    }
    EXPECT_TRUE(engine::Log::contains(std::string(Main_Player::FAIRY_BURST_LOG) + "3"));
}

TEST_F(BurstTest, AMissileAimsOnlyAtEnemiesAliveWhenItIsFired) {
    Enemy& keeps = enemy(3);
    Enemy& falls = enemy(5);
    c->Fire_Work(6);
    run_ms(static_cast<int>(Main_Player::FIRE_BURST_OPENING * 1000) + 10);
    falls.PS = PS_DEAD;
    run_ms(static_cast<int>(Main_Player::FIRE_BURST_STEP * 1000) * 7);
    const std::vector<Misile*> shot = flying(pool().Fire_misile_misile);
    ASSERT_EQ(shot.size(), 6u);
    for (std::size_t i = 1; i < shot.size(); ++i)
        EXPECT_EQ(shot[i]->target, &keeps.hit_point()) << "shot " << i << " came after the fall";

    // With nobody left, the rest of a burst fires nothing and the routine still ends.
    for (Misile* m : pool().Small_misile_misile) m->game_object().set_active(false);
    keeps.PS = PS_DEAD;
    c->SmallShot_BOOM(4);
    run_ms(1000);
    EXPECT_TRUE(flying(pool().Small_misile_misile).empty());
    EXPECT_EQ(OBJ_Pool::Small_misile_Number, 0) << "no shot, no cursor move";
}

TEST_F(BurstTest, SmallMissilesInFlightAreNeverRelaunchedWhileFireMissilesAreAfterTheirTries) {
    enemy(4);
    // Two small bursts together share the cursor: six shots, six different missiles.
    c->SmallShot_BOOM(3);
    c->SmallShot_BOOM(3);
    run_ms(1000);
    const std::vector<Misile*> six = flying(pool().Small_misile_misile);
    EXPECT_EQ(six.size(), 6u);
    EXPECT_EQ(std::set<Misile*>(six.begin(), six.end()).size(), 6u);
    // All in flight: the search passes the end, fires nothing and starts again from the first.
    pool().Small_misile_misile[0]->DMG = BigInteger(1);
    c->Skill_Booms();
    EXPECT_EQ(pool().Small_misile_misile[0]->DMG, BigInteger(1)) << "a flying missile was relaunched";
    EXPECT_EQ(OBJ_Pool::Small_misile_Number, 0);

    // Fire missiles: with every one flying the one the tries end on is taken anyway.
    for (Misile* m : pool().Fire_misile_misile) {
        m->game_object().set_active(true);
        m->DMG = BigInteger(1);
    }
    OBJ_Pool::Fire_misile_Number = 0;
    c->Fire_Work_oneshot();
    EXPECT_EQ(OBJ_Pool::Fire_misile_Number, Main_Player::FIRE_TRIES) << "the cursor stays on the missile fired";
    EXPECT_EQ(pool().Fire_misile_misile[Main_Player::FIRE_TRIES]->DMG, BigInteger(40));
    // A search that wraps before its tries are up fires nothing.
    OBJ_Pool::Fire_misile_Number = 3;
    c->Fire_Work_oneshot();
    EXPECT_EQ(OBJ_Pool::Fire_misile_Number, 0);
    for (std::size_t i = 0; i < pool().Fire_misile_misile.size(); ++i)
        if (static_cast<int>(i) != Main_Player::FIRE_TRIES) {
            EXPECT_EQ(pool().Fire_misile_misile[i]->DMG, BigInteger(1)) << i;
        }
}

TEST_F(BurstTest, TheMiniVolleyShootsSmallShotsFromTheSecondBarrel) {
    Enemy& target = enemy(4);
    c->start_routine(c->MINI_Shot(2));
    run_ms(1000);
    const std::vector<Misile*> shot = flying(pool().Fireball_misile);
    ASSERT_EQ(shot.size(), 2u);
    const auto barrel = static_cast<std::size_t>(Main_Player::SECOND_BARREL_OFFSET + scene->save_state->Bazuka_ID);
    const BigInteger shared = BigInteger(40) / BigInteger(Character::SMALL_SHOT_DIVISOR) /
                              BigInteger(static_cast<long long>(c->player->Shot_Point.size()));
    for (Misile* m : shot) {
        EXPECT_EQ(m->target, &target.hit_point());
        EXPECT_EQ(m->DMG, shared);
        EXPECT_EQ(m->transform().position(), c->player->Shot_Point[barrel]->position());
    }
}

TEST_F(BurstTest, TheCannonsCountersAndSkillsStartTheirBursts) {
    enemy(4);
    Now_Data& d = *scene->save_state;
    d.SteamPACK_Fin_Boom = 2;
    c->OFF_SteamPACK();
    d.ADD_small_Missile = 3;
    c->Skill_A();
    run_ms(1000);
    EXPECT_EQ(flying(pool().Fire_misile_misile).size(), 2u) << "the steam pack's closing burst";
    EXPECT_EQ(flying(pool().Small_misile_misile).size(), 3u) << "the big shot's small missiles";

    // Without a fairy to start from, the fairy's burst has nowhere to fire from.
    for (Misile* m : pool().Fire_misile_misile) m->game_object().set_active(false);
    scene->hub->fairybox_POPUP->target = nullptr;
    c->SmallShot_FROM_FARIY(2);
    run_ms(1000);
    EXPECT_TRUE(flying(pool().Fire_misile_misile).empty());
}
