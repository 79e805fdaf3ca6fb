/*
 * Eases the content by closing a share of the remaining distance each frame, until it is near
 * enough to snap onto the target.
 */
#include "ui/ScrollView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace ui {

void ScrollView::spring_to(engine::Vec3 target, float strength) {
    m_target = target;
    m_strength = strength;
    // Without content the target is remembered but no spring starts, even if content is set later.
    m_springing = content != nullptr && strength > 0;
    // Without a strength there is nothing to ease: the content goes there at once.
    if (content && !m_springing) content->transform().set_local_position(target);
}

void ScrollView::update() {
    if (!m_springing || !content) return;
    engine::Transform& t = content->transform();
    const engine::Vec3 p = t.local_position();
    // The exponential makes the motion independent of frame rate: strength 8 over 0.125 s covers
    // about 63%, in one frame or several.
    const float share = 1.0f - std::exp(-m_strength * static_cast<float>(world().unscaled_delta_time()));
    engine::Vec3 next{p.x + (m_target.x - p.x) * share, p.y + (m_target.y - p.y) * share,
                      p.z + (m_target.z - p.z) * share};
    const float dx = m_target.x - next.x, dy = m_target.y - next.y, dz = m_target.z - next.z;
    // The share alone only approaches the target, so this cut-off ends the spring.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < SETTLE_DISTANCE) {
        next = m_target;
        m_springing = false;
    }
    t.set_local_position(next);
}

}  // namespace ui
