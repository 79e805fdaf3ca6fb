#pragma once
// The player's cannon. Only its registration and its status set-up hook are here so far, which the
// director's refresh runs; shooting, skills and boosters come with the cannon's own work.
#include "engine/Behaviour.h"
#include "game/data/Constants.h"

class Main_Player : public engine::Behaviour {
public:
    static Main_Player* me;

    // The mineral-cart booster is running: gold gains are raised while it is set.
    bool Mineral_CART_ING = false;
    // Gold bonus of the mineral booster in percentage points; the percent base while it is off,
    // so that the gold sums of a kill and a hit stay whole.
    int Mineral_Bonus_ING = PERCENT_BASE;
    // The extra-gold skill is running: every missile hit also drops gold.
    bool Add_Mineral_ING = false;

    void awake() override;
    void on_destroy() override;
    // Recomputes the cannon's stats from the save state (the director calls it before a stage).
    void Status_Setting();
};
