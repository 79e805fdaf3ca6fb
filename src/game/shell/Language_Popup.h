#pragma once
// The language choice of the pause menu. The screen hub holds it as `language_Popup`; so far it is
// the panel the pause menu opens.
#include "engine/Behaviour.h"

class Language_Popup : public engine::Behaviour {
public:
    // Opens the panel on the popup stack.
    void Setting();
};
