#include "game/upgrades/Info_Popup.h"

#include "game/shell/UI_Master.h"
#include "game/upgrades/Status_UI.h"

void Info_Popup::Setting() {
    constexpr int END_ID = Status_UI::FIRST_STATUS_ID + Status_UI::STATUS_COUNT;
    int id = Status_UI::FIRST_STATUS_ID;
    for (Status_UI* row : status_UIs) {
        if (!row) continue;
        while (id < END_ID && !Status_UI::Has_Bonus(id)) ++id;
        // Past the last bonus the id stays out of range, so the row clears itself.
        row->Status_ID = id < END_ID ? id : END_ID;
        row->Setting();
        if (id < END_ID) ++id;
    }
    if (UI_Master::me)
        UI_Master::me->Popup(&game_object());
    else
        game_object().set_active(true);
}
