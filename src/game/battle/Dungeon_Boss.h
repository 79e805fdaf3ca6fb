#pragma once
// The behaviour of a dungeon boss's body, which an Enemy with DUNGEON_BOSS carries beside it. It
// gives the boss its skills by dungeon (the kidnapper's tongue in A, the Diablo boss's part skills
// in D), breaks the Diablo boss's parts as its hit points fall, and settles a boss's death: the
// boss counters and gold, then the end of the dungeon or the way back to the normal stage. The
// director sets its timers and parts up at each dungeon start.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/Vec.h"
#include "game/battle/Stage_Type.h"

namespace ui {
class Slider;
}
class Enemy;
class Character;
class Sprite_Animator;

class Dungeon_Boss : public engine::Behaviour {
public:
    static constexpr int PART_COUNT = 4;
    static constexpr float DEFAULT_SKILL_TIME = 8.0f;
    static constexpr float DEFAULT_KIDNAP_TIME = 20.0f;
    static constexpr float DEFAULT_DELAY = 0.0f;
    static constexpr float DEFAULT_GO_SPEED = 0.3f, DEFAULT_BACK_SPEED = 0.5f;
    static constexpr engine::Ease DEFAULT_GO_EASE = engine::Ease::OutQuad, DEFAULT_BACK_EASE = engine::Ease::InQuad;
    // The skill timers gain one fixed step at Game_Speed; a fired one starts again from zero.
    static constexpr float KIDNAP_STEP = 0.02f, KIDNAP_RESET = 0.0f;
    static constexpr float SKILL_STEP = 0.02f, SKILL_RESET = 0.0f;
    // A part skill puts the other active part timers back by this, so two skills do not fire together.
    static constexpr float SKILL_STAGGER = 1.0f;
    static constexpr int KIDNAP_TRIES = 10;
    static constexpr const char* KIDNAP_LINE_KEY = "Kidnap_Line";
    // Aim: a little below the unit's sprite, in front of the field; the angle in degrees.
    static constexpr float AIM_LOWER = 0.2f, AIM_DEPTH = 0.0f;
    static constexpr float ANGLE_FACTOR = 1.0f, BASE_ANGLE = 180.0f, ANGLE_OFFSET = 0.0f;
    static constexpr float TONGUE_LENGTH_FACTOR = 1.0f, TONGUE_REST_LENGTH = 0.0f;
    // Part skills: 0 a wave of monsters, 1 an EMP, 2 a wall.
    static constexpr int WAVE_PART = 0, EMP_PART = 1, WALL_PART = 2;
    static constexpr float WAVE_OFFSET_X_MIN = -0.8f, WAVE_OFFSET_X_MAX = 0.8f;
    static constexpr float WAVE_Y_MIN = -1.2f, WAVE_Y_MAX = 1.2f;
    static constexpr float WAVE_BASE_HEIGHT = 1.2f, WAVE_FIXED_OFFSET = 0.0f, WAVE_FIXED_HEIGHT = 2.4f;
    static constexpr float WAVE_DEPTH = 0.0f;
    static constexpr int WALL_MONSTER_ID = 25;
    static constexpr int WALL_OFFSET_MIN = -1, WALL_OFFSET_MAX = 2;
    static constexpr float WALL_DEPTH = 0.0f;
    // A part breaks each time the hit points fall to another PART_DIVISOR-th of the full value
    // (reaching the line exactly counts).
    static constexpr int PART_DIVISOR = PART_COUNT + 1;
    static constexpr const char* PART_BROKEN_LOG = " part broken";
    static constexpr const char* LAST_PART_LOG = "every part broken";
    // Death.
    static constexpr int GOLD_ICON_COUNT = 5;
    static constexpr int TIME_ATK_TUTO_LV = 50;
    static constexpr float LAP_FACTOR = 1.0f;
    static constexpr const char* DIABLO_CLEAR_KEY = "Diablo_Clear_MSG";
    static constexpr const char* DUNGEON_CLEAR_LOG = "Dungeon boss down: dungeon cleared";
    static constexpr float KNOCKBACK_SPEED_STEP = 0.1f;
    static constexpr float STOP_WAIT = 0.5f;

    Enemy* enemy = nullptr;
    Stage_Type boss_type = Stage_Type::Dungeon_A;
    float shot_time_check = 0;
    engine::GameObject* Tongue = nullptr;
    int Parts_LV = 0;
    std::vector<engine::GameObject*> Parts;
    std::vector<bool> Parts_Broken_ING;
    std::vector<float> Skill_Time;
    std::vector<float> Skill_Time_Check;
    ui::Slider* Skill_slider = nullptr;
    float Kidnap_Time = DEFAULT_KIDNAP_TIME;
    int Target_ID = 0;
    engine::Vec3 Attack_direction{};
    float arrow_direction = 0;
    float Delay = DEFAULT_DELAY;
    float Go_speed = DEFAULT_GO_SPEED;
    engine::Ease Go_Ease = DEFAULT_GO_EASE;
    float Back_speed = DEFAULT_BACK_SPEED;
    engine::Ease Back_Ease = DEFAULT_BACK_EASE;
    engine::GameObject* Emp_EF = nullptr;
    Sprite_Animator* S_animator = nullptr;

    Dungeon_Boss();
    // The boss's own timers, only while the battle runs.
    void fixed_update() override;

    void Kidnap_Shot();
    // The tongue: out to the target, back with it, then hidden; END takes the unit away.
    void GO_Tongue();
    void Comeback_Tongue();
    void Hide_Tongue();
    void END();

    void Diablor_Skill(int ID);
    void MAKE_WAVE();
    void MAKE_EMP();
    void MAKE_WALL();

    // Called by the boss enemy each time its hit points fall: breaks at most one part.
    void Parts_LV_Check();
    void Broken_Parts();
    // The boss's body has died (its enemy is already dead and off the list of live enemies).
    void Kill_CHECK();
    // A fellow boss fell: this one speeds up, and the label counts the bosses left.
    void KnockBack();
    engine::Routine Stop();

    // The director's dungeon-D set-up: every part whole and every part timer at its start.
    void Reset_Parts(float timer_start);

private:
    Enemy* body();
    Character* target();
    void stop_tongue();
    void settle_field_boss();
    void settle_dungeon();
    Character* m_target = nullptr;
};
