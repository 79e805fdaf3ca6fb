#pragma once
// The tutorial: a series of picture overlays that guide the first play, and the five feature locks
// of the main screen (a lock is shown while its feature is closed). One per game scene, via `me`.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Tutorial_Manager : public engine::Behaviour {
public:
    static constexpr int FIRST_STEP = 0;
    static constexpr int FINISHED_STEP = 7;
    // Lock rules at start: the unit lock goes once the unit step is done; the missile-parts lock
    // once a drop port was made or parts of a missile are held; every lock after a few drop ports;
    // the dungeon and time-attack locks follow the best level.
    static constexpr int MARINE_OPEN_STEP = 1;
    static constexpr int MISSILE_OPEN_DROPPORTS = 0;
    static constexpr int MISSILE_OPEN_PARTS = 0;
    static constexpr int ALL_OPEN_DROPPORTS = 2;
    static constexpr int DUNGEON_OPEN_LEVEL = 30;
    static constexpr int TIME_ATK_OPEN_LEVEL = 50;
    // The time scale while a tutorial picture waits for its button: the game stands still.
    static constexpr float TUTORIAL_TIME_SCALE = 0.0f;
    // Picture indices in Tutorial_IMGs.
    static constexpr int OPENING_IMG = 0;
    static constexpr int DUNGEON_IMG = 14;
    static constexpr int TIME_ATK_IMG = 20;

    static Tutorial_Manager* me;
    int Tutorial_Step = FIRST_STEP;
    bool CHECK = true;
    std::vector<engine::GameObject*> Tutorial_IMGs;
    engine::GameObject* Drop_port_Tuto = nullptr;
    engine::GameObject* Missile_LOCK = nullptr;
    engine::GameObject* Marine_LOCK = nullptr;
    engine::GameObject* Dungeon_LOCK = nullptr;
    engine::GameObject* Artifact_LOCK = nullptr;
    engine::GameObject* TIME_ATK_LOCK = nullptr;

    // Registers and takes the step an earlier run saved.
    void awake() override;
    // Sets the feature locks from the step and the player's progress.
    void start() override;
    void on_disable() override;
    void on_destroy() override;

    // Started by the battle when the level reaches the dungeons while the dungeon lock shows.
    void Set_Dungeon_Tuto();
    // Started by the dungeon boss's death at its fixed level.
    void Set_TIME_ATK_Tuto();

private:
    void show_img(int index, bool on);
};
