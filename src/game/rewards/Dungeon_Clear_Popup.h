#pragma once
// The dungeon result popup: ends every dungeon run as a win or a loss, and runs the countdown and
// the time-up summary of the hell-stone dungeon (the fifth mode), which can be replayed at once.
// A clear moves the dungeon progress on and offers three rewards (a building level, P-stones, a
// box), one to take or all three for uranium, granted when the popup hides. One per game scene,
// held by the screen hub; when it hides, the battle goes back to its stage. The rewards' part is
// in Dungeon_Clear_Popup_Reward.cpp.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace ui {
class Label;
class Sprite;
}

class Dungeon_Clear_Popup : public engine::Behaviour {
public:
    static constexpr float SHOW_WAIT = 0.5f;
    static constexpr float COUNT_STEP = 1.0f;
    static constexpr float GO_WAIT = 0.5f;
    // Game_Speed while the popup holds the battle, and once a fifth-mode run starts.
    static constexpr float RESULT_GAME_SPEED = 0.0f;
    static constexpr float RUN_GAME_SPEED = 1.0f;
    static constexpr float DUNGEON_E_TIME_LIMIT = 30.0f;
    static constexpr const char* COUNT_TEXTS[3] = {"3", "2", "1"};
    static constexpr const char* GO_TEXT = "GO!";
    static constexpr int SINGLE_VALUE = 1, DOUBLE_VALUE = 2;
    // The choices; A to ALL are consecutive.
    static constexpr int REWARD_NONE = 0, REWARD_A = 1, REWARD_B = 2, REWARD_C = 3, REWARD_ALL = 4;
    // The upgrade roll: a draw below the chance out of the percent base gives the richer rewards.
    static constexpr int UPGRADE_CHANCE = 20;
    // Option A: a building id, or this marker for a level on every building; no level passes the cap.
    static constexpr int ALL_BUILDINGS = 8;
    static constexpr int BUILDING_CAP_LV = 100;
    // Options B and C by case: an ordinary clear, a won upgrade roll, a chapter's end.
    enum Reward_Case { ORDINARY, UPGRADED, CHAPTER_END, CASES };
    static constexpr int HELLSTONE_VALUES[CASES] = {30, 60, 150};
    static constexpr int TARGET_BOXES[CASES] = {0, 1, 2};
    static constexpr int ALL_GET_PRICE_ORDINARY = 100, ALL_GET_PRICE_CHAPTER_END = 200;
    static constexpr const char* NEW_CHAPTER_KEY = "Dungeon_New_Chapter";
    static constexpr const char* BUILDING_MAX_KEY = "Dungeon_Building_Max";
    static constexpr const char* ONE_BUILDING_KEY = "Dungeon_Reward_One_Building";
    static constexpr const char* ALL_BUILDINGS_KEY = "Dungeon_Reward_All_Buildings";
    static constexpr const char* P_STONE_NAME_KEY = "Dungeon_Reward_P_Stone";
    static constexpr const char* P_STONE_WORD_KEY = "Dungeon_Reward_P_Stone_Word";
    static constexpr const char* P_STONE_VALUE_KEY = "Dungeon_Reward_P_Stone_Value";
    // The box's name and line: these patterns with the case.
    static constexpr const char* BOX_NAME_PATTERN = "Dungeon_Reward_Box_";
    static constexpr const char* BOX_WORD_PATTERN = "Dungeon_Reward_Box_Word_";

    bool Win = false;
    int REWARD_ID = REWARD_NONE;
    bool GET_ING = false;
    int Target_Builing_ID = 0;
    bool Value_Upgrade = false;
    bool Diablo_KILL = false;
    int Hellstone_Value = 0;
    int Target_BOX = 0;
    int ALL_GET_PRICE = ALL_GET_PRICE_ORDINARY;
    int Double_Value = SINGLE_VALUE;

    engine::GameObject* BG = nullptr;
    engine::GameObject* Clear_info = nullptr;
    engine::GameObject* Fail_Info = nullptr;
    engine::GameObject* Again_BTN = nullptr;
    engine::GameObject* REAL_AGAIN_BTN = nullptr;
    engine::GameObject* ONLY_CLOSE_BTN = nullptr;
    ui::Label* Get_stone_Label = nullptr;
    ui::Label* Get_stone_box_Label = nullptr;
    ui::Label* Timer_Label = nullptr;
    ui::Label* Choice_reward_A = nullptr;
    ui::Sprite* Choice_reward_Building = nullptr;
    ui::Label* Choice_reward_word_A = nullptr;
    ui::Label* Choice_reward_B = nullptr;
    ui::Label* Choice_reward_B_value = nullptr;
    ui::Label* Choice_reward_word_B = nullptr;
    ui::Label* Choice_reward_C = nullptr;
    ui::Sprite* Choice_reward_Box = nullptr;
    ui::Label* Choice_reward_word_C = nullptr;
    ui::Label* ALL_GET_PRICE_LABEL = nullptr;

    void on_enable() override;
    void on_disable() override;

    // End of an ordinary run, cleared or not: opens the popup and stops the battle.
    void Setting(bool Clear_or_NOT);
    // End of a fifth-mode run (its time is up): the summary of what it gathered.
    void AGAIN_Setting();
    // Start of a fifth-mode run: holds the battle for a countdown, then lets it run.
    void START_SETTING();
    // Bound to the three options and take-all; the first choice closes the popup, later ones wait.
    void Select_A();
    void Select_B();
    void Select_C();
    void Select_ALL();
    // Bound to the get and double buttons: close the popup, the double one recording the doubling.
    void Reward_Get();
    void Reward_Double();
    // Bound to the result's close buttons.
    void Fail_Reward();
    // The grants, run when the popup hides after a clear.
    void GET_REWARD_A();
    void GET_REWARD_B();
    void GET_REWARD_C();

    engine::Routine Show_Popup(bool Clear_or_NOT);
    engine::Routine Show_H();
    engine::Routine Start_Again();

private:
    void show_timer(const std::string& text);
    // The clear's progress move and its three options.
    void advance_progress();
    void offer_rewards();
    void choose(int reward);
    void grant_chosen();
    static bool at_cap(int building);
};
