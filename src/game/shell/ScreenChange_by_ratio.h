#pragma once
// Sets the battle camera's view size from the chosen zoom and the screen's aspect, and puts the
// camera rig at the place that zoom belongs to. Sits on the camera's object; the hub holds it.
#include <array>

#include "engine/Behaviour.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"

class ScreenChange_by_ratio : public engine::Behaviour {
public:
    struct Preset {
        float size;
        engine::Vec3 position;
    };
    // The four zooms of the battle (the unit opening picks among them) and where each puts the rig.
    // On the base portrait shape the first one spans the field from behind the cannon to the
    // portal, with room above and below it for the screens.
    static constexpr std::array<Preset, 4> PRESETS{{{8.2f, {0.9f, 0, -10}},
                                                    {8.7f, {0.9f, 0.5f, -10}},
                                                    {9.2f, {0.9f, 1.0f, -10}},
                                                    {9.7f, {0.9f, 1.5f, -10}}}};
    // Screens taller than this (height / width) see more of the field.
    static constexpr float RATIO_THRESHOLD = 16.0f / 9.0f;
    static constexpr float RATIO_BASE = 16.0f / 9.0f;
    static constexpr float RATIO_GAIN = 2.8f;
    static constexpr float RATIO_OFFSET = 0.0f;

    engine::Camera* Main_Camera = nullptr;
    float Main_size = PRESETS[0].size;
    float multiply_value = 1.0f;
    float Ratio_Value = 0;

    void start() override;
    // Moves the rig to the place of the current zoom; a zoom that is no preset leaves it alone.
    void Position_by_size();
    // The whole layout: position, view size and the aspect correction.
    void Setting();
};
