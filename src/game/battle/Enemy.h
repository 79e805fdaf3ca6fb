#pragma once
// An enemy of the battle; every one lives in the object pool and is handed out again and again.
// So far it carries what the pool writes and its births only bring it to life at a level: its
// movement, contacts, damage and death come with the enemy's own work.
#include "engine/Behaviour.h"
#include "game/battle/PlayerState.h"

class Enemy : public engine::Behaviour {
public:
    PlayerState PS = PS_POOLED;
    int CH_ID = 0;
    int LV = 0;
    bool BOSS = false;
    bool Portal = false;
    bool Invincible = false;

    // Brings a freshly placed enemy to life at level LV (called by the pool after it is shown).
    void Birth(int LV);
    // The birth of an outside monster of the monster dungeon.
    void Birth_Dungeon_C_MONSTER(int LV);
};
