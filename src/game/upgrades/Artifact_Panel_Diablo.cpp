// The artifact panel's Diablo side: the result popup showing a Diablo artifact the dark box has
// just given a part of.
#include <algorithm>

#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/upgrades/Artifact_Upgrde_BTN_Diablo.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

void Artifact_Panel::Show_Diablo_Artifact(int ID) {
    Artifact_ID = ID;
    const Sprite_DB* sprites = Sprite_DB::me;
    if (Get_Artifact_sprite && sprites && ID >= 0 && static_cast<std::size_t>(ID) < sprites->Diablo_Artifact_Sprite.size())
        Get_Artifact_sprite->sprite_name = sprites->Diablo_Artifact_Sprite[static_cast<std::size_t>(ID)];
    if (Get_Artifact_Name_label) Get_Artifact_Name_label->text = Artifact_Upgrde_BTN_Diablo::Name(ID);
    // An artifact not yet owned shows what its first level gives.
    const Now_Data* d = Now_Data::me;
    const int stored = d && ID >= 0 && static_cast<std::size_t>(ID) < d->Diablo_Artifact_LV.size()
                           ? d->Diablo_Artifact_LV[static_cast<std::size_t>(ID)]
                           : 0;
    const int L = std::max(stored, Artifact_Upgrde_BTN_Diablo::OWNED_LV);
    if (Get_Artifact_Word_label) {
        std::string text = Artifact_Upgrde_BTN_Diablo::Buff_Line(ID, true, L);
        const std::string second = Artifact_Upgrde_BTN_Diablo::Buff_Line(ID, false, L);
        if (!second.empty()) text += (text.empty() ? "" : "\n") + second;
        Get_Artifact_Word_label->text = text;
    }
    if (SoundManager::me) SoundManager::me->Congretu();
    if (UI_Master::me) UI_Master::me->Popup(Get_Artifact_popup);
}
