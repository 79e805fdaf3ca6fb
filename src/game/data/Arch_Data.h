#pragma once
// One goal with its reward: one level of an achievement, or one sub-quest. Made by Arch_DB from a
// table row; the goal check, the achievement screen and the sub-quest panels read it.
#include <string>

#include "game/data/Quest_Goal_Type.h"

struct Arch_Data {
    std::string Name;  // the tables have no name column; stays empty
    Quest_Goal_Type GOAL_TYPE = Quest_Goal_Type::NONE;
    std::string TARGET_VALUE;  // digits; the counter must reach it
    std::string REWARD_TYPE;   // as written in the table
    std::string REWARD_VALUE;  // digits; the screen that pays it reads it as it needs
};
