#pragma once
// The behaviour of a dungeon boss's body, which an Enemy with DUNGEON_BOSS carries beside it. So
// far it names which dungeon's boss it is, holds the timers its set-ups give it, and ends a
// special boss's fight on the normal stage; its skills and breakable parts come with the dungeon
// bosses' own work.
#include "engine/Behaviour.h"
#include "game/battle/Stage_Type.h"

class Dungeon_Boss : public engine::Behaviour {
public:
    Stage_Type boss_type = Stage_Type::Dungeon_A;
    float shot_time_check = 0;
    float Kidnap_Time = 0;

    // Breaks the parts whose thresholds the boss's hit points have passed.
    void Parts_LV_Check() {}
    // The boss's body has died (its enemy is already dead). A special boss fought on the normal
    // stage wins the level when it falls; of the B bosses, the last one does.
    void Kill_CHECK();
};
