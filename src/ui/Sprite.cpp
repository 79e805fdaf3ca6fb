#include "ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Sprite::set_fill_amount(float amount) {
    // A NaN from a zero-length cool-down must not reach the renderer.
    m_fill = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace ui
