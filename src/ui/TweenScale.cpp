/*
 * Writes an absolute local scale each sample, not a factor on the current one.
 */
#include "ui/TweenScale.h"

#include "engine/GameObject.h"

namespace ui {

void TweenScale::sample(float t) { transform().set_local_scale(engine::Vec3::lerp(from, to, t)); }

}  // namespace ui
