/*
 * Tints one launcher by ownership and equips it on a press. Equipping stores the ID in Now_Data
 * and the save first, then has the battle and the missile popup refresh, so they run with the new
 * choice in place. An unowned launcher gets a warning and changes nothing.
 */
#include "game/upgrades/Bazuka_SetIcon.h"

#include <cstddef>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

bool Bazuka_SetIcon::owned() const {
    const Now_Data* data = Now_Data::me;
    return data && ID >= 0 && static_cast<std::size_t>(ID) < data->Bazuka_Possible.size() &&
           data->Bazuka_Possible[static_cast<std::size_t>(ID)] > 0;
}

void Bazuka_SetIcon::Setting() {
    const bool mine = owned();
    if (Bazuka_IMG) Bazuka_IMG->color = mine ? Misile_Popup::NORMAL_COLOR : Misile_Popup::DIMMED_COLOR;
    if (Main_BG) Main_BG->color = mine ? Misile_Popup::NORMAL_COLOR : NOT_OWNED_BG;
}

void Bazuka_SetIcon::Equip() {
    UI_Master* hub = UI_Master::me;
    if (!owned()) {
        if (hub) hub->Warning(ui::Localization::get(NOT_OWNED_KEY));
        return;
    }
    // Now_Data::me needs no null check here, since owned() is false without it.
    Now_Data::me->Bazuka_ID = ID;
    Security::SetInt(SaveKeys::Bazuka_ID, ID);
    if (Fight_Master::me) Fight_Master::me->All_setting();
    if (hub && hub->Misile_Upgrade_Popup) {
        hub->Misile_Upgrade_Popup->Setting();
        hub->Misile_Upgrade_Popup->Update_Bazuka_popup();
    }
}
