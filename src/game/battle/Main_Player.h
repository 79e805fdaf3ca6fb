#pragma once
// The player's cannon. Only its registration and its status set-up hook are here so far, which the
// director's refresh runs; shooting, skills and boosters come with the cannon's own work.
#include "engine/Behaviour.h"
#include "game/data/Constants.h"

class Character;

class Main_Player : public engine::Behaviour {
public:
    // Positions of the six skills in every per-skill array (levels, bonuses, buttons, the table).
    static constexpr int SKILL_BIG_SHOT = 0, SKILL_EXTRA_GOLD = 1, SKILL_CLOUD_SHOT = 2, SKILL_DOUBLE_SHOT = 3,
                         SKILL_FORCED_STEAM_PACK = 4, SKILL_FAST_UNITS = 5;

    static Main_Player* me;

    // The mineral-cart booster is running: gold gains are raised while it is set.
    bool Mineral_CART_ING = false;
    // Gold bonus of the mineral booster in percentage points; the percent base while it is off,
    // so that the gold sums of a kill and a hit stay whole.
    int Mineral_Bonus_ING = PERCENT_BASE;
    // The extra-gold skill is running: every missile hit also drops gold.
    bool Add_Mineral_ING = false;
    // The cannon's body and the cloud-shot skill unit (scene).
    Character* player = nullptr;
    Character* Skill_Unit = nullptr;
    // Effects the allied units read: the steam pack makes every shot critical, the fast-unit
    // skill speeds up their attack timers.
    bool SteamPACK = false;
    bool FAST_MARINE_ING = false;

    void awake() override;
    void on_destroy() override;
    // Recomputes the cannon's stats from the save state (the director calls it before a stage).
    void Status_Setting();
};
