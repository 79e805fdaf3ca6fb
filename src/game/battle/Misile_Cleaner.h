#pragma once
// The zone past the far edge of the battlefield: a missile that flies into it explodes there, so
// no missile flies on unseen.
#include "engine/Behaviour.h"
#include "engine/Physics2D.h"

class Misile;

class Misile_Cleaner : public engine::Behaviour {
public:
    Misile* misile = nullptr;  // the last missile that came in

    void on_trigger_enter(engine::Collider2D& other) override;
    // Hides the zone itself.
    void Exit();
};
