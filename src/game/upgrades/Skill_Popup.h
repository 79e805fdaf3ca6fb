#pragma once
// The skills section of the missile popup: one row per cannon skill, revealed in table order as the
// skill before each one is learnt. The hub holds it as `skill_Popup`; the missile popup refreshes it.
#include <vector>

#include "engine/Behaviour.h"

class Skill_Upgrade_BTN;

class Skill_Popup : public engine::Behaviour {
public:
    static Skill_Popup* me;
    // Row i shows skill i.
    std::vector<Skill_Upgrade_BTN*> Skill_Upgrade_BTNs;

    void awake() override;
    void on_destroy() override;
    // Sets every row up (in full with OPEN); row 0 keeps its visibility, row i shows once skill
    // i - 1 is learnt.
    void Setting(bool OPEN);
};
