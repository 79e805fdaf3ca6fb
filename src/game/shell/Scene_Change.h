#pragma once
// The transition overlay between the loading scenes and the game scene: shown, it starts loading
// the game scene; once the battle director exists it fades out and unloads its own scene.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "game/data/Constants.h"

class Scene_Change : public engine::Behaviour {
public:
    static constexpr const char* NEXT_SCENE = GAME_SCENE_NAME;
    static constexpr const char* OWN_SCENE = "Load";
    static constexpr float FIRST_WAIT = 0.5f;
    static constexpr float EXIT_WAIT = 0.3f;

    static Scene_Change* me;
    engine::GameObject* Origin = nullptr;
    engine::GameObject* Fade = nullptr;

    void awake() override;
    void on_enable() override;
    void on_destroy() override;

    // Called by the battle director when it is made.
    void Exit();
    engine::Routine First_Wait();
    engine::Routine REAL_EXIT();
};
