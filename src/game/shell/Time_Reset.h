#pragma once
// A loading screen: a loading animation and a tip drawn at random, then the game scene loaded by
// name. The app's first loading screen goes on by itself after its wait; any other waits until it
// is told to change the scene.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "game/data/Constants.h"

namespace engine {
class Animator;
}
namespace ui {
class Label;
}

class Time_Reset : public engine::Behaviour {
public:
    static constexpr const char* NEXT_SCENE = GAME_SCENE_NAME;
    static constexpr float DEFAULT_WAIT_LIMIT = 2.0f;
    // Where the count starts on a loading screen other than the first, and after it opened.
    static constexpr float OTHER_WAIT_START = 0.0f;
    // Tips are language-table keys "Loading_Tip_No_0" up to "Loading_Tip_No_<TIP_END - 1>".
    static constexpr const char* TIP_PATTERN = "Loading_Tip_No_{0}";
    static constexpr int TIP_FIRST = 0, TIP_END = 10;

    float wait_time = 0;
    float wait_time_limit = DEFAULT_WAIT_LIMIT;
    bool FIRST_LOADING = false;
    bool Change_Scene = false;
    bool ON = false;
    engine::Animator* Loading_animator = nullptr;
    // The loading animations, each a clip of Loading_animator; one is played.
    std::vector<std::string> anis;
    ui::Label* Loading_Tip = nullptr;
    engine::GameObject* Loading = nullptr;

    void awake() override;
    void update() override;

    void OPEN_SCENE();

private:
    void pick_animation_and_tip();
    // Adds the frame time; whether the wait is over.
    bool waited();
};
