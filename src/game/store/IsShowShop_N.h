#pragma once
// Put on every shop entry point: when its scene starts, the object stays shown only where the
// account shop exists on this device.
#include "engine/Behaviour.h"

class IsShowShop_N : public engine::Behaviour {
public:
    void start() override;
};
