/*
 * Derives z from x and y each update: (2, 1) gives 0.008.
 */
#include "game/battle/Z_Update_Live.h"

#include "engine/GameObject.h"

void Z_Update_Live::update() {
    engine::Vec3 p = transform().position();
    p.z = p.y * LIVE_DEPTH_FACTOR - p.x * LIVE_X_TERM;
    transform().set_position(p);
}
