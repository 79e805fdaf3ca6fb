/*
 * Tests the object pool's hand-outs: effects, enemies, portals and outside monsters, then the
 * damage panel and the live depth. Most tests fill the pool's arrays, wake the world so that the
 * pool and the director register themselves, call the static makers and read back slots, cursors
 * and the spawn count. The cursors are static and shared by every test, so several tests count on
 * finding them at 0, which the teardown of a scene restores. Effects are reused even while still
 * out, whereas an enemy is taken only from a slot that is not busy.
 */
#include "game/battle/OBJ_Pool.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/battle/DMG_panel.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Z_Update_Live.h"
#include "support/EnableCounter.h"
#include "support/GameFixture.h"
#include "ui/Label.h"

using engine::Vec3;
using test_support::EnableCounter;

namespace {
// Gives each test a pool with its director, neither of them awake yet: a test arranges its arrays
// first and then calls wake_all itself. The world owns both objects, so the two pointers are good
// only until destroy_all.
class PoolTest : public test_support::GameFixture {
protected:
    PoolTest() {
        pool = &w().create("pool").add<OBJ_Pool>();
        director = &w().create("director").add<Fight_Master>();
    }
    // The effects are created active, so waking the world already gives each counter its first
    // enable; the counts expected later include it.
    std::vector<engine::GameObject*> effects(int n) {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < n; ++i) {
            auto& o = w().create("effect" + std::to_string(i));
            o.add<EnableCounter>();
            out.push_back(&o);
        }
        return out;
    }
    // Each object is switched off before its Enemy is added, so waking the world does not show it
    // and an active enemy later proves that a maker brought it out.
    std::vector<Enemy*> enemies(int n, const char* name = "enemy") {
        std::vector<Enemy*> out;
        for (int i = 0; i < n; ++i) {
            auto& o = w().create(name + std::to_string(i));
            o.set_active(false);
            out.push_back(&o.add<Enemy>());
        }
        return out;
    }
    OBJ_Pool* pool = nullptr;
    Fight_Master* director = nullptr;
};
}  // namespace

TEST_F(PoolTest, EffectsCycleThroughTheArrayAndTheFourthOfThreeTakesOverTheFirst) {
    pool->effect_boom = effects(3);
    w().wake_all();
    for (int i = 0; i < 4; ++i) {
        // The cursor is not set beforehand, so the slots used are 0, 1, 2 and 0 again. The x of
        // each place is the round number, which tells which round wrote a slot last: slot 0 ends
        // at x = 3, slot 1 stays at 1.
        OBJ_Pool::Make_OBJ(pool->effect_boom, OBJ_Pool::effect_boom_Number, Vec3(float(i), 1, 0));
        EXPECT_GE(OBJ_Pool::effect_boom_Number, 0);
        EXPECT_LT(OBJ_Pool::effect_boom_Number, 3) << "the cursor never rests at the length";
    }
    auto* first = pool->effect_boom[0];
    EXPECT_EQ(first->transform().position(), Vec3(3, 1, 0));
    EXPECT_EQ(first->get<EnableCounter>()->enables, 3) << "woken, then restarted by two hand-outs";
    EXPECT_EQ(pool->effect_boom[1]->transform().position(), Vec3(1, 1, 0));
    // Four hand-outs over three slots leave the cursor at 4 mod 3 = 1.
    EXPECT_EQ(OBJ_Pool::effect_boom_Number, 1);
}

