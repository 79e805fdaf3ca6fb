#pragma once
// An allied actor: a unit, the cannon's body or the skill unit. So far it carries the side it is
// on and its stat record, which its shots and the enemies it hits read; its births, attacks and
// targeting come with the units' own work.
#include "engine/Behaviour.h"
#include "game/battle/Actor_Types.h"
#include "game/battle/CharacterDATA.h"

class Character : public engine::Behaviour {
public:
    Ch_Type CH_TYPE = Ch_Type::Friend;
    int CH_ID = 0;
    PlayerState PS = PS_ALIVE;
    CharacterDATA Basic_Data;
};
