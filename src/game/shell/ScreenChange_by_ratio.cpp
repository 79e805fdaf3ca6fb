#include "game/shell/ScreenChange_by_ratio.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void ScreenChange_by_ratio::start() { Setting(); }

void ScreenChange_by_ratio::Position_by_size() {
    for (const auto& p : PRESETS)
        if (Main_size == p.size) {
            transform().set_local_position(p.position);
            return;
        }
}

void ScreenChange_by_ratio::Setting() {
    Position_by_size();
    if (!Main_Camera) return;
    Main_Camera->orthographic_size = Main_size;
    const engine::Device& screen = world().device();
    const float w = static_cast<float>(screen.screen_width);
    const float h = static_cast<float>(screen.screen_height);
    // A screen that reports no size yet is laid out as the base shape rather than divided by zero.
    Ratio_Value = w > 0 && h > 0 ? h / w : RATIO_BASE;
    if (Ratio_Value > RATIO_THRESHOLD)
        Main_Camera->orthographic_size = Main_size + ((Ratio_Value - RATIO_BASE) * RATIO_GAIN + RATIO_OFFSET) * multiply_value;
}
