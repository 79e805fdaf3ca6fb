/*
 * Builds the shared suffix table once during static initialisation and gives a new state object
 * its list sizes and starting values. Construction sizes the lists, then resets the derived
 * bonuses; the object becomes reachable through `me` only when `awake` registers it, and both
 * `on_destroy` and the destructor unregister it.
 */
#include "game/data/Now_Data.h"

#include "engine/Registry.h"

Now_Data* Now_Data::me = nullptr;

namespace {
// One letter per suffix first, then two: "A".."Z", "a".."d", then "AA".."AZ", "BA".."BY".
std::array<std::string, Now_Data::WORD_TYPE_COUNT> make_word_type() {
    std::array<std::string, Now_Data::WORD_TYPE_COUNT> w;
    // Entry 0 stays empty, for numbers shown without a suffix.
    std::size_t k = 1;
    // The one-letter loops fill entries 1 to 26 and 27 to 30 without checking the array's length,
    // so WORD_TYPE_COUNT must not drop below 31.
    for (char c = 'A'; c <= 'Z'; ++c) w[k++] = std::string(1, c);
    for (char c = 'a'; c <= 'd'; ++c) w[k++] = std::string(1, c);
    // Entries 31 to 81 take 26 pairs from 'A' and 25 from 'B', ending at "BY". The braces matter:
    // parentheses would read the two letters as a repeat count and a character.
    for (char first = 'A'; k < w.size(); ++first)
        for (char second = 'A'; second <= 'Z' && k < w.size(); ++second) w[k++] = std::string{first, second};
    return w;
}
}  // namespace

const std::array<std::string, Now_Data::WORD_TYPE_COUNT> Now_Data::word_Type = make_word_type();

// Parentheses give each list a length and a fill value; braces would make a two-element list of
// the numbers.
Now_Data::Now_Data()
    : EventShopItem_Used(EVENT_SHOP_ITEMS, 0),
      LV_Misile(START_LV_MISILE),
      Misile_TECH_LV(START_LV_MISILE),
      EQUIP_MISILEs(EQUIP_SLOTS, 0),
      EQUIP_POSSILBEs_Count(START_EQUIP_SLOTS),
      Misile_TIER(MISSILES, 0),
      Misile_Parts(MISSILES, 0),
      Bazuka_Parts(LAUNCHER_PARTS, 0),
      Active_Skill_LV(SKILLS, 0),
      Now_Unit_LV(UNITS, 0),
      Now_Unit_Tier(UNITS, 0),
      Now_Artifact_LV(ARTIFACTS, 0),
      Diablo_Artifact_LV(DIABLO_ARTIFACTS, 0),
      Diablo_Artifact_Parts_count(DIABLO_ARTIFACTS, 0),
      Building_LV(BUILDINGS, 0),
      Buidling_Working_time_Origin(BUILDINGS, 0.0f),
      Buidling_Working_time(BUILDINGS, 0.0f),
      Buidling_Working_time_Check(BUILDINGS, 0.0f),
      Buidling_Woriking_Possible(BUILDINGS, false),
      Building_Point(BUILDINGS, 0),
      BOX_Count(BOX_KINDS, 0),
      portal_Parts(PORTAL_COLOURS),
      Archievement_LV(ACHIEVEMENTS, 0),
      HIDDEN(HIDDEN_LENGTH, 0),
      sub_quest_count(START_SUB_QUESTS),
      NOW_DUNGEON_CHAPTER(START_SUB_QUESTS),
      DUNGEON_KEY_MAX(START_DUNGEON_KEY_MAX),
      Bazuka_Possible(LAUNCHER_SKINS, 0),
      MISSILE_SPEED(BASE_MISSILE_SPEED),
      Unit_DMG_PER(UNITS, 0.0f),
      Unit_ATTACK_SPEED_PER(UNITS, 0.0f),
      Unit_Ciritical(UNITS, 0.0f),
      SKILL_Value_Plus(SKILLS, 0),
      SKILL_Cooltime_Minus(SKILLS, 0.0f),
      SKILL_Effectivetime(SKILLS, 0.0f),
      Portal_Add_Effective_by_Color(PORTAL_COLOURS, 0.0f),
      Misile_Tierup_Discount_Per(TIER_STEPS, 0.0f),
      DIABLO_LAPTIME_LV(DIABLO_LAPTIME_LIMITS.begin(), DIABLO_LAPTIME_LIMITS.end()),
      PORTAL_EF_VALUE(BASE_PORTAL_EF_VALUE) {
    // A fresh object starts from the same bases as every rebuild.
    Status_Chogihwa();
}

Now_Data::~Now_Data() { engine::unregister_me(me, this); }

void Now_Data::awake() { engine::register_me(me, this); }

void Now_Data::on_destroy() { engine::unregister_me(me, this); }
