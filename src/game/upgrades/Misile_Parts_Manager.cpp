/*
 * Runs the missile collection: the grid of owned missiles, the detail card, the tier-up, the equip
 * slots and the badge for an affordable tier-up. Setting records the selected missile, and the
 * tier-up and equip methods act on that selection, so it must come first. Next_Tier_Need is the
 * one source of a step's cost for the card, the checks before payment and the badge. Upgrading or
 * equipping changes the save state and stores the new tier, parts or slot, after which cells, card
 * and battle are refreshed.
 */
#include "game/upgrades/Misile_Parts_Manager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "game/battle/Fight_Master.h"
#include "game/data/Misile_DB.h"
#include "game/data/Misile_Option.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Mislie_BTN.h"
#include "game/upgrades/Misile_Look.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "game/upgrades/NEW_Misile.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

// Need_Parts is indexed by the current tier, and the last tier that can still rise is TOP_TIER -
// 1.
static_assert(Misile_Parts_Manager::TOP_TIER <= Misile_DB::TIER_STEP_COUNT,
              "every tier below the top has a parts requirement in the rarity table");
static_assert(Misile_Parts_Manager::RARITIES == Misile_DB::RARITY_COUNT, "a P-stone price for every rarity");

namespace {
void click() {
    if (SoundManager::me) SoundManager::me->Click();
}
void warn(const char* key) {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(key));
}
void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
void refresh_battle() {
    if (Fight_Master::me) Fight_Master::me->All_setting();
}
// An ID outside the saved list, or a missing save state, counts as locked, so callers treat it as
// a missile the player does not own.
int tier_of(int id) {
    const Now_Data* d = Now_Data::me;
    return d && id >= 0 && static_cast<std::size_t>(id) < d->Misile_TIER.size() ? d->Misile_TIER[static_cast<std::size_t>(id)]
                                                                                : LOCKED_TIER;
}
int parts_of(int id) {
    const Now_Data* d = Now_Data::me;
    return d && id >= 0 && static_cast<std::size_t>(id) < d->Misile_Parts.size() ? d->Misile_Parts[static_cast<std::size_t>(id)]
                                                                                 : 0;
}
}  // namespace

// ---- the requirement of a tier step ---------------------------------------------------------

std::optional<Misile_Parts_Manager::Tier_Need> Misile_Parts_Manager::Next_Tier_Need(int Misile_ID) {
    const Misile_Data* row = Misile_Look::Row(Misile_ID);
    const Now_Data* data = Now_Data::me;
    // A returned need also vouches for the ID: this line bounds it for Misile_Parts, and tier_of
    // reports a missing Misile_TIER entry as locked, which ends below. Upgrade and the badge check
    // index those lists on the strength of that.
    if (!row || !data || static_cast<std::size_t>(Misile_ID) >= data->Misile_Parts.size()) return std::nullopt;
    const int tier = tier_of(Misile_ID);
    if (tier <= LOCKED_TIER || tier >= TOP_TIER) return std::nullopt;
    const int r = row->Rare;
    const auto& rares = Misile_DB::me->RARE_misile_DB;
    if (r < 0 || r >= RARITIES || static_cast<std::size_t>(r) >= rares.size()) return std::nullopt;
    const auto& need = rares[static_cast<std::size_t>(r)].Need_Parts;
    if (static_cast<std::size_t>(tier) >= need.size()) return std::nullopt;

    const long long steps = tier - 1;
    // The price grows from the second step on. At tier 1 steps is 0 and only the base counts; at
    // tier 4 steps is 3, adding 3 times the rarity's step, or 9 times from FIRST_SQUARED_RARITY
    // upwards.
    const long long growth = P_STONE_STEP[r] * (r >= FIRST_SQUARED_RARITY ? steps * steps : steps);
    float discount = 0;
    if (static_cast<std::size_t>(r) < data->Misile_Tierup_Discount_Per.size())
        discount = data->Misile_Tierup_Discount_Per[static_cast<std::size_t>(r)];
    // A discount past the whole price makes the step free, never a price that pays the player.
    const int pay = std::max(0, static_cast<int>(DISCOUNT_BASE - discount));
    Tier_Need n;
    n.Parts = need[static_cast<std::size_t>(tier)];
    // Multiplying before dividing matters with whole numbers: dividing pay by the divisor first
    // would turn a partial price into zero.
    n.P_Stone = BigInteger(P_STONE_BASE[r] + growth) * BigInteger(pay) / BigInteger(DISCOUNT_DIVISOR);
    return n;
}

