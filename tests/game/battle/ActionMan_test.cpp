// The drop-in allies on the game scene as built: the big ally lands, hits every live enemy on its
// timer as many times as it was sent for, leaves and can be sent again; a small ally hits once on
// its landing; a send during the way out brings the ally back.
#include "game/battle/ActionMan.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/BigInteger.h"
#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/scene/Game_Scene.h"
#include "support/SceneFixture.h"

using engine::BigInteger;

namespace {
constexpr long long ATK = 7;
const BigInteger HIT = BigInteger(ATK * ActionMan::DMG_FACTOR);
const BigInteger TOUGH = BigInteger(1'000'000);

class AllyTest : public test_support::SceneFixture {
protected:
    AllyTest() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        scene->director->Mop_delay = std::numeric_limits<float>::max();  // no groups walk in
        scene->cannon->player->Basic_Data.ATK = BigInteger(ATK);
        Now_Data& d = *scene->save_state;
        d.DMG_PLUS_PER_NORMAL_TARGET = 0;
        d.ATTACK_PER_Enemy_Count = 0;
    }
    // A monster far to the right that stands still and takes many hits.
    Enemy& enemy(float x) {
        OBJ_Pool::Make_Enemy(0, {x, 0, 0}, false, 1);
        Enemy& e = *scene->director->Live_Enemies.back();
        e.HP = TOUGH;
        e.Changed_Speed = 0;
        return e;
    }
    static BigInteger lost(const Enemy& e) { return TOUGH - e.HP; }
    void send(ActionMan& ally, int count) {
        ally.Go_Stage_Count = count;
        ally.game_object().set_active(true);
    }
    // Runs 10 ms frames until the ally lands, at most `limit` seconds; the game time it landed.
    double until_landed(ActionMan& ally, double limit) {
        for (double t = 0; t < limit; t += 0.01) {
            if (ally.Action_ING) return w().time();
            w().frame(0.01);
        }
        return -1;
    }
    // Game times of the hits a watched enemy took, over `seconds` of 10 ms frames.
    std::vector<double> hits_on(Enemy& e, double seconds) {
        std::vector<double> at;
        BigInteger before = e.HP;
        for (double t = 0; t < seconds; t += 0.01) {
            w().frame(0.01);
            if (e.HP != before) at.push_back(w().time());
            before = e.HP;
        }
        return at;
    }
    ActionMan& big() { return *scene->action_man; }
};
}  // namespace

TEST_F(AllyTest, TheBigAllyLandsHitsAsOftenAsSentLeavesAndComesAgain) {
    Enemy& a = enemy(5);
    Enemy& b = enemy(6);
    for (int count : {0, 1, 3}) {
        a.HP = b.HP = TOUGH;
        send(big(), count);
        const double landed = until_landed(big(), 5.0);
        ASSERT_GE(landed, 0) << count;
        EXPECT_TRUE(big().Shadow->active_self()) << count;
        EXPECT_EQ(big().transform().position(), Game_Scene::BIG_ALLY_LANDING) << count;
        const std::vector<double> hits = hits_on(a, 10.0);
        ASSERT_EQ(hits.size(), static_cast<std::size_t>(count)) << count;
        if (count > 0) {
            EXPECT_NEAR(hits[0] - landed, ActionMan::FIRST_HIT_WAIT, 0.03) << count;
            for (std::size_t i = 1; i < hits.size(); ++i)
                EXPECT_NEAR(hits[i] - hits[i - 1], big().Attack_Dealy, 0.03) << count;
        }
        EXPECT_EQ(lost(a), HIT * BigInteger(count)) << count;
        EXPECT_EQ(lost(b), HIT * BigInteger(count)) << count << ": every live enemy at once";
        EXPECT_FALSE(big().game_object().active_self()) << count << ": gone, ready to be sent again";
        EXPECT_FALSE(big().Action_ING);
    }
}

TEST_F(AllyTest, AtDoubleGameSpeedTheBigAllysTimerFillsTwiceAsFast) {
    Enemy& a = enemy(5);
    scene->director->Game_Speed = 2;
    send(big(), 3);
    ASSERT_GE(until_landed(big(), 5.0), 0);
    const std::vector<double> hits = hits_on(a, 5.0);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[2] - hits[1], big().Attack_Dealy / 2, 0.03);
}

TEST_F(AllyTest, EveryLiveEnemyIsHitOnceAnAttackEvenWhenOneFallsOnTheWay) {
    Enemy& weak = enemy(5);
    Enemy& shielded = enemy(6);
    Enemy& last = enemy(7);
    weak.HP = BigInteger(1);
    shielded.Invincible = true;
    send(big(), 1);
    ASSERT_GE(until_landed(big(), 5.0), 0);
    hits_on(last, 3.0);
    EXPECT_TRUE(Is_Free_State(weak.PS)) << "the weak one fell to the hit";
    EXPECT_FALSE(shielded.Invincible) << "made vulnerable";
    EXPECT_EQ(lost(shielded), HIT);
    EXPECT_EQ(lost(last), HIT) << "the enemy after the fallen one is not skipped";
}

TEST_F(AllyTest, ASmallAllyHitsOnceOnItsLandingAndLeaves) {
    Enemy& a = enemy(5);
    ActionMan& small = *scene->director->Mini_mans.front();
    send(small, 0);
    ASSERT_GE(until_landed(small, 5.0), 0);
    EXPECT_EQ(lost(a), HIT) << "at once";
    hits_on(a, 3.0);
    EXPECT_EQ(lost(a), HIT) << "once only";
    EXPECT_FALSE(small.game_object().active_self());
}

TEST_F(AllyTest, ASendWhileTheAllyFliesOutBringsItBack) {
    Enemy& a = enemy(5);
    send(big(), 1);
    ASSERT_GE(until_landed(big(), 5.0), 0);
    // Until its one hit is used and it turns to go.
    for (int i = 0; i < 200 && big().Action_ING; ++i) w().frame(0.01);
    ASSERT_FALSE(big().Action_ING);
    ASSERT_TRUE(big().game_object().active_self()) << "on its way out";
    send(big(), 2);
    ASSERT_GE(until_landed(big(), 5.0), 0) << "it turned round";
    hits_on(a, 5.0);
    EXPECT_EQ(lost(a), HIT * BigInteger(3));
    EXPECT_FALSE(big().game_object().active_self());
}
