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
// The lap record of a time-attack goal: indexed by the goal (the Diablo level of the run).
inline constexpr std::string_view DIABLO_LAPTIME_RECORD = "DIABLO_LAPTIME_RECORD";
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
// The offline reward: the last-visit mark, the day of the last daily reset and the box tier granted
// last.
inline constexpr std::string_view REST_TIME = "REST_TIME";
inline constexpr std::string_view REST_DAY = "REST_DAY";
inline constexpr std::string_view REWARD_BOX_ID = "REWARD_BOX_ID";
// The shop's one-time uranium packs, and the sub-quest slots opened.
inline constexpr std::string_view URANIUM_PACK_A = "URANIUM_PACK_A";
inline constexpr std::string_view URANIUM_PACK_B = "URANIUM_PACK_B";
inline constexpr std::string_view sub_quest_count = "sub_quest_count";
// The one-time speed trial: 0 until it has been used.
inline constexpr std::string_view Speed_Sample = "Speed_Sample";
inline constexpr std::string_view SOUND_Volume = "SOUND_Volume";
inline constexpr std::string_view BGM_Volume = "BGM_Volume";
inline constexpr std::string_view Tutorial_Step = "Tutorial_Step";
inline constexpr std::string_view Booster_LOCKON = "Booster_LOCKON";
// A scene's last-visit time: the pattern followed by the scene number.
inline constexpr std::string_view TIME_SCENE_FINAL_VISIT = "TIME_SCENE_FINAL_VISIT";
// The rest of the save state, read back by the load; array entries are indexed.
inline constexpr std::string_view EventShopItem_Used = "EventShopItem_Used";
inline constexpr std::string_view LAST_DIABLO = "LAST_DIABLO";
inline constexpr std::string_view LV_Misile = "LV_Misile";
inline constexpr std::string_view Misile_TIER = "Misile_TIER";
inline constexpr std::string_view EQUIP_MISILEs = "EQUIP_MISILEs";
inline constexpr std::string_view Misile_Parts = "Misile_Parts";
inline constexpr std::string_view Bazuka_Parts = "Bazuka_Parts";
inline constexpr std::string_view Bazuka_ID = "Bazuka_ID";
inline constexpr std::string_view Bazuka_Possible = "Bazuka_Possible";
inline constexpr std::string_view Active_Skill_LV = "Active_Skill_LV";
inline constexpr std::string_view Now_Unit_LV = "Now_Unit_LV";
inline constexpr std::string_view Now_Unit_Tier = "Now_Unit_Tier";
inline constexpr std::string_view Now_Artifact_LV = "Now_Artifact_LV";
inline constexpr std::string_view Diablo_Artifact_LV = "Diablo_Artifact_LV";
inline constexpr std::string_view Diablo_Artifact_Parts_count = "Diablo_Artifact_Parts_count";
inline constexpr std::string_view Building_LV = "Building_LV";
inline constexpr std::string_view Building_Point = "Building_Point";
inline constexpr std::string_view Buidling_Working_time_Check = "Buidling_Working_time_Check";
inline constexpr std::string_view Archievement_LV = "Archievement_LV";
inline constexpr std::string_view Archievemnet_Upgrade_LV = "Archievemnet_Upgrade_LV";
inline constexpr std::string_view HIDDEN = "HIDDEN";
inline constexpr std::string_view Arch_Star = "Arch_Star";
inline constexpr std::string_view CLEAR_QUEST = "CLEAR_QUEST";
inline constexpr std::string_view ALL_PROMOTE = "ALL_PROMOTE";
inline constexpr std::string_view ALL_HIDDEN = "ALL_HIDDEN";
inline constexpr std::string_view ALL_PLAYTIME = "ALL_PLAYTIME";
inline constexpr std::string_view ALL_DUNGEON_CLEAR = "ALL_DUNGEON_CLEAR";
inline constexpr std::string_view ALL_SKILL_USE = "ALL_SKILL_USE";
inline constexpr std::string_view ALL_DROPPORT = "ALL_DROPPORT";
inline constexpr std::string_view Autoshot_EXP = "Autoshot_EXP";
inline constexpr std::string_view Autoshot_LV = "Autoshot_LV";
inline constexpr std::string_view MINERALBOOM_EXP = "MINERALBOOM_EXP";
inline constexpr std::string_view MINERALBOOM_LV = "MINERALBOOM_LV";
inline constexpr std::string_view Booster_MINERAL_MINE = "Booster_MINERAL_MINE";
inline constexpr std::string_view NOW_DUNGEON_CHAPTER = "NOW_DUNGEON_CHAPTER";
inline constexpr std::string_view NOW_DUNGEON_LV = "NOW_DUNGEON_LV";
// How many in-app items were bought; the list itself is not saved.
inline constexpr std::string_view IAIP_Items = "IAIP_Items";
// The bought speed, written by the shop's speed packages with the int setter.
inline constexpr std::string_view IAP_GameSpeed = "IAP_GameSpeed";
// Markers of the load's one-time steps: the starter grant and the save format.
inline constexpr std::string_view Starter_Grant = "Starter_Grant";
inline constexpr std::string_view Save_Format = "Save_Format";
// The chosen language's name (a marker text until one is chosen).
inline constexpr std::string_view Language = "Language";
// The side-button row's flags: the pack bought, and the offer of each extra button taken.
inline constexpr std::string_view PACK_Bought = "PACK_Bought";
inline constexpr std::string_view Download_A = "Download_A";
inline constexpr std::string_view Download_B = "Download_B";
// How far the player's drop ports have come: a number the drop port moves up at its milestones.
inline constexpr std::string_view DROPPORT_MILESTONE = "DROPPORT_MILESTONE";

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
                                   NOW_PLAYTIME, NOW_SKILL_USE, NOW_FARIY, NOW_DROPPORT, DIABLO_LAPTIME, DIABLO_LAPTIME_RECORD, Possible_Speed, Speed_Sample, REST_TIME, REST_DAY, REWARD_BOX_ID, URANIUM_PACK_A, URANIUM_PACK_B, sub_quest_count,
                                   SOUND_Volume, BGM_Volume, Tutorial_Step, ALL_FAIRY, Booster_LOCKON,
                                   ALL_TAP, Missile_Buff_Time, Mineral_Buff_Time, Cooltime_Buff_Time,
                                   Mineral_CART_Buff_Time, Skill_Cooltime_now,
                                   LV, BEST_LV, ALL_KILL, ALL_BOSSKILL, BOX_Count, PORTAL_Parts_count,
                                   EventShopItem_Used, LAST_DIABLO, LV_Misile, Misile_TIER, EQUIP_MISILEs,
                                   Misile_Parts, Bazuka_Parts, Bazuka_ID, Bazuka_Possible, Active_Skill_LV,
                                   Now_Unit_LV, Now_Unit_Tier, Now_Artifact_LV, Diablo_Artifact_LV,
                                   Diablo_Artifact_Parts_count, Building_LV, Building_Point,
                                   Buidling_Working_time_Check, Archievement_LV, Archievemnet_Upgrade_LV, HIDDEN,
                                   Arch_Star, CLEAR_QUEST, ALL_PROMOTE, ALL_HIDDEN, ALL_PLAYTIME,
                                   ALL_DUNGEON_CLEAR, ALL_SKILL_USE, ALL_DROPPORT, Autoshot_EXP, Autoshot_LV,
                                   MINERALBOOM_EXP, MINERALBOOM_LV, Booster_MINERAL_MINE, NOW_DUNGEON_CHAPTER,
                                   NOW_DUNGEON_LV, IAIP_Items, IAP_GameSpeed, Starter_Grant, Save_Format,
                                   Language, TIME_SCENE_FINAL_VISIT,
                                   PACK_Bought, Download_A, Download_B, DROPPORT_MILESTONE};

}  // namespace SaveKeys
