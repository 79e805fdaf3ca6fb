/*
 * Fills one missile cell from the player's data and handles its presses. A click passes the
 * missile to the collection screen, either to select it or to swap it into an equip slot. Tierup
 * spends parts and P-stones itself, and relies on Setting to refresh Need_Parts both before the
 * check and after the payment.
 */
#include "game/upgrades/Mislie_BTN.h"

#include <cstddef>
#include <string>

#include "game/battle/Fight_Master.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Unit_DB.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Look.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

namespace {
Misile_Parts_Manager* collection() { return UI_Master::me ? UI_Master::me->misile_Parts_Manager : nullptr; }

void warn(const char* key) {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(key));
}

// True means that player data exists and both the tier and the parts list have this id, so callers
// can index them without further checks.
bool in_save(int id) {
    const Now_Data* d = Now_Data::me;
    return d && id >= 0 && static_cast<std::size_t>(id) < d->Misile_TIER.size() &&
           static_cast<std::size_t>(id) < d->Misile_Parts.size();
}
}  // namespace

void Mislie_BTN::Setting(int ID) {
    Misile_ID = ID;
    Misile_Look::Picture(Misile_sprite, ID);
    const Misile_Data* row = Misile_Look::Row(ID);
    if (BG_sprite && row) BG_sprite->sprite_name = FRAME_PREFIX + std::to_string(row->Rare + FRAME_OFFSET);
    // Hidden first because the cell is reused for other missiles; the loop at the end shows it
    // again only if a slot holds this one.
    engine::set_shown(Equiped_ICON, false);
    if (!row || !in_save(ID)) return;
    const Now_Data& data = *Now_Data::me;
    const auto id = static_cast<std::size_t>(ID);
    const int tier = data.Misile_TIER[id];
    const auto& rares = Misile_DB::me->RARE_misile_DB;
    // The need is indexed by the tier being left, so tier 3 reads entry 3. At the top tier, or
    // past the table's end, Need_Parts keeps its earlier value.
    if (tier >= Misile_Parts_Manager::LOCKED_TIER && tier < Misile_Parts_Manager::TOP_TIER && row->Rare >= 0 &&
        static_cast<std::size_t>(row->Rare) < rares.size()) {
        const auto& need = rares[static_cast<std::size_t>(row->Rare)].Need_Parts;
        if (static_cast<std::size_t>(tier) < need.size()) Need_Parts = need[static_cast<std::size_t>(tier)];
    }
    // Holding 3 of 4 parts gives a slider value of 0.75; spare parts take the ratio above 1.
    const int held = data.Misile_Parts[id];
    if (Parts_label)
        Parts_label->text = ui::Localization::format(PARTS_FORMAT, {std::to_string(held), std::to_string(Need_Parts)});
    // A tier that needs no parts is always full.
    if (Parts_Slider)
        Parts_Slider->set_value(Need_Parts > 0 ? static_cast<float>(held) / static_cast<float>(Need_Parts) : 1.0f);
    if (LV_label) LV_label->text = ui::Localization::format(TIER_FORMAT, {std::to_string(tier)});
    // Every entry counts, also those past the usable slots.
    for (int slot : data.EQUIP_MISILEs)
        if (slot == ID) engine::set_shown(Equiped_ICON, true);
}

void Mislie_BTN::Click() {
    Misile_Parts_Manager* screen = collection();
    if (!screen) return;
    // In the slot chooser the cell's missile is the one to be replaced, not the one to be
    // equipped.
    if (for_EQUIP_CHANGE)
        screen->Equip_Change_Target(Misile_ID);
    else
        screen->Setting(Misile_ID, false);
}

// Every refusal comes before the first change, so a failed attempt costs nothing. A missile that
// is not owned is refused without a message.
void Mislie_BTN::Tierup() {
    if (!in_save(Misile_ID) || !Misile_Look::Row(Misile_ID) || !Misile_DB::me || !Unit_DB::me) return;
    Now_Data& data = *Now_Data::me;
    const auto id = static_cast<std::size_t>(Misile_ID);
    const int tier = data.Misile_TIER[id];
    if (tier <= Misile_Parts_Manager::LOCKED_TIER) return;
    // Past the top the parts count would keep its last need and the price would grow without end.
    if (tier >= Misile_Parts_Manager::TOP_TIER) {
        warn(TOP_TIER_KEY);
        return;
    }
    Setting(Misile_ID);  // the need of the tier it is at now, not of when the cell was filled
    const engine::BigInteger price = Misile_DB::me->TIER_Price_by_LV(Misile_ID, tier);
    if (data.Misile_Parts[id] < Need_Parts || !data.P_STONE_Possible(price)) {
        warn(NOT_AFFORDABLE_KEY);
        return;
    }
    if (SoundManager::me) SoundManager::me->Missile_Upgrade();
    // The P-stone change runs the badge test while the old tier and parts still stand, which is
    // why that test is run again at the end.
    data.P_STONE_Change(-price);
    ++data.Misile_TIER[id];
    // Must come before the next Setting, which replaces Need_Parts with the following tier's need.
    // With 12 held and 10 needed, 2 remain; subtracting later would take the wrong amount.
    data.Misile_Parts[id] -= Need_Parts;
    Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_TIER, id), data.Misile_TIER[id]);
    Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_Parts, id), data.Misile_Parts[id]);
    Setting(Misile_ID);
    if (Fight_Master::me) Fight_Master::me->All_setting();
    data.Check_Possible(Quest_Goal_Type::ALL_MISSILE_COUNT);
    if (Misile_Parts_Manager* screen = collection()) screen->AnyMisile_PossibleCheck();
}
