#include "game/rewards/Dungeon_Popup.h"

#include "game/battle/Fight_Master.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "ui/Localization.h"

void Dungeon_Popup::Setting() { UI_Master::Popup_Self(game_object()); }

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
    restart_after_drop_port();
    // The skill buttons read the skill levels again.
    if (UI_Master::me)
        for (Skill_Use_BTN* button : UI_Master::me->skill_Use_BTNs)
            if (button) button->Setting();
}

void Dungeon_Popup::USE_Drop_Port_URANUM() {
    Now_Data* data = Now_Data::me;
    auto* hub = UI_Master::me;
    if (!data || !hub) return;
    if (!data->MEDAL_Possible(Price_Double)) {
        hub->Open_Uranium_Popup();
        return;
    }
    data->MEDAL_Change(-engine::BigInteger(Price_Double));
    data->CRYSTAL_Change(Total_Get_Gas);
    hub->Good_MSG(ui::Localization::get("DropPort_Uranium_Done"));
    hub->Close_Popup();
    restart_after_drop_port();
    data->DIABLO_LAPTIME = DIABLO_LAPTIME_RESET;
    Security::SetFloat(SaveKeys::DIABLO_LAPTIME, data->DIABLO_LAPTIME);
}

void Dungeon_Popup::restart_after_drop_port() {
    // The artifact screen opens after the first drop port.
    if (Tutorial_Manager::me && Tutorial_Manager::me->Artifact_LOCK) Tutorial_Manager::me->Artifact_LOCK->set_active(false);
    if (auto* fm = Fight_Master::me) {
        fm->Dropport_Animation_DO();
        fm->BOSS_FIGHT = false;
    }
    if (Now_Data::me) Now_Data::me->BOSS_Failed = false;
}
