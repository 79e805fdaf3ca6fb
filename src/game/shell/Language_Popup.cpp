#include "game/shell/Language_Popup.h"

#include "game/shell/UI_Master.h"

void Language_Popup::Setting() { UI_Master::Popup_Self(game_object()); }
