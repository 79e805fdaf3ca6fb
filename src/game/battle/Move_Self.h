#pragma once
// Moves an object along its own axes: its rotation turns the direction, its scale (a facing
// flip) does not, so a turned-round sprite keeps walking where its speed says.
#include <cmath>

#include "engine/GameObject.h"

// The direction turned by the mover's rotation about z.
inline engine::Vec3 turned(engine::Vec3 direction, float degrees) {
    if (degrees == 0) return {direction.x, direction.y, 0};  // most movers walk unturned: no angle to work out
    const float rad = degrees * 3.14159265f / 180.0f;
    return {direction.x * std::cos(rad) - direction.y * std::sin(rad),
            direction.x * std::sin(rad) + direction.y * std::cos(rad), 0};
}

// Where a step of distance along direction takes a mover at p turned by degrees about z.
inline engine::Vec3 moved(engine::Vec3 p, engine::Vec3 direction, float degrees, float distance) {
    return p + turned(direction, degrees) * distance;
}

inline void Move_Self(engine::Transform& t, engine::Vec3 direction, float distance) {
    // Loose movers and those under plain containers (most of them, missiles in flight among them)
    // agree with the world: their own values are read and set with no look at a parent between.
    if (t.world_is_local())
        t.set_local_position(moved(t.local_position(), direction, t.local_rotation(), distance));
    else
        t.set_position(moved(t.position(), direction, t.rotation(), distance));
}
