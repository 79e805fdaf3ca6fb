#pragma once
// Every key of the encrypted store that more than one piece of code writes or reads: a key is the
// field's name, an array entry is the name, "_" and the index. Whoever writes a value and whoever
// loads it use the same symbol from here.
#include <array>
#include <string>
#include <string_view>

namespace SaveKeys {

inline constexpr std::string_view GOLD = "GOLD";
inline constexpr std::string_view CRYSTAL = "CRYSTAL";
inline constexpr std::string_view MEDAL = "MEDAL";
inline constexpr std::string_view P_STONE = "P_STONE";
inline constexpr std::string_view Event_Candy = "Event_Candy";
inline constexpr std::string_view PASWORD_Event_Candy = "PASWORD_Event_Candy";
inline constexpr std::string_view PASWORD_KI_A = "PASWORD_KI_A";
inline constexpr std::string_view PASWORD_KI_B = "PASWORD_KI_B";
inline constexpr std::string_view PASWORD_KI_C = "PASWORD_KI_C";
inline constexpr std::string_view PASWORD_KI_D = "PASWORD_KI_D";
inline constexpr std::string_view ALL_MINERAL = "ALL_MINERAL";
inline constexpr std::string_view ALL_GAS = "ALL_GAS";
inline constexpr std::string_view ALL_P_STONE = "ALL_P_STONE";
inline constexpr std::string_view ALL_FAIRY = "ALL_FAIRY";
// The sub-quest slots' quests and the run counters their goals measure.
inline constexpr std::string_view NOW_Subquest_A_ID = "NOW_Subquest_A_ID";
inline constexpr std::string_view NOW_Subquest_B_ID = "NOW_Subquest_B_ID";
inline constexpr std::string_view NOW_TAP = "NOW_TAP";
inline constexpr std::string_view NOW_KILL = "NOW_KILL";
inline constexpr std::string_view NOW_BOSSKILL = "NOW_BOSSKILL";
inline constexpr std::string_view NOW_PLAYTIME = "NOW_PLAYTIME";
inline constexpr std::string_view NOW_SKILL_USE = "NOW_SKILL_USE";
inline constexpr std::string_view NOW_FARIY = "NOW_FARIY";
inline constexpr std::string_view NOW_DROPPORT = "NOW_DROPPORT";
// Lifetime taps, saved with NOW_TAP every few taps.
inline constexpr std::string_view ALL_TAP = "ALL_TAP";
// The timed buffs' seconds left.
inline constexpr std::string_view Missile_Buff_Time = "Missile_Buff_Time";
inline constexpr std::string_view Mineral_Buff_Time = "Mineral_Buff_Time";
inline constexpr std::string_view Cooltime_Buff_Time = "Cooltime_Buff_Time";
inline constexpr std::string_view Mineral_CART_Buff_Time = "Mineral_CART_Buff_Time";
// A skill's remaining cool-down: indexed by the skill.
inline constexpr std::string_view Skill_Cooltime_now = "Skill_Cooltime_now";
inline constexpr std::string_view DIABLO_LAPTIME = "DIABLO_LAPTIME";
// Progress of the endless stage, and the lifetime kill counters.
inline constexpr std::string_view LV = "LV";
inline constexpr std::string_view BEST_LV = "BEST_LV";
inline constexpr std::string_view ALL_KILL = "ALL_KILL";
inline constexpr std::string_view ALL_BOSSKILL = "ALL_BOSSKILL";
// Held boxes: indexed by the box kind.
inline constexpr std::string_view BOX_Count = "BOX_Count";
// Portal parts: indexed by the colour's record and then by the part.
inline constexpr std::string_view PORTAL_Parts_count = "PORTAL_Parts_count";
// The bought speed tier (0 none): written by the shop's speed packages, read by the speed button.
inline constexpr std::string_view Possible_Speed = "Possible_Speed";
inline constexpr std::string_view SOUND_Volume = "SOUND_Volume";
inline constexpr std::string_view BGM_Volume = "BGM_Volume";
inline constexpr std::string_view Tutorial_Step = "Tutorial_Step";
inline constexpr std::string_view Booster_LOCKON = "Booster_LOCKON";
// A scene's last-visit time: the pattern followed by the scene number.
inline constexpr std::string_view TIME_SCENE_FINAL_VISIT = "TIME_SCENE_FINAL_VISIT";

// The key of one array entry.
inline std::string indexed(std::string_view name, std::size_t index) {
    return std::string(name) + "_" + std::to_string(index);
}

// The key of an entry of a two-index array.
inline std::string indexed(std::string_view name, std::size_t first, std::size_t second) {
    return indexed(name, first) + "_" + std::to_string(second);
}

// Every fixed key, for the check that no two are the same.
inline constexpr std::array ALL = {GOLD,         CRYSTAL,      MEDAL,        P_STONE,     Event_Candy,
                                   PASWORD_Event_Candy, PASWORD_KI_A, PASWORD_KI_B, PASWORD_KI_C,
                                   PASWORD_KI_D, ALL_MINERAL,  ALL_GAS,      ALL_P_STONE,
                                   NOW_Subquest_A_ID, NOW_Subquest_B_ID, NOW_TAP, NOW_KILL, NOW_BOSSKILL,
                                   NOW_PLAYTIME, NOW_SKILL_USE, NOW_FARIY, NOW_DROPPORT, DIABLO_LAPTIME, Possible_Speed,
                                   SOUND_Volume, BGM_Volume, Tutorial_Step, ALL_FAIRY, Booster_LOCKON,
                                   ALL_TAP, Missile_Buff_Time, Mineral_Buff_Time, Cooltime_Buff_Time,
                                   Mineral_CART_Buff_Time, Skill_Cooltime_now,
                                   LV, BEST_LV, ALL_KILL, ALL_BOSSKILL, BOX_Count, PORTAL_Parts_count,
                                   TIME_SCENE_FINAL_VISIT};

}  // namespace SaveKeys
