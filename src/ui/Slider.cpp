/*
 * Turns NaN into 0 before clamping, because std::clamp would let it through.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Slider::set_value(float v) { m_value = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace ui
