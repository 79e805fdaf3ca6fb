#include "game/rewards/Box_Open_Panel.h"

#include "engine/GameObject.h"
#include "game/shell/UI_Master.h"

void Box_Open_Panel::Setting_DIABLO_REWARD(int DIABLO_LV) {
    Diablo_LV = DIABLO_LV;
    UI_Master::Popup_Self(game_object());
}
