#pragma once
// Keeps the depth of an object that moves on its own in step with its place on the field, so that
// what stands lower is drawn in front.
#include "engine/Behaviour.h"

class Z_Update_Live : public engine::Behaviour {
public:
    static constexpr float LIVE_DEPTH_FACTOR = 0.01f;
    static constexpr float LIVE_X_TERM = 0.001f;

    float Z_order = 0;

    void update() override;
};
