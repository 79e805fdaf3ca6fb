#pragma once
// The saved fields of the save state, grouped by how they are stored, each with its key: one list
// for the load, the new-game reset and the saves that write many values at once, so that a field
// cannot be saved under one key and read back under another.
#include <array>
#include <string_view>
#include <vector>

#include "engine/BigInteger.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"

namespace Now_Data_Fields {

template <class T>
struct Field {
    std::string_view key;
    T Now_Data::*member;
};

// Ints under a key of their own. The levels and the sub-quest IDs are not here: the load reads them
// with defaults of their own.
inline constexpr std::array<Field<int>, 15> INTS{{
    {SaveKeys::LAST_DIABLO, &Now_Data::LAST_DIABLO},
    {SaveKeys::LV_Misile, &Now_Data::LV_Misile},
    {SaveKeys::Bazuka_ID, &Now_Data::Bazuka_ID},
    {SaveKeys::Autoshot_EXP, &Now_Data::Autoshot_EXP},
    {SaveKeys::Autoshot_LV, &Now_Data::Autoshot_LV},
    {SaveKeys::MINERALBOOM_EXP, &Now_Data::MINERALBOOM_EXP},
    {SaveKeys::MINERALBOOM_LV, &Now_Data::MINERALBOOM_LV},
    {SaveKeys::NOW_DUNGEON_CHAPTER, &Now_Data::NOW_DUNGEON_CHAPTER},
    {SaveKeys::NOW_DUNGEON_LV, &Now_Data::NOW_DUNGEON_LV},
    {SaveKeys::Booster_LOCKON, &Now_Data::Booster_LOCKON},
    {SaveKeys::Booster_MINERAL_MINE, &Now_Data::Booster_MINERAL_MINE},
    {SaveKeys::CLEAR_QUEST, &Now_Data::CLEAR_QUEST},
    {SaveKeys::ALL_PROMOTE, &Now_Data::ALL_PROMOTE},
    {SaveKeys::ALL_HIDDEN, &Now_Data::ALL_HIDDEN},
    // Written by the achievement screen; a start that did not read it back would lose it.
    {SaveKeys::Archievemnet_Upgrade_LV, &Now_Data::Archievemnet_Upgrade_LV},
}};

// Int arrays, one key per element; each is read over the length the scene gave it.
inline constexpr std::array<Field<std::vector<int>>, 17> INT_ARRAYS{{
    {SaveKeys::EventShopItem_Used, &Now_Data::EventShopItem_Used},
    {SaveKeys::Misile_TIER, &Now_Data::Misile_TIER},
    {SaveKeys::EQUIP_MISILEs, &Now_Data::EQUIP_MISILEs},
    {SaveKeys::Misile_Parts, &Now_Data::Misile_Parts},
    {SaveKeys::Bazuka_Parts, &Now_Data::Bazuka_Parts},
    {SaveKeys::Bazuka_Possible, &Now_Data::Bazuka_Possible},
    {SaveKeys::Active_Skill_LV, &Now_Data::Active_Skill_LV},
    {SaveKeys::Now_Unit_LV, &Now_Data::Now_Unit_LV},
    {SaveKeys::Now_Unit_Tier, &Now_Data::Now_Unit_Tier},
    {SaveKeys::Now_Artifact_LV, &Now_Data::Now_Artifact_LV},
    {SaveKeys::Diablo_Artifact_LV, &Now_Data::Diablo_Artifact_LV},
    {SaveKeys::Diablo_Artifact_Parts_count, &Now_Data::Diablo_Artifact_Parts_count},
    {SaveKeys::Building_LV, &Now_Data::Building_LV},
    {SaveKeys::Building_Point, &Now_Data::Building_Point},
    {SaveKeys::BOX_Count, &Now_Data::BOX_Count},
    {SaveKeys::Archievement_LV, &Now_Data::Archievement_LV},
    {SaveKeys::HIDDEN, &Now_Data::HIDDEN},
}};

// The four timed buffs, in the order their count-down takes them.
inline constexpr std::array<Field<float>, 4> BUFFS{{
    {SaveKeys::Mineral_Buff_Time, &Now_Data::Mineral_Buff_Time},
    {SaveKeys::Missile_Buff_Time, &Now_Data::Missile_Buff_Time},
    {SaveKeys::Cooltime_Buff_Time, &Now_Data::Cooltime_Buff_Time},
    {SaveKeys::Mineral_CART_Buff_Time, &Now_Data::Mineral_CART_Buff_Time},
}};

inline constexpr std::array<Field<std::vector<float>>, 1> FLOAT_ARRAYS{{
    {SaveKeys::Buidling_Working_time_Check, &Now_Data::Buidling_Working_time_Check},
}};

// Saved as decimal text and read back as big integers, whatever their size.
inline constexpr std::array<Field<engine::BigInteger>, 11> LIFETIME_COUNTERS{{
    {SaveKeys::ALL_TAP, &Now_Data::ALL_TAP},
    {SaveKeys::ALL_MINERAL, &Now_Data::ALL_MINERAL},
    {SaveKeys::ALL_GAS, &Now_Data::ALL_GAS},
    {SaveKeys::ALL_P_STONE, &Now_Data::ALL_P_STONE},
    {SaveKeys::ALL_PLAYTIME, &Now_Data::ALL_PLAYTIME},
    {SaveKeys::ALL_KILL, &Now_Data::ALL_KILL},
    {SaveKeys::ALL_BOSSKILL, &Now_Data::ALL_BOSSKILL},
    {SaveKeys::ALL_DUNGEON_CLEAR, &Now_Data::ALL_DUNGEON_CLEAR},
    {SaveKeys::ALL_SKILL_USE, &Now_Data::ALL_SKILL_USE},
    {SaveKeys::ALL_FAIRY, &Now_Data::ALL_FAIRY},
    {SaveKeys::ALL_DROPPORT, &Now_Data::ALL_DROPPORT},
}};

// Some are written as ints by the screens, some as text by the battle: text reads both.
inline constexpr std::array<Field<engine::BigInteger>, 7> CURRENT_COUNTERS{{
    {SaveKeys::NOW_TAP, &Now_Data::NOW_TAP},
    {SaveKeys::NOW_KILL, &Now_Data::NOW_KILL},
    {SaveKeys::NOW_BOSSKILL, &Now_Data::NOW_BOSSKILL},
    {SaveKeys::NOW_PLAYTIME, &Now_Data::NOW_PLAYTIME},
    {SaveKeys::NOW_SKILL_USE, &Now_Data::NOW_SKILL_USE},
    {SaveKeys::NOW_FARIY, &Now_Data::NOW_FARIY},
    {SaveKeys::NOW_DROPPORT, &Now_Data::NOW_DROPPORT},
}};

}  // namespace Now_Data_Fields
