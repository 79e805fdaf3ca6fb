/*
 * Registers the skills section as me from awake to on_destroy, and hands its rows and the saved
 * skill levels to the shared routine that numbers and reveals them.
 */
#include "game/upgrades/Skill_Popup.h"

#include "engine/Registry.h"
#include "game/data/Now_Data.h"
#include "game/upgrades/Rows_In_Order.h"
#include "game/upgrades/Skill_Upgrade_BTN.h"

Skill_Popup* Skill_Popup::me = nullptr;

void Skill_Popup::awake() { engine::register_me(me, this); }

void Skill_Popup::on_destroy() { engine::unregister_me(me, this); }

void Skill_Popup::Setting(bool OPEN) {
    if (Now_Data::me) Set_Rows_In_Order(Skill_Upgrade_BTNs, &Skill_Upgrade_BTN::Skill_ID, Now_Data::me->Active_Skill_LV, OPEN);
}
