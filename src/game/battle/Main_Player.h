#pragma once
// The player's cannon: one object of the battle scene, reached through `me`. It owns the cannon's
// body (a Character whose stat record carries the cannon's attack), the launcher pictures and
// muzzles, the tap counters, the steam-pack gauge, the flags and timers of the skill effects and
// timed buffs, and the widgets that show them. A tap becomes a shot through REAL_TAP; every fixed
// step runs the rate limiter, counts the running effects down and fires the auto volley.
// Work is split over Main_Player.cpp (set-up and status), Main_Player_Shot.cpp (taps, shots,
// steam pack, the step loop) and Main_Player_Skills.cpp (the skill and booster ends).
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/data/Quest_Goal_Type.h"

namespace ui {
class Label;
class Slider;
}  // namespace ui
class Character;
class Enemy;
class Misile;
class Skill_Use_BTN;

class Main_Player : public engine::Behaviour {
public:
    // Positions of the six skills in every per-skill array (levels, bonuses, buttons, the table).
    static constexpr int SKILL_BIG_SHOT = 0, SKILL_EXTRA_GOLD = 1, SKILL_CLOUD_SHOT = 2, SKILL_DOUBLE_SHOT = 3,
                         SKILL_FORCED_STEAM_PACK = 4, SKILL_FAST_UNITS = 5;

    // ---- taps and the tap counters ----
    static constexpr int TAP_STEP = 1;
    // Every this many lifetime taps both tap counters are written to the store.
    static constexpr int TAP_SAVE_PERIOD = 10;
    // A bonus counter fires when counter / its threshold reaches this.
    static constexpr int COUNT_TRIGGER = 1;
    // Shots during the double-shot skill per extra mini volley.
    static constexpr int ADD_SHOT_PERIOD = 5;
    static constexpr int FIRE_BURST_SIZE = 5;

    // ---- bursts: waits in game seconds before the first missile and after each ----
    static constexpr float SMALL_BURST_OPENING = 0.1f, SMALL_BURST_STEP = 0.1f;
    static constexpr float FIRE_BURST_OPENING = 0.1f, FIRE_BURST_STEP = 0.08f;
    static constexpr float FAIRY_BURST_OPENING = 0.1f, FAIRY_BURST_STEP = 0.12f;
    static constexpr float MINI_BURST_OPENING = 0.1f, MINI_BURST_STEP = 0.15f;
    // A burst missile hits with the cannon's attack times this.
    static constexpr int BURST_DMG_FACTOR = 1;
    // Missiles still in flight passed over before the fire and fairy shots take one anyway.
    static constexpr int FIRE_TRIES = 5, FAIRY_TRIES = 5;
    static constexpr const char* FAIRY_BURST_LOG = "FAIRY: ";
    // The mini volley's missile: an arc, halved and shared like the body's small shots.
    static constexpr bool MINI_SHOT_DIRECT = false, MINI_SHOT_SMALL = true;
    static constexpr Quest_Goal_Type TAP_GOAL = Quest_Goal_Type::ALL_TAP;
    static constexpr Quest_Goal_Type TAP_SUB_QUEST_GOAL = Quest_Goal_Type::NOW_TAP;

    // ---- the rate limiter (fixed steps, not scaled by Game_Speed) ----
    static constexpr float SHOT_STEP = 0.02f;
    static constexpr float SHOT_INTERVAL = 0.12f;
    static constexpr float SHOT_RESET = 0.0f;

    // ---- effect timers: seconds taken per fixed step at game speed 1, and where each ends ----
    static constexpr float TIMER_STEP = 0.02f;
    static constexpr float TIMER_END = 0.0f;
    // A saved buff above this resumes at start-up.
    static constexpr float BUFF_OFF = 0.0f;

    // ---- the auto volley ----
    static constexpr float VOLLEY_OFF = 0.0f;
    static constexpr float VOLLEY_STEP = 0.02f;
    static constexpr float VOLLEY_RESET = 0.0f;
    static constexpr float VOLLEY_GAP = 0.1f;
    static constexpr float VOLLEY_ARMED_INTERVAL = 8.0f;
    static constexpr float VOLLEY_UNARMED_INTERVAL = VOLLEY_OFF;
    static constexpr int VOLLEY_BASE = 3;
    static constexpr int VOLLEY_STEP_SHOTS = 1;

