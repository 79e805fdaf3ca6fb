#pragma once
// A fighting actor on the player's side: an allied unit (one per unit kind, `Units` of the
// director), the cannon's own body (its stat record carries the cannon's attack, its shot points
// are the muzzles, its chat bubble speaks for the game) and the cannon's skill unit. Actors come
// with the scene and are only shown and hidden: the pool state means hidden and free to be born
// again. Work is split over Character.cpp (birth, showing, per-step timers, idle and chat),
// Character_Attack.cpp (volleys and shots) and Character_Life.cpp (hits, healing, death).
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/Vec.h"
#include "engine/World.h"
#include "game/battle/Actor_Types.h"
#include "game/battle/Battle_Physics.h"
#include "game/battle/CharacterDATA.h"
#include "game/battle/PlayerState.h"
#include "game/data/Constants.h"
#include "game/data/Unit_Data.h"

namespace ui {
class Label;
class Slider;
class Panel;
}  // namespace ui
class Sprite_Animator;
class Character_Buff_Manager;
class Misile;
class Enemy;

class Character : public engine::Behaviour {
public:
    // ---- birth and entry ----
    static constexpr float BIRTH_ATK_SPEED_FACTOR = 1.0f;
    static constexpr float UNIT_ATTACK_RANGE = 10.0f;
    // A unit's table speed is seconds per volley; its stat is volleys per second.
    static constexpr float ATK_SPEED_NUMERATOR = 1.0f;
    static constexpr float DROP_HEIGHT = 3.0f;
    static constexpr float FLYING_ENTRY_TIME = 1.0f;
    static constexpr float LANDING_ENTRY_TIME = 0.5f;
    static constexpr engine::Ease ENTRY_EASE = engine::Ease::InQuad;
    static constexpr Unit_Type FLYING_TYPE = Unit_Type::Air;
    static constexpr Unit_Type MECHANIC_CRITICAL_TYPE = Unit_Type::Mechanic;
    static constexpr float DEPTH_FACTOR = 0.01f;
    // The birth line: a localised text per unit.
    static constexpr const char* BIRTH_LINE_KEY = "Unit_Birth_Chat_";  // + the unit ID
    static constexpr const char* LIFE_TIME_FORMAT = "%.1f";

    // ---- the skill unit of the cloud-shot skill ----
    static constexpr bool SKILL_UNIT_DIRECT = true;
    static constexpr float SKILL_UNIT_ATK_SPEED = 1.0f;
    static constexpr float SKILL_UNIT_MISILE_SPEED = 10.0f;
    static constexpr bool SKILL_UNIT_START_SHOWN = true;

    // ---- attack timer and shot gate (fixed steps) ----
    static constexpr float ATTACK_SPEED_BASE = PERCENT_BASE;
    static constexpr float FAST_ATTACK_BASE = PERCENT_BASE;
    static constexpr float FAST_ATTACK_SCALE = 1.0f / PERCENT_BASE;
    // One volley per ATK_SPEED seconds when nothing speeds the unit up.
    static constexpr float ATTACK_THRESHOLD =
        static_cast<float>(ATTACK_SPEED_BASE * ATK_SPEED_NUMERATOR / engine::World::kFixedStep);
    static constexpr float ATTACK_RESET = 0.0f;
    static constexpr float SHOT_STEP = 1.0f;
    static constexpr float SHOT_THRESHOLD = 10.0f;
    static constexpr float SHOT_RESET = 0.0f;
    static constexpr bool ATTACK_SHOT_FLAG = false;
    // Life time: at or below the floor a unit lives for ever.
    static constexpr float LIFE_FLOOR = 0.0f;
    static constexpr float LIFE_STEP = static_cast<float>(engine::World::kFixedStep);
    static constexpr float LIFE_END = 0.0f;

