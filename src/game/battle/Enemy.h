#pragma once
// An actor on the enemy side: a field monster, a stage boss, a golem, a portal monster, an outside
// monster of the monster dungeon or the body of a dungeon boss, told apart by its kind flags.
// Every enemy lives in the object pool and is handed out again and again; while alive it is
// listed once in the director's Live_Enemies. Birth, movement, missile contact and damage are in
// Enemy.cpp; death and its rewards in Enemy_Death.cpp.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/FrameRun.h"
#include "engine/GameObject.h"
#include "engine/Noticed.h"
#include "engine/Physics2D.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"
#include "game/battle/Actor_Types.h"
#include "game/battle/CharacterDATA.h"
#include "game/battle/Kept_Places.h"
#include "game/data/Constants.h"

namespace ui {
class Label;
class Slider;
}  // namespace ui
class Character;
class Misile;
class Portal;
class Dungeon_Boss;

// Aligned to a cache line, so that what its step reads (the fields first below, beside the
// behaviour's own) comes in one line: sixty of them stand on a busy field.
class alignas(64) Enemy : public engine::Behaviour {
public:
    // Monster rows with a role of their own.
    static constexpr int FIRST_GOLEM_ID = 21;
    static constexpr int SECOND_GOLEM_ID = 22;  // the gold golem
    static constexpr int DUNGEON_BOSS_ID = 23;
    static constexpr int OUTSIDE_MONSTER_ID = 24;
    static constexpr int MINERAL_MONSTER_ID = FIRST_GOLEM_ID;
    static constexpr float OUTSIDE_MONSTER_SPEED = 1.4f;
    static constexpr float OUTSIDE_MONSTER_CHANGED_SPEED = OUTSIDE_MONSTER_SPEED;

    static constexpr float FULL_BAR = 1.0f;
    // A dungeon boss's bar is set twice, empty then full, so its fill restarts from the left.
    static constexpr float DUNGEON_BOSS_BAR_FIRST = 0.0f;
    static constexpr float DUNGEON_BOSS_BAR_SECOND = FULL_BAR;

    // A carrier needs more pending candies than this; a boss more than its own threshold.
    static constexpr int CANDY_THRESHOLD = 0;
    static constexpr int BOSS_CANDY_THRESHOLD = 1;

    // Enemies walk from the right toward the cannon on the left.
    static constexpr engine::Vec3 ADVANCE_DIRECTION{-1, 0, 0};
    static constexpr float STEP_SPEED_FACTOR = 0.02f;  // the fixed step length
    static constexpr float FIELD_SPEED_FACTOR = 1.0f;
    static constexpr float DEPTH_FACTOR = 0.01f;

    static constexpr float HIT_EFFECT_FACTOR = 0.5f;  // the effect sits midway between missile and hit point
    static constexpr int GOLEM_HIT_DIVISOR = 100;
    static constexpr int MINERAL_SKILL_INDEX = 1;
    static constexpr int MINERAL_DIVISOR = 100000;
    static constexpr float EXECUTION_FLOOR = 0;
    static constexpr int EXECUTION_FACTOR = 5;  // below a fifth of the full hit points
    static constexpr int FIXED_HIT_ELEMENT = 0;
    static constexpr int FIXED_HIT_RANGE = 10;

    static constexpr float BASE_MULTIPLY = PERCENT_BASE;
    static constexpr int MIN_DAMAGE = 1;
    // Past this x the hit shakes the enemy; nearer the cannon it takes a reduced, plain hit.
    static constexpr float SHAKE_LINE = -2.0f;
    static constexpr int NEAR_DIVISOR = 2;
    static constexpr float SHAKE_TIME = 0.2f;
    static constexpr engine::Vec3 SHAKE_STRENGTH{0.1f, 0.1f, 0};
    static constexpr int SHAKE_VIBRATO = 20;
    static constexpr float SHAKE_RANDOMNESS = 90;
    static constexpr float INVINCIBLE_HIT_DELAY = 1.0f;
    static constexpr float NUMBER_LIFT = 0.3f;
    static constexpr float NUMBER_DEPTH = -1.0f;
    static constexpr engine::Color PLAIN_COLOR{1, 1, 1, 1};

