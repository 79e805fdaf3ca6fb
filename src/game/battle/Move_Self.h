#pragma once
// Moves an object along its own axes: its rotation turns the direction, its scale (a facing
// flip) does not, so a turned-round sprite keeps walking where its speed says.
#include <cmath>

#include "engine/GameObject.h"

inline void Move_Self(engine::Transform& t, engine::Vec3 direction, float distance) {
    const float degrees = t.rotation();
    engine::Vec3 d{direction.x, direction.y, 0};
    if (degrees != 0) {  // most movers walk unturned: no angle to work out
        const float rad = degrees * 3.14159265f / 180.0f;
        d = {direction.x * std::cos(rad) - direction.y * std::sin(rad),
             direction.x * std::sin(rad) + direction.y * std::cos(rad), 0};
    }
    t.set_position(t.position() + d * distance);
}
