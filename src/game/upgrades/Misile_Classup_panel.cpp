#include "game/upgrades/Misile_Classup_panel.h"

#include <cstddef>

#include "game/data/Sprite_DB.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "game/upgrades/Misile_Popup.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

void Misile_Classup_panel::Setting(int ID) {
    Misile_ID = ID;
    if (Parts_IMG) {
        if (Sprite_DB::me && ID >= 0 && static_cast<std::size_t>(ID) < Sprite_DB::me->Bazukaparts_Sprite.size())
            Parts_IMG->sprite_name = Sprite_DB::me->Bazukaparts_Sprite[static_cast<std::size_t>(ID)];
        Parts_IMG->color = Misile_Popup::NORMAL_COLOR;
    }
    if (label_Name) label_Name->text = Misile_Option_Text::Part_Name(ID);
    if (auto bonus = Misile_Option_Text::Part_Bonus(ID); bonus && label_Word) label_Word->text = *bonus;
}

void Misile_Classup_panel::Choose() {
    UI_Master* hub = UI_Master::me;
    if (!hub) return;
    // The cards close themselves: opened while the battle stood still they are not the top of the
    // stack, and closing the top would take the missile popup beneath instead.
    if (hub->Misile_Upgrade_Popup && hub->Misile_Upgrade_Popup->misile_Classup_panel_Manager)
        UI_Master::Close_Self(*hub->Misile_Upgrade_Popup->misile_Classup_panel_Manager);
    else
        hub->Close_Popup();
    if (hub->Misile_Upgrade_Popup) hub->Misile_Upgrade_Popup->Get_Parts(Misile_ID);
}
