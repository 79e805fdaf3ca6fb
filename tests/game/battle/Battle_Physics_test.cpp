/*
 * Sets up the battle's layers on a fresh physics object and compares every ordered pair of the
 * five layers with a hand-written list.
 */
#include "game/battle/Battle_Physics.h"

#include <gtest/gtest.h>

namespace {

// The battle's layer matrix: exactly the pairs that have a contact handler meet.
TEST(Battle_Physics, OnlyThePairsWithAContactHandlerMeet) {
    engine::Physics2D physics;
    Setup_Battle_Layers(physics);
    const int layers[] = {DEFAULT_LAYER, LIVE_ENEMY_LAYER, DEAD_ENEMY_LAYER, GOAL_LAYER, CLEANER_LAYER};
    // Pairs match in either order; DEAD_ENEMY_LAYER is in none, so it must meet nothing, itself
    // included.
    auto meets = [](int a, int b) {
        auto is = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
        return is(DEFAULT_LAYER, LIVE_ENEMY_LAYER) || is(DEFAULT_LAYER, CLEANER_LAYER) ||
               is(LIVE_ENEMY_LAYER, GOAL_LAYER);
    };
    for (int a : layers)
        for (int b : layers) EXPECT_EQ(physics.layers_collide(a, b), meets(a, b)) << a << " with " << b;
}

}  // namespace
