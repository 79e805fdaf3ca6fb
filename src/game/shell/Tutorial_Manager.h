#pragma once
// The tutorial: a series of picture overlays that guide the first play, and the five feature locks
// of the main screen (a lock is shown while its feature is closed). One per game scene, via `me`.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "game/battle/GameState.h"

class Tutorial_Manager : public engine::Behaviour {
public:
    // The main series, in order; each step waits for its trigger, then shows its pictures.
    static constexpr int MISSILE_STEP = 0, UNIT_STEP = 1, BOOSTER_STEP = 2, UNIT_B_STEP = 3, SKILL_STEP = 4,
                         DROPPORT_STEP = 5, ARTIFACT_STEP = 6;
    static constexpr int FIRST_STEP = MISSILE_STEP;
    static constexpr int FINISHED_STEP = 7;
    // Triggers are tested only while the battle runs.
    static constexpr GameState TRIGGER_STATE = GS_RUNNING;
    // The missile step comes once the first missile level is affordable, with a little to spare;
    // the unit step once the first unit's join is affordable a few stages in.
    static constexpr int MISSILE_TUTO_GOLD = 30;
    static constexpr int UNIT_TUTO_GOLD = 100;
    static constexpr int UNIT_TUTO_LV = 3;
    // The unit row the unit step joins for the player.
    static constexpr int UNIT_TUTO_ROW = 0;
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
    static constexpr int MISSILE_IMG_A = 1, MISSILE_IMG_B = 2;
    static constexpr int UNIT_IMG_A = 3, UNIT_IMG_B = 4;
    static constexpr int DUNGEON_IMG = 15, DUNGEON_IMG_B = 16, DUNGEON_IMG_C = 17;
    static constexpr int MISSILE_PARTS_IMG_A = 18, MISSILE_PARTS_IMG_B = 19, MISSILE_PARTS_IMG_C = 20;
    static constexpr int TIME_ATK_IMG = 21;
    static constexpr int PICTURES = TIME_ATK_IMG + 1;
    // What the later tutorials press for the player: the first dungeon on the map and the first
    // missile of the collection.
    static constexpr int DUNGEON_TUTO_ICON = 0;
    static constexpr int MISSILE_TUTO_BUTTON = 0;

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
    // Tests the armed step's trigger.
    void fixed_update() override;

    // The main series' handlers, bound to the buttons of the step pictures.
    void Go_to_Misile_Tutorial();
    void End_Misile_Tutorial();
    void Go_to_Unit();
    void End_Unit_Tutorial();

    // Started by the battle when the level reaches the dungeons while the dungeon lock shows.
    void Set_Dungeon_Tuto();
    // Started by the dungeon boss's death at its fixed level.
    void Set_TIME_ATK_Tuto();
    // Started by the box panel when it closes while the missile-parts lock shows.
    void Set_Missile_Tuto();
    // The later tutorials' handlers, bound to the buttons of their pictures; each one leaves the
    // game running.
    void Go_Dungeon_Tuto();
    void Go_Dungeon_Tuto_B();
    void End_Dungeon_Tuto();
    void Go_Misile_Tuto();
    void Go_Misile_Tuto_B();
    void End_Misile_Tuto();
    void Go_TIME_ATK_Tuto();

private:
    static void click();
    static void congratulate();
    void show_img(int index, bool on);
    // A later tutorial begins: the game stands on its first picture and its feature opens.
    void pause_on(int img, engine::GameObject* lock);
    // Hides one picture and shows the next.
    void switch_img(int from, int to);
    // The step's trigger held: the game stands on the step's first picture until its button.
    void open_step(int first_img);
    // The game goes on at the speed the player chose.
    void restore_speed();
    // Arms the next step's trigger and saves the step reached.
    void advance();
    void save_step() const;
};
