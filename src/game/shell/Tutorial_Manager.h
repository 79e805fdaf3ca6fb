#pragma once
// The tutorial: a series of picture overlays that guide the first play, and the five feature locks
// of the main screen (a lock is shown while its feature is closed). One per game scene, via `me`.
#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "game/battle/GameState.h"
#include "game/data/Stage_Levels.h"

class Now_Data;
class UI_Master;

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
    // The booster step a few stages later, with a lock-on charge given to try it with.
    static constexpr int BOOSTER_TUTO_LV = Stage_Levels::START_LV + 4;
    static constexpr int BOOSTER_TUTO_CHARGES = 1;
    // The second unit step once the next row's join is affordable, a few stages on; a player
    // who has joined that unit already skips it.
    static constexpr int UNIT_B_TUTO_ROW = 1;
    static constexpr int UNIT_B_TUTO_GOLD = 300;
    static constexpr int UNIT_B_TUTO_LV = Stage_Levels::START_LV + 6;
    // The skill step once the first skill can be learnt; skipped when it already is.
    static constexpr int SKILL_TUTO_ROW = 0;
    static constexpr int SKILL_TUTO_GOLD = 1000;
    // The drop-port step once the drop port opens (the missile popup's drop-port level); a player
    // who has used one already skips it. The artifact step follows the first drop port, which
    // opens the artifacts; an owner of an artifact has nothing left to learn and finishes the
    // tutorial at once.
    static constexpr int DROPPORT_TUTO_LV = 51;
    static constexpr int DROPPORT_DONE = 0;
    static constexpr int ARTIFACT_DONE = 0;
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
    static constexpr int BOOSTER_IMG_A = 5, BOOSTER_IMG_B = 6;
    static constexpr int UNIT_B_IMG_A = 7, UNIT_B_IMG_B = 8;
    static constexpr int SKILL_IMG_A = 9, SKILL_IMG_B = 10, SKILL_IMG_C = 11;
    static constexpr int DROPPORT_IMG_A = 12, DROPPORT_IMG_B = 13;
    static constexpr int ARTIFACT_IMG = 14;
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
    void Go_Booster_tuto();
    void End_Booster_tuto();
    void Go_to_Unit_B();
    void End_Unit_B_Tutorial();
    void Go_to_Skill();
    void End_Skill_Tutorial();
    void End_End_Skill_Tutorial();
    void Go_to_DropPort_tuto();
    void End_DropPort_tuto();
    void Go_to_Artifact_Tuto();
    // Also the finish of a player who owns an artifact before the artifact step.
    void End_Artifact_tutorial();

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
    // An entry of a scene list or a saved array; the fallback past its end.
    template <class T>
    static T entry(const std::vector<T>& list, int index, T fallback = T{}) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size()
                   ? list[static_cast<std::size_t>(index)]
                   : fallback;
    }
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
    // Opens the screen a step teaches; one already showing stays, where its opener would close it.
    static void open_screen(const engine::Behaviour* panel, void (UI_Master::*opener)());
    // A step's first button: the game goes on, the step's screen opens, the step's next picture
    // shows and the next step is armed.
    void go_to_screen(const engine::Behaviour* panel, void (UI_Master::*opener)(), int from, int to);
    // Presses the level-up of a unit row of the units screen.
    static void upgrade_unit_row(int row);
    // The trigger of the step reached, tested on a physics step while armed.
    void test_trigger(const Now_Data& data);
    // Arms the next step's trigger and saves the step reached.
    void advance();
    void save_step() const;
};
