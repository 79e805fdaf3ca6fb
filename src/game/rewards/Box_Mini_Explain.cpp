/*
 * Fills the labels from the line set of box ID; a kind without a set leaves them as they were.
 */
#include "game/rewards/Box_Mini_Explain.h"

#include "game/rewards/Box_buy_window.h"
#include "ui/Label.h"

void Box_Mini_Explain::on_enable() {
    const Box_buy_window::Line_Set* set = Box_buy_window::Lines_Of(ID);
    if (!set) return;
    if (Hellstone_Label) Hellstone_Label->text = Box_buy_window::Stone_Text(*set);
    if (ID != Box_buy_window::KIND_WITHOUT_OPTIONS && Text) Text->text = Box_buy_window::Total_Text(*set);
}
