/*
 * Drives enemies through birth, walking, hits, healing, death and return to the pool, and checks
 * what each stage leaves in the shared battle state. Most tests place an enemy through the
 * fixture, then either call Hurt directly or fly a missile into it and let fixed steps find the
 * contact. The director's live list, the static pool cursors and the player's data are shared by
 * all enemies of a test, so loops over cases remove their enemies, and often clear the list,
 * before the next case. Kind flags that the birth reads must be set before it; flags set
 * afterwards affect later hits and steps.
 */
#include "game/battle/Enemy.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

#include "engine/Random.h"
#include "game/battle/Dungeon_Boss.h"
#include "game/battle/Portal.h"
#include "game/shell/UI_Master.h"
#include "support/BattleFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"

using engine::BigInteger;

namespace {
// Gives each test a woken, running battle and helpers built around one fixed stock of hit points.
class EnemyTest : public test_support::BattleFixture {
protected:
    EnemyTest() {
        w().wake_all();
        director->GS = GS_RUNNING;
    }
    // An enemy far from the cannon with a large stock of hit points.
    Enemy& target(bool shaking_child = false, float x = 3) {
        // The birth fills the hit points from the monster table, so the large stock has to be
        // written after it. Both the maximum and the current value are set, which keeps the bar
        // and the execution threshold on the same scale.
        Enemy& e = born(make_enemy(x, shaking_child));
        e.Basic_Data.HP = e.HP = BigInteger(1000000);
        return e;
    }
    // Holds for enemies that began with the stock of 1000000 from target(); other enemies need
    // their own starting value.
    BigInteger lost(const Enemy& e) const { return BigInteger(1000000) - e.HP; }
    // Fires a straight missile from x at the enemies on the line y = 0.
    Misile& fire(float x, const BigInteger& dmg, Character* owner = nullptr) {
        // Damage and owner are filled in while the missile is still inactive; switching it on is
        // what launches it.
        Misile& m = make_missile(x);
        m.DMG = dmg;
        m.owner = owner;
        m.game_object().set_active(true);
        return m;
    }
};
}  // namespace

// The percentages that apply are added to 100, cut to a whole number and then applied to the
// damage. A Dungeon_B boss takes 100 + 40 + 6 = 146 percent, so 1000 becomes 1460. Each kind has a
// different bonus, so a wrong choice shows up in the loss.
TEST_F(EnemyTest, DamageByKindBonusesAndLiveCount) {
    now->DMG_PLUS_PER_NORMAL_TARGET = 10;
    now->DMG_PLUS_PER_BOSS_TARGET = 50;
    now->DMG_PLUS_PER_GOLREM_TARGET = 30;
    now->DMG_PLUS_PER_Portal_TARGET = 20;
    now->DMG_PLUS_PER_DUNGEON_BOSS_TARGET = 40;
    now->Dungeon_A_boss_ADD_DMG_PER = 5;
    now->Dungeon_B_boss_ADD_DMG_PER = 6;
    now->Dungeon_D_boss_ADD_DMG_PER = 7;
    auto& boss_body = w().create("boss body").add<Dungeon_Boss>();

    // The order matters: the loop treats DBossNoType and everything after it as dungeon bosses,
    // and attaches a boss body to those after it.
    enum Kind { Normal, Boss, BossAndGolem, Golem, PortalMon, DBossNoType, DBossA, DBossB, DBossD };
    struct Case {
        Kind kind;
        int dmg;
        int live;
        float per_enemy;
        bool shaking_child;
        float x;
        long long loss;
        const char* number;  // the damage number shown, "" for none
    } cases[] = {
        {Normal, 1000, 1, 0, false, 3, 1100, "1100"},
        {Boss, 1000, 1, 0, false, 3, 1500, "1500"},
        {BossAndGolem, 1000, 1, 0, false, 3, 1500, "1500"},  // the boss bonus alone
        {Golem, 1000, 1, 0, false, 3, 1300, "1300"},
        {PortalMon, 1000, 1, 0, false, 3, 1200, "1200"},
        {DBossNoType, 1000, 1, 0, false, 3, 1400, "1400"},
        {DBossA, 1000, 1, 0, false, 3, 1450, "1450"},
        {DBossB, 1000, 1, 0, false, 3, 1460, "1460"},
        {DBossD, 1000, 1, 0, false, 3, 1470, "1470"},
        {Normal, 1000, 10, 0.35f, false, 3, 1130, "1130"},  // 100 + 10 + 3.5 cut to 113
        {Normal, 1000, 1, 0.99f, false, 3, 1100, "1100"},   // 110.99 cut to 110
        {Normal, 0, 1, 0, false, 3, 1, "1"},                // nothing becomes the minimum
        {Normal, 1000, 1, 0, true, 3, 1100, "1100"},        // far: shakes, full hit
        {Normal, 1000, 1, 0, true, -3, 550, "550"},         // near the cannon: halved
        {Normal, 1000, 1, 0, false, -3, 1100, "1100"},      // no shaking child: no near rule
    };
    for (const auto& c : cases) {
        Enemy& e = target(c.shaking_child, c.x);
        e.BOSS = c.kind == Boss || c.kind == BossAndGolem;
        e.Golrem = c.kind == Golem || c.kind == BossAndGolem;
        e.Portal = c.kind == PortalMon;
        e.DUNGEON_BOSS = c.kind >= DBossNoType;
        e.boss_data = c.kind > DBossNoType ? &boss_body : nullptr;
        // Kinds without a dungeon type also fall through to Dungeon_D here, which has no effect
        // because their boss_data is null.
        boss_body.boss_type = c.kind == DBossA ? Stage_Type::Dungeon_A
                              : c.kind == DBossB ? Stage_Type::Dungeon_B
                                                 : Stage_Type::Dungeon_D;
        // The per-enemy bonus reads the size of the list, so one enemy listed ten times counts as
        // ten live ones.
        director->Live_Enemies.assign(static_cast<std::size_t>(c.live), &e);
        now->ATTACK_PER_Enemy_Count = c.per_enemy;

        // The bar is also moved sideways by 0.25, which must not reach the number: its x is the
        // enemy's own, and just its height follows the bar.
        e.HP_bar->transform().set_local_position({0.25f, 0.5f, 0});  // the number rises from the bar's height

        // The hit takes the panel under the cursor and moves the cursor on, so the index is kept
        // beforehand to find the number afterwards.
        const int cursor = OBJ_Pool::DMG_panel_Number;
        // The last argument marks the hit as critical, so each case except the halved one must
        // show the critical colour.
        e.Hurt(0, BigInteger(c.dmg), 0, {}, nullptr, true);
        EXPECT_EQ(lost(e), BigInteger(c.loss)) << "case " << &c - cases;
        EXPECT_EQ(pool->DMG_panel[cursor]->DMG_label->text, c.number) << "case " << &c - cases;
        EXPECT_EQ(pool->DMG_panel[cursor]->transform().position(),
                  (engine::Vec3{c.x, 0.5f + Enemy::NUMBER_LIFT, Enemy::NUMBER_DEPTH}))
            << "case " << &c - cases;
        // A near hit is never shown as critical.
        EXPECT_EQ(pool->DMG_panel[cursor]->DMG_label->color,
                  c.loss == 550 ? DMG_panel::NORMAL_COLOR : DMG_panel::CRITICAL_COLOR);
        e.Remove();
    }
}

