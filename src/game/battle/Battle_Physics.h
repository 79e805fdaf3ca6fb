#pragma once
// The tags and physics layers through which missiles, enemies, the goal and the missile cleaner
// meet. Missiles (and everything else the battle leaves on the default layer) meet live enemies
// and the cleaner; live enemies meet missiles and the goal. Dead and pooled enemies sit on the dead
// layer, which meets nothing, so a corpse neither stops missiles nor reaches the goal. No other
// pair has a contact handler, so no other pair is looked for: in a crowded field missiles overlap
// missiles and enemies overlap enemies all the time.
#include <string_view>

#include "engine/Physics2D.h"

inline constexpr std::string_view MISSILE_TAG = "Misile";
inline constexpr std::string_view GOAL_TAG = "Finish";

inline constexpr int DEFAULT_LAYER = 0;
inline constexpr int LIVE_ENEMY_LAYER = 8;
inline constexpr int DEAD_ENEMY_LAYER = 9;
inline constexpr int GOAL_LAYER = 10;
inline constexpr int CLEANER_LAYER = 11;

// The scene calls this once for its world.
inline void Setup_Battle_Layers(engine::Physics2D& physics) {
    for (int a = 0; a < engine::Physics2D::kLayers; ++a)
        for (int b = a; b < engine::Physics2D::kLayers; ++b) physics.set_layers_collide(a, b, false);
    physics.set_layers_collide(DEFAULT_LAYER, LIVE_ENEMY_LAYER, true);
    physics.set_layers_collide(DEFAULT_LAYER, CLEANER_LAYER, true);
    physics.set_layers_collide(LIVE_ENEMY_LAYER, GOAL_LAYER, true);
}
