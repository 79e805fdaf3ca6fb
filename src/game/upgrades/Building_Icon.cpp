/*
 * Runs one building on the map: it shows the work countdown, flags a finished reward, and pays it
 * out on a tap. fixed_update mirrors the saved timer until the ready flag appears, then sets
 * Possible and stops polling. Touch opens the information popup in any case, and when a built
 * building is ready it goes through give_reward to restart_work, which refills the timer and
 * clears Possible so that polling resumes. The reward sizes are static functions of the building's
 * level or count, usable without an icon.
 */
#include "game/upgrades/Building_Icon.h"

#include <algorithm>
#include <initializer_list>

#include "engine/Random.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Constants.h"
#include "game/data/Misile_DB.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/data/Time_Checker.h"
#include "game/data/Unit_DB.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Buidling_Popup.h"
#include "game/upgrades/Misile_Look.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/NEW_Misile.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;
using engine::set_shown;

namespace {
Dungeon_Popup* screen() { return UI_Master::me ? UI_Master::me->dungeon_Popup : nullptr; }

bool in(std::size_t size, int i) { return i >= 0 && static_cast<std::size_t>(i) < size; }

void message(const char* key, std::initializer_list<std::string> values) {
    if (UI_Master::me) UI_Master::me->Good_MSG(ui::Localization::format(ui::Localization::get(key), values));
}
void refuse(const char* key) {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(key));
}
}  // namespace

int Building_Icon::Reward_Count(int ID) {
    const Now_Data* d = Now_Data::me;
    const int LV = d && in(d->Building_LV.size(), ID) ? d->Building_LV[static_cast<std::size_t>(ID)] : 0;
    // Integer division makes the count a staircase: it gains one each time the level completes
    // another REWARD_LEVEL_STEP, and levels in between add nothing. A level below 0 is treated as
    // 0.
    return FIRST_COUNT + std::max(LV, 0) / REWARD_LEVEL_STEP;
}

BigInteger Building_Icon::Gold_Reward(int n) {
    if (!Monster_DB::me || !Now_Data::me) return BigInteger(0);
    const BigInteger one = Monster_DB::me->Monster_Gold_by_LV(GOLD_MONSTER, Now_Data::me->LV, false);
    // The share is a percentage that grows in a straight line with n, cut to a whole number
    // because BigInteger takes no fraction.
    const auto share = static_cast<long long>(GOLD_F * (GOLD_G + GOLD_H * static_cast<float>(n - COUNT_OFFSET)));
    // Multiplying before dividing keeps small amounts from being lost: 7 gold at a share of 250
    // percent gives 1750 / 100 = 17, whereas dividing first would leave nothing.
    return one * BigInteger(share) / PERCENT_BASE;
}

int Building_Icon::P_Stone_Reward(int n) { return P_STONE_BASE + P_STONE_STEP * (n - COUNT_OFFSET); }

std::string Building_Icon::Name(int ID) { return ui::Localization::get(NAME_PATTERN + std::to_string(ID)); }

void Building_Icon::Setting() {
    const Now_Data* d = Now_Data::me;
    const Sprite_DB* sprites = Sprite_DB::me;
    const bool built = d && in(d->Building_LV.size(), Building_ID) && d->Building_LV[static_cast<std::size_t>(Building_ID)] > 0;
    // All unbuilt buildings share one picture, so the ID is swapped for NOT_BUILT_PICTURE before
    // the lookup.
    const int picture = built ? Building_ID : NOT_BUILT_PICTURE;
    if (Building_Icon_sprite && sprites && in(sprites->Map_Icon.size(), picture))
        Building_Icon_sprite->sprite_name = sprites->Map_Icon[static_cast<std::size_t>(picture)];
    if (!built) {
        set_shown(Working_ICON, false);
        set_shown(Possible_ICON, false);
    }
    if (Possible && screen()) screen()->SNAP_to_Building();
}

