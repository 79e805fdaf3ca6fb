#pragma once
// The tags and physics layers through which missiles, enemies, the goal and the missile cleaner
// meet. Live enemies sit on the live layer; dead and pooled ones on the dead layer, which meets
// nothing, so a corpse neither stops missiles nor reaches the goal.
#include "engine/Physics2D.h"

inline constexpr const char* MISSILE_TAG = "Misile";
inline constexpr const char* GOAL_TAG = "Finish";

inline constexpr int LIVE_ENEMY_LAYER = 8;
inline constexpr int DEAD_ENEMY_LAYER = 9;

// The scene calls this once for its world.
inline void Setup_Battle_Layers(engine::Physics2D& physics) {
    for (int l = 0; l < engine::Physics2D::kLayers; ++l) physics.set_layers_collide(DEAD_ENEMY_LAYER, l, false);
}
