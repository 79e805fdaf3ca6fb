#include "game/upgrades/Unit_Explain_panel.h"

#include <cstddef>

#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"

void Unit_Explain_panel::Setting() {
    Set_BTNs(true);
    Setting_ID(Unit_ID);
    if (UI_Master::me) UI_Master::me->Popup(&game_object());
}

void Unit_Explain_panel::Setting_ID(int ID) { Unit_ID = ID; }

void Unit_Explain_panel::Set_BTNs(bool OPEN) {
    const Now_Data* data = Now_Data::me;
    for (std::size_t i = 0; i < unit_upgrade_BTNs.size(); ++i) {
        Unit_Upgrade_BTN* row = unit_upgrade_BTNs[i];
        if (!row) continue;
        row->Unit_ID = static_cast<int>(i);
        row->Setting(OPEN);
        if (i == 0 || !data) continue;
        const bool before_joined = i - 1 < data->Now_Unit_LV.size() && data->Now_Unit_LV[i - 1] > Now_Data::LOCKED_LEVEL;
        row->game_object().set_active(before_joined);
    }
}