// Handing out an effect that is still out moves it; what shows with it restarts, however deep.
TEST_F(PoolTest, AnEffectStillOutMovesToItsNewPlaceAndRestartsWhatItShows) {
    auto& bare = w().create("bare");
    auto& holder = w().create("holder");
    // The counter sits on a child, not on the pooled object, so its count rises only if the
    // restart reaches down the hierarchy.
    auto& shown_with_it = w().create("trail", &holder).add<EnableCounter>();
    pool->effect_Hitted = {&bare, &holder};
    w().wake_all();
    for (int i = 0; i < 4; ++i)
        OBJ_Pool::Make_OBJ(pool->effect_Hitted, OBJ_Pool::effect_Hitted_Number, Vec3(float(i), 2, 0));
    // With two slots the rounds alternate: bare gets 0 and 2, holder gets 1 and 3, so each ends at
    // its second place.
    EXPECT_EQ(bare.transform().position(), Vec3(2, 2, 0));
    EXPECT_EQ(holder.transform().position(), Vec3(3, 2, 0));
    EXPECT_TRUE(bare.active_self());
    EXPECT_EQ(shown_with_it.enables, 3) << "woken, then restarted by two hand-outs";
}

TEST_F(PoolTest, EmptyArrayIsLoggedAndAStrayCursorStartsAtTheFirstSlot) {
    w().wake_all();
    std::vector<engine::GameObject*> none;
    int cursor = 7;
    OBJ_Pool::Make_OBJ(none, cursor, {});
    // An empty array leaves even an out-of-range cursor as it was, since there is no slot to bring
    // it back to.
    EXPECT_EQ(cursor, 7);
    EXPECT_TRUE(engine::Log::contains("Make_OBJ: empty effect pool"));

    pool->effect_die = effects(2);
    OBJ_Pool::effect_die_Number = 5;
    OBJ_Pool::Make_OBJ(pool->effect_die, OBJ_Pool::effect_die_Number, Vec3(4, 4, 0));
    // Cursor 5 lies past the two slots, so slot 0 is used and the cursor moves to 1. It is not
    // reduced modulo the length, which would have picked slot 1.
    EXPECT_EQ(pool->effect_die[0]->transform().position(), Vec3(4, 4, 0));
    EXPECT_EQ(OBJ_Pool::effect_die_Number, 1);
}

TEST_F(PoolTest, MakeEnemyPassesOverBusyEnemiesAndCountsEachEnemyMadeOnce) {
    pool->enemy_group.resize(3);
    auto& g = pool->enemy_group[2];
    g.enemy = enemies(3);
    w().wake_all();
    g.enemy[0]->PS = PS_ALIVE;  // busy
    g.enemy[1]->PS = PS_DEAD;
    g.enemy[1]->Portal = true;  // this slot last held a portal
    g.enemy[2]->PS = PS_POOLED;
    director->Target_Mop_count = 10;

    OBJ_Pool::Make_Enemy(2, Vec3(1, 2, 0), true, 7);
    Enemy* made = g.enemy[1];
    // Two slots were looked at, the busy one and the one taken, yet the count falls by one only,
    // from 10 to 9.
    EXPECT_EQ(director->Target_Mop_count, 9);
    EXPECT_EQ(made->PS, PS_ALIVE);
    EXPECT_TRUE(made->game_object().active_self());
    EXPECT_EQ(made->transform().position().x, 1);  // the birth sets the depth
    EXPECT_EQ(made->transform().position().y, 2);
    EXPECT_EQ(made->CH_ID, 2);
    EXPECT_TRUE(made->BOSS);
    // The slot's old portal flag must not survive reuse, or an ordinary enemy would pass for a
    // portal.
    EXPECT_FALSE(made->Portal);
    EXPECT_EQ(made->CH_LV, 7);
    EXPECT_EQ(g.enemy_Number, 2);

    OBJ_Pool::Make_Enemy(2, Vec3(), false, 1);
    EXPECT_EQ(g.enemy[2]->PS, PS_ALIVE);
    EXPECT_EQ(director->Target_Mop_count, 8);
    // Taking the last slot wraps the cursor from 2 to 0 at once, so it never stays at the length.
    EXPECT_EQ(g.enemy_Number, 0);
}