void Building_Icon::fixed_update() {
    const Now_Data* d = Now_Data::me;
    // Possible acts as a latch: once the ready state has been shown, later ticks leave here, so
    // SNAP_to_Building is not called again on every tick. The size checks cover all four lists,
    // since they share one index below.
    if (!d || Possible || !in(d->Building_LV.size(), Building_ID) || !in(d->Buidling_Woriking_Possible.size(), Building_ID) ||
        !in(d->Buidling_Working_time_Check.size(), Building_ID) || !in(d->Buidling_Working_time.size(), Building_ID))
        return;
    const auto i = static_cast<std::size_t>(Building_ID);
    if (d->Building_LV[i] <= 0) return;
    if (!d->Buidling_Woriking_Possible[i]) {
        const float full = d->Buidling_Working_time[i];
        // The timer starts at the full time and the ring shows what is left: 30 of 120 seconds
        // gives 0.25. A full time of 0 is caught to avoid dividing by zero.
        if (Cool_Time) Cool_Time->set_fill_amount(full > 0 ? d->Buidling_Working_time_Check[i] / full : 0.0f);
        if (Time_label) Time_label->text = Time_Checker::ShowTime_Label(d->Buidling_Working_time_Check[i]);
        set_shown(Working_ICON, true);
        set_shown(Possible_ICON, false);
        return;
    }
    if (Cool_Time) Cool_Time->set_fill_amount(READY_FILL);
    set_shown(Working_ICON, false);
    set_shown(Possible_ICON, true);
    Possible = true;
    if (screen()) screen()->SNAP_to_Building();
}

void Building_Icon::Touch() {
    Dungeon_Popup* map = screen();
    if (map) {
        // The dungeon introduction is hidden first so that it does not stay open together with the
        // building's popup.
        set_shown(map->DUNGEON_Intro_Popup, false);
        if (map->Building_Intro_Popup) map->Building_Intro_Popup->Setting(Building_ID);
    }
    const Now_Data* d = Now_Data::me;
    if (!d || !in(d->Buidling_Woriking_Possible.size(), Building_ID) || !in(d->Building_LV.size(), Building_ID)) return;
    const auto i = static_cast<std::size_t>(Building_ID);
    // Only a built building works; a stored ready flag of an unbuilt one pays nothing.
    if (!d->Buidling_Woriking_Possible[i] || d->Building_LV[i] <= 0) return;
    // A false result skips restart_work, so the ready flag stays set and the player can tap again,
    // for example after unlocking a unit of the right type.
    if (!give_reward(Reward_Count(Building_ID))) return;
    restart_work();
}

// Returns whether the work may restart. Now_Data::me is used unchecked here and in the helpers
// because Touch has already tested it.
bool Building_Icon::give_reward(int n) {
    switch (Building_ID - FIRST_BUILDING_ID) {
        case HUMAN_UNITS:
        case MECHANIC_UNITS:
        case AIR_UNITS: return give_unit_levels(Building_ID - FIRST_BUILDING_ID, n);
        case MISSILE_PARTS: return give_missile_parts(n);
        case GOLD: {
            const BigInteger amount = Gold_Reward(n);
            Now_Data::me->GoldChange(amount);
            message(GAIN_FORMAT_KEY, {ui::Localization::get(GOLD_WORD_KEY), Now_Data::INT_to_ABC(amount)});
            return true;
        }
        case P_STONES: {
            const int amount = P_Stone_Reward(n);
            Now_Data::me->P_STONE_Change(BigInteger(amount));
            message(GAIN_FORMAT_KEY, {ui::Localization::get(P_STONE_WORD_KEY), std::to_string(amount)});
            return true;
        }
        case MISSILE_LEVELS: return give_missile_levels(n);
        default: return false;
    }
}

