#pragma once
// The behaviour of a dungeon boss's body, which an Enemy with DUNGEON_BOSS carries beside it. So
// far it names which dungeon's boss it is; its skills, breakable parts and kill check come with
// the dungeon bosses' own work.
#include "engine/Behaviour.h"
#include "game/battle/Stage_Type.h"

class Dungeon_Boss : public engine::Behaviour {
public:
    Stage_Type boss_type = Stage_Type::Dungeon_A;

    // Breaks the parts whose thresholds the boss's hit points have passed.
    void Parts_LV_Check() {}
    // The boss's body has died.
    void Kill_CHECK() {}
};
