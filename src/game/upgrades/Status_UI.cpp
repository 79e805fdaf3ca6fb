/*
 * Turns a status id into a bonus of the save state and shows it as name, value and unit. SOURCES
 * holds for each id which field of Now_Data to read; source_of finds the entry, Bonus reads the
 * value through it, and Setting writes the labels. The position in the table is the id, so
 * inserting or removing an entry renumbers the bonuses after it. Now_Data is only read here.
 */
#include "game/upgrades/Status_UI.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "game/data/Now_Data.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
using D = Now_Data;

// Where one status id reads its bonus: a float or int field, an entry of a float or int array, or
// the final artifact damage, which counts the artifact effect on top.
struct Source {
    // The kind tells which of the pointers below is set. The others stay null, so it must be
    // checked before one is followed.
    enum class Kind { None, Float, Int, Float_Entry, Int_Entry, Artifact_Final };
    Kind kind = Kind::None;
    // These are pointers to members: they name a field of Now_Data without needing an object, so
    // the table can be constant and is applied to whichever save state Bonus is given.
    float D::*f = nullptr;
    int D::*i = nullptr;
    std::vector<float> D::*fs = nullptr;
    std::vector<int> D::*is = nullptr;
    // Counts from 0 and has a meaning only for the two entry kinds.
    std::size_t index = 0;
};

// Fills an id that shows no bonus. The place must stay occupied, or the ids behind it would move
// down by one.
constexpr Source none() { return {}; }
// The overloads of this and of at pick the kind from the field's type, so a table line cannot pair
// a kind with the wrong pointer.
constexpr Source of(float D::*f) { return {Source::Kind::Float, f, nullptr, nullptr, nullptr, 0}; }
constexpr Source of(int D::*i) { return {Source::Kind::Int, nullptr, i, nullptr, nullptr, 0}; }
// The index is not checked here, because the array belongs to the save state and its length is
// known only when the bonus is read.
constexpr Source at(std::vector<float> D::*fs, std::size_t k) {
    return {Source::Kind::Float_Entry, nullptr, nullptr, fs, nullptr, k};
}
constexpr Source at(std::vector<int> D::*is, std::size_t k) {
    return {Source::Kind::Int_Entry, nullptr, nullptr, nullptr, is, k};
}
// Needs no pointer, since its value is a sum of two fields that Bonus works out itself.
constexpr Source artifact_final() { return {Source::Kind::Artifact_Final, nullptr, nullptr, nullptr, nullptr, 0}; }

