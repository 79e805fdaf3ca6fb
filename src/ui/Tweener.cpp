#include "ui/Tweener.h"

#include <algorithm>

namespace ui {

void Tweener::reset_to_beginning() {
    m_factor = 0;
    sample(engine::apply_ease(ease, 0));
}

void Tweener::update() {
    // A tween of no length lands on its end value in its first frame.
    m_factor = duration > 0 ? std::min(1.0f, m_factor + step_seconds() / duration) : 1.0f;
    sample(engine::apply_ease(ease, m_factor));
    if (m_factor >= 1) set_enabled(false);
}

}  // namespace ui