    static constexpr float RESISTANCE_FACTOR = 0.01f;
    static constexpr float PUSH_FACTOR = 1.0f;
    static constexpr float PUSH_FLOOR = 0.0f, PUSH_FLOOR_VALUE = 0.0f;
    static constexpr float PUSH_CEILING = 5.0f, PUSH_CEILING_VALUE = 5.0f;
    static constexpr engine::Vec3 STOP_VELOCITY{0, 0, 0};
    static constexpr float PUSH_LIFT = 0.0f;

    static constexpr float INVINCIBILITY_TIME = 1.0f;
    // The hell-stone golem turns at these local x lines. Its scene gives it a speed below zero,
    // so that it first walks away from the cannon; the turn flips the sign.
    static constexpr float LOWER_TURN_LINE = -1.0f;
    static constexpr float UPPER_TURN_LINE = 3.0f;
    static constexpr float REVERSE_BASE = 0.0f;
    static constexpr engine::Vec3 FIRST_FACING{-1, 1, 1};
    static constexpr engine::Vec3 SECOND_FACING{1, 1, 1};
    static constexpr float FADE_START = 1.0f, FADE_STEP = 0.1f, FADE_INTERVAL = 0.05f;
    static constexpr int FADE_STEPS = 10;
    static constexpr engine::Color FADE_COLOR{1, 1, 1, 1};
    static constexpr float STOP_SPEED = 0.0f;

    // What a kill yields.
    static constexpr int BIG_ICON_COUNT = 5;    // pickups of a portal or a stage boss
    static constexpr int GOLEM_ICON_COUNT = 3;
    static constexpr int GOLD_MINERAL_FACTOR = 2;
    static constexpr float SAVE_GOLD_FLOOR = 0.0f;
    static constexpr float STONE_FLOOR = 0.0f;
    static constexpr int BOSS_STONE_AMOUNT = 2;
    static constexpr std::size_t HELLSTONE_BOX_INDEX = 7;
    static constexpr int KILL_SAVE_PERIOD = 10;  // kills between two saves of the kill counters
    static constexpr float CANDY_SCALE = 1.2f;
    static constexpr const char* SAVE_GOLD_FORMAT = "{0}{1}{2}";
    static constexpr const char* SAVE_GOLD_KEY_A = "Boss_Save_Gold_A";
    static constexpr const char* SAVE_GOLD_KEY_B = "Boss_Save_Gold_B";
    // A fallen golem makes the cannon's body speak now and then: one of REMARK_RANGE lines.
    static constexpr int REMARK_RANGE = 5, REMARK_THRESHOLD = 2;
    static constexpr const char* GOLEM_REMARK_KEY = "Golem_Remark_{0}";
    static constexpr const char* DUNGEON_C_WON_LOG = "Monster dungeon won";
    // Make_Item: a draw in [0, ITEM_RANGE) picks one of three windows of the enemy's item list
    // (ITEM_WINDOW wide, from its start), or past the last threshold an id in the fixed range.
    static constexpr int ITEM_RANGE = 100;
    static constexpr int ITEM_THRESHOLDS[3] = {60, 85, 95};
    static constexpr int ITEM_WINDOW_STARTS[3] = {0, 3, 6};
    static constexpr int ITEM_WINDOW = 2;
    static constexpr int ITEM_FIXED_ID_MIN = 1, ITEM_FIXED_ID_MAX = 4;
    static constexpr int NO_ITEM = 0;
    // Portal colours as the rare portal draws them; each has its set of part pictures.
    static constexpr int RED_PORTAL = 1, GREEN_PORTAL = 2, BLUE_PORTAL = 3, BLACK_PORTAL = 4;