// Entry k is status id FIRST_STATUS_ID + k. Ids follow the option IDs, so the option that raises
// a bonus and the row that shows it share their number; the bonuses whose option ID lies outside
// the run, or on an id left empty, take the ids of options that feed no shown bonus.
const std::array<Source, Status_UI::STATUS_COUNT> SOURCES = {
    of(&D::MISSILE_DMG_PER),  // 1
    of(&D::MISSILE_DMG_PER_FINAL),
    of(&D::MISSILE_DMG_PER_BY_UNIT),
    of(&D::MISSILE_CRITICAL_PER),
    of(&D::MISSILE_CRITICAL_DMG_PER),
    of(&D::HUMAN_UPGRADE_DISCOUNT),
    of(&D::Mechanin_UPGRADE_DISCOUNT),
    of(&D::Air_UPGRADE_DISCOUNT),
    of(&D::ATTACK_PER_Enemy_Count),
    of(&D::DMG_PLUS_PER_ALL_TARGET),  // 10
    of(&D::DMG_PLUS_PER_NORMAL_TARGET),
    none(),
    none(),
    of(&D::Dungeon_A_boss_ADD_DMG_PER),
    of(&D::Dungeon_B_boss_ADD_DMG_PER),
    of(&D::Dungeon_D_boss_ADD_DMG_PER),
    of(&D::Diablo_Hurt_PER),
    of(&D::SKILL_after_ACTION_MAN_PER),
    of(&D::SKILL_after_COOL_RESET_PER),
    of(&D::CoolReset_Discount),  // 20
    of(&D::Golrem_Per),
    of(&D::BoxFairy_PER_DOUBLE),
    of(&D::Gold_Mineral_PER),
    of(&D::Boss_Helath_Minus),
    of(&D::Boss_Save_Gold),
    of(&D::Boss_P_stone),
    of(&D::JUST_KILL_20),
    of(&D::PIERCING_ATTACK),
    of(&D::Portal_Parts_Drop_Per),
    of(&D::QUEST_REWARD_PER),  // 30
    of(&D::Bazuka_compo_double_Per),
    of(&D::Building_Point_double_Per),
    of(&D::NO_ADS_Per),
    of(&D::DUNGEON_KEY_DOUBLE_PER),
    of(&D::Booster_DOUBLE_PER),
    of(&D::DMG_PLUS_PER_ALL),
    of(&D::Hellsteon_Bonus),
    of(&D::BUHAL_SAVE_LV),
    of(&D::Price_Discount_Misile),
    of(&D::Price_Free_Misile),  // 40
    of(&D::Price_Discount_Unit),
    of(&D::Price_Free_Unit),
    of(&D::Portal_Add_Effective),
    of(&D::Artifact_Effect),
    of(&D::Bazuka_Compo_Bonus),
    of(&D::AUTOShot_delay),
    of(&D::SteamPACK_Fin_Boom),
    of(&D::SteamPACK_Limit_Time),
    of(&D::GOLD_BONUS_PER_NORMAL),
    of(&D::GOLD_BONUS_PER_GOLREM),  // 50
    of(&D::GOLD_BONUS_PER_BOSS),
    of(&D::GOLD_BONUS_PER_ALL),
    of(&D::GOLD_BONUS_PER_COMEBACK),
    of(&D::GOLD_BONUS_PER_BOX),
    none(),
    none(),
    of(&D::CRYSTAL_BONUS_PER),
    of(&D::HUMAN_ATTACK_PER),
    of(&D::Mechanin_ATTACK_PER),
    of(&D::Air_ATTACK_PER),  // 60
    of(&D::All_UNIT_ATTACK_PER),
    of(&D::ATTACK_PER_Artifact_Count),
    of(&D::ATTACK_PER_Star_Count),
    of(&D::DMG_PLUS_PER_BOSS_TARGET),
    of(&D::DMG_PLUS_PER_GOLREM_TARGET),
    of(&D::DMG_PLUS_PER_Portal_TARGET),
    of(&D::DMG_PLUS_PER_DUNGEON_BOSS_TARGET),
    of(&D::Portal_Helath_Minus),
    of(&D::ALL_SKILL_Cooltime_Minus),
    of(&D::ALL_SKILL_Effectivetime),  // 70
    of(&D::SteamPACK_Need_tap),
    none(),
    of(&D::Stage_Skip),
    of(&D::FAIRY_URANUM),
    of(&D::FAIRY_Boom),
    of(&D::COUNT_for_Doubleshot),
    of(&D::COUNT_for_SteamPack),
    of(&D::COUNT_Boom_five),
    of(&D::COUNT_BigShot),
    of(&D::ADD_small_Missile),  // 80
    of(&D::ADD_Doubleshot_missile),
    // Tier-up discounts, one per rarity.
    at(&D::Misile_Tierup_Discount_Per, 0),
    at(&D::Misile_Tierup_Discount_Per, 1),
    at(&D::Misile_Tierup_Discount_Per, 2),
    at(&D::Misile_Tierup_Discount_Per, 3),
    at(&D::Misile_Tierup_Discount_Per, 4),
    at(&D::Misile_Tierup_Discount_Per, 5),
    at(&D::SKILL_Value_Plus, 0),
    at(&D::SKILL_Value_Plus, 1),
    at(&D::SKILL_Value_Plus, 2),  // 90
    // Portal effects, one per portal colour.
    at(&D::Portal_Add_Effective_by_Color, 0),
    at(&D::Portal_Add_Effective_by_Color, 1),
    at(&D::Portal_Add_Effective_by_Color, 2),
    at(&D::Portal_Add_Effective_by_Color, 3),
    at(&D::SKILL_Value_Plus, 3),
    at(&D::SKILL_Value_Plus, 4),
    at(&D::SKILL_Value_Plus, 5),
    at(&D::SKILL_Cooltime_Minus, 0),
    at(&D::SKILL_Cooltime_Minus, 1),
    at(&D::SKILL_Cooltime_Minus, 2),  // 100
    at(&D::SKILL_Cooltime_Minus, 3),
    at(&D::SKILL_Cooltime_Minus, 4),
    at(&D::SKILL_Cooltime_Minus, 5),
    // The first skill has no effect time to lengthen.
    at(&D::SKILL_Effectivetime, 1),
    at(&D::SKILL_Effectivetime, 2),
    at(&D::SKILL_Effectivetime, 3),
    at(&D::SKILL_Effectivetime, 4),
    at(&D::SKILL_Effectivetime, 5),
    artifact_final(),  // 109
};

