#pragma once
// The base of the widget tweens: one pass from a start to an end value over `duration` seconds
// with an ease, after an optional delay at the start value, after which the tween disables itself.
// Each kind says what it changes in sample().
#include "engine/Tween.h"
#include "ui/Effect.h"

namespace ui {

class Tweener : public Effect {
public:
    float duration = 1;
    // Seconds held at the start value before the pass begins.
    float delay = 0;
    engine::Ease ease = engine::Ease::Linear;

    void reset_to_beginning() override;
    void update() override;
    // How far along the pass is, 0..1 before easing.
    float factor() const { return m_factor; }

protected:
    // Writes the value at eased progress t (0 = start, 1 = end) to the widget.
    virtual void sample(float t) = 0;

private:
    float m_factor = 0;
    float m_waited = 0;
};

}  // namespace ui