TEST_F(PoolTest, WhenEveryEnemyIsBusyNothingIsMadeAndTheCountStays) {
    pool->enemy_group.resize(1);
    auto& g = pool->enemy_group[0];
    g.enemy = enemies(3);
    pool->enemy = enemies(2, "any");
    w().wake_all();
    for (auto* e : g.enemy) e->PS = PS_ALIVE;
    // Being hurt counts as busy just as being alive does.
    for (auto* e : pool->enemy) e->PS = PS_HURT;
    director->Target_Mop_count = 4;
    g.enemy_Number = 1;

    OBJ_Pool::Make_Enemy(0, Vec3(), false, 1);
    OBJ_Pool::Make_Portal(0, Vec3(), true, 1);
    OBJ_Pool::Make_ANY_Enemy(Vec3(), 1);
    OBJ_Pool::Make_Enemy(5, Vec3(), false, 1);  // no group for this monster
    OBJ_Pool::Make_Enemy(-1, Vec3(), false, 1);

    EXPECT_EQ(director->Target_Mop_count, 4);
    // Starting at 1, the search goes through slots 1, 2 and 0 and comes back to 1.
    EXPECT_EQ(g.enemy_Number, 1) << "a full pass ends where it began";
    // The level stays at 0 although the calls asked for 1, so no busy enemy was set up before
    // being turned down.
    for (auto* e : g.enemy) EXPECT_EQ(e->CH_LV, 0);
    EXPECT_TRUE(engine::Log::contains("no free enemy for monster 0"));
    EXPECT_TRUE(engine::Log::contains("Make_ANY_Enemy: no free enemy, dropped"));
    EXPECT_TRUE(engine::Log::contains("no enemy group for monster 5"));
}

TEST_F(PoolTest, PortalKeepsItsInvincibilityThroughTheBirth) {
    pool->enemy_group.resize(1);
    pool->enemy_group[0].enemy = enemies(1);
    w().wake_all();
    director->Target_Mop_count = 1;
    OBJ_Pool::Make_Portal(0, Vec3(2, 0, 0), true, 3);
    Enemy* e = pool->enemy_group[0].enemy[0];
    EXPECT_TRUE(e->Portal);
    EXPECT_FALSE(e->BOSS);
    EXPECT_TRUE(e->Invincible);
    // A portal uses up one of the monsters still to come, just as an ordinary enemy does.
    EXPECT_EQ(director->Target_Mop_count, 0);
    EXPECT_EQ(e->transform().position().x, 2);
    // The place asked for has y = 0, so the height read here is the random offset alone; x is
    // taken over unshifted.
    EXPECT_GE(e->transform().position().y, OBJ_Pool::PORTAL_OFFSET_Y_MIN);
    EXPECT_LE(e->transform().position().y, OBJ_Pool::PORTAL_OFFSET_Y_MAX);
}

TEST_F(PoolTest, StopMonsterSearchEndsWithItsBudgetAndNeverTouchesTheSpawnCount) {
    pool->stop_enemy = enemies(4, "outside");
    w().wake_all();
    // Slots 0..2 busy, slot 3 free: the search needs four attempts to reach it.
    for (int i = 0; i < 3; ++i) pool->stop_enemy[i]->PS = PS_ALIVE;
    director->Target_Mop_count = 5;
    struct Case {
        int budget;
        bool made;
    };
    for (auto [budget, made] : {Case{0, false}, Case{3, false}, Case{4, true}}) {
        // The last case fills slot 3, and each search has to begin at slot 0 for the budgets to
        // mean the same, so slot, cursor and budget are set anew every time.
        pool->stop_enemy[3]->PS = PS_POOLED;
        pool->stop_enemy_Number = 0;
        OBJ_Pool::Make_Stop_Monster_try = budget;
        OBJ_Pool::Make_Stop_Monster(9, Vec3(6, 0, 0), 10);
        EXPECT_EQ(pool->stop_enemy[3]->PS == PS_ALIVE, made) << "budget " << budget;
        EXPECT_EQ(director->Target_Mop_count, 5);
    }
    Enemy* e = pool->stop_enemy[3];
    EXPECT_EQ(e->CH_ID, 9);
    const float s = e->transform().local_scale().x;
    // Size is drawn at random, so either outcome is right; BIG tells which one the last call, the
    // only one that made a monster, drew.
    if (OBJ_Pool::BIG) {
        EXPECT_EQ(s, OBJ_Pool::BIG_SCALE);
        EXPECT_GE(e->CH_LV, 10 + OBJ_Pool::BIG_LEVEL_BONUS_MIN);
    } else {
        EXPECT_EQ(s, OBJ_Pool::NORMAL_SCALE);
        EXPECT_EQ(e->CH_LV, 10);
    }
}