    // ---- status ----
    static constexpr float CANNON_RANGE = 10.0f;
    // The missile row whose damage curve gives the cannon's attack.
    static constexpr int ATTACK_MISSILE_ID = 0;
    // The launchers owned that open extras: a skill, more sub-quest slots, the auto volley.
    static constexpr int BAZUKA_SKILL_UNLOCK = 1, BAZUKA_SUB_QUESTS = 2, BAZUKA_VOLLEY = 3;
    static constexpr int UNLOCKED_SKILL = SKILL_FAST_UNITS;
    static constexpr int UNLOCKED_SKILL_LV = 1;
    static constexpr int UNLOCKED_SUB_QUESTS = 3;
    // One launcher picture and one muzzle per launcher skin; the body's muzzles are the main
    // barrels first, then the double shot's second barrels in the same order.
    static constexpr int LAUNCHERS = static_cast<int>(Now_Data::LAUNCHER_SKINS);
    static constexpr int SECOND_BARREL_OFFSET = LAUNCHERS;
    static constexpr int BODY_MUZZLES = LAUNCHERS + LAUNCHERS;
    static constexpr float NORMAL_MISSILE_SPEED = 1.0f;
    static constexpr float STEAMPACK_MISSILE_SPEED = 1.8f;
    static constexpr bool ATTACK_MOTION_FLAG = false;

    // ---- boosters ----
    static constexpr int AUTOSHOT_BASE_SECONDS = 60, AUTOSHOT_STEP_SECONDS = 15;
    static constexpr int MINERAL_BASE_PERCENT = 50, MINERAL_STEP_PERCENT = 10;
    // Uses per booster level; the experience starts again at 0 on each new level.
    static constexpr int BOOSTER_EXP_PER_LV = 5;
    static constexpr float MINERAL_BOOSTER_SECONDS = 60.0f;
    static constexpr float BOOSTER_DOUBLE_FACTOR = 2.0f;
    // A booster's time grows by Booster_ADD_Time percent.
    static constexpr float BOOSTER_TIME_BASE = 100.0f, BOOSTER_TIME_DIVISOR = 100.0f;
    // The popups' experience bars are full at this much experience.
    static constexpr float BOOSTER_SLIDER_SCALE = static_cast<float>(BOOSTER_EXP_PER_LV);

    // ---- skills ----
    // Seconds a timed skill runs before its time bonuses (the double shot takes its table value).
    static constexpr float EXTRA_GOLD_SECONDS = 20.0f, CLOUD_SHOT_SECONDS = 15.0f, FORCED_STEAM_PACK_SECONDS = 10.0f,
                           FAST_UNITS_SECONDS = 15.0f;
    // The time bonuses are percent.
    static constexpr float SKILL_TIME_BASE = 100.0f, SKILL_TIME_DIVISOR = 100.0f;
    static constexpr int DOUBLE_SHOT_VALUE_OFFSET = 0;
    // The cool-down reset opens once the big shot is learnt; a reset leaves every cool-down at this.
    static constexpr int COOLTIME_GATE_SKILL = SKILL_BIG_SHOT, COOLTIME_GATE_LV = 1;
    static constexpr float COOLTIME_CLEARED = 0.0f;
    // Kept for the skill upgrade advertisement; nothing reads it.
    static constexpr int AD_SKILL_UPGRADE = 0;

    // ---- texts ----
    static constexpr const char* STEAMPACK_LINE_KEY = "SteamPACK_Chat_Start";
    static constexpr const char* LEVEL_FORMAT = "LV.{0}";
    static constexpr const char* BOOSTER_ENDED_KEY = "Booster_Ended";
    static constexpr const char* BOOSTER_RUNNING_KEY = "Booster_ING";
    static constexpr const char* BOOSTER_DOUBLED_KEY = "Booster_Double";
    static constexpr const char* AUTOSHOT_LINE_KEY = "Autoshot_Chat_S";
    static constexpr const char* MINERAL_LINE_KEY = "Mineral_Chat_Start";
    static constexpr const char* AUTOSHOT_WORDING_KEYS[2] = {"Autoshot_Wording_A", "Autoshot_Wording_B"};
    static constexpr const char* MINERAL_WORDING_KEYS[2] = {"Mineral_Booster_Word_A", "Mineral_Booster_Word_B"};
    static constexpr const char* COOLTIME_LOCKED_KEY = "Cool_NO";
    // One chat line per skill, by the skill's position.
    static constexpr const char* SKILL_LINE_KEYS[6] = {"Skill_Chat_0", "Skill_Chat_1", "Skill_Chat_2",
                                                       "Skill_Chat_3", "Skill_Chat_4", "Skill_Chat_5"};
    static constexpr const char* PRICE_FORMAT = "{0}";
    static constexpr const char* WORDING_FORMAT = "{0}{1}{2}";
    static constexpr const char* EXP_FORMAT = "{0}/{1}";
    static constexpr const char* COUNT_FORMAT = "x{0}";

    static Main_Player* me;

