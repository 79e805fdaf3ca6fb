#pragma once
// Counts how often its object was shown: the way a test sees that an effect restarted.
#include "engine/Behaviour.h"

namespace test_support {

struct EnableCounter : engine::Behaviour {
    int enables = 0;
    void on_enable() override { ++enables; }
};

}  // namespace test_support
