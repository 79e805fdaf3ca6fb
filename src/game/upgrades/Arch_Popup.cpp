#include "game/upgrades/Arch_Popup.h"

#include "game/shell/UI_Master.h"

void Arch_Popup::Setting() { UI_Master::Popup_Self(game_object()); }