    Character* player = nullptr;
    engine::Transform* Bigshot_Point = nullptr;
    engine::Transform* Smallshot_Point = nullptr;
    Character* Skill_Unit = nullptr;
    ui::Label* ATK_label = nullptr;
    ui::Slider* SteamPACK_Slider = nullptr;
    ui::Label* SteamPACK_Count_label = nullptr;
    engine::GameObject* SteamPACK_ING_Icon = nullptr;
    int Now_Tap_Count = 0;
    int Now_Tap_Count_for_Doubleshot = 0;
    int Now_Tap_Count_for_Doubleshot_ADD_SHOT = 0;
    int Now_Tap_Count_for_AddSteampack = 0;
    int Now_Tap_Count_for_Booms = 0;
    int Now_Tap_Count_for_Bigshot = 0;
    // The steam pack runs: the gauge does not fill, every shot is critical and missiles fly faster.
    bool SteamPACK = false;
    engine::GameObject* SteamPACK_sprite = nullptr;
    float Now_SteamPACK_Time = 0;
    bool Double_Shot_ING = false;
    engine::GameObject* Double_Shot_sprite = nullptr;
    float Now_Double_Shot_Time = 0;
    bool Cloudshot_ING = false;
    engine::GameObject* Cloudshot_sprite = nullptr;
    float Now_Cloudshot_Time = 0;
    // The extra-gold skill is running: every missile hit also drops gold.
    bool Add_Mineral_ING = false;
    engine::GameObject* Add_Mineral_sprite = nullptr;
    float Now_Add_Mineral_Time = 0;
    bool Add_SteamPACK_ING = false;
    engine::GameObject* Add_SteamPACK_sprite = nullptr;
    float Now_Add_SteamPACK_Time = 0;
    // The fast-unit skill is running: the allied units' attack timers fill faster.
    bool FAST_MARINE_ING = false;
    engine::GameObject* FAST_MARINE_sprite = nullptr;
    float Now_FAST_MARINE_Time = 0;
    bool Autoshot_ING = false;
    engine::GameObject* Autoshot_sprite = nullptr;
    ui::Label* Autoshot_time_label = nullptr;
    // Gold bonus of the mineral booster in percentage points; the percent base while it is off,
    // so that the gold sums of a kill and a hit stay whole.
    int Mineral_Bonus_ING = PERCENT_BASE;
    engine::GameObject* Mineral_Bonus_sprite = nullptr;
    ui::Label* Mineral_Bonus_time_label = nullptr;
    bool Cooltime_Buff_ING = false;
    engine::GameObject* Cooltime_Buff_sprite = nullptr;
    ui::Label* Cooltime_Buff_time_label = nullptr;
    // The mineral-cart booster is running: gold gains are raised while it is set.
    bool Mineral_CART_ING = false;
    engine::GameObject* Mineral_CART_sprite = nullptr;
    ui::Label* Mineral_CART_time_label = nullptr;
    std::vector<engine::SpriteRenderer*> Player_Body;
    bool MINERAL_GOLREM_ING = false;
    int Now_MINERAL_GOLREM_Time = 0;
    // No launcher shown yet, so the first status set-up always dresses the cannon.
    static constexpr int NO_BAZUKA = -1;
    int Bazuka_ID = NO_BAZUKA;
    int CH_ID = 0;
    std::vector<engine::GameObject*> Main_Bazuka;
    std::vector<engine::GameObject*> Second_Bazuka;
    bool Shot_Possible = true;
    float shot_Check = 0;
    float Ten_Sec_Checksum = 0;
    float AUTOShot_delay = 0;
    float ADD_CRITIC = 0;
    engine::GameObject* Cooltime_Popup = nullptr;
    int cooltime_reset_price = 0;
    ui::Label* cooltime_reset_label = nullptr;
    engine::GameObject* Mineral_Bonus_Popup = nullptr;
    engine::GameObject* Autoshot_Popup = nullptr;
    ui::Label* Mineral_Bonus_LV_label = nullptr;
    ui::Label* Mineral_Bonus_Wording_label = nullptr;
    ui::Label* Mineral_Bonus_count_label = nullptr;
    ui::Slider* Mineral_Bonus_count_Slider = nullptr;
    ui::Label* Autoshot_LV_label = nullptr;
    ui::Label* Autoshot_Wording_label = nullptr;
    ui::Label* Autoshot_count_label = nullptr;
    ui::Slider* Autoshot_count_Slider = nullptr;
    int AD_Skill_UPGRADE_NUMBER = AD_SKILL_UPGRADE;
    engine::GameObject* Mineral_Booster_BTN = nullptr;
    ui::Label* Mineral_Booster_count_label = nullptr;
    // Advertisement buttons: kept hidden.
    engine::GameObject* Mineral_Booster_BTN_AD = nullptr;
    engine::GameObject* Autoshot_Booster_BTN = nullptr;
    ui::Label* Autoshot_Booster_count_label = nullptr;
    engine::GameObject* Autoshot_Booster_BTN_AD = nullptr;

