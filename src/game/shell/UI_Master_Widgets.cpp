// The main screen's box button and the quest change offered by the quest slots.
#include "engine/GameObject.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/UI_Master.h"
#include "ui/Localization.h"

void UI_Master::OPEN_BOX() {
    if (BOX_CARTOON < static_cast<int>(Cartoons.size())) engine::set_shown(Cartoons[BOX_CARTOON], false);
    if (box_Open_Panel) box_Open_Panel->Setting(0, false);
}

namespace {
Sub_Quest_UI* change_target(const UI_Master& hub) {
    const int slot = hub.Change_taret_Subquest_Slot;
    return slot >= 0 && static_cast<std::size_t>(slot) < hub.sub_quest_ui.size() ? hub.sub_quest_ui[static_cast<std::size_t>(slot)]
                                                                                  : nullptr;
}
}  // namespace

void UI_Master::Change_Try_by_Ads() {
    // The change is done once the slot has its new quest: the popup goes with it, and only it
    // (opened while the battle stood, it is not the top of the stack).
    if (Quest_Change_Popup) Close_Self(*Quest_Change_Popup);
    if (Sub_Quest_UI* slot = change_target(*this)) slot->Quest_ID_CHOICE();
}

void UI_Master::Change_Try_by_Uranum() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    if (!data->MEDAL_Possible(QUEST_CHANGE_PRICE)) {
        Warning(ui::Localization::get(QUEST_CHANGE_REFUSED));
        return;
    }
    data->MEDAL_Change(-engine::BigInteger(QUEST_CHANGE_PRICE));
    if (Quest_Change_Popup) Close_Self(*Quest_Change_Popup);
    if (data->CLEAR_QUEST < Sub_Quest_UI::FIXED_BOUND) {
        ++data->CLEAR_QUEST;
        Security::SetInt(SaveKeys::CLEAR_QUEST, data->CLEAR_QUEST);
    }
    if (Sub_Quest_UI* slot = change_target(*this)) slot->Quest_ID_CHOICE();
}
