#pragma once
// A picture widget of the screen layer: a sprite by name, a tint and a fill amount (for radial
// cool-down covers and bars drawn by filling).
#include <string>

#include "engine/Behaviour.h"
#include "engine/Vec.h"

namespace ui {

class Sprite : public engine::Behaviour {
public:
    std::string sprite_name;
    engine::Color color{};
    // Drawn size in pixels; a cell that shows pictures of several kinds sets it per kind.
    float width = 0, height = 0;
    // 0..1; values outside are clamped when set.
    void set_fill_amount(float amount);
    float fill_amount() const { return m_fill; }

private:
    float m_fill = 1;
};

}  // namespace ui
