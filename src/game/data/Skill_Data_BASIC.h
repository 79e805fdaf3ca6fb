#pragma once
// One skill's row of the skill table; its level table is built from it.
#include <string>

struct Skill_Data_BASIC {
    float COOL = 0;         // cool-down, seconds
    float Remain_Time = 0;  // effect duration, seconds
    int Value = 0;          // effect value at level 0
    int Value_Plus = 0;     // added per level
    std::string Price;      // price of level 0
    std::string Price_Plus;
    int MAX_LV = 0;         // entries of the level table
};
