#pragma once
// The achievements list of the pause menu. The screen hub holds it as `arch_Popup`; so far it is
// the panel the pause menu opens.
#include "engine/Behaviour.h"

class Arch_Popup : public engine::Behaviour {
public:
    // Opens the panel on the popup stack.
    void Setting();
};
