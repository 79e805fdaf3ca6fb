#pragma once
// Developer tool: raises a level at a steady rate and logs its square, to watch a growth by eye.
#include "engine/Behaviour.h"

class TEST : public engine::Behaviour {
public:
    static constexpr float DEFAULT_SPEED = 1.0f;
    static constexpr float THRESHOLD = 1.0f, RESET = 0.0f;
    static constexpr int LV_STEP = 1;

    int LV = 0;
    float speed = DEFAULT_SPEED;
    float time_check = 0;

    void update() override;
};