// A hit's scaled damage must be the whole-number product and quotient whatever the size: where
// the damage times the factor just fits 64 bits, just does not, or the damage itself is past them.
TEST_F(EnemyTest, DamageScalesExactlyAtAndPastTheLimitsOfSixtyFourBits) {
    // The signed limit is 9223372036854775807. 83848836698679780 * 110 = 9223372036854775800 stays
    // below it, while one more point of damage gives 9223372036854775910 and passes it. Divided by
    // 100 they give ...758 and ...759, so an overflow or a rounded quotient would be seen at once.
    now->DMG_PLUS_PER_NORMAL_TARGET = 10;  // a factor of 110
    const char* big_hp = "1000000000000000000000000000000000000";
    struct Case {
        const char* dmg;
        const char* loss;
    } cases[] = {
        {"83848836698679780", "92233720368547758"},  // the product just fits
        {"83848836698679781", "92233720368547759"},  // the product just does not
        {"-83848836698679781", "1"},                 // nor here, below zero
        {"9223372036854775807", "10145709240540253387"},  // the largest small damage
        {"123456789012345678901234567890", "135802467913580246791358024679"},
    };
    for (const auto& c : cases) {
        Enemy& e = target();
        // The stock is far above the largest loss in the table, so the stop at zero can't hide a
        // wrong result. These values don't fit an integer literal and are parsed from text.
        e.Basic_Data.HP = e.HP = *BigInteger::parse(big_hp);
        director->Live_Enemies.assign(1, &e);
        const int cursor = OBJ_Pool::DMG_panel_Number;
        e.Hurt(0, *BigInteger::parse(c.dmg), 0, {}, nullptr, false);
        EXPECT_EQ(*BigInteger::parse(big_hp) - e.HP, *BigInteger::parse(c.loss)) << c.dmg;
        EXPECT_EQ(pool->DMG_panel[cursor]->DMG_label->text, c.loss) << c.dmg;
        e.Remove();
    }
}

// Both kinds override the 5000 damage in their own way: an invincible enemy loses nothing but adds
// a delay to the director, a hell stone golem loses exactly one point. Neither takes a damage
// panel, so the first panel stays hidden through both hits.
TEST_F(EnemyTest, InvincibleAndHellStoneEnemiesKeepTheirHitPoints) {
    Enemy& guarded = target();
    guarded.Invincible = true;
    guarded.Hurt(0, BigInteger(5000), 0, {}, nullptr, false);
    EXPECT_EQ(guarded.HP, BigInteger(1000000));
    EXPECT_EQ(director->Mop_delay_ADD, Enemy::INVINCIBLE_HIT_DELAY);
    EXPECT_FALSE(pool->DMG_panel[0]->game_object().active_self()) << "no damage number";

    Enemy& stone = target();
    stone.GOLREM_HELLSTONE = true;
    stone.Hurt(0, BigInteger(5000), 0, {}, nullptr, false);
    EXPECT_EQ(lost(stone), BigInteger(1));
    EXPECT_FALSE(pool->DMG_panel[0]->game_object().active_self());
}

// Traces one stock: 1000000 - 400000 leaves 600000 and a bar at 0.6. Healing by 999999 would reach
// 1599999 and stops at 1000000. A hit of 5000000 ends at 0, not below, and the death and the
// return to the pool happen inside that same call.
TEST_F(EnemyTest, HitPointsEndAtZeroAndHealingStopsAtFull) {
    Enemy& e = target();
    e.Hurt(0, BigInteger(400000), 0, {}, nullptr, false);
    EXPECT_FLOAT_EQ(e.HP_bar->value(), 0.6f);
    e.Healing(BigInteger(999999));
    EXPECT_EQ(e.HP, e.Basic_Data.HP);
    EXPECT_FLOAT_EQ(e.HP_bar->value(), 1.0f);

    e.Hurt(0, BigInteger(5000000), 0, {}, nullptr, false);
    EXPECT_EQ(e.HP, BigInteger(0));
    EXPECT_EQ(e.PS, PS_POOLED) << "died and went back to the pool";
    EXPECT_FALSE(e.game_object().active_self());
    EXPECT_EQ(e.game_object().layer, DEAD_ENEMY_LAYER);
    e.Healing(BigInteger(10));
    EXPECT_EQ(e.HP, BigInteger(10)) << "a pooled enemy is not dead; only the dead refuse healing";
}