    // ---- volleys ----
    // Enemies at or left of this x are close: the shots land on them at once and come faster.
    static constexpr float NEAR_LINE_X = 0.0f;
    static constexpr bool NEAR_DIRECT = true, FAR_DIRECT = false;
    static constexpr float NEAR_SHOT_PAUSE = 0.05f, FAR_SHOT_PAUSE = 0.1f;
    static constexpr float CLOSING_PAUSE = 0.1f;
    // Enemies at or right of this x are out of reach.
    static constexpr float SEARCH_LIMIT = 100.0f;
    static constexpr float ATTACK_MOVE_SPEED = 0.0f;
    static constexpr const char* ATTACK_TRIGGERS[3] = {"Attack_A", "Attack_B", "Attack_C"};
    static constexpr const char* WALK_FLAG = "Walk";
    static constexpr const char* IDLE_TRIGGER = "Idle";
    static constexpr const char* HURT_TRIGGER = "Hurt";
    static constexpr const char* DEATH_FLAG = "Death";

    // ---- one shot ----
    static constexpr bool ONESHOT_DEFAULT = false;
    static constexpr float SMALL_SCALE = 0.6f, CRITICAL_SCALE = 1.3f, NORMAL_SCALE = 1.0f;
    static constexpr int SMALL_SHOT_DIVISOR = 2;
    // Critical damage stats are percentages.
    static constexpr int CRITICAL_DIVISOR = PERCENT_BASE;
    static constexpr float LUCK_FACTOR = 1.0f;
    static constexpr int CRITICAL_RANGE = PERCENT_BASE;
    static constexpr float PIERCING_FLOOR = 0.0f;
    static constexpr int PIERCING_RANGE = PERCENT_BASE;
    static constexpr engine::Vec3 DIRECT_OFFSET{0.0f, 0.0f, 0.0f};

    // ---- hits and death ----
    static constexpr int DAMAGE_FLOOR = 0;
    static constexpr int MIN_DAMAGE = 1;
    static constexpr float RESIST_FACTOR = 0.01f, PUSH_FACTOR = 1.0f;
    static constexpr float PUSH_FLOOR = 0.0f, PUSH_CEILING = 10.0f, PUSH_LIFT = 0.0f;
    static constexpr engine::Vec3 STOP_VELOCITY{0, 0, 0};
    static constexpr engine::Vec3 RESUME_VELOCITY{0, 0, 0};
    static constexpr float HURT_TIME = 0.3f;
    static constexpr float NUMBER_LIFT = 0.3f, NUMBER_DEPTH = -1.0f;
    static constexpr float DEATH_FADE_DELAY = 1.0f;
    static constexpr int DEATH_ORDER = -10;
    static constexpr MoveState DEATH_MOVE_STATE = MoveState::Stop;
    static constexpr float DEATH_MOVE_SPEED = 0.0f;
    static constexpr float DEATH_ANIM_SPEED = 1.0f;
    static constexpr int DEAD_LAYER = DEAD_ENEMY_LAYER;  // meets nothing
    static constexpr float FADE_START = 1.0f, FADE_STEP = 0.1f, FADE_INTERVAL = 0.05f;
    static constexpr int FADE_STEPS = 10;
    static constexpr engine::Color FADE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color PLAIN_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float BAR_REMOVAL_VALUE = 0.0f;
    static constexpr float COIN_START_SCALE = 1.0f;
    static constexpr int REAL_DMG_START = 0;
    // The special pick of the cannon's rotation: an empty equip slot.
    static constexpr int SPECIAL_MISSILE_ID = EMPTY_EQUIP_SLOT;

