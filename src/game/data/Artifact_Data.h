#pragma once
// One artifact, normal or special: its two buffs (option IDs with a base value and a growth per
// level) and its highest level. The price columns are carried for the table's sake; prices come
// from Artifact_DB::Price_by_LV.
#include <string>

#include "game/data/Constants.h"

struct Artifact_Data {
    static constexpr int FIXED_ID = 0;
    static constexpr int DEFAULT_NEED_COUNT_PLUS = 1;
    static constexpr int DEFAULT_MAX_LV = 1;

    int ID = FIXED_ID;  // the same for every row; the index in its table is the artifact ID
    std::string LVUP_Price;
    std::string LVUP_Price_Plus;
    int BUFF_A_Type = NO_OPTION_ID;
    float BUFF_A_Value = 0;
    float BUFF_A_Value_PLUS = 0;
    int BUFF_B_Type = NO_OPTION_ID;
    float BUFF_B_Value = 0;
    float BUFF_B_Value_PLUS = 0;
    int Need_count_Plus = DEFAULT_NEED_COUNT_PLUS;  // not read from the table, nor by the game
    int MAX_LV = DEFAULT_MAX_LV;
};
