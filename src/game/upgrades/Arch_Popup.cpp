/*
 * Gives each button its achievement, sells the upgrade for stars and, when hidden, sets the badges
 * from the buttons' claim flags. Setting has to run before Upgrade, since it works out Need_Star,
 * the price that Upgrade compares and charges. A claim on a button comes back through
 * Arch_LV_Setting to redraw the star count.
 */
#include "game/upgrades/Arch_Popup.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Arch_BTN.h"
#include "ui/Label.h"
#include "ui/Localization.h"

void Arch_Popup::Setting() {
    Arch_LV_Setting();
    for (std::size_t i = 0; i < arch_BTNs.size(); ++i) {
        if (!arch_BTNs[i]) continue;
        // The id is set before the button's Setting, which reads it.
        arch_BTNs[i]->Arch_Type_ID = static_cast<int>(i) + FIRST_BUTTON_ACHIEVEMENT;
        arch_BTNs[i]->popup = this;
        arch_BTNs[i]->Setting();
    }
    UI_Master::Popup_Self(game_object());
}

void Arch_Popup::Arch_LV_Setting() {
    const Now_Data* d = Now_Data::me;
    if (!d) return;
    if (Star_count) Star_count->text = ui::Localization::format(STAR_FORMAT, {d->Arch_Star.to_string()});
    // After three upgrades the price is 5 + 3 * 1 = 8 stars.
    Need_Star = engine::BigInteger(NEED_STAR_BASE) + engine::BigInteger(d->Archievemnet_Upgrade_LV) * NEED_STAR_STEP;
}

void Arch_Popup::Upgrade() {
    Now_Data* d = Now_Data::me;
    if (!d) return;
    if (d->Arch_Star < Need_Star) {
        if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(NOT_ENOUGH_STARS_KEY));
        return;
    }
    d->Arch_Star -= Need_Star;
    Security::SetString(SaveKeys::Arch_Star, d->Arch_Star.to_string());
    ++d->Archievemnet_Upgrade_LV;
    Security::SetInt(SaveKeys::Archievemnet_Upgrade_LV, d->Archievemnet_Upgrade_LV);
    // Reprices from the raised level; without this the next upgrade would go at the old price.
    Arch_LV_Setting();
    if (Fight_Master::me) Fight_Master::me->All_setting();
}

void Arch_Popup::on_disable() {
    UI_Master* hub = UI_Master::me;
    if (world().destroying() || !hub) return;
    All_Clear = true;
    // Uses the flags as each button's last check left them; an empty slot counts as nothing to
    // claim.
    for (const Arch_BTN* b : arch_BTNs)
        if (b && b->Get_Reward_Possible) All_Clear = false;
    if (All_Clear) {
        engine::set_shown(hub->Arch_Alram, false);
        // The pause button's badge also tells of new portal parts.
        if (!hub->PORTAL_PARTS_Alram || !hub->PORTAL_PARTS_Alram->active_self()) engine::set_shown(hub->PAUSE_Alram, false);
    } else {
        engine::set_shown(hub->Arch_Alram, true);
        engine::set_shown(hub->PAUSE_Alram, true);
    }
}
