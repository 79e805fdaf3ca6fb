#pragma once
// The battle director: one per game scene. It holds the state of the running battle (its state,
// the kind of stage, spawn, fairy, portal and dungeon timers) and the scene objects the battle
// needs. Every battle component reaches it through `me` and reads or writes its fields directly;
// it owns none of the objects it points at (they belong to the scene).
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "game/battle/GameState.h"
#include "game/battle/Stage_Type.h"

namespace ui {
class Label;
}
class Character;
class ActionMan;
class Main_Player;
class Enemy;
class BoxFairy;

class Fight_Master : public engine::Behaviour {
public:
    // Values given when the director is made.
    static constexpr float START_GAME_SPEED = 1.0f;
    static constexpr float START_MOP_DELAY = 3.0f;
    static constexpr float CONTINUOUS_MOP_DELAY = 2.0f;
    static constexpr float START_FAIRY_BOY_TIME = 60.0f;
    static constexpr float START_FAIRY_MAN_TIME = 90.0f;
    static constexpr float START_RARE_PORTAL_TIME = 120.0f;
    static constexpr int START_GROUP_COUNT = 3;
    static constexpr int FIRST_MONSTER_ID = 0;
    // `ONE_or_DDEA`: single shots versus continuous fire.
    static constexpr bool FIRE_SINGLE = false;
    static constexpr bool FIRE_CONTINUOUS = true;
    // No shop offer is saved for the next fairy tap; 0 is a real shop row.
    static constexpr int NO_SAVED_POPUP = -1;

    ui::Label* TIME_LABEL = nullptr;
    float PLAY_TIME = 0;
    static Fight_Master* me;
    GameState GS = GameState::None;
    Stage_Type stage_type = Stage_Type::Normal;
    std::vector<engine::GameObject*> stage_Background;
    std::vector<engine::GameObject*> Normal_theme;
    float Game_Speed = START_GAME_SPEED;
    Character* Player = nullptr;
    ActionMan* action_man = nullptr;
    std::vector<ActionMan*> Mini_mans;
    int Target_Mop_count = 0;
    bool BOSS_FIGHT = false;
    bool SPECIAL_BOSS_A = false, SPECIAL_BOSS_B = false, SPECIAL_BOSS_D = false;
    float Mop_delay = START_MOP_DELAY;
    float Mop_delay_ADD = 0;
    float Mop_delay_Check = 0;
    engine::Transform* Normal_Enemy_Spawn = nullptr;
    engine::Transform* Wall_Spawn = nullptr;
    engine::Transform* Portal_Spawn = nullptr;
    engine::Transform* OutSide_Enemy_Spawn = nullptr;
    Main_Player* Main_player = nullptr;
    Enemy* NOW_TARGET = nullptr;
    std::vector<Enemy*> Live_Enemies;
    std::vector<Character*> Units;
    float BoxFairy_BOY_time_Origin = START_FAIRY_BOY_TIME;
    float BoxFairy_BOY_time = START_FAIRY_BOY_TIME;
    float BoxFairy_BOY_time_NOW = 0;
    bool BoxFairy_BOY_D = false;
    float BoxFairy_MAN_time_Origin = START_FAIRY_MAN_TIME;
    float BoxFairy_MAN_time = START_FAIRY_MAN_TIME;
    float BoxFairy_MAN_time_NOW = 0;
    bool BoxFairy_MAN_D = false;
    float Rae_Portal_time = START_RARE_PORTAL_TIME;
    float Rae_Portal_time_NOW = 0;
    bool Rare_Portal_Possible = false;
    float Dungeon_Key_time = 0;
    float Dungeon_Key_time_NOW = 0;
    bool Dungeon_Key_Possible = false;
    engine::Transform* Fairy_Point_A = nullptr;
    engine::Transform* Fairy_Point_B = nullptr;
    BoxFairy* BoxFairy_BOY = nullptr;
    BoxFairy* BoxFairy_BOY_Second = nullptr;
    BoxFairy* BoxFairy_MAN = nullptr;
    BoxFairy* BoxFairy_MAN_Second = nullptr;
    float Playetime_for_10sec = 0;
    int Group_count_check = 0;
    int Group_count = START_GROUP_COUNT;
    int Group_ID = FIRST_MONSTER_ID;
    int WaveCount = 0;
    float Group_Arrange_value = 0;
    bool Back_Delay = false;
    float AUTO_P_STONE_MAKING_time = 0, AUTO_Mineral_MAKING_time = 0, SAVE_delay = 0;
    float time_save_Check = 0;
    int Monuet_Check = 0;
    int Ten_Minuet_Check = 0;
    int EVENT_CANDY_Possible = 0;
    engine::GameObject* BOSS_BTN = nullptr;
    int theme_number = 0;
    int SNOW_NUMBER = 0;
    int BG_Number = 0;
    engine::GameObject* Speed_FadeIN = nullptr;
    engine::GameObject* Drop_Port_anim = nullptr;
    int SAVE_POPUP_ID = NO_SAVED_POPUP;
    bool ONE_or_DDEA = FIRE_SINGLE;
    engine::Camera* WorldMap_Camera = nullptr;
    engine::GameObject* Flash_obj = nullptr;
    engine::GameObject* Skill_Icons = nullptr;
    engine::GameObject* Givup_BTN = nullptr;
    int Dungeon_C_Monster_LV = 0;
    int Dungeon_C_monster_Kill_Count = 0;
    engine::Transform* Dungeon_C_BG = nullptr;
    float Dungeon_C_Speed = 1;
    float GameOver_time_check = 0;
    float Dungeon_E_Time = 0;
    int Dungeon_E_Hell_stone_Count = 0;
    int Dungeon_E_Hell_stone_BOX_Count = 0;

    void awake() override;
    void start() override;
    void on_destroy() override;

    // Refreshes what depends on the save state before a stage begins, and after every upgrade.
    void All_setting();
    void Change_Hold();
    void Change_to_Yunsok();
    void Flash();
    void CameraShake();
    void CameraShake_Long();
    void CameraShake_LongLong();
    // A shake's end: the layout puts the camera back where its zoom belongs.
    void BeforeShake();
    void Again();

    // The unit opening (started by All_setting).
    engine::Routine Unit_Open();
    // Operations the screens call; the stage flow, dungeon modes and restarts fill them in.
    void PLAY_TO_NORMAL_STAGE_Setting();
    void PLAY_TO_Dungeon_Setting();
    void Dropport_Animation_DO();
    void Stage_Fail();

private:
    struct Shake {
        float duration, strength;
        int vibrato;
        float randomness;
    };
    void shake(const Shake& s);
};
