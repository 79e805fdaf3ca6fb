#include "game/rewards/Museum_Popup.h"

#include "game/shell/UI_Master.h"

void Museum_Popup::Setting() { UI_Master::Popup_Self(game_object()); }
