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
    // The first quests follow a fixed order, one pair per finished quest from FIXED_START below
    // FIXED_BOUND; the first quest of all is FIRST_QUEST. Later quests are drawn from RANDOM_FROM on.
    static constexpr int FIXED_START = 1, FIXED_BOUND = 6, FIRST_QUEST = 3, RANDOM_FROM = 0;
    static constexpr int FIXED_A[FIXED_BOUND - FIXED_START] = {0, 12, 4, 9, 1};
    static constexpr int FIXED_B[FIXED_BOUND - FIXED_START] = {6, 15, 10, 13, 16};
    // Draws of a quest whose goal is taken already before the last draw is kept as it is.
    static constexpr int DRAW_ATTEMPTS = 100;
    static constexpr const char* NAME_KEY = "Sub_Quest_Name_";
    static constexpr const char* REWARD_FORMAT = "{0} +{1} {2}";
    static constexpr const char* REWARD_SUFFIX = "Quest_Reward_Suffix";
    static constexpr const char* P_STONE_WORD = "Word_P_Stone";
    static constexpr const char* MEDAL_WORD = "Word_Uranium";
    static constexpr const char* STAR_WORD = "Word_Star";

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
    // Draws the slot's next quest (the fixed order first) and starts it.
    void Quest_ID_CHOICE();
    // Gives slot 0 the first quest of all and starts it.
    void SET_FIRST_QUEST();
    // Bound to the change button: the hub's change popup, for this slot.
    void Change_Popup_Open();
    // Bound to the claim button: pays the reached quest once, counts it and draws the next.
    void Get_Reward();
    // Whether the save state holds a quest for this slot.
    bool holds_quest() const;

private:
    int& stored_id() const;
    int other_slot_id() const;
};