TEST_F(EnemyTest, BirthTakesItsRowAndJoinsTheLiveListOnce) {
    Enemy& e = make_enemy(2);
    // Set before the birth, which uses the id to look up hit points and speed.
    e.CH_ID = 1;
    born(e, 30);
    EXPECT_EQ(e.HP, tables.monster.Monster_HP_by_LV(1, 30, false, false));
    EXPECT_EQ(e.Basic_Data.HP, e.HP);
    EXPECT_EQ(e.Changed_Speed, tables.monster.monster_DB[1].Move_Speed);
    EXPECT_EQ(e.PS, PS_ALIVE);
    EXPECT_EQ(e.game_object().layer, LIVE_ENEMY_LAYER);
    EXPECT_FLOAT_EQ(e.transform().position().z, 0.0f);

    e.Birth(30);  // born again without leaving: still listed once
    EXPECT_EQ(director->Live_Enemies, std::vector<Enemy*>{&e});

    Enemy& golem = make_enemy(2);
    // The id alone makes this a golem; no flag is set by hand.
    golem.CH_ID = Enemy::SECOND_GOLEM_ID;
    born(golem);
    EXPECT_TRUE(golem.Golrem);
    golem.Die();
    // The death must take out the golem's own entry and leave the other enemy listed.
    EXPECT_EQ(director->Live_Enemies, std::vector<Enemy*>{&e});
}

TEST_F(EnemyTest, APlainEnemyInAFormerPortalSlotRunsNoPortalSetUp) {
    // Makes index 20 valid. The group holds a single enemy, so Make_Portal and Make_Enemy below
    // are bound to use the same slot.
    pool->enemy_group.resize(21);
    Enemy& slot = make_enemy(2);
    auto& rare = w().create("rare").add<Portal>();
    slot.portal_data = &rare;
    pool->enemy_group[20].enemy = {&slot};

    // A pending rare portal shows whether a birth ran the portal's set-up: the set-up takes it.
    director->Rare_Portal_Possible = true;
    OBJ_Pool::Make_Portal(20, {2, 0, 0}, true, 1);
    // The portal's set-up consumes the pending flag, which proves that it ran; the plain birth
    // below must leave the flag as it is, even though the slot still holds its portal_data.
    EXPECT_FALSE(director->Rare_Portal_Possible);
    EXPECT_TRUE(slot.Invincible);
    slot.Remove();
    slot.Invincible = true;  // as the drop-in ally or a boss fight may leave it

    director->Rare_Portal_Possible = true;
    OBJ_Pool::Make_Enemy(20, {2, 0, 0}, false, 1);
    EXPECT_TRUE(director->Rare_Portal_Possible);
    EXPECT_FALSE(slot.Portal);
    EXPECT_FALSE(slot.Invincible) << "a plain enemy carries no invincibility from its slot's last life";

    // A portal monster whose portal is missing is still born.
    Enemy& bare = make_enemy(2);
    // portal_data stays null here, so the birth has to skip the portal's own set-up and still
    // grant the invincibility.
    bare.Portal = true;
    born(bare);
    EXPECT_TRUE(bare.Invincible);
}

TEST_F(EnemyTest, APortalBornInABossFightStaysInvincible) {
    for (bool boss_fight : {false, true}) {
        director->BOSS_FIGHT = boss_fight;
        Enemy& e = make_enemy(2);
        e.Portal = true;
        born(e);
        // Waits a tenth of a second past the end of the birth's invincibility. Outside a boss
        // fight it has worn off by then; in one it stays.
        run(Enemy::INVINCIBILITY_TIME + 0.1);
        EXPECT_EQ(e.Invincible, boss_fight);
        EXPECT_FLOAT_EQ(e.transform().position().x, 2.0f) << "a portal monster does not walk";
    }
}

TEST_F(EnemyTest, ACarrierTakesOnePendingCandyButNeverAPortalOrGolem) {
    // Traces the two pending candies: the portal takes none, the first boss finds 2 and leaves 1,
    // the second boss finds 1 and must leave it, and the plain enemy takes that last one.
    director->EVENT_CANDY_Possible = 2;
    Enemy& portal = make_enemy(2);
    portal.Portal = true;
    born(portal);
    EXPECT_FALSE(portal.Event_Mon);
    Enemy& boss = make_enemy(2);
    boss.BOSS = true;
    born(boss);
    EXPECT_TRUE(boss.Event_Mon);
    EXPECT_EQ(director->EVENT_CANDY_Possible, 1);
    Enemy& second_boss = make_enemy(2);
    second_boss.BOSS = true;
    born(second_boss);
    EXPECT_FALSE(second_boss.Event_Mon) << "a boss needs more than its own threshold";
    Enemy& plain = make_enemy(2);
    born(plain);
    EXPECT_TRUE(plain.Event_Mon);
    EXPECT_EQ(director->EVENT_CANDY_Possible, 0);
}

