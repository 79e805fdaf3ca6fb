#pragma once
// One reward box kind: its price, the range of its P-stone roll and four reward lines, each a
// range of missile IDs [from, to) and the parts it grants (0: the line is absent).
#include <string>

struct BoxData {
    std::string Name;
    int Price = 0;
    int Stone_Min = 0, Stone_Max = 0;
    int Rewadrd_A_ID_from = 0, Rewadrd_A_ID_to = 0, Rewadrd_A_ID_value = 0;
    int Rewadrd_B_ID_from = 0, Rewadrd_B_ID_to = 0, Rewadrd_B_ID_value = 0;
    int Rewadrd_C_ID_from = 0, Rewadrd_C_ID_to = 0, Rewadrd_C_ID_value = 0;
    int Rewadrd_D_ID_from = 0, Rewadrd_D_ID_to = 0, Rewadrd_D_ID_value = 0;
};