// ---- grid and detail card -------------------------------------------------------------------

void Misile_Parts_Manager::Full_Setting() {
    engine::set_shown(Equips_Panel, false);
    SHOW_things.clear();
    if (const Now_Data* data = Now_Data::me)
        for (std::size_t id = 0; id < data->Misile_TIER.size(); ++id)
            if (data->Misile_TIER[id] > LOCKED_TIER) SHOW_things.push_back(static_cast<int>(id));
    // Owned missiles fill the cells from the front in ID order: with 0, 2 and 5 owned, the first
    // three cells show them and the others are switched off. Missiles beyond the number of cells
    // get none.
    for (std::size_t i = 0; i < misile_BTN.size(); ++i) {
        Mislie_BTN* cell = misile_BTN[i];
        if (!cell) continue;
        const bool used = i < SHOW_things.size();
        if (used) cell->Setting(SHOW_things[i]);
        cell->game_object().set_active(used);
    }
}

void Misile_Parts_Manager::Setting(int ID, bool Show_Again) {
    Selected_Misile_ID = ID;
    // Unused cells are switched off without being cleared, so one may still carry this ID; only an
    // active cell may draw the highlight.
    if (Selected_Highlight)
        for (const Mislie_BTN* cell : misile_BTN)
            if (cell && cell->Misile_ID == ID && cell->game_object().active_self())
                Selected_Highlight->transform().set_position(cell->transform().position());

    Misile_Look::Picture(Misile_sprite, ID);
    set_text(label_Name, Misile_Look::Name(ID));
    set_text(MISSILE_WORD, Misile_Look::Word(ID));
    set_text(Rare_Label, Misile_Look::Rare(ID));
    Misile_Look::Options(ID, Option_Card::Detail,
                         {{{Buff_A_label, Buff_A_value_label},
                           {Buff_B_label, Buff_B_value_label},
                           {Buff_C_label, Buff_C_value_label},
                           {Buff_SET_A_label, Buff_SET_A_value_label},
                           {Buff_SET_B_label, Buff_SET_B_value_label},
                           {Buff_SET_C_label, Buff_SET_C_value_label}}});

    const std::optional<Tier_Need> need = Next_Tier_Need(ID);
    // At the top tier or for a locked missile the button goes away and the Need_ fields keep their
    // older amounts. That does no harm to a payment, because can_tier_up works them out again.
    engine::set_shown(Upgrade_BTN, need.has_value());
    if (need) {
        Need_Parts_Count = need->Parts;
        Need_P_Stone = need->P_Stone;
        set_text(Need_P_Stone_Label, Now_Data::INT_to_ABC(Need_P_Stone));
        // A need exists only when the save state does, so Now_Data::me can be used here without a
        // check.
        const bool affordable = Now_Data::me->P_STONE_Possible(Need_P_Stone) && parts_of(ID) >= Need_Parts_Count;
        if (Need_P_stone_sprite) Need_P_stone_sprite->sprite_name = affordable ? AFFORDABLE_SPRITE : UNAFFORDABLE_SPRITE;
        // A finished tier-up goes straight on to the next one while the player can pay for it.
        if (Show_Again && affordable) Show_Upgrade();
    }
    // Only an owned missile that no usable slot holds can be equipped.
    engine::set_shown(Equip_BTN, tier_of(ID) > LOCKED_TIER && !equipped(ID));
    engine::show_again(Misile_Info_Card);
}

void Misile_Parts_Manager::Refresh_Cells(int Misile_ID) {
    for (Mislie_BTN* cell : misile_BTN)
        if (cell && cell->Misile_ID == Misile_ID) cell->Setting(Misile_ID);
}

