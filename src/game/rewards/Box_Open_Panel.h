#pragma once
// The box-opening panel: opens boxes one by one and shows what each gave. The battle opens it with
// the Diablo boss's reward. One per game scene, held by the hub as `box_Open_Panel`.
#include "engine/Behaviour.h"

class Box_Open_Panel : public engine::Behaviour {
public:
    static constexpr int NO_DIABLO_LV = -1;

    // The Diablo level whose reward the panel shows, or NO_DIABLO_LV.
    int Diablo_LV = NO_DIABLO_LV;

    // Opens the panel on the Diablo boss reward of that level.
    void Setting_DIABLO_REWARD(int DIABLO_LV);
};
