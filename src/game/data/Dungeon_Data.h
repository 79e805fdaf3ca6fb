#pragma once
// One dungeon of a chapter (a map building): the building it rewards, its mode, the stage number
// its monsters take their hit points from, and two rewards as texts.
#include <string>

struct Dungeon_Data {
    std::string Name;  // the table has no name column
    int Building_TYPE = 0;
    int Dungeon_TYPE = 0;
    int StageNumber_for_HP = 0;
    std::string REWARD_A_TYPE, REWARD_A_Value, REWARD_A_Value_Plus;
    std::string REWARD_B_TYPE, REWARD_B_Value, REWARD_B_Value_Plus;
};
