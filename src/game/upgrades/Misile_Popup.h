#pragma once
// The missile popup: the equipped missile's levels and options. The screen hub opens it from the
// missile tab and holds it as `Misile_Upgrade_Popup`; so far it is the panel the tab opens.
#include "engine/Behaviour.h"

class Misile_Popup : public engine::Behaviour {
public:
    // Reads what the panel shows afresh each time its area opens; the hub puts it on the stack.
    void Setting() {}
};