    // Read by every step: a run of standing enemies is passed over while none of these is written.
    engine::Noticed<float, Enemy> Changed_Speed = 0;
    engine::Noticed<bool, Enemy> Portal = false;
    // What a hit reads and writes, beside them and in the next two lines of memory: a hit comes
    // to an enemy that has stood a while, out of the cache. Its kinds first, in the room left
    // before the next pointer.
    bool BOSS = false;
    bool Golrem = false;
    bool DUNGEON_BOSS = false;
    engine::Noticed<engine::Transform*, Enemy> ThisTransform = nullptr;  // its own transform when left empty
    PlayerState PS = PS_POOLED;
    float Multiply = 0;
    engine::Transform* Hit_Point = nullptr;      // its own transform when left empty
    engine::GameObject* Hit_transform = nullptr;
    ui::Slider* HP_bar = nullptr;
    ui::Label* HP_text = nullptr;
    engine::BigInteger HP{0};
    engine::BigInteger Real_DMG{1};
    Character* attacked_BY = nullptr;
    Misile* misile = nullptr;
    bool DUNGEON_BOSS_FIELD = false;
    bool DUNGEON_MONSTER = false;
    bool GOLREM_HELLSTONE = false;
    bool Invincible = false;

private:
    // Where its hit point and bar were at the last hit, in the line after them.
    Kept_Places m_places;

public:
    Dungeon_Boss* boss_data = nullptr;
    // Its full hit points, which a hit reads for its bar, sit in one line of memory from here.
    CharacterDATA Basic_Data;
    Ch_Type CH_TYPE = Ch_Type::Enemy;
    int CH_ID = 0;
    int CH_LV = 0;
    // The rest of its parts and values, which a hit leaves alone but for the full hit points.
    engine::Rigidbody2D* rigidbody2D = nullptr;
    engine::Transform* Shot_Point = nullptr;
    engine::SpriteRenderer* sprite_Renderer = nullptr;
    ui::Label* Text = nullptr;
    ui::Slider* Skill_bar = nullptr;
    ::Portal* portal_data = nullptr;
    Character* attack_target_CH = nullptr;
    float Changed_ATK_Speed = 0;
    engine::GameObject* Event_CAP = nullptr;
    bool Event_Mon = false;
    float Origin_size = 0;
    float Origin_speed = 0;
    float knockback_value = 0;
    engine::Vec3 directToTarget{};
    engine::Vec3 HIt_Base_Position{};
    float Imsi_Heal_DMG = 0;
    int Imsi_int = 0, Imsi_int_R = 0, Imsi_Limit = 0;
    engine::BigInteger Imsi_BIG_int{0};

    void fixed_update() override;
    // The step hook of enemies that come one after another in the world's walk, as the pool's
    // enemies do: the game's speed is read once for all of them.
    static void fixed_update_run(Enemy& first, engine::FrameRun& rest);
    void on_trigger_enter(engine::Collider2D& Target) override;

    // The three births, called by the pool after it has placed and shown the enemy.
    void Birth(int LV);
    void Birth_Dungeon_A_Boss(int LV);
    void Birth_Dungeon_C_MONSTER(int LV);
    void Z_Update();
    // Dead, pooled and hidden enemies are no targets, even while a list still holds them.
    bool Targetable() const { return !Is_Free_State(PS) && game_object().active_in_hierarchy(); }
    // Where shots at the enemy go: its hit point, or the enemy itself when the scene gave it none.
    engine::Transform& hit_point() { return Hit_Point ? *Hit_Point : ThisTransform ? *ThisTransform : transform(); }

    void Hurt(int MAIN_Ele, const engine::BigInteger& DMG, float K_Value, engine::Vec3 From, Character* FromCH,
              bool critical);
    void KNOCK_BACK(float K_Value, engine::Vec3 From);
    void HP_MINUS(const engine::BigInteger& value, bool critical);
    void Healing(engine::BigInteger DMG);
    void HPUpdate();
    void Die();
    // Back to the pool: pooled, hidden, on the dead layer. Whoever calls it takes the enemy out
    // of Live_Enemies (so that a walk over the list can remove enemies safely).
    void Remove();
    void Chat(const std::string& script);
    void To_BasedPosition();

