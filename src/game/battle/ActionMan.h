#pragma once
// A drop-in ally: showing its object after setting Go_Stage_Count sends it into the battle. So far
// it carries what its senders set; its entry, attacks and exit come with the ally's own work.
#include "engine/Behaviour.h"

class ActionMan : public engine::Behaviour {
public:
    // Attacks left; the ally leaves when none are left.
    int Go_Stage_Count = 0;
    bool BIG = false;
};
