#pragma once
// One allied unit of the unit table; the index in Unit_DB::unit_DB is the unit ID. The rows past
// the base units are their super forms, which the curves switch to past the last level point.
#include <array>
#include <string>

enum class Unit_Type { Human, Mechanic, Air };

// One entry per unit level point (Unit_DB::LV_Point).
inline constexpr std::size_t UNIT_LEVEL_POINTS = 9;

struct Unit_Data {
    std::string NAME;
    std::string DMG;
    std::string TIER_PLUS;
    int ATK_TYPE = 0;  // missile ID of the unit's plain shots
    float ATK_SPEED = 0;
    std::string FIX_DPS;
    Unit_Type unit_TYPE = Unit_Type::Human;
    std::string TIERUP_Price;
    std::array<int, UNIT_LEVEL_POINTS> BUFF_ID{};
    std::array<float, UNIT_LEVEL_POINTS> BUFF_Value{};
    int MAX_LV = 2000;
};
