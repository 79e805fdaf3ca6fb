/*
 * Interpolates the plain numbers: 350 to 10 turns back through 340 degrees.
 */
#include "ui/TweenRotation.h"

#include "engine/GameObject.h"

namespace ui {

void TweenRotation::sample(float t) { transform().set_local_rotation(from + (to - from) * t); }

}  // namespace ui
