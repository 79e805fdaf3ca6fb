#pragma once
// One achievement's button in the achievements popup: its name, a star per level claimed, the
// progress of its lifetime counter towards the current level's goal, and the claim that pays the
// level's uranium and earns a star. The popup makes one per achievement (but the first) and sets
// its achievement.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/data/Quest_Goal_Type.h"

namespace ui {
class Label;
class Slider;
class Sprite;
}
class Arch_Popup;

class Arch_BTN : public engine::Behaviour {
public:
    static constexpr const char* NAME_KEY = "Arch_Name_";
    static constexpr const char* VALUE_FORMAT = "{0} / {1}";
    static constexpr const char* REWARD_FORMAT = "x{0}";
    static constexpr const char* STAR_CLAIMED = "arch_star_on";
    static constexpr const char* STAR_OPEN = "arch_star_off";
    static constexpr const char* CLAIM_READY = "arch_claim_on";
    static constexpr const char* CLAIM_WAIT = "arch_claim_off";
    static constexpr const char* NOT_REACHED_KEY = "Warning_Arch_Not_Reached";
    static constexpr int STAR_STEP = 1;

    int Arch_Type_ID = 0;
    Quest_Goal_Type arch_goal_type = Quest_Goal_Type::NONE;
    engine::BigInteger now_value;
    engine::BigInteger goal_value;
    bool Get_Reward_Possible = false;

    ui::Label* Arch_Name = nullptr;
    std::vector<ui::Sprite*> Star_sprites;
    ui::Label* Value_label = nullptr;
    ui::Slider* Value_slider = nullptr;
    ui::Label* Reward_value_lable = nullptr;
    engine::GameObject* Get_Reward_BTN = nullptr;
    ui::Sprite* Get_Reward_sprite = nullptr;
    engine::GameObject* MAX_LV_BTN = nullptr;
    // The popup whose star count a claim refreshes.
    Arch_Popup* popup = nullptr;

    // Redraws the button from the save state.
    void Setting();
    // Re-reads the counter and the goal when the achievement counts target_goal.
    void Check_Possible(Quest_Goal_Type target_goal);
    // Bound to the claim button.
    void Get_Reward();

private:
    // Levels of the achievement that can be claimed, and how many are.
    std::size_t levels() const;
    int claimed() const;
};