const Source* source_of(int status_id) {
    // The id is widened before the subtraction, so that even the lowest int cannot overflow. Id 1
    // becomes entry 0 and id 109 entry 108; ids 0 and 110 give -1 and 109 and are turned away
    // below.
    const long long k = static_cast<long long>(status_id) - Status_UI::FIRST_STATUS_ID;
    if (k < 0 || k >= Status_UI::STATUS_COUNT) return nullptr;
    const Source& s = SOURCES[static_cast<std::size_t>(k)];
    // An empty place is reported just like an id out of range, as with ids 12 and 13, so callers
    // have one null case to handle. The pointer stays valid because the table lives as long as the
    // program.
    return s.kind == Source::Kind::None ? nullptr : &s;
}

// Serves float and int arrays alike. An index past the end gives no value instead of 0, so a
// missing entry can be told from a bonus that really is 0.
template <class T>
std::optional<float> entry(const std::vector<T>& v, std::size_t k) {
    if (k >= v.size()) return std::nullopt;
    return static_cast<float>(v[k]);
}

// Appends the id to the key's stem: Status_Name_ with id 4 becomes Status_Name_4.
std::string keyed(const char* key, int id) {
    std::string k = key;
    k += std::to_string(id);
    return k;
}
}  // namespace

// Looks at the table alone. An id may pass here and still get no value from Bonus when the save
// state's array is too short.
bool Status_UI::Has_Bonus(int status_id) { return source_of(status_id) != nullptr; }

std::optional<float> Status_UI::Bonus(int status_id, const Now_Data& data) {
    const Source* s = source_of(status_id);
    if (!s) return std::nullopt;
    switch (s->kind) {
        // The stored member pointer is applied to the save state passed in, so the result is the
        // field's value at this moment.
        case Source::Kind::Float: return data.*(s->f);
        // A float holds whole numbers exactly up to 16,777,216; larger ones may be rounded.
        case Source::Kind::Int: return static_cast<float>(data.*(s->i));
        case Source::Kind::Float_Entry: return entry(data.*(s->fs), s->index);
        case Source::Kind::Int_Entry: return entry(data.*(s->is), s->index);
        // With 30 in the first field and 5 in the artifact effect, the row shows 35. The artifact
        // effect also has a row of its own, id 44.
        case Source::Kind::Artifact_Final: return data.DMG_PER_ARTIFACT_FINAL + data.Artifact_Effect;
        // source_of has already turned this kind away; the case keeps the switch complete.
        case Source::Kind::None: break;
    }
    return std::nullopt;
}

void Status_UI::Setting() {
    // Reset first, so that without a save state the row ends up blank and does not keep its
    // previous value.
    Value_F = NO_VALUE;
    // Both an id without a bonus and a missing array entry become NO_VALUE. The comparison below
    // can be exact because the very same constant is assigned; a bonus of 0 differs from it and is
    // shown.
    if (Now_Data::me) Value_F = Bonus(Status_ID, *Now_Data::me).value_or(NO_VALUE);
    // A row without a bonus is blanked, so that nothing of the bonus it showed before stays.
    const bool shown = Value_F != NO_VALUE;
    // The name is written before the check for Word_label, so a row that has only a name label
    // still gets it.
    if (Name_label) Name_label->text = shown ? ui::Localization::get(keyed(NAME_KEY, Status_ID)) : std::string();
    if (!Word_label) return;
    if (!shown) {
        Word_label->text.clear();
        return;
    }
    Word_label->text = Misile_Option_Text::Number(Value_F);
    // The unit follows the number directly, so a space between them has to be part of the unit's
    // text.
    Word_label->text += ui::Localization::get(keyed(UNIT_KEY, Status_ID));
}
