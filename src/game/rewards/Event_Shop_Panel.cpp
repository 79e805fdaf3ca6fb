/*
 * Opens the candy shop and refreshes its balance and rows; a row calls Candy_Label_Update again
 * after a sale.
 */
#include "game/rewards/Event_Shop_Panel.h"

#include <string>

#include "game/data/Now_Data.h"
#include "game/rewards/Event_Shop_Icon.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

void Event_Shop_Panel::Setting() {
    UI_Master::Popup_Self(game_object());
    Candy_Label_Update();
    for (Event_Shop_Icon* row : event_Shop_Icons)
        if (row) row->Setting();
}

void Event_Shop_Panel::Candy_Label_Update() {
    const Now_Data* data = Now_Data::me;
    if (!Event_Candy_label || !data) return;
    // The balance is the difference of the two fields: 150 and 30 show as 120.
    Event_Candy_label->text = ui::Localization::format(
        "{0} {1}", {std::to_string(data->Event_Candy - data->PASWORD_Event_Candy), ui::Localization::get("Candy")});
}
