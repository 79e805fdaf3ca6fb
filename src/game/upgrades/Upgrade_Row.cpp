/*
 * Passes each button's size and price field to the row's own Upgrade_Size, and hides the bigger
 * sizes on a full set-up or after the wait.
 */
#include "game/upgrades/Upgrade_Row.h"

void Upgrade_Row::Setting(bool OPEN) {
    if (OPEN) {
        Clean();
        Text_Update();
    }
    Price_Update(false);
}

void Upgrade_Row::Clean() {
    engine::set_shown(Upgrade_BTN_TEN, false);
    engine::set_shown(Upgrade_BTN_TENTEN, false);
}

void Upgrade_Row::Upgrade_One() { Upgrade_Size(ONE_SIZE, Price_Upgrade); }

void Upgrade_Row::Upgrade_TEN() { Upgrade_Size(TEN_SIZE, Price_Upgrade_TEN); }

void Upgrade_Row::Upgrade_TENTEN() { Upgrade_Size(TENTEN_SIZE, Price_Upgrade_TENTEN); }

// Stop an earlier wait before starting another, or the older one hides the buttons early.
engine::Routine Upgrade_Row::Wait_Upgrade() {
    co_await engine::wait_seconds(WAIT_UPGRADE_TIME);
    Clean();
}
