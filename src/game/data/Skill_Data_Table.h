#pragma once
// All levels of one skill; entry L is the skill at level L.
#include <vector>

#include "game/data/Skill_Data.h"

struct Skill_Data_Table {
    std::vector<Skill_Data> Skill_LV;
};
