#pragma once
// One sub-quest slot beside the battle (the screen hub holds them in `sub_quest_ui`): a quest's
// name, its progress against its target and the claim button once the target is reached.
#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/data/Quest_Goal_Type.h"

namespace ui {
class Label;
class Slider;
}

class Sub_Quest_UI : public engine::Behaviour {
public:
    static constexpr int NO_QUEST = -1;

    int Slot = 0;
    int Sub_Quest_ID = NO_QUEST;
    Quest_Goal_Type Sub_Quest_Goal_Type = Quest_Goal_Type::NONE;
    engine::BigInteger now_value;
    engine::BigInteger goal_value;
    ui::Label* Goal_Name_label = nullptr;
    ui::Label* Goal_label = nullptr;
    ui::Slider* Slider = nullptr;
    engine::GameObject* Clear_BTN = nullptr;
    engine::GameObject* Change_BTN = nullptr;

    // Sets the slot up for the quest the save state holds for it (a slot with no quest is hidden);
    // a new quest (NEW_Q) starts its counter from zero and saves it.
    void Setting(bool NEW_Q);
    // A run counter of target_goal rose: refreshes the progress when it is this slot's goal.
    void Txt_Update(Quest_Goal_Type target_goal);
    // The quest's name in the current language.
    void LANG_CHANGE();
};
