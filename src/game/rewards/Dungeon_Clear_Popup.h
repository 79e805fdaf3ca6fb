#pragma once
// The dungeon result popup: ends every dungeon run as a win or a loss, and runs the countdown and
// the time-up summary of the hell-stone dungeon (the fifth mode), which can be replayed at once.
// One per game scene, held by the screen hub; when it hides, the battle goes back to its stage.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace ui {
class Label;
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
    static constexpr int SINGLE_VALUE = 1;

    bool Win = false;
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

    void on_enable() override;
    void on_disable() override;

    // End of an ordinary run, cleared or not: opens the popup and stops the battle.
    void Setting(bool Clear_or_NOT);
    // End of a fifth-mode run (its time is up): the summary of what it gathered.
    void AGAIN_Setting();
    // Start of a fifth-mode run: holds the battle for a countdown, then lets it run.
    void START_SETTING();
    // Bound to the result's close buttons.
    void Fail_Reward();

    engine::Routine Show_Popup(bool Clear_or_NOT);
    engine::Routine Show_H();
    engine::Routine Start_Again();

private:
    void show_timer(const std::string& text);
};
