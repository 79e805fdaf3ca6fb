#pragma once
// The portal-parts museum of the pause menu. The screen hub holds it as `museum_Popup`; so far it
// is the panel the pause menu opens.
#include "engine/Behaviour.h"

class Museum_Popup : public engine::Behaviour {
public:
    // Opens the panel on the popup stack.
    void Setting();
};