TEST_F(PoolTest, BigOutsideMonstersComeAtTheirChanceWithRaisedLevels) {
    pool->stop_enemy = enemies(1, "outside");
    w().wake_all();
    int big = 0;
    for (int i = 0; i < 1000; ++i) {
        // The only slot is freed each round; left alive, it would be passed over with a budget of
        // one, and the checks below would read the previous monster.
        pool->stop_enemy[0]->PS = PS_DEAD;
        OBJ_Pool::Make_Stop_Monster_try = 1;
        OBJ_Pool::Make_Stop_Monster(0, Vec3(), 10);
        Enemy* e = pool->stop_enemy[0];
        if (OBJ_Pool::BIG) {
            ++big;
            EXPECT_EQ(e->transform().local_scale().x, OBJ_Pool::BIG_SCALE);
            EXPECT_GE(e->CH_LV, 11);
            EXPECT_LE(e->CH_LV, 13);
        } else {
            EXPECT_EQ(e->transform().local_scale().x, OBJ_Pool::NORMAL_SCALE);
            EXPECT_EQ(e->CH_LV, 10);
        }
    }
    // Over 1000 draws the bounds accept a chance between 5 and 15 percent, wide enough to leave
    // room for random spread.
    EXPECT_GT(big, 50);
    EXPECT_LT(big, 150);
}

TEST_F(PoolTest, CursorsAndRegistrationAreClearedWhenTheSceneGoes) {
    pool->Coin.clear();
    w().wake_all();
    EXPECT_EQ(OBJ_Pool::me, pool);
    OBJ_Pool::Coin_Number = 3;
    OBJ_Pool::effect_boom_Number = 2;
    OBJ_Pool::BIG = true;
    w().destroy_all();
    // From here on only statics are read, because pool and director point at objects the world has
    // destroyed.
    EXPECT_EQ(OBJ_Pool::me, nullptr);
    EXPECT_EQ(Fight_Master::me, nullptr);
    EXPECT_EQ(OBJ_Pool::Coin_Number, 0);
    EXPECT_EQ(OBJ_Pool::effect_boom_Number, 0);
    EXPECT_FALSE(OBJ_Pool::BIG);
}

// Needs no fixture: take_next works on any array of pointers and a cursor, without a registered
// pool. A cursor of 2 gives the third entry and wraps to 0, while 9 is out of range and starts
// over at the first.
TEST(OBJ_Pool, TakeNextWrapsAndLeavesAnEmptyArrayAlone) {
    int a = 1, b = 2, c = 3;
    std::vector<int*> arr{&a, &b, &c};
    int cursor = 2;
    EXPECT_EQ(OBJ_Pool::take_next(arr, cursor), &c);
    EXPECT_EQ(cursor, 0);
    cursor = 9;
    EXPECT_EQ(OBJ_Pool::take_next(arr, cursor), &a);
    EXPECT_EQ(cursor, 1);
    std::vector<int*> empty;
    cursor = 4;
    EXPECT_EQ(OBJ_Pool::take_next(empty, cursor), nullptr);
    EXPECT_EQ(cursor, 4);
}

