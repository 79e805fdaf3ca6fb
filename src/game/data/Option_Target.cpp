/*
 * Maps option IDs to the Now_Data members they raise, through one constant table that itself holds
 * no bonus values. Small builders fill each entry with a kind, a member pointer and, for single
 * bonuses, a starting value. Status_Chogihwa walks the whole table through All() to write those
 * starting values; Option_PLUS then looks up one entry at a time through of() and lets its kind
 * decide how the value is added. Option_PLUS follows the pointer its kind calls for without
 * testing it, so kind and pointer must agree in each entry. An entry's position is its ID, so
 * inserting or moving one renumbers those after it.
 */
#include "game/data/Option_Target.h"

#include "game/data/Constants.h"
#include "game/data/Now_Data.h"

namespace {
using K = Option_Target::Kind;
using D = Now_Data;

// The kind is a parameter because the last three table entries use special ones. For
// Artifact_Final, Game_Speed and SteamPack_Time, Option_PLUS names the bonus member itself, so the
// pointer given here serves only the reset.
constexpr Option_Target single(const char* name, K kind, float D::*member, float base = 0) {
    Option_Target t;
    t.Name = name;
    t.kind = kind;
    t.Float = member;
    // The reset assigns this value rather than adding it, so repeated recounts start from the same
    // point instead of piling up.
    t.Base = base;
    return t;
}
// Keeps the fraction: an option with default 1.5 and plus 0.25 raises the bonus by 1.75.
constexpr Option_Target add(const char* name, float D::*member, float base = 0) {
    return single(name, K::Add, member, base);
}
// The fraction is dropped for each option as it is applied, not from the final sum: two options
// worth 1.6 each raise the bonus by 2, not 3. The member is still a float.
constexpr Option_Target whole(const char* name, float D::*member, float base = 0) {
    return single(name, K::Add_Whole, member, base);
}
// For int members, where Option_PLUS adds in 64 bits and clamps to the int range, so a huge bonus
// stops at the limit instead of wrapping round.
constexpr Option_Target whole_int(const char* name, int D::*member, int base = 0) {
    Option_Target t;
    t.Name = name;
    t.kind = K::Add_Whole_Int;
    t.Int = member;
    // Base is a float for both member types, and the reset casts it back to int. Whole numbers
    // survive that exactly up to 16,777,216; a larger base could come back changed.
    t.Base = static_cast<float>(base);
    return t;
}
// Float and Int stay null here, so the reset's walk over the table passes these entries by.
// Status_Chogihwa refills the lists by name instead; a list newly targeted here must be added
// there too, or its bonuses grow with each recount.
constexpr Option_Target entry(const char* name, K kind, std::vector<float> D::*list, std::size_t index = 0) {
    Option_Target t;
    t.Name = name;
    t.kind = kind;
    t.Floats = list;
    // An index past the end of the list adds nothing, since Option_PLUS checks it first.
    // Per_Source entries leave it at 0 unread and use the position passed by the source: a buff
    // from unit 3 lands in entry 3.
    t.Index = index;
    return t;
}
// Sets Ints rather than Floats because this list holds ints, and the reset fills it with its own
// base value. The IDs are not one run: skills 0 to 2 have IDs 88 to 90 and skills 3 to 5 have 95
// to 97, so an ID can't be worked out by adding the skill number to the first.
constexpr Option_Target skill_value(const char* name, std::size_t skill) {
    Option_Target t;
    t.Name = name;
    t.kind = K::Entry_Whole_Int;
    t.Ints = &D::SKILL_Value_Plus;
    t.Index = skill;
    return t;
}
// Holds a place so that later IDs keep their positions: without the two such entries,
// CRYSTAL_BONUS_PER would slip from ID 57 to 55. The number in their names is the position counted
// from 0, so UNUSED_54 is ID 55.
constexpr Option_Target unused(const char* name) {
    Option_Target t;
    t.Name = name;
    return t;
}

// Entry k is the option of ID FIRST_OPTION_ID + k.
const std::array<Option_Target, Option_Target::COUNT> TARGETS{{
    add("MISSILE_DMG_PER", &D::MISSILE_DMG_PER),
    add("MISSILE_DMG_PER_FINAL", &D::MISSILE_DMG_PER_FINAL),
    add("MISSILE_DMG_PER_BY_UNIT", &D::MISSILE_DMG_PER_BY_UNIT),
    add("MISSILE_CRITICAL_PER", &D::MISSILE_CRITICAL_PER),
    add("MISSILE_CRITICAL_DMG_PER", &D::MISSILE_CRITICAL_DMG_PER, D::BASE_CRITICAL_DMG_PER),
    add("HUMAN_UPGRADE_DISCOUNT", &D::HUMAN_UPGRADE_DISCOUNT),
    add("Mechanin_UPGRADE_DISCOUNT", &D::Mechanin_UPGRADE_DISCOUNT),
    add("Air_UPGRADE_DISCOUNT", &D::Air_UPGRADE_DISCOUNT),
    add("ATTACK_PER_Enemy_Count", &D::ATTACK_PER_Enemy_Count),
    add("DMG_PLUS_PER_ALL_TARGET", &D::DMG_PLUS_PER_ALL_TARGET),
    add("DMG_PLUS_PER_NORMAL_TARGET", &D::DMG_PLUS_PER_NORMAL_TARGET),
    add("DMG_PLUS_PER_ALL", &D::DMG_PLUS_PER_ALL),
    add("Hellsteon_Bonus", &D::Hellsteon_Bonus),
    add("Dungeon_A_boss_ADD_DMG_PER", &D::Dungeon_A_boss_ADD_DMG_PER),
    add("Dungeon_B_boss_ADD_DMG_PER", &D::Dungeon_B_boss_ADD_DMG_PER),
    add("Dungeon_D_boss_ADD_DMG_PER", &D::Dungeon_D_boss_ADD_DMG_PER),
    add("Diablo_Hurt_PER", &D::Diablo_Hurt_PER),
    add("SKILL_after_ACTION_MAN_PER", &D::SKILL_after_ACTION_MAN_PER),
    add("SKILL_after_COOL_RESET_PER", &D::SKILL_after_COOL_RESET_PER),
    add("CoolReset_Discount", &D::CoolReset_Discount),
    add("Golrem_Per", &D::Golrem_Per),
    add("BoxFairy_PER_DOUBLE", &D::BoxFairy_PER_DOUBLE, D::BASE_BOXFAIRY_PER_DOUBLE),
    add("Gold_Mineral_PER", &D::Gold_Mineral_PER),
    add("Boss_Helath_Minus", &D::Boss_Helath_Minus),
    add("Boss_Save_Gold", &D::Boss_Save_Gold),
    add("Boss_P_stone", &D::Boss_P_stone),
    add("JUST_KILL_20", &D::JUST_KILL_20),
    add("PIERCING_ATTACK", &D::PIERCING_ATTACK),
    add("Portal_Parts_Drop_Per", &D::Portal_Parts_Drop_Per),
    add("QUEST_REWARD_PER", &D::QUEST_REWARD_PER),
    add("Bazuka_compo_double_Per", &D::Bazuka_compo_double_Per),
    add("Building_Point_double_Per", &D::Building_Point_double_Per),
    add("NO_ADS_Per", &D::NO_ADS_Per),
    add("DUNGEON_KEY_DOUBLE_PER", &D::DUNGEON_KEY_DOUBLE_PER),
    add("Booster_DOUBLE_PER", &D::Booster_DOUBLE_PER),
    add("Fairy_Wood_Box_Per", &D::Fairy_Wood_Box_Per),
    add("Fairy_Suply_Box_Per", &D::Fairy_Suply_Box_Per),
    add("BUHAL_SAVE_LV", &D::BUHAL_SAVE_LV),
    add("Price_Discount_Misile", &D::Price_Discount_Misile),
    add("Price_Free_Misile", &D::Price_Free_Misile),
    add("Price_Discount_Unit", &D::Price_Discount_Unit),
    add("Price_Free_Unit", &D::Price_Free_Unit),
    add("Portal_Add_Effective", &D::Portal_Add_Effective),
    add("Artifact_Effect", &D::Artifact_Effect),
    add("Bazuka_Compo_Bonus", &D::Bazuka_Compo_Bonus),
    add("AUTOShot_delay", &D::AUTOShot_delay),
    add("Booster_ADD_Time", &D::Booster_ADD_Time),
    add("Dungeon_E_Play_time", &D::Dungeon_E_Play_time),
    whole("GOLD_BONUS_PER_NORMAL", &D::GOLD_BONUS_PER_NORMAL, D::BASE_GOLD_BONUS_PER),
    whole("GOLD_BONUS_PER_GOLREM", &D::GOLD_BONUS_PER_GOLREM, D::BASE_GOLD_BONUS_PER),
    whole("GOLD_BONUS_PER_BOSS", &D::GOLD_BONUS_PER_BOSS, D::BASE_GOLD_BONUS_PER),
    whole("GOLD_BONUS_PER_ALL", &D::GOLD_BONUS_PER_ALL, D::BASE_GOLD_BONUS_PER),
    whole("GOLD_BONUS_PER_COMEBACK", &D::GOLD_BONUS_PER_COMEBACK),
    whole("GOLD_BONUS_PER_BOX", &D::GOLD_BONUS_PER_BOX),
    unused("UNUSED_54"),
    unused("UNUSED_55"),
    whole("CRYSTAL_BONUS_PER", &D::CRYSTAL_BONUS_PER),
    whole("HUMAN_ATTACK_PER", &D::HUMAN_ATTACK_PER),
    whole("Mechanin_ATTACK_PER", &D::Mechanin_ATTACK_PER),
    whole("Air_ATTACK_PER", &D::Air_ATTACK_PER),
    whole("All_UNIT_ATTACK_PER", &D::All_UNIT_ATTACK_PER),
    whole("ATTACK_PER_Artifact_Count", &D::ATTACK_PER_Artifact_Count),
    whole("ATTACK_PER_Star_Count", &D::ATTACK_PER_Star_Count),
    whole("DMG_PLUS_PER_BOSS_TARGET", &D::DMG_PLUS_PER_BOSS_TARGET),
    whole("DMG_PLUS_PER_GOLREM_TARGET", &D::DMG_PLUS_PER_GOLREM_TARGET),
    whole("DMG_PLUS_PER_Portal_TARGET", &D::DMG_PLUS_PER_Portal_TARGET),
    whole("DMG_PLUS_PER_DUNGEON_BOSS_TARGET", &D::DMG_PLUS_PER_DUNGEON_BOSS_TARGET),
    whole("Portal_Helath_Minus", &D::Portal_Helath_Minus),
    whole("ALL_SKILL_Cooltime_Minus", &D::ALL_SKILL_Cooltime_Minus),
    whole("ALL_SKILL_Effectivetime", &D::ALL_SKILL_Effectivetime),
    whole_int("SteamPACK_Need_tap", &D::SteamPACK_Need_tap, D::START_STEAMPACK_NEED_TAP),
    whole_int("SteamPACK_Fin_Boom", &D::SteamPACK_Fin_Boom, D::BOOM_BASE),
    whole_int("Stage_Skip", &D::Stage_Skip, D::REWARD_COUNT_BASE),
    whole_int("FAIRY_URANUM", &D::FAIRY_URANUM, D::REWARD_COUNT_BASE),
    whole_int("FAIRY_Boom", &D::FAIRY_Boom, D::REWARD_COUNT_BASE),
    whole_int("COUNT_for_Doubleshot", &D::COUNT_for_Doubleshot),
    whole_int("COUNT_for_SteamPack", &D::COUNT_for_SteamPack),
    whole_int("COUNT_Boom_five", &D::COUNT_Boom_five),
    whole_int("COUNT_BigShot", &D::COUNT_BigShot),
    whole_int("ADD_small_Missile", &D::ADD_small_Missile, D::ADDED_MISSILE_BASE),
    whole_int("ADD_Doubleshot_missile", &D::ADD_Doubleshot_missile, D::ADDED_MISSILE_BASE),
    entry("TIERUP_DISCOUNT_R0", K::Entry_Add, &D::Misile_Tierup_Discount_Per, 0),
    entry("TIERUP_DISCOUNT_R1", K::Entry_Add, &D::Misile_Tierup_Discount_Per, 1),
    entry("TIERUP_DISCOUNT_R2", K::Entry_Add, &D::Misile_Tierup_Discount_Per, 2),
    entry("TIERUP_DISCOUNT_R3", K::Entry_Add, &D::Misile_Tierup_Discount_Per, 3),
    entry("TIERUP_DISCOUNT_R4", K::Entry_Add, &D::Misile_Tierup_Discount_Per, 4),
    entry("TIERUP_DISCOUNT_R5", K::Entry_Add, &D::Misile_Tierup_Discount_Per, 5),
    skill_value("SKILL_VALUE_0", 0),
    skill_value("SKILL_VALUE_1", 1),
    skill_value("SKILL_VALUE_2", 2),
    entry("PORTAL_EFFECT_C0", K::Entry_Add, &D::Portal_Add_Effective_by_Color, 0),
    entry("PORTAL_EFFECT_C1", K::Entry_Add, &D::Portal_Add_Effective_by_Color, 1),
    entry("PORTAL_EFFECT_C2", K::Entry_Add, &D::Portal_Add_Effective_by_Color, 2),
    entry("PORTAL_EFFECT_C3", K::Entry_Add, &D::Portal_Add_Effective_by_Color, 3),
    skill_value("SKILL_VALUE_3", 3),
    skill_value("SKILL_VALUE_4", 4),
    skill_value("SKILL_VALUE_5", 5),
    entry("SKILL_COOL_0", K::Entry_Whole, &D::SKILL_Cooltime_Minus, 0),
    entry("SKILL_COOL_1", K::Entry_Whole, &D::SKILL_Cooltime_Minus, 1),
    entry("SKILL_COOL_2", K::Entry_Whole, &D::SKILL_Cooltime_Minus, 2),
    entry("SKILL_COOL_3", K::Entry_Whole, &D::SKILL_Cooltime_Minus, 3),
    entry("SKILL_COOL_4", K::Entry_Whole, &D::SKILL_Cooltime_Minus, 4),
    entry("SKILL_COOL_5", K::Entry_Whole, &D::SKILL_Cooltime_Minus, 5),
    // The big shot (skill 0) acts at once and has no duration to lengthen.
    entry("SKILL_TIME_1", K::Entry_Whole, &D::SKILL_Effectivetime, 1),
    entry("SKILL_TIME_2", K::Entry_Whole, &D::SKILL_Effectivetime, 2),
    entry("SKILL_TIME_3", K::Entry_Whole, &D::SKILL_Effectivetime, 3),
    entry("SKILL_TIME_4", K::Entry_Whole, &D::SKILL_Effectivetime, 4),
    entry("SKILL_TIME_5", K::Entry_Whole, &D::SKILL_Effectivetime, 5),
    entry("UNIT_DMG", K::Per_Source, &D::Unit_DMG_PER),
    entry("UNIT_ATTACK_SPEED", K::Per_Source, &D::Unit_ATTACK_SPEED_PER),
    entry("UNIT_CRITICAL", K::Per_Source, &D::Unit_Ciritical),
    single("DMG_PER_ARTIFACT_FINAL", K::Artifact_Final, &D::DMG_PER_ARTIFACT_FINAL),
    single("GAME_SPEED", K::Game_Speed, &D::Changed_GameSpeed, D::BASE_GAME_SPEED),
    single("STEAMPACK_TIME", K::SteamPack_Time, &D::SteamPACK_Limit_Time, D::BASE_STEAMPACK_LIMIT_TIME),
}};
}  // namespace