    Ch_Type CH_TYPE = Ch_Type::Friend;
    int CH_ID = 0;
    PlayerState PS = PS_POOLED;
    MoveState moveState = MoveState::Stop;
    CH_Direction direction = CH_Direction::Right;
    engine::Animator* animator = nullptr;
    Sprite_Animator* S_animator = nullptr;
    engine::GameObject* S_Pivot = nullptr;
    engine::Transform* ThisTransform = nullptr;
    engine::Rigidbody2D* rigidbody2D = nullptr;
    bool DIRECT_SHOT = false;
    engine::Transform* Direct_direction = nullptr;
    bool To_Portal = false;
    bool Piercing_ATTACKER = false;
    std::vector<engine::Transform*> Shot_Point;
    engine::SpriteRenderer* sprite_Renderer = nullptr;
    engine::GameObject* GUN = nullptr;
    Character_Buff_Manager* character_Buff_Manager = nullptr;
    ui::Label* Text = nullptr;
    ui::Label* GetDMG_Label = nullptr;
    ui::Slider* HP_Slider = nullptr;
    ui::Label* HP_Slider_label = nullptr;
    engine::GameObject* Heal_EF = nullptr;
    engine::BigInteger HP;
    CharacterDATA Basic_Data;
    engine::Vec3 Origin_Position{};
    bool Origin_Setting = false;
    engine::Transform* Center_Point = nullptr;
    float HP_time = 0;
    float HP_time_MAX = 0;
    bool ReadyToAttack = false;
    int attack_count = 0;
    bool Shot_Possible = false;
    engine::Vec3 Attack_direction{};
    Misile* misile = nullptr;
    float arrow_direction = 0;
    float TRUE_DMG = 0;
    float distance_checksum = 0;
    int Misile_array_Number = 0;
    Character* attacked_BY = nullptr;
    engine::BigInteger Real_DMG{REAL_DMG_START};
    float knockback_value = 0;
    engine::Vec3 directToTarget{};
    Enemy* attack_target_CH = nullptr;
    float move_Speed = 0;
    float Changed_Speed = 0;
    float Changed_ATK_Speed = 0;
    float Imsi_Heal_DMG = 0;
    ui::Panel* uiPanel = nullptr;
    int Imsi_int = 0, Imsi_int_R = 0, Imsi_Limit = 0, Gold_Limit = 0, Item_Limit = 0;
    float atk_delay = 0;
    float shot_delay = 0;

    void awake() override;
    // Showing work: the first showing fixes the rest point, every showing drops the actor in.
    void on_enable() override;
    // Attack timer, shot gate and life timer, only while the battle runs.
    void fixed_update() override;

    // Makes the actor unit ID (the director's unit set-up) and shows it at full health.
    void Birth_Unit(int ID);
    // Makes the actor the cannon's skill unit (the cloud-shot skill).
    void Birth_Skill_Unit();
    void Status_Setting();
    void GO_IDLE();
    void Z_Update();
    void Opening();
    void Fin();

    void Attack_Motion(bool stop);
    void Attack();
    engine::Routine Attack_co();
    void Find_Target();
    // One missile from shot point POINT at the current target; nothing at all without a target.
    void Arrow_Attack(bool UnconditionalDirect, int POINT, bool Minimun);

    void Hurt(int MAIN_Ele, const engine::BigInteger& DMG, float K_Value, engine::Vec3 From, Character* FromCH,
              bool critical);
    void KNOCK_BACK(float K_Value, engine::Vec3 From);
    engine::Routine Hurt_State();
    void Fight_End();
    void HP_MINUS(const engine::BigInteger& value, bool critical);
    void Healing(const engine::BigInteger& DMG);
    void HPUpdate();
    void Die();
    void TRUE_DEATH();
    engine::Routine FadeOut(float Delay);
    // One step of a leaving actor's fade: the sprite (if any) a step more transparent than
    // `alpha`; returns the new alpha. Both fades (the unit's own and its buff manager's) step
    // through this, each in a routine of its own owner.
    static float Fade_Step(engine::SpriteRenderer* sprite, float alpha);
    void Remove();
    // Drops the coin at the pool cursor here; the coin sets its own worth, so value is unused.
    void MakeCoin(const engine::BigInteger& value);
    void Chat(const std::string& script);

    bool is_dead_or_pooled() const { return PS == PS_DEAD || PS == PS_POOLED; }
    // The actor's own position holder: the scene's, or its object's when the scene left it empty.
    engine::Transform& own() const { return ThisTransform ? *ThisTransform : transform(); }

private:
    struct Volley {
        bool direct;
        float pause;
    };
    int missile_id_for_shot();
    float unit_attack_speed_bonus() const;
    float fast_attack_factor() const;
    void stop_body();
    void revive();
    int m_live_layer = 0;
};
