#pragma once
// The hidden uranium gift: the spots of the screens that hide one offer it by their gift id. The
// screen hub holds it as `uranium_Gift_Popup`; so far it keeps the id last offered.
#include "engine/Behaviour.h"

class Uranium_Gift_Popup : public engine::Behaviour {
public:
    static constexpr int NO_ID = -1;
    int URANIUM_ID = NO_ID;

    void Setting(int ID) { URANIUM_ID = ID; }
};
