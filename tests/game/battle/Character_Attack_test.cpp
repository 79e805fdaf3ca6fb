// Targeting, volleys, single shots and the attack cycle of an allied actor.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/battle/Sprite_Animator.h"
#include "support/UnitField.h"

using engine::BigInteger;
using engine::Vec3;

namespace {
class UnitAttack : public test_support::UnitField {};
}  // namespace

TEST_F(UnitAttack, FindTargetTakesTheNearestLiveEnemyAheadWithinReach) {
    // The indexes in dead, portals and expected count into xs, in the order the enemies are made.
    // The unit stands at x 0, so a positive x is ahead of it.
    struct Case {
        const char* what;
        std::vector<float> xs;
        std::vector<int> dead;     // indexes of enemies that are dead (or pooled, or hidden)
        std::vector<int> portals;  // indexes of portal enemies
        bool to_portal;
        int expected;  // -1: no target
    };
    const float far = Character::SEARCH_LIMIT + 1;
    const Case cases[] = {
        {"nearest ahead", {5, 2, 8}, {}, {}, false, 1},
        {"behind and level are no targets", {-3, 0, 4}, {}, {}, false, 2},
        {"nothing ahead", {-1, -2}, {}, {}, false, -1},
        {"out of reach", {far}, {}, {}, false, -1},
        {"tie keeps the earlier", {3, 3}, {}, {}, false, 0},
        {"dead nearest is skipped", {1, 4}, {0}, {}, false, 1},
        {"only dead ahead", {1, 4}, {0, 1}, {}, false, -1},
        {"the last portal wins even when farther", {2, 6, 9}, {}, {1, 2}, true, 2},
        {"a dead portal is skipped", {2, 6, 9}, {2}, {1, 2}, true, 1},
        {"portals count only when asked", {2, 6}, {}, {1}, false, 0},
    };
    Character& unit = make_unit("unit", {0, 0, 0});
    start();
    for (const Case& c : cases) {
        // The enemies of the case before are hidden and dropped from the list, so each case sees
        // only its own.
        for (Enemy* e : director->Live_Enemies) e->game_object().set_active(false);
        director->Live_Enemies.clear();
        std::vector<Enemy*> es;
        for (float x : c.xs) es.push_back(&enemy(x));
        // Even indexes become dead and odd ones pooled, so the case with both 0 and 1 covers the
        // two states together.
        for (int d : c.dead) es[static_cast<std::size_t>(d)]->PS = d % 2 ? PS_POOLED : PS_DEAD;
        for (int p : c.portals) es[static_cast<std::size_t>(p)]->Portal = true;
        unit.To_Portal = c.to_portal;
        unit.Find_Target();
        EXPECT_EQ(unit.attack_target_CH, c.expected < 0 ? nullptr : es[static_cast<std::size_t>(c.expected)]) << c.what;
    }
    // A hidden enemy still on the list is no target either.
    director->Live_Enemies.clear();
    Enemy& hidden = enemy(2);
    hidden.game_object().set_active(false);
    unit.To_Portal = false;
    unit.Find_Target();
    EXPECT_EQ(unit.attack_target_CH, nullptr);
}

TEST_F(UnitAttack, VolleyFiresOneMissilePerActiveShotPointWithItsPauses) {
    Character& unit = make_unit("unit", {-5, 0, 0}, 3);
    // Of three points the middle one is off, so the volley has two shots in all.
    unit.Shot_Point[1]->game_object().set_active(false);
    // Four units past NEAR_LINE_X makes this a far target, which decides both the arc and the
    // pause between shots.
    Enemy& target = enemy(Character::NEAR_LINE_X + 4);
    start();
    unit.Attack();
    ASSERT_EQ(shown_missiles().size(), 1u) << "the first shot leaves at once";
    Misile* first = shown_missiles()[0];
    EXPECT_EQ(first->owner, &unit);
    EXPECT_EQ(first->target, target.Hit_Point);
    EXPECT_FALSE(first->Direct) << "a far target is shot in an arc";
    EXPECT_EQ(first->transform().position(), unit.Shot_Point[0]->position());
    EXPECT_EQ(OBJ_Pool::Fireball_misile_Number, 1);

    w().run_for(Character::FAR_SHOT_PAUSE / 2, 0.01);
    EXPECT_EQ(OBJ_Pool::Fireball_misile_Number, 1) << "still pausing";
    // One and a half pauses have now passed since the first shot. The second is out by then, so
    // the skipped middle point costs no pause of its own.
    w().run_for(Character::FAR_SHOT_PAUSE, 0.01);
    EXPECT_EQ(OBJ_Pool::Fireball_misile_Number, 2) << "the inactive point fired nothing";
    w().run_for(1.0, 0.01);
    EXPECT_EQ(OBJ_Pool::Fireball_misile_Number, 2);
    EXPECT_EQ(w().routine_count(), 0u) << "the volley has ended";
}