// ---- tier-up --------------------------------------------------------------------------------

bool Misile_Parts_Manager::can_tier_up() {
    // Works out the need afresh and stores it in the Need_ fields, so Upgrade pays exactly what
    // was checked here. A missile with no further step fails without a warning.
    const std::optional<Tier_Need> need = Next_Tier_Need(Selected_Misile_ID);
    if (!need) return false;
    Need_Parts_Count = need->Parts;
    Need_P_Stone = need->P_Stone;
    // Parts are checked before P-stones, so a player short of both sees only the parts warning.
    if (parts_of(Selected_Misile_ID) < Need_Parts_Count) {
        warn(NOT_ENOUGH_PARTS_KEY);
        return false;
    }
    if (!Now_Data::me->P_STONE_Possible(Need_P_Stone)) {
        warn(NOT_ENOUGH_P_STONE_KEY);
        return false;
    }
    return true;
}

void Misile_Parts_Manager::Show_Upgrade() {
    click();
    if (!can_tier_up()) return;
    // The preview copies the price label, so it must show the price just worked out.
    set_text(Need_P_Stone_Label, Now_Data::INT_to_ABC(Need_P_Stone));
    if (UI_Master::me && UI_Master::me->Upgrade_Missile_Popup)
        UI_Master::me->Upgrade_Missile_Popup->Setting_for_Upgrade(Selected_Misile_ID);
}

// Checks again on the press itself instead of relying on the check made when the preview opened.
// With 50 parts held and 30 needed, the missile rises one tier and 20 parts remain.
void Misile_Parts_Manager::Upgrade() {
    click();
    if (!can_tier_up()) return;
    Now_Data& data = *Now_Data::me;
    const auto id = static_cast<std::size_t>(Selected_Misile_ID);
    if (SoundManager::me) SoundManager::me->Missile_Upgrade();
    data.P_STONE_Change(-Need_P_Stone);
    ++data.Misile_TIER[id];
    Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_TIER, id), data.Misile_TIER[id]);
    // Called after the tier has risen, so the quest check runs with the new tier in place.
    data.Check_Possible(Quest_Goal_Type::ALL_MISSILE_COUNT);
    // Only the tier just left is paid for: parts held for later tiers stay.
    data.Misile_Parts[id] -= Need_Parts_Count;
    Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_Parts, id), data.Misile_Parts[id]);
    Refresh_Cells(Selected_Misile_ID);

    // The popup must close before Setting runs, because Setting may open the preview again for the
    // next tier; closing afterwards would shut that new preview.
    if (UI_Master* ui = UI_Master::me; ui && ui->Upgrade_Missile_Popup) ui->Upgrade_Missile_Popup->Close();
    Setting(Selected_Misile_ID, true);
    refresh_battle();
    // Comes after tier, parts and P-stones have all changed, since the badge depends on all three.
    AnyMisile_PossibleCheck();
}

// ---- equip slots ----------------------------------------------------------------------------

int Misile_Parts_Manager::usable_slots() const {
    const Now_Data* d = Now_Data::me;
    if (!d) return 0;
    // Keeps the count within the slot list, as the callers index it without a further check: a
    // count of 8 over 6 entries gives 6, and a negative one gives 0.
    return std::clamp(d->EQUIP_POSSILBEs_Count, 0, static_cast<int>(d->EQUIP_MISILEs.size()));
}

bool Misile_Parts_Manager::equipped(int Misile_ID) const {
    // Only usable slots are searched, so a missile left in a slot beyond the count does not pass
    // as equipped.
    const int n = usable_slots();
    for (int i = 0; i < n; ++i)
        if (Now_Data::me->EQUIP_MISILEs[static_cast<std::size_t>(i)] == Misile_ID) return true;
    return false;
}

void Misile_Parts_Manager::equipped_message() {
    if (!UI_Master::me) return;
    UI_Master::me->Good_MSG(ui::Localization::format(ui::Localization::get(EQUIPED_FORMAT_KEY),
                                                     {Misile_Look::Name(Selected_Misile_ID), ui::Localization::get(EQUIPED_KEY)}));
}

