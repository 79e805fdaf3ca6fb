#pragma once
// The time-attack panel. The screen hub opens it from its main-screen button and holds it as
// `time_attack_Panel`; so far it is the panel the button opens.
#include "engine/Behaviour.h"

class Time_attack_Panel : public engine::Behaviour {
public:
    // Reads what the panel shows afresh each time its area opens; the hub puts it on the stack.
    void Setting() {}
};