// Walking lowers x by speed times game speed times time. Fifty steps of a fiftieth of a second
// make one second, so a speed of 1 goes from 5 to 4, and double game speed goes to 3.
TEST_F(EnemyTest, EnemiesWalkByGameSpeedAndStopWhenPaused) {
    struct Case {
        float game_speed;
        float expected_x;
    } cases[] = {{1, 5 - 1.0f}, {2, 5 - 2.0f}, {0, 5}};
    for (const auto& c : cases) {
        Enemy& e = born(make_enemy(5));
        // Replaces the speed from the table row, so the expected distance doesn't depend on the
        // data.
        e.Changed_Speed = 1;
        director->Game_Speed = c.game_speed;
        if (c.game_speed == 0) director->GS = GS_PAUSED;
        // A frame as long as a second needs fifty catch-up steps; the limit is raised so that none
        // of them is dropped.
        w().max_catch_up_steps = 100;
        w().frame(1.0);  // fifty fixed steps
        EXPECT_NEAR(e.transform().position().x, c.expected_x, 1e-3) << c.game_speed;
        e.Remove();
    }
}

TEST_F(EnemyTest, AStandingEnemyKeepsItsPlaceToTheBitAndIsStillHit) {
    // A move by nothing changes one value only: a negative zero comes out positive.
    struct Case {
        engine::Vec3 at, after;
    } cases[] = {{{3, 0.5f, 0.25f}, {3, 0.5f, 0.25f}}, {{3, -0.0f, -0.0f}, {3, 0.0f, 0.0f}}};
    // Compares bit patterns because == treats -0.0 and 0.0 as equal. Adding a positive zero to
    // -0.0 gives 0.0, while 0.5 and 0.25 keep their bits.
    auto bits = [](engine::Vec3 v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    for (const auto& c : cases) {
        Enemy& e = target();
        e.transform().set_position(c.at);
        e.Changed_Speed = 0;
        run(0.1);
        EXPECT_EQ(bits(e.transform().position()), bits(c.after)) << c.at.y;
        e.transform().set_position(c.at);  // placed anew while standing: the next step sees it
        run(0.1);
        EXPECT_EQ(bits(e.transform().position()), bits(c.after)) << c.at.y;
        // Fired after the enemy has stood for several steps, so a step that is skipped for
        // standing enemies must not take them out of the contact search.
        fire(0, BigInteger(1));
        run(1.0);
        EXPECT_GT(lost(e), BigInteger(0)) << "a missile still reaches an enemy that stands still";
        e.Remove();
    }
}

TEST_F(EnemyTest, StandingEnemiesStepAgainOnceAnythingTheirStepReadsChanges) {
    // Three enemies held in place stand step after step; then one thing a step reads changes and
    // the next steps must go as a step of each would: the named ones walk, a negative zero in a
    // place they stand on turns positive, and the others keep their places to the bit.
    engine::Transform& spare = w().create("spare place").transform();
    struct Case {
        const char* change;
        float game_speed, middle_speed;
        bool middle_portal, middle_hidden;
        // Makes the one change and returns the place whose negative zero must turn positive, or
        // null when the case checks movement alone.
        std::function<const engine::Transform*(Enemy& middle, Fight_Master& fm)> apply;
        float moved[3];  // in x, after five steps
    } cases[] = {
        {"speed", 1, 0, false, false, [](Enemy& m, Fight_Master&) { m.Changed_Speed = 1; return nullptr; }, {0, 0.1f, 0}},
        {"game speed", 0, 1, false, false, [](Enemy&, Fight_Master& fm) { fm.Game_Speed = 1; return nullptr; },
         {0.1f, 0.1f, 0.1f}},
        {"portal", 1, 1, true, false, [](Enemy& m, Fight_Master&) { m.Portal = false; return nullptr; }, {0, 0.1f, 0}},
        {"shown", 1, 1, false, true,
         [](Enemy& m, Fight_Master&) {
             // A hidden enemy doesn't walk; once shown, it starts from where it stood.
             m.game_object().set_active(true);
             return nullptr;
         },
         {0, 0.1f, 0}},
        {"place",
         1,
         0,
         false,
         false,
         [](Enemy& m, Fight_Master&) {
             m.transform().set_position({4, -0.0f, 0});
             return &m.transform();
         },
         {0, 0, 0}},
        {"own place",
         1,
         0,
         false,
         false,
         [&spare](Enemy& m, Fight_Master&) {
             // The step moves the place that ThisTransform points to. The enemy's own transform
             // therefore keeps its x, and the negative zero has to be cleared on the spare one.
             spare.set_position({4, -0.0f, 0});
             m.ThisTransform = &spare;
             return static_cast<const engine::Transform*>(&spare);
         },
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::array<Enemy*, 3> field{&target(false, 3), &target(false, 4), &target(false, 5)};
        // When the game speed is what holds the field, all three get a walking speed, so restoring
        // the game speed must move each of them.
        for (Enemy* e : field) e->Changed_Speed = c.game_speed == 0 ? 1 : 0;
        Enemy& middle = *field[1];
        middle.Changed_Speed = c.middle_speed;
        middle.Portal = c.middle_portal;
        if (c.middle_hidden) middle.game_object().set_active(false);
        director->Game_Speed = c.game_speed;
        // Lets the field stand for three steps, so that the change meets enemies already known to
        // stand still.
        for (int i = 0; i < 3; ++i) w().frame(engine::World::kFixedStep);  // one step a frame
        std::array<float, 3> before{};
        // Read after those steps and before the change, so the distance covers just the five steps
        // that follow. At speed 1 these are 5 * 0.02 = 0.1.
        for (std::size_t i = 0; i < field.size(); ++i) before[i] = field[i]->transform().position().x;
        const engine::Transform* zeroed = c.apply(middle, *director);
        for (int i = 0; i < 5; ++i) w().frame(engine::World::kFixedStep);
        for (std::size_t i = 0; i < field.size(); ++i)
            EXPECT_NEAR(before[i] - field[i]->transform().position().x, c.moved[i], 1e-5) << c.change << " " << i;
        if (zeroed) EXPECT_EQ(std::bit_cast<std::uint32_t>(zeroed->position().y), 0u) << c.change;
        for (Enemy* e : field) {
            // Drops the pointer to the shared spare place before the enemy is removed.
            e->ThisTransform = nullptr;
            e->Portal = false;
            e->Remove();
        }
        director->Live_Enemies.clear();
    }
}

// Two enemies stand in the missile's path at 1 and 2. A plain missile ends at the first, a
// piercing one passes through both, and a portal stops even the piercing one. One that hits more
// than once during an overlap would take more than 100 from the first enemy.
TEST_F(EnemyTest, OneHitPerOverlapAndTheMissileEndsByItsKind) {
    struct Case {
        bool piercing, after_bomb, portal_behind;
        int enemies_hit;   // of the two enemies in its path
        bool exploded;     // an explosion effect was shown
    } cases[] = {
        {false, false, false, 1, false},
        {false, true, false, 1, true},
        {true, false, false, 2, true},   // through both, then out of life
        {true, false, true, 1, true},    // the portal in front stops it
    };
    for (const auto& c : cases) {
        Enemy& first = target(false, 1);
        Enemy& second = target(false, 2);
        // Marked after the birth, so the enemy has none of a portal's birth invincibility and the
        // hit shows in its hit points.
        first.Portal = c.portal_behind;
        first.Invincible = false;
        // Effects from earlier cases may still be showing, so an explosion is seen as a rise in
        // the count.
        const int booms = shown_count(pool->effect_boom);
        // Built by hand instead of through fire(), because the piercing and bomb flags have to be
        // in place before the missile is switched on.
        Misile& m = make_missile(0);
        m.DMG = BigInteger(100);
        m.Piercing = c.piercing;
        m.After_Bomb = c.after_bomb;
        m.game_object().set_active(true);
        // Runs past the missile's lifetime, so a piercing missile that met nothing to stop it has
        // ended too.
        run(Misile::MISSILE_LIFE + 0.2);
        const int hit = (first.HP < first.Basic_Data.HP) + (second.HP < second.Basic_Data.HP);
        EXPECT_EQ(hit, c.enemies_hit) << &c - cases;
        if (!c.portal_behind) {
            EXPECT_EQ(lost(first), BigInteger(100)) << "one hit while overlapping";
        }
        EXPECT_EQ(shown_count(pool->effect_boom) > booms, c.exploded) << &c - cases;
        EXPECT_FALSE(m.game_object().active_self());
        first.Remove();
        second.Remove();
        director->Live_Enemies.clear();
    }
}

TEST_F(EnemyTest, AnUnarmedMissileHurtsNothing) {
    Enemy& e = target(false, 1);
    Misile& m = make_missile(0);
    m.DMG = BigInteger(100);
    m.game_object().set_active(true);
    // Disarmed after the launch but before the first step, so the contact happens with the missile
    // already unarmed. It then leaves hit points and attacker untouched and shows just the hit
    // effect.
    m.WORK_Possible = false;
    run(0.5);
    EXPECT_EQ(e.HP, e.Basic_Data.HP);
    EXPECT_EQ(e.attacked_BY, nullptr);
    EXPECT_GE(shown_count(pool->effect_Hitted), 1) << "the hit still shows";
}

TEST_F(EnemyTest, TheFixedHitDealsOnePoint) {
    Enemy& e = target(false, 1);
    Misile& m = make_missile(0);
    m.DMG = BigInteger(100);
    // Despite its name this flag doesn't kill: it replaces the missile's damage of 100 with a
    // single point.
    m.Oneshot = true;
    m.game_object().set_active(true);
    run(0.3);
    EXPECT_EQ(lost(e), BigInteger(1));
}

// The collider's note is a shortcut to the missile. It may be empty or hold something else, so the
// enemy must check what it finds and fall back to looking on the object. Each case must end with
// the same 70 damage and the same missile recorded on the enemy.
TEST_F(EnemyTest, AContactFindsItsMissileWhateverItsColliderNotes) {
    // The collider notes nothing yet, notes its missile from an earlier contact, notes another of
    // its behaviours, or belongs to a tagged object that carries its missile only later.
    enum class Note { None, Missile, Other, MissileAddedLater };
    for (const Note note : {Note::None, Note::Missile, Note::Other, Note::MissileAddedLater}) {
        Enemy& e = target(false, 1);
        auto& o = w().create("shot");
        o.set_active(false);
        o.tag = MISSILE_TAG;
        auto& collider = o.add<engine::Collider2D>();
        collider.radius = 0.1f;
        // Puts the tagged object in contact before it has a missile, so a lookup that finds
        // nothing must not be remembered as final.
        if (note == Note::MissileAddedLater) {
            o.transform().set_position({1, 0, 0});  // on the enemy: without a missile it does not fly
            o.set_active(true);
            run(0.1);
            EXPECT_EQ(e.HP, e.Basic_Data.HP) << "a tagged object without a missile hurts nothing";
            o.set_active(false);
            o.transform().set_position({0, 0, 0});
        }
        Misile& m = o.add<Misile>();
        w().wake_all();
        if (note == Note::Missile) collider.set_contact_note(&m);
        // Notes the collider itself, which is a behaviour but no missile; using it as one without
        // a check would read the wrong type.
        if (note == Note::Other) collider.set_contact_note(&collider);
        m.DMG = BigInteger(70);
        o.set_active(true);
        run(0.3);
        EXPECT_EQ(lost(e), BigInteger(70)) << static_cast<int>(note);
        EXPECT_EQ(e.misile, &m) << static_cast<int>(note);
        e.Remove();
        director->Live_Enemies.clear();
    }
}

// Execution needs three things: a missile owned by the cannon, a plain target, and hit points
// below a fifth of the maximum after the hit. A fifth of 1000000 is 200000, so 150000 is executed
// and exactly 200000 is not. A missile without an owner never executes.
TEST_F(EnemyTest, OnlyTheCannonsMissilesExecuteAndNeverABossPortalOrDungeonBoss) {
    now->JUST_KILL_20 = 100;  // every roll passes
    Character& cannon = shooter(Ch_Type::Player);
    Character& unit = shooter(Ch_Type::Friend);
    enum Kind { Plain, Boss, PortalMon, DBoss };
    struct Case {
        Character* owner;
        Kind kind;
        long long hp;  // of 1000000
        bool executed;
    } cases[] = {
        {&cannon, Plain, 150000, true},  {&cannon, Plain, 200000, false},  // a fifth is not below a fifth
        {&unit, Plain, 150000, false},   {nullptr, Plain, 150000, false},
        {&cannon, Boss, 150000, false},  {&cannon, PortalMon, 150000, false},
        {&cannon, DBoss, 150000, false},
    };
    for (const auto& c : cases) {
        Enemy& e = target(false, 1);
        e.BOSS = c.kind == Boss;
        e.Portal = c.kind == PortalMon;
        e.Invincible = false;
        e.DUNGEON_BOSS = c.kind == DBoss;
        // The hit's own 100 is added on top, so the check that follows the hit sees exactly c.hp.
        e.HP = BigInteger(c.hp + 100);  // the hit takes 100 first
        Misile& m = fire(0, BigInteger(100), c.owner);
        run(0.3);
        // An executed enemy may be seen as dead or already back in the pool; both count.
        EXPECT_EQ(e.PS == PS_DEAD || e.PS == PS_POOLED, c.executed) << &c - cases;
        if (!c.executed) {
            EXPECT_EQ(e.HP, BigInteger(c.hp)) << &c - cases;
        }
        e.Remove();
        // Ends a missile that may still be flying before the next case puts an enemy in its path.
        m.Exit();
        director->Live_Enemies.clear();
    }

    // At a one-in-five chance the seeded rolls execute some enemies and spare others.
    now->JUST_KILL_20 = 20;
    int executed = 0;
    for (int i = 0; i < 40; ++i) {
        Enemy& e = target(false, 1);
        // After the hit 150000 is left, below the threshold, so the roll alone decides.
        e.HP = BigInteger(150100);
        Misile& m = fire(0, BigInteger(100), &cannon);
        run(0.3);
        executed += e.PS != PS_ALIVE;
        e.Remove();
        m.Exit();
        director->Live_Enemies.clear();
    }
    EXPECT_GT(executed, 0);
    // A chance of one in five gives about 8 of 40. The wide bounds rule out a roll that always or
    // never passes without depending on the exact sequence.
    EXPECT_LT(executed, 20);
}

TEST_F(EnemyTest, GolemsPayPerHitAndTheHellStoneGolemGivesStones) {
    Enemy& golem = target(false, 1);
    golem.Golrem = true;
    golem.CH_ID = Enemy::FIRST_GOLEM_ID;
    now->GOLD_BONUS_PER_ALL = 20.5f;
    now->GOLD_BONUS_PER_GOLREM = 30;
    fire(0, BigInteger(100));
    run(0.3);
    // 1000000 / 100 per hit, x (20.5 + 30 + 100 cut to 150) / 100.
    EXPECT_EQ(gold(), BigInteger(15000));
    // Both golems stand at 1, so the first must leave or it would take the second missile.
    golem.Remove();

    Enemy& stone = target(false, 1);
    // With both flags set, the hell stone rule must win: one point of damage, one stone and no
    // golem gold.
    stone.Golrem = stone.GOLREM_HELLSTONE = true;
    Misile& m = fire(0, BigInteger(100));
    m.Piercing = true;
    run(0.3);
    EXPECT_EQ(lost(stone), BigInteger(1));
    EXPECT_EQ(director->Dungeon_E_Hell_stone_Count, 1);
    EXPECT_EQ(stones(), BigInteger(1));
    EXPECT_FALSE(m.game_object().active_self()) << "the stone hit spends even a piercing missile";
    EXPECT_EQ(gold(), BigInteger(15000)) << "no golem gold for the stone";
}

TEST_F(EnemyTest, TheMineralSkillAddsGoldToEveryHit) {
    now->LV = 50;
    // With these bonuses at zero, whatever gold arrives comes from the skill.
    now->GOLD_BONUS_PER_ALL = now->GOLD_BONUS_PER_NORMAL = 0;
    // Index 1 is the skill this hit reads, with its level in one list and its extra percentage in
    // the other; index 0 stays empty.
    now->Active_Skill_LV = {0, 4};
    now->SKILL_Value_Plus = {0, 10};
    // Both the running flag and the remaining time are set, so the skill counts as active for the
    // whole flight.
    player->Add_Mineral_ING = true;
    player->Now_Add_Mineral_Time = 10;
    target(false, 1);
    fire(0, BigInteger(100));
    run(0.3);
    // skill B at level 4: 20 + 4 * 2 = 28; x (100 + 28) x (100 + 10) / 100000.
    const BigInteger expected =
        tables.monster.Monster_Gold_by_LV(Enemy::MINERAL_MONSTER_ID, 50, false) * 128 * 110 / 100000;
    // All factors are multiplied before the one division. For table gold of 1000 that is 1000 *
    // 128 * 110 / 100000 = 140, with the fraction dropped.
    EXPECT_EQ(gold(), expected);
    // Guards the check above: if the expected gain were zero, it would pass without any gold being
    // paid.
    EXPECT_GT(expected, BigInteger(0));
}

TEST_F(EnemyTest, AKillPaysItsGoldAndLeavesTheListAndABossWinsTheLevel) {
    now->GOLD_BONUS_PER_ALL = now->GOLD_BONUS_PER_NORMAL = 0;
    player->Mineral_Bonus_ING = 0;
    const int lv = now->LV;
    Enemy& plain = born(make_enemy(2));
    plain.CH_ID = 1;
    // Born a second time, now with its id set, so that it takes the right row; the live list still
    // holds it once.
    born(plain, 20);
    Enemy& boss = make_enemy(3);
    boss.BOSS = true;
    boss.CH_ID = 15;
    born(boss, 20);
    // Twice the remaining hit points kills whatever the row holds.
    plain.Hurt(0, plain.HP * 2, 0, {}, nullptr, false);
    EXPECT_EQ(gold(), BigInteger(0)) << "no bonus at all pays nothing";
    EXPECT_EQ(plain.PS, PS_POOLED);
    now->GOLD_BONUS_PER_BOSS = 100;
    boss.Hurt(0, boss.HP * 2, 0, {}, nullptr, false);
    // Uses the level kept before the kill, because winning has already raised now->LV by the time
    // this runs.
    const BigInteger boss_gold = tables.monster.Monster_Gold_by_LV(15, lv, true);
    EXPECT_EQ(gold(), boss_gold) << "a boss pays the boss curve with the boss bonus";
    EXPECT_EQ(now->LV, lv + 1);
    // The next level's set-up has taken the fallen boss off the field; only its portal is listed.
    EXPECT_EQ(boss.PS, PS_POOLED);
    EXPECT_FALSE(boss.game_object().active_self());
    for (Enemy* e : director->Live_Enemies) EXPECT_TRUE(e->Portal);
    // The boss is already pooled, so this call must neither pay again nor win another level.
    boss.Die();
    EXPECT_EQ(gold(), boss_gold) << "a dead enemy dies once";
}

// The callback changes the list that is being walked. The kill in the second visit takes all[3]
// before its turn, so it is skipped, and the enemy born in the third visit is not visited. The
// order is therefore 0, 1, 2, 4, and the newcomer is the one entry left.
TEST_F(EnemyTest, WalksOverTheLiveListSurviveKillsDuringTheWalk) {
    std::vector<Enemy*> all;
    for (int i = 0; i < 5; ++i) all.push_back(&target(false, 1.0f + float(i)));
    std::vector<Enemy*> visited;
    Enemy::For_Each_Live_Enemy([&](Enemy& e) {
        visited.push_back(&e);
        e.Hurt(0, BigInteger(5000000), 0, {}, nullptr, false);  // every visit kills
        if (&e == all[1]) all[3]->Die();                           // and one kill takes another
        if (&e == all[2]) born(make_enemy(9));                     // one joins during the walk
    });
    EXPECT_EQ(visited, (std::vector<Enemy*>{all[0], all[1], all[2], all[4]}));
    EXPECT_EQ(director->Live_Enemies.size(), 1u);
}

TEST_F(EnemyTest, TheGoalLosesADungeonRunOnlyWhileItRuns) {
    auto& goal = w().create("goal");
    goal.tag = GOAL_TAG;
    goal.add<engine::Collider2D>().radius = 0.5f;
    w().wake_all();
    director->stage_type = Stage_Type::Dungeon_C;
    // Counts the kills still needed: 2 at the start, 1 after the first death, and 0 wins the run.
    director->Dungeon_C_monster_Kill_Count = 2;
    // Builds the expected text through the same localization lookup as the game, so the check
    // doesn't depend on the wording.
    auto kills_to_go = [](int n) {
        return ui::Localization::format(ui::Localization::get(Fight_Master::DUNGEON_C_LABEL_KEY), {std::to_string(n)});
    };
    auto& hub = w().create("hub").add<UI_Master>();
    hub.Stage_label = &w().create("stage label").add<ui::Label>();
    w().wake_all();

    // Each kill counts the label down; the last required kill wins the run, and a walker
    // reaching the goal afterwards changes nothing.
    Enemy& first = make_enemy(4);
    // Marks the enemy as one whose death counts towards the dungeon's goal.
    first.DUNGEON_MONSTER = true;
    born(first);
    director->GS = GS_RUNNING;
    first.Die();
    EXPECT_EQ(hub.Stage_label->text, kills_to_go(1));
    EXPECT_EQ(director->GS, GS_RUNNING);
    Enemy& last = make_enemy(5);
    last.DUNGEON_MONSTER = true;
    born(last);
    // At 0.2 it stands inside the goal's radius of 0.5, so it touches the goal as soon as steps
    // run.
    Enemy& walker = make_enemy(0.2f);
    born(walker);
    director->GS = GS_RUNNING;
    last.Die();
    EXPECT_EQ(hub.Stage_label->text, kills_to_go(0));
    EXPECT_EQ(director->GS, GS_STOPPED);
    director->Dungeon_C_monster_Kill_Count = 0;
    run(0.1);
    EXPECT_EQ(director->GS, GS_STOPPED);

    // While the run goes on, the goal ends it.
    walker.Remove();
    // The walker is taken off and born again with the run going, so its contact with the goal
    // begins while the run can still be lost.
    director->GS = GS_RUNNING;
    born(walker);
    run(0.1);
    EXPECT_EQ(director->GS, GS_STOPPED);
    // Losing through the goal is no kill and must not change the count.
    EXPECT_EQ(director->Dungeon_C_monster_Kill_Count, 0);
}

TEST_F(EnemyTest, ChatRestartsTheBubbleAndTheHellStoneGolemPatrols) {
    Enemy& e = make_enemy(0);
    auto& bubble = w().create("bubble", &e.game_object());
    bubble.add<test_support::EnableCounter>();
    // Text sits under the bubble object, and it is the bubble that the birth hides and Chat shows.
    e.Text = &w().create("text", &bubble).add<ui::Label>();
    w().wake_all();
    born(e);
    EXPECT_FALSE(bubble.active_self()) << "the birth hides the bubble";
    e.Chat("Hello");
    EXPECT_EQ(e.Text->text, "Hello");
    EXPECT_TRUE(bubble.active_self());

    Enemy& golem = make_enemy(0, true);
    golem.GOLREM_HELLSTONE = true;
    // Walking lowers x at a positive speed, so a negative one sends the golem up towards the upper
    // line first.
    golem.Changed_Speed = -2;  // walks away from the cannon first
    golem.game_object().set_active(true);
    golem.Birth_Dungeon_A_Boss(1);
    // Both start at 0, the golem's starting place, and widen with each frame to the ends of its
    // patrol.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 600; ++i) {
        w().frame(1.0 / 60.0);
        lowest = std::min(lowest, golem.transform().position().x);
        highest = std::max(highest, golem.transform().position().x);
    }
    // The golem must reach each line and turn there. The 0.2 leaves room for the step that carries
    // it across before it turns.
    EXPECT_GE(highest, Enemy::UPPER_TURN_LINE);
    EXPECT_LT(highest, Enemy::UPPER_TURN_LINE + 0.2f);
    EXPECT_LE(lowest, Enemy::LOWER_TURN_LINE);
    EXPECT_GT(lowest, Enemy::LOWER_TURN_LINE - 0.2f);
}

TEST_F(EnemyTest, FadingOutLeavesTheListAndThePool) {
    Enemy& e = born(make_enemy(2));
    // The fade works on this renderer, which the test attaches itself.
    e.sprite_Renderer = &e.game_object().add<engine::SpriteRenderer>();
    e.start_routine(e.FadeOut(0.5f));
    // At 0.4 of the 0.5 seconds the enemy must still be alive; leaving the list and the field
    // belongs to the end of the fade.
    run(0.4);
    EXPECT_EQ(e.PS, PS_ALIVE);
    run(1.0);
    EXPECT_EQ(e.PS, PS_POOLED);
    EXPECT_TRUE(director->Live_Enemies.empty());
    // The colour must be restored, or the slot's next enemy would be born faded out.
    EXPECT_EQ(e.sprite_Renderer->color, Enemy::PLAIN_COLOR);
}

TEST_F(EnemyTest, KnockBackPushesWithinItsBounds) {
    Enemy& e = born(make_enemy(2));
    e.rigidbody2D = &e.game_object().add<engine::Rigidbody2D>();
    e.Basic_Data.KB_Regist = 100;
    // With a resistance of 100 the results fit a loss of one from the push: 3 becomes 2, 0.5 would
    // fall below zero and is held at 0, and 20 would leave 19 and is capped at 5.
    for (auto [k, push] : std::vector<std::pair<float, float>>{{3, 2}, {0.5f, 0}, {20, 5}}) {
        // A leftover velocity shows that the push replaces the old motion in both directions and
        // isn't added to it.
        e.rigidbody2D->velocity = {7, 7, 0};
        e.KNOCK_BACK(k, {});
        EXPECT_FLOAT_EQ(e.rigidbody2D->velocity.x, push) << k;
        EXPECT_FLOAT_EQ(e.rigidbody2D->velocity.y, 0);
    }
}

// The battle code finds special monsters by fixed ids, so rows that were moved in the table would
// silently change their roles.
TEST_F(EnemyTest, TheMonsterRowsWithARoleAreInTheShippedTable) {
    const auto& rows = tables.monster.monster_DB;
    // Checks the range with ASSERT, which ends the test on failure, before the rows are indexed
    // below.
    for (int id : {Enemy::FIRST_GOLEM_ID, Enemy::SECOND_GOLEM_ID, Enemy::DUNGEON_BOSS_ID, Enemy::OUTSIDE_MONSTER_ID,
                   Enemy::MINERAL_MONSTER_ID})
        ASSERT_LT(static_cast<std::size_t>(id), rows.size()) << id;
    EXPECT_NE(rows[Enemy::FIRST_GOLEM_ID].Name.find("Golem"), std::string::npos);
    EXPECT_NE(rows[Enemy::SECOND_GOLEM_ID].Name.find("Golem"), std::string::npos);
    // No theme sends a golem, the guardian or an outsider as an ordinary wave.
    for (const auto& g : tables.monster.Monster_Groups)
        for (int id : g.Monster_ID) EXPECT_LT(id, Enemy::FIRST_GOLEM_ID);
}
