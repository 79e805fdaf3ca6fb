#pragma once
// One stage row. Only the theme drives the battle; the other columns are carried for the screens.
#include <string>

struct Stage_Data {
    std::string Name;  // not filled from the table
    int Theme = 0;
    float Enemy_Delay = 0;
    std::string Basic_HP;
    std::string HP_per_LV;
    std::string Drop_Gold;
};
