#pragma once
// The buffs of one allied actor. The battle only ever clears them (when the actor returns to the
// pool), so that is all it does so far; the buffs themselves come with their own work.
#include "engine/Behaviour.h"

class Character_Buff_Manager : public engine::Behaviour {
public:
    // Back to no buff: stops the manager's routines first, so no tick sees a list emptied under it.
    void All_Clear();
};
