#pragma once
// A progress bar of the screen layer; its value is kept within 0..1.
#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"

namespace ui {

class Slider : public engine::Behaviour {
public:
    // Inline: every hit sets its enemy's bar.
    void set_value(float v) { m_value = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
    float value() const { return m_value; }

private:
    float m_value = 0;
};

}  // namespace ui
