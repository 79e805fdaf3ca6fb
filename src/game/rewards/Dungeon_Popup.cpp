#include "game/rewards/Dungeon_Popup.h"

#include "game/battle/Fight_Master.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"

void Dungeon_Popup::PLAY_TO_DUNGEON() {
    if (UI_Master::me) UI_Master::me->Close_Popup();
    if (Fight_Master::me) Fight_Master::me->PLAY_TO_Dungeon_Setting();
}

void Dungeon_Popup::USE_Drop_Port() {
    auto* fm = Fight_Master::me;
    if (fm) {
        fm->Game_Speed = DROPPORT_GAME_SPEED;
        fm->CameraShake_LongLong();
    }
    if (UI_Master::me) UI_Master::me->Close_Popup();
    // The artifact screen opens after the first drop port.
    if (Tutorial_Manager::me && Tutorial_Manager::me->Artifact_LOCK) Tutorial_Manager::me->Artifact_LOCK->set_active(false);
    if (fm) {
        fm->Dropport_Animation_DO();
        fm->BOSS_FIGHT = false;
    }
}
