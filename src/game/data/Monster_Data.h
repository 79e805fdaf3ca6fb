#pragma once
// One monster kind; the index in Monster_DB::monster_DB is the monster ID.
#include <string>

struct Monster_Data {
    std::string Name;
    std::string Basic_HP;  // hit-point factor in SCALE_BASE units
    float Move_Speed = 0;
    std::string ATK_Speed;  // the speed column's text, kept beside Move_Speed
    std::string Drop_Gold;  // gold comes from the HP curve; kept for the table's sake
    int Group_Avarage = 0;  // members of one spawned group
    bool Random_Position = false;
};