bool Building_Icon::give_unit_levels(int position, int n) {
    Now_Data& d = *Now_Data::me;
    const Unit_DB* units = Unit_DB::me;
    if (!units) return false;
    // The position indexes this table directly, so its order must match HUMAN_UNITS,
    // MECHANIC_UNITS and AIR_UNITS, numbered from 0.
    static constexpr Unit_Type TYPES[] = {Unit_Type::Human, Unit_Type::Mechanic, Unit_Type::Air};
    const Unit_Type type = TYPES[position];
    // Imsi is a scratch list shared with give_missile_parts, so it has to be emptied before
    // candidates are gathered.
    Imsi.clear();
    // The shorter of the two lists sets the limit, so neither the saved levels nor the unit table
    // is read past its end.
    const std::size_t count = std::min(d.Now_Unit_LV.size(), units->unit_DB.size());
    for (std::size_t i = 0; i < count; ++i)
        if (d.Now_Unit_LV[i] > Now_Data::LOCKED_LEVEL && units->unit_DB[i].unit_TYPE == type) Imsi.push_back(static_cast<int>(i));
    if (Imsi.empty()) {
        refuse(NO_UNIT_KEY);
        return false;
    }
    // Each candidate is an index into the unit list. The draw depends on range leaving out its
    // upper bound, as the list size itself would be one past the last entry; the empty list was
    // turned away above.
    const int unit = Imsi[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(Imsi.size())))];
    d.Now_Unit_LV[static_cast<std::size_t>(unit)] += n;
    // With no battle object to pass the unit to, the new level is written to the save directly.
    if (Fight_Master::me)
        Fight_Master::me->Unit_Setting(unit);
    else
        Security::SetInt(SaveKeys::indexed(SaveKeys::Now_Unit_LV, static_cast<std::size_t>(unit)),
                         d.Now_Unit_LV[static_cast<std::size_t>(unit)]);
    message(UNIT_FORMAT_KEY, {ui::Localization::get(Unit_Upgrade_BTN::NAME_KEY + std::to_string(unit)), std::to_string(n)});
    return true;
}

bool Building_Icon::give_missile_parts(int n) {
    Now_Data& d = *Now_Data::me;
    Imsi.clear();
    const std::size_t count = std::min(d.Misile_TIER.size(), d.Misile_Parts.size());
    // Missiles still at the locked tier are left out of the draw, so parts go to one the player
    // already has.
    for (std::size_t id = 0; id < count; ++id)
        if (d.Misile_TIER[id] > LOCKED_TIER) Imsi.push_back(static_cast<int>(id));
    if (Imsi.empty()) {
        refuse(NO_MISSILE_KEY);
        return false;
    }
    const auto id = static_cast<std::size_t>(Imsi[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(Imsi.size())))]);
    d.Misile_Parts[id] += n;
    Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_Parts, id), d.Misile_Parts[id]);
    if (NEW_Misile* card = UI_Master::me ? UI_Master::me->new_misile : nullptr) {
        // The card must be given its missile before Setting runs, or it would be set up with the
        // previous list.
        card->GET_Misile_IDs = {static_cast<int>(id)};
        card->Setting(false);
    }
    message(PARTS_FORMAT_KEY, {ui::Localization::get(Misile_Look::NAME_KEY + std::to_string(id)), std::to_string(n)});
    return true;
}

bool Building_Icon::give_missile_levels(int n) {
    Now_Data& d = *Now_Data::me;
    for (int step = 0; step < n; ++step) {
        // A class-up is the missile screen's to hand out; the levels already given stay.
        if ((d.LV_Misile + 1) % Misile_DB::CLASS_INTERVAL == 0) {
            refuse(CLASS_UP_KEY);
            return false;
        }
        d.LV_Misile += 1;
        Security::SetInt(SaveKeys::LV_Misile, d.LV_Misile);
        if (Misile_Popup* missiles = UI_Master::me ? UI_Master::me->Misile_Upgrade_Popup : nullptr)
            missiles->Misile_UI_Update(true);
        message(MISSILE_LV_FORMAT_KEY, {std::to_string(n)});
    }
    return true;
}

// Puts the building back to work after a payout, resetting both the saved state and the icon.
void Building_Icon::restart_work() {
    Now_Data& d = *Now_Data::me;
    const auto i = static_cast<std::size_t>(Building_ID);
    if (UI_Master::me) set_shown(UI_Master::me->Dungeon_Alram, false);
    // Clearing the latch lets fixed_update follow the countdown again; left set, the icon would
    // stay frozen after the first reward.
    Possible = false;
    d.Buidling_Woriking_Possible[i] = false;
    // Touch checked the ready and level lists but not these two, so their sizes are tested here
    // before the timer is refilled.
    if (i < d.Buidling_Working_time_Check.size() && i < d.Buidling_Working_time.size()) {
        d.Buidling_Working_time_Check[i] = d.Buidling_Working_time[i];
        Security::SetFloat(SaveKeys::indexed(SaveKeys::Buidling_Working_time_Check, i), d.Buidling_Working_time_Check[i]);
    }
    set_shown(Working_ICON, true);
    set_shown(Possible_ICON, false);
    if (Fight_Master::me) Fight_Master::me->All_setting();
}