TEST_F(PoolTest, DamageNumbersDifferInColourAndScaleOnlyAndShowEveryDigit) {
    auto& o = w().create("dmg");
    auto& panel = o.add<DMG_panel>();
    auto& counter = o.add<EnableCounter>();
    panel.DMG_label = &w().create("label", &o).add<ui::Label>();
    w().wake_all();
    // Thirty digits are more than a 64-bit integer can hold, so a panel that narrowed the damage
    // on its way to the text would show other digits.
    const auto big = *engine::BigInteger::parse("123456789012345678901234567890");

    panel.Setting(big, true);
    EXPECT_EQ(panel.DMG_label->text, "123456789012345678901234567890");
    EXPECT_EQ(panel.DMG_label->color, DMG_panel::CRITICAL_COLOR);
    EXPECT_EQ(o.transform().local_scale().x, DMG_panel::CRITICAL_SCALE);
    EXPECT_EQ(counter.enables, 2) << "shown again so its animation replays";

    panel.Setting(big, false);
    EXPECT_EQ(panel.DMG_label->text, "123456789012345678901234567890");
    EXPECT_EQ(panel.DMG_label->color, DMG_panel::NORMAL_COLOR);
    EXPECT_EQ(o.transform().local_scale().x, DMG_panel::NORMAL_SCALE);
    // If the two colours or scales were equal, the checks above would pass even for a panel that
    // ignored the critical flag.
    EXPECT_NE(DMG_panel::CRITICAL_COLOR, DMG_panel::NORMAL_COLOR);
    EXPECT_NE(DMG_panel::CRITICAL_SCALE, DMG_panel::NORMAL_SCALE);
}

TEST_F(PoolTest, ADamageNumberReadsItsLastDamageWhateverWasWrittenOverItSince) {
    auto& o = w().create("dmg");
    auto& panel = o.add<DMG_panel>();
    panel.DMG_label = &w().create("label", &o).add<ui::Label>();
    w().wake_all();
    // A reference to the label's own string, so writing to it changes the label behind the panel's
    // back.
    std::string& text = panel.DMG_label->text;
    const auto big = *engine::BigInteger::parse("123456789012345678901234567890");
    // Each step: what someone writes over the label and the scale first (nothing when empty or
    // zero), then the damage shown and whether it was critical.
    struct Step {
        const char* written_over;
        float scale_over;
        engine::BigInteger damage;
        bool critical;
        const char* shown;
    } steps[] = {
        {"", 0, 0, false, "0"},  // a fresh label reads empty, as no damage was written yet
        {"", 0, 550, false, "550"},
        {"", 0, 550, false, "550"},
        {"x", 0, 550, false, "550"},
        {"999", 0, 550, false, "550"},  // the same length, other digits
        {"", 0, 551, false, "551"},
        {"", 0, -5, false, "-5"},
        {"", 0, big, true, "123456789012345678901234567890"},
        {"", 0, 551, true, "551"},
        {"", 3, 551, true, "551"},
        {"", 3, 551, false, "551"},
        {"551", 0, 551, false, "551"},
    };
    // The steps share one panel and build on each other: a repeated damage such as 550 after 550
    // must still come out right when the text or the scale was changed in between, so their order
    // matters.
    for (const Step& s : steps) {
        const auto at = &s - steps;
        if (*s.written_over) text = s.written_over;
        if (s.scale_over != 0) o.transform().set_local_scale({s.scale_over, s.scale_over, 1});
        panel.Setting(s.damage, s.critical);
        EXPECT_EQ(text, s.shown) << "step " << at;
        const float scale = s.critical ? DMG_panel::CRITICAL_SCALE : DMG_panel::NORMAL_SCALE;
        EXPECT_EQ(o.transform().local_scale(), (engine::Vec3{scale, scale, 1})) << "step " << at;
    }
}

TEST_F(PoolTest, LiveDepthFollowsThePlaceOnTheField) {
    auto& o = w().create("walker");
    o.add<Z_Update_Live>();
    w().wake_all();
    // Both x and y are non-zero so that each term of the depth shows in the result; with x = 0 a
    // missing x term would go unnoticed.
    o.transform().set_position({2, -3, 0});
    w().frame(1.0 / 60);
    EXPECT_FLOAT_EQ(o.transform().position().z,
                    -3 * Z_Update_Live::LIVE_DEPTH_FACTOR - 2 * Z_Update_Live::LIVE_X_TERM);
    EXPECT_FLOAT_EQ(o.transform().position().x, 2);
}
