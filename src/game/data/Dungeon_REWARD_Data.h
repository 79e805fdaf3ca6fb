#pragma once
// One row of the lap-time reward table: five rewards, each a box kind and a box count. The row
// shares its layout with Dungeon_Data's first fields, which the table leaves at 0, as it does the
// reward kinds.
#include <string>

struct Dungeon_REWARD_Data {
    std::string Name;
    int Building_TYPE = 0, Dungeon_TYPE = 0, StageNumber_for_HP = 0;
    int REWARD_A_TYPE = 0, REWARD_A_ID = 0, REWARD_A_Value = 0;
    int REWARD_B_TYPE = 0, REWARD_B_ID = 0, REWARD_B_Value = 0;
    int REWARD_C_TYPE = 0, REWARD_C_ID = 0, REWARD_C_Value = 0;
    int REWARD_D_TYPE = 0, REWARD_D_ID = 0, REWARD_D_Value = 0;
    int REWARD_E_TYPE = 0, REWARD_E_ID = 0, REWARD_E_Value = 0;
};
