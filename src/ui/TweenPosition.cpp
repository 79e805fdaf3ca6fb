/*
 * Sets all three local coordinates each sample, overwriting other moves meanwhile.
 */
#include "ui/TweenPosition.h"

#include "engine/GameObject.h"

namespace ui {

void TweenPosition::sample(float t) { transform().set_local_position(engine::Vec3::lerp(from, to, t)); }

}  // namespace ui
