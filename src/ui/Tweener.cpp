#include "ui/Tweener.h"

#include <algorithm>

namespace ui {

void Tweener::reset_to_beginning() {
    m_factor = 0;
    m_waited = 0;
    sample(engine::apply_ease(ease, 0));
}

void Tweener::update() {
    float step = step_seconds();
    if (m_waited < delay) {
        // Only the part of the frame past the delay moves the pass on.
        m_waited += step;
        if (m_waited < delay) return;
        step = m_waited - delay;
    }
    // A tween of no length lands on its end value in its first frame.
    m_factor = duration > 0 ? std::min(1.0f, m_factor + step / duration) : 1.0f;
    sample(engine::apply_ease(ease, m_factor));
    if (m_factor >= 1) set_enabled(false);
}

}  // namespace ui