    void awake() override;
    void on_destroy() override;
    // Each showing hides the body's chat bubble.
    void on_enable() override;
    // The first frame the cannon is live: the set-up and the resumption of saved buffs. The
    // whole scene has woken by then, so the save state has loaded whatever the wake order was.
    void start() override;
    void fixed_update() override;

    // Recomputes the cannon's attack from the save state and dresses it in its launcher and body
    // (the director before every stage, the missile screen after a purchase).
    void Status_Setting();
    // One tap of the battle field: counted, then a shot if the cannon may fire.
    void REAL_TAP();
    // One shot with its bonus counters; nothing unless the battle runs and the limiter is open.
    void SHOT();
    engine::Routine REAL_FiveShot();
    void ON_SteamPACK();
    void OFF_SteamPACK();
    // The battle ended: every skill effect ends, whether it runs or not; boosters and buffs go on.
    void Gameove();

    // Skill and booster ends, called by the step loop and by Gameove.
    void OFF_Add_Mineral();
    void OFF_Cloudshot();
    void OFF_Double_Shot_ING();
    void OFF_Add_SteamPACK();
    void OFF_FAST_MARINE();
    void Quit_Auto_Shot();
    void Quit_Mineral_Bonus();
    // Booster strength at its current level.
    float Autoshot_TIME() const;
    int Mineral_Bonus_Value() const;

    // The six skills, fired by their buttons once ready; a timed skill called while it runs
    // starts its time again.
    void Skill_A();
    void Skill_B();
    void Skill_C();
    void Skill_D();
    void Skill_E();
    void Skill_F();

    // The cool-down reset: its popup with the medal price, and the paid reset of every button.
    void OPEN_All_Cooltiem();
    void All_Cooltiem_Clear();
    // The booster popups, their use-an-item buttons and their (hidden) advertisement buttons.
    void Open_Autoshot_Popup();
    void Open_Mineral_Bonus_Popup();
    void Set_AutoShot_by_Booster();
    void Set_Mineral_Bonus_by_Booster();
    void Set_AutoShot_by_AD();
    void Set_Mineral_by_AD();
    void Set_AutoShot(bool by_AD);
    void Set_Mineral_Bonus(bool by_AD);

    // ---- bursts (Main_Player_Bursts.cpp) ----
    // Missiles one after another, each at an enemy alive at its own moment. The starters start
    // the routines on the cannon; several bursts may run at once and share the pool's cursors.
    void SmallShot_BOOM(int Count);
    void Fire_Work(int Count);
    // The fairy box's closing burst, from where the fairy flies.
    void SmallShot_FROM_FARIY(int Count);
    engine::Routine SmallShot(int count);
    engine::Routine Fire_Work_Co(int count);
    engine::Routine SmallShot_FROM_FARIY_Corountin(int count);
    // The body's mini volley of the double shot, from its second barrel.
    engine::Routine MINI_Shot(int count);
    // One missile of each family.
    void Skill_Booms();
    void Fire_Work_oneshot();
    void Skill_Booms_FROM_FARIY();
    void MINI_SHOT();
    // Calls the cloud-shot skill unit in, as the skill does; a screen control may be bound to it.
    void Skill_BB();

private:
    struct Burst_Timing {
        float opening, step;
    };
    engine::Routine burst(int count, Burst_Timing timing, void (Main_Player::*one_shot)());
    // Aims missile m at enemy aim and launches it from `from`.
    void launch_burst_missile(Misile& m, engine::Vec3 from, Enemy& aim) const;
    // One missile of the fire pool from `from`, as the fire and the fairy shots fire it.
    void fire_from(const engine::Transform* from, int tries);
    void setup();
    void resume_buffs();
    void dress_launcher();
    void dress_body();
    void apply_launcher_rules();
    void count_tap();
    void fill_gauge();
    void tap_bonuses();
    void run_effects();
    // The skill button of skill s, if the hub has one.
    static Skill_Use_BTN* button(int s);
    void end_skill_button(int s);
    void show_seconds(int s, float seconds);
    // The time of a timed skill from its base seconds and the time bonuses.
    static float effect_time(int s, float base_seconds);
    void say_skill_line(int s);
    // The booster time after the double roll and the extension.
    static float booster_time(float seconds, bool by_AD);
    static void gain_booster_exp(int& exp, int& lv);
    bool m_set_up = false;
};
