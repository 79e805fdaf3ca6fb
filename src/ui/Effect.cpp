/*
 * Chooses between the world's real and scaled frame time for effects.
 */
#include "ui/Effect.h"

#include "engine/World.h"

namespace ui {

float Effect::step_seconds() const {
    return static_cast<float>(ignore_time_scale ? world().unscaled_delta_time() : world().delta_time());
}

}  // namespace ui