TEST_F(UnitAttack, WithoutATargetNoMissileIsTakenAndTheOneInFlightIsUntouched) {
    Character& unit = make_unit("unit", {0, 0, 0});
    enemy(-2);  // behind: no target
    start();
    // Entry 0 is the one the next shot would take while the counter is 0. A shot that took its
    // missile before looking for a target would overwrite the damage of 77.
    Misile* flying = pool->Fireball_misile[0];
    flying->DMG = 77;
    flying->owner = &unit;
    flying->game_object().set_active(true);

    unit.Attack();
    w().run_for(1.0, 0.01);
    // Calls the single shot directly with no target, since the volley above may end before it ever
    // gets that far.
    unit.attack_target_CH = nullptr;
    unit.Arrow_Attack(false, 0, false);
    EXPECT_EQ(OBJ_Pool::Fireball_misile_Number, 0);
    EXPECT_EQ(flying->DMG, BigInteger(77));
    EXPECT_EQ(flying->owner, &unit);
}

TEST_F(UnitAttack, VolleyAimsAgainWhenItsTargetDiesAndStopsWhenNoneIsLeft) {
    Character& unit = make_unit("unit", {-5, 0, 0}, 3);
    Enemy& a = enemy(2);
    Enemy& b = enemy(3);
    start();
    unit.Attack();
    EXPECT_EQ(shown_missiles().back()->target, a.Hit_Point);
    // The first target dies during the pause, so the second shot has to search again and finds the
    // enemy at x 3. The extra 0.02 seconds are two frames of margin over the pause.
    a.PS = PS_DEAD;
    w().run_for(Character::FAR_SHOT_PAUSE + 0.02, 0.01);
    ASSERT_EQ(OBJ_Pool::Fireball_misile_Number, 2);
    EXPECT_EQ(pool->Fireball_misile[1]->target, b.Hit_Point);
    // A pooled enemy counts as gone just like a dead one, so the third shot point stays unused
    // although it is active.
    b.PS = PS_POOLED;
    w().run_for(1.0, 0.01);
    EXPECT_EQ(OBJ_Pool::Fireball_misile_Number, 2) << "no third shot at nobody";
}

TEST_F(UnitAttack, ShotDamageCriticalAndPiercing) {
    // The first fields are the inputs of one shot, and the rest, from dmg on, are what its missile
    // must carry. A critical shot deals 1000 * 150 % = 1500, but a small shot deals 250 and keeps
    // its scale whether or not it is critical.
    struct Case {
        const char* what;
        float lucky;
        bool steam_pack, minimum, piercing_attacker;
        float piercing_attack;
        BigInteger dmg;
        bool critical, piercing;
        float scale;
    };
    // ATK 1000, critical damage 150 %, two shot points.
    const Case cases[] = {
        {"plain", 0, false, false, false, 0, 1000, false, false, Character::NORMAL_SCALE},
        {"sure critical", float(Character::CRITICAL_RANGE), false, false, false, 0, 1500, true, false,
         Character::CRITICAL_SCALE},
        {"steam pack forces critical", 0, true, false, false, 0, 1500, true, false, Character::CRITICAL_SCALE},
        {"small shot shares over the points", 0, false, true, false, 0, 250, false, false, Character::SMALL_SCALE},
        {"small shot stays small when critical", float(Character::CRITICAL_RANGE), false, true, false, 0, 250, true,
         false, Character::SMALL_SCALE},
        {"piercing attacker", 0, false, false, true, 0, 1000, false, true, Character::NORMAL_SCALE},
        {"sure piercing bonus", 0, false, false, false, float(Character::PIERCING_RANGE), 1000, false, true,
         Character::NORMAL_SCALE},
    };
    Character& unit = make_unit("unit", {-5, 0, 0}, 2);
    Enemy& target = enemy(3);
    start();
    unit.Basic_Data.Critical_DMG = 150;
    for (const Case& c : cases) {
        // Every input is set again in each case, so nothing carries over from the one before. The
        // target is given directly instead of being searched for.
        unit.Basic_Data.Lucky = c.lucky;
        cannon->SteamPACK = c.steam_pack;
        unit.Piercing_ATTACKER = c.piercing_attacker;
        save->PIERCING_ATTACK = c.piercing_attack;
        unit.attack_target_CH = &target;
        unit.Arrow_Attack(false, 0, c.minimum);
        Misile* m = unit.misile;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->DMG, c.dmg) << c.what;
        EXPECT_EQ(m->Critical, c.critical) << c.what;
        EXPECT_EQ(m->Piercing, c.piercing) << c.what;
        EXPECT_FLOAT_EQ(m->transform().local_scale().x, c.scale) << c.what;
    }

    // A middling chance follows the seeded source: the critical roll comes first, then piercing.
    unit.Basic_Data.Lucky = 50;
    save->PIERCING_ATTACK = 50;
    // Both flags force their result, so they have to be off before chance alone can decide.
    cannon->SteamPACK = false;
    unit.Piercing_ATTACKER = false;
    for (int shot = 0; shot < 8; ++shot) {
        // Draws the two rolls in the expected order, then seeds again with the same number so that
        // the shot draws the same pair. Swapping the rolls, or drawing another number before them,
        // would break the match. With a chance of 50, a roll of 49 succeeds and a roll of 50 does
        // not.
        engine::Random::seed(100 + shot);
        const bool critical = 50 > engine::Random::range(0, Character::CRITICAL_RANGE);
        const bool piercing = 50 > engine::Random::range(0, Character::PIERCING_RANGE);
        engine::Random::seed(100 + shot);
        unit.Arrow_Attack(false, 0, false);
        EXPECT_EQ(unit.misile->Critical, critical);
        EXPECT_EQ(unit.misile->Piercing, piercing);
        EXPECT_EQ(unit.misile->DMG, critical ? BigInteger(1500) : BigInteger(1000));
    }
}