    engine::Routine One_seconc_Invincible();
    engine::Routine GORLEM_Direct_CHANGE();
    engine::Routine FadeOut(float Delay);

    // Death and its rewards (Enemy_Death.cpp).
    void TRUE_DEATH();
    void Dungeon_Monster_Check();
    // What a boss's death pays beside its gold, shared by stage bosses and dungeon bosses: the
    // boss kill counters with their goal and sub-quest texts, and the saved-gold share.
    static void Count_Boss_Kill();
    static void Pay_Saved_Gold();
    // A kill's gold: the row's gold × the whole part of the bonus sum (with the mineral booster) ÷
    // the percent base.
    static engine::BigInteger Kill_Gold(int id, bool boss, float bonus_sum);
    // Books the gold and throws icon_count pickups that only show it.
    void Drop_GOLD(const engine::BigInteger& value, int icon_count);
    void Drop_ITEM(const engine::BigInteger& value, int icon_count);
    // Pickup makers: each takes the next coin slot and throws it from the hit point.
    void MakeCoin(const engine::BigInteger& value);
    void Make_GOLDCoin(const engine::BigInteger& value);
    void Make_P_Stone(const engine::BigInteger& value);
    void MakeEVENT_CANDY();
    void Make_Hellstone_Box();
    // Credits one part (two with the doubling roll) of a colour counted from 1, and throws it.
    void Make_Portal_Parts(int Color, int Drop_Parts);
    // Drops one of the enemy's items, or none; nothing in the battle calls it.
    void Make_Item();

    // The director's list of live enemies: each enemy at most once.
    void Join_Live_Enemies();
    void Leave_Live_Enemies();
    // Calls fn for each enemy listed when the walk starts that is still listed when its turn
    // comes, so enemies leaving or joining during the walk are neither skipped nor met twice.
    static void For_Each_Live_Enemy(const std::function<void(Enemy&)>& fn);
    // Whether the monster curves can be read for this row (both holders loaded, power tables built).
    static bool Curves_Ready(int id);

private:
    void birth_common(const engine::BigInteger& hp);
    void candy_roll();
    void missile_contact(engine::Collider2D& Target);
    // A missile contact's rare kinds and steps, kept out of its straight path: a fixed hit; a
    // golem's gold, true when the hit ends there; damage past 64 bits; the number of its hit
    // points, shown for a while after some births and for the dungeon bosses.
    [[gnu::cold]] void fixed_hit(Misile& m);
    [[gnu::cold]] bool golem_hit();
    [[gnu::cold]] void scale_damage(const engine::BigInteger& DMG, long long factor);
    [[gnu::cold]] void write_hp_text();
    // What Hurt, HP_MINUS and HPUpdate do, written once and inlined into them and into a
    // missile's contact, which goes through all three on every hit.
    void hurt(const engine::BigInteger& DMG, Character* FromCH, bool critical);
    void lose_hp(const engine::BigInteger& value, bool critical, engine::Transform& self);
    void update_hp();
    void goal_contact();
    // Ends a dungeon run through the result popup, as a win or a loss.
    void Show_Dungeon_Result(bool clear);
    void boss_death(engine::Vec3 here);
    void candy();
    void throw_coin(const std::string* sprite, int item_number, bool front, float scale, bool settle);
    void end_missile(bool explode);
    void mineral_skill_gold();
    bool executes(const Misile& m);
    // The scene leaves its enemies' own transform empty, so that is the straight path.
    engine::Transform& own() {
        if (ThisTransform) [[unlikely]]
            return *ThisTransform;
        return transform();
    }
    // One step's walk toward the cannon at the game's speed; whether it found the enemy standing,
    // which changes nothing.
    bool step(float game_speed);
    // The run of enemies the last walk found all standing.
    struct Standing_Run;
    static Standing_Run s_standing;
    // The transform a step last found standing where a move by nothing changes no value, and its
    // change count then.
    const engine::Transform* m_stood_on = nullptr;
    std::uint32_t m_stood_at = 0;
};
