#pragma once
// One level of a skill.
#include <string>

struct Skill_Data {
    int Value = 0;
    std::string Price;
};