TEST_F(UnitAttack, DirectShotsAppearAtTheTarget) {
    Character& unit = make_unit("unit", {-5, 0, 0}, 1);
    Enemy& target = enemy(Character::NEAR_LINE_X - 1, 2);
    start();
    unit.Attack();  // a near target: the near variant lands at once
    Misile* m = unit.misile;
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Direct);
    EXPECT_FALSE(m->Oneshot);
    EXPECT_EQ(m->target, target.Hit_Point);
    // The missile is placed at the hit point plus an offset in x and y; z is taken over unchanged.
    const Vec3 hit = target.Hit_Point->position();
    EXPECT_EQ(m->transform().position(),
              Vec3(hit.x + Character::DIRECT_OFFSET.x, hit.y + Character::DIRECT_OFFSET.y, hit.z));

    // The unit still holds its target from the volley, so the null target on the missile comes
    // from DIRECT_SHOT and not from having nobody to shoot.
    unit.DIRECT_SHOT = true;
    unit.Arrow_Attack(false, 0, false);
    EXPECT_TRUE(unit.misile->Direct);
    EXPECT_EQ(unit.misile->target, nullptr) << "a direct shooter does not aim the missile";
}

TEST_F(UnitAttack, MissileKindComesFromTheUnitOrTheCannonsEquipRotation) {
    Character& unit = make_unit("unit", {-5, 0, 0}, 1);
    Character& body = make_unit("body", {-5, 1, 0}, 1);
    // Only this type turns through the equipped missiles. The other unit fires its own ATK_TYPE,
    // 4.
    body.CH_TYPE = Ch_Type::Player;
    Enemy& target = enemy(3);
    start();
    unit.Basic_Data.ATK_TYPE = 4;
    body.Basic_Data.ATK_TYPE = 9;
    auto fire = [&](Character& c) {
        c.attack_target_CH = &target;
        c.Arrow_Attack(false, 0, false);
        return c.misile->Missile_ID;
    };
    EXPECT_EQ(fire(unit), 4);

    struct Case {
        std::vector<int> equipped;
        int usable;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {{5, EMPTY_EQUIP_SLOT, 7}, 3, {5, 5, 7, 5}},  // an empty slot fires the first equipped
        {{5, 6, 7}, 2, {5, 6, 5}},                    // only the usable slots turn
        {{5, 6}, 0, {5, 6, 5}},                       // a count of none means all of them
        {{5, 6}, 9, {5, 6, 5}},                       // and so does a count past the list
        {{}, 3, {9, 9}},                              // nothing equipped: the body's own kind
        {{EMPTY_EQUIP_SLOT}, 1, {9}},
    };
    for (const Case& c : cases) {
        save->EQUIP_MISILEs = c.equipped;
        save->EQUIP_POSSILBEs_Count = c.usable;
        // Restarts the rotation for each case. With {5, empty, 7} and three usable slots, the
        // shots read slot 0 for 5, slot 1 for the fallback 5, slot 2 for 7, and then slot 0 again.
        body.Misile_array_Number = 0;
        std::vector<int> ids;
        for (std::size_t i = 0; i < c.ids.size(); ++i) ids.push_back(fire(body));
        EXPECT_EQ(ids, c.ids) << "usable " << c.usable;
    }
}

