#include "game/rewards/Shop_Panel.h"

#include "game/shell/UI_Master.h"

void Shop_Panel::Setting() { UI_Master::Popup_Self(game_object()); }