// Includes the unused entries, whose pointers are all null, so a caller must test a pointer before
// following it, as the reset does.
const std::array<Option_Target, Option_Target::COUNT>& Option_Target::All() { return TARGETS; }

const Option_Target* Option_Target::of(int option_id) {
    // Widened before subtracting so that the lowest int can't overflow. ID 1 gives position 0 and
    // ID 114 gives 113, the last; IDs 0 and 115 give -1 and 114, which the next check turns away.
    const long long k = static_cast<long long>(option_id) - FIRST_OPTION_ID;
    if (k < 0 || k >= static_cast<long long>(COUNT)) return nullptr;
    const Option_Target& t = TARGETS[static_cast<std::size_t>(k)];
    // IDs 55 and 56 end here as null, and Option_PLUS then changes nothing. Any other result
    // points into the constant table, so it stays valid and the caller must not free it.
    return t.kind == Kind::None ? nullptr : &t;
}

// Compares the full text, case included, so "MISSILE_DMG_PER" does not match
// "MISSILE_DMG_PER_FINAL". If two entries shared a name, the lower ID would win. Unlike of(), it
// doesn't look at the kind, so an unused entry's name still yields its ID.
int Option_Target::ID_of(std::string_view name) {
    for (std::size_t k = 0; k < COUNT; ++k)
        if (name == TARGETS[k].Name) return FIRST_OPTION_ID + static_cast<int>(k);
    // The recount's apply step skips this ID, so an unknown name counts as having no option.
    return NO_OPTION_ID;
}