TEST_F(UnitAttack, AttackMotionCyclesThreeTriggersOrPlaysTheFrameAnimator) {
    Character& unit = make_unit("unit", {0, 0, 0});
    start();
    for (int i = 0; i < 6; ++i) unit.Attack_Motion(true);
    const std::vector<std::string> expected{"Attack_A", "Attack_B", "Attack_C", "Attack_A", "Attack_B", "Attack_C"};
    std::vector<std::string> attacks;
    // Keeps the triggers whose name starts with "Attack"; others in the log do not matter here.
    for (const auto& t : unit.animator->trigger_log())
        if (t.rfind("Attack", 0) == 0) attacks.push_back(t);
    EXPECT_EQ(attacks, expected);
    // Two full rounds of three bring the counter back to its start.
    EXPECT_EQ(unit.attack_count, 0);
    EXPECT_FALSE(unit.animator->get_bool(Character::WALK_FLAG));

    auto& frames = unit.game_object().add<Sprite_Animator>();
    frames.renderer = &unit.game_object().add<engine::SpriteRenderer>();
    frames.Attack_Sprite = {"shoot0", "shoot1"};
    unit.S_animator = &frames;
    // The log must not grow after this: with a frame animator set, the motion shows sprites
    // instead of firing triggers.
    const std::size_t triggers = unit.animator->trigger_log().size();
    unit.Attack_Motion(true);
    EXPECT_EQ(frames.renderer->sprite, "shoot0");
    EXPECT_EQ(unit.animator->trigger_log().size(), triggers);

    // A second lets whatever the live motion started come to its end, so the final count of
    // routines speaks only for the calls made on the dead unit. The sprite is emptied so that any
    // frame shown would be noticed.
    w().run_for(1.0, 0.02);
    unit.PS = PS_DEAD;
    frames.renderer->sprite.clear();
    unit.Attack_Motion(true);
    unit.Attack();
    EXPECT_EQ(frames.renderer->sprite, "");
    EXPECT_EQ(w().routine_count(), 0u);
}

TEST_F(UnitAttack, AttackTimerRunsOnlyInBattleAndFasterDuringTheFastUnitSkill) {
    Character& slow = make_unit("slow", {0, 0, 0});
    Character& fast = make_unit("fast", {0, 1, 0});
    Character& bonus = make_unit("bonus", {0, 2, 0});
    slow.CH_ID = 0;
    fast.CH_ID = 0;
    bonus.CH_ID = 1;
    start();
    for (Character* c : {&slow, &fast, &bonus}) c->Changed_ATK_Speed = 1;  // one volley a second

    // The fast-unit skill at level 1 adds 100 %: twice as fast.
    Skill_Data level1;
    level1.Value = 100;
    // The list is indexed by level, so a blank entry fills level 0 and the 100 % stands at index
    // 1.
    missiles.skill_DB[Main_Player::SKILL_FAST_UNITS].Skill_LV = {Skill_Data{}, level1};
    save->Active_Skill_LV[Main_Player::SKILL_FAST_UNITS] = 1;
    save->Unit_ATTACK_SPEED_PER[1] = 100;  // unit 1's own bonus doubles its speed too

    director->GS = GS_PAUSED;
    w().run_for(2.0, 0.02);
    EXPECT_EQ(slow.atk_delay, 0) << "no timer while the battle does not run";

    director->GS = GS_RUNNING;
    // Updates needed to fill the timer at double speed. With a threshold of 100 and a base of 1 it
    // would be 50. The loop stops one short, so the next update of the fast unit is the one that
    // attacks.
    const int steps = static_cast<int>(Character::ATTACK_THRESHOLD / (Character::ATTACK_SPEED_BASE * 2));
    for (int i = 0; i < steps - 1; ++i) {
        // The flag sits on the cannon and is shared by all units, so it is switched around each
        // update. The updates are called by hand to give the three units the same number of steps.
        cannon->FAST_MARINE_ING = false;
        slow.fixed_update();
        bonus.fixed_update();
        cannon->FAST_MARINE_ING = true;
        fast.fixed_update();
    }
    EXPECT_GT(fast.atk_delay, 0);
    EXPECT_FLOAT_EQ(fast.atk_delay, 2 * slow.atk_delay);
    EXPECT_FLOAT_EQ(bonus.atk_delay, fast.atk_delay);
    fast.fixed_update();
    EXPECT_EQ(fast.atk_delay, Character::ATTACK_RESET) << "half the time: the fast unit attacks";
    EXPECT_FALSE(fast.Shot_Possible);
    cannon->FAST_MARINE_ING = false;
    // The slow unit has had steps - 1 updates, and these steps + 1 make 2 * steps, the whole time
    // at normal speed: 49 + 51 = 100 in the example above.
    for (int i = 0; i < steps + 1; ++i) slow.fixed_update();
    EXPECT_EQ(slow.atk_delay, Character::ATTACK_RESET) << "the whole time: the plain unit attacks";
    EXPECT_EQ(w().routine_count(), 0u) << "no enemy, so the volleys ended at once";
}