void Misile_Parts_Manager::Equip() {
    click();
    // One missile is never in two slots, and a missile not owned is never fired.
    if (tier_of(Selected_Misile_ID) <= LOCKED_TIER || equipped(Selected_Misile_ID)) return;
    // The empty marker is searched for like any held missile, so the first empty usable slot is
    // taken. When there is none, the panel opens and the player picks which missile to replace.
    if (equip_in_place_of(EMPTY_EQUIP_SLOT)) {
        Refresh_Cells(Selected_Misile_ID);
        equipped_message();
        Setting(Selected_Misile_ID, false);
        refresh_battle();
        return;
    }
    Equip_Panel_Show();
}

// Puts the selected missile into the first usable slot holding held_now and saves that slot at
// once; false means no slot held it and nothing changed. It needs a save state, which both callers
// have ensured by finding the selected missile owned.
bool Misile_Parts_Manager::equip_in_place_of(int held_now) {
    Now_Data& data = *Now_Data::me;
    const int n = usable_slots();
    for (int slot = 0; slot < n; ++slot) {
        int& held = data.EQUIP_MISILEs[static_cast<std::size_t>(slot)];
        if (held != held_now) continue;
        held = Selected_Misile_ID;
        Security::SetInt(SaveKeys::indexed(SaveKeys::EQUIP_MISILEs, static_cast<std::size_t>(slot)), held);
        return true;
    }
    return false;
}

void Misile_Parts_Manager::Equip_Panel_Show() {
    const int n = usable_slots();
    // Button i stands for slot i. Buttons past the usable slots are left as they are.
    for (int i = 0; i < n && static_cast<std::size_t>(i) < EQUIP_misile_BTN.size(); ++i)
        if (Mislie_BTN* b = EQUIP_misile_BTN[static_cast<std::size_t>(i)])
            b->Setting(Now_Data::me->EQUIP_MISILEs[static_cast<std::size_t>(i)]);
    engine::set_shown(Equips_Panel, true);
}

void Misile_Parts_Manager::Close_Equip_Change() { engine::set_shown(Equips_Panel, false); }

void Misile_Parts_Manager::Equip_Change_Target(int Taget_Misile) {
    click();
    // The selection is tested again here, because putting it in a second slot would break the rule
    // of one slot per missile. The panel then just closes.
    if (tier_of(Selected_Misile_ID) <= LOCKED_TIER || equipped(Selected_Misile_ID)) {
        Close_Equip_Change();
        return;
    }
    if (equip_in_place_of(Taget_Misile)) equipped_message();
    Refresh_Cells(Selected_Misile_ID);
    // Both cells are redrawn, since one missile has entered a slot and the other has left it.
    Refresh_Cells(Taget_Misile);
    Setting(Selected_Misile_ID, false);
    Close_Equip_Change();
    refresh_battle();
}

// ---- badge ----------------------------------------------------------------------------------

void Misile_Parts_Manager::AnyMisile_PossibleCheck() {
    UI_Master* ui = UI_Master::me;
    if (!ui || !ui->Misile_Alram) return;
    // Switched off first, so each early return and a search without a hit leave the badge off.
    ui->Misile_Alram->set_active(false);
    const Now_Data* data = Now_Data::me;
    if (!data || !Misile_DB::me) return;
    const std::size_t missiles = std::min(data->Misile_TIER.size(), Misile_DB::me->misile_DB.size());
    for (std::size_t id = 0; id < missiles; ++id) {
        const std::optional<Tier_Need> need = Next_Tier_Need(static_cast<int>(id));
        // Parts and P-stones must both suffice for the same missile, as on the detail card. The
        // first such missile settles it, so the search stops there.
        if (need && data->P_STONE_Possible(need->P_Stone) && data->Misile_Parts[id] >= need->Parts) {
            ui->Misile_Alram->set_active(true);
            return;
        }
    }
}
