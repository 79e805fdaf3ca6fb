#pragma once
// A progress bar of the screen layer; its value is kept within 0..1.
#include "engine/Behaviour.h"

namespace ui {

class Slider : public engine::Behaviour {
public:
    void set_value(float v);
    float value() const { return m_value; }

private:
    float m_value = 0;
};

}  // namespace ui
