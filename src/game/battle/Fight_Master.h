#pragma once
// The battle director: one per game scene. It holds the state of the running battle (its state,
// the kind of stage, spawn, fairy, portal and dungeon timers) and the scene objects the battle
// needs. Every battle component reaches it through `me` and reads or writes its fields directly;
// it owns none of the objects it points at (they belong to the scene).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"
#include "game/battle/GameState.h"
#include "game/battle/Stage_Type.h"
#include "game/data/Stage_Levels.h"

namespace ui {
class Label;
}
class Character;
class ActionMan;
class Main_Player;
class Enemy;
class BoxFairy;
struct Monster_Data;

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
    // Army steps of the battle view, largest first: once unit ID has joined, the view takes the
    // zoom preset's size.
    struct Army_View {
        int unit_id;
        std::size_t preset;
    };
    static constexpr Army_View ARMY_VIEWS[] = {{8, 3}, {5, 2}, {2, 1}};
    // Game seconds between two units coming in.
    static constexpr float UNIT_OPENING_DELAY = 0.15f;

    // The stage flow (Fight_Master_Stage.cpp).
    static constexpr int PORTAL_MONSTER_ID = 20;
    static constexpr float LEVEL_MOP_DELAY = 3.0f, LEVEL_MOP_DELAY_CHECK = 2.0f, LEVEL_MOP_DELAY_ADD = 0.0f;
    static constexpr int BOSS_MOP_COUNT = 10;
    static constexpr int STAGE_OFFSET = 1;  // the first stage row shows the first backdrop
    static constexpr float SPECIAL_A_TIME_LIMIT = 60.0f, SPECIAL_D_TIME_LIMIT = 90.0f;
    static constexpr float KIDNAP_TIME = 20.0f, KIDNAP_BASE = 1.0f, KIDNAP_STEP = 0.25f;
    static constexpr float SHOT_TIME_START = 0.0f;
    static constexpr float BOSS_B_FIRST_X = 2.0f, BOSS_B_SPACING = 1.2f, BOSS_B_Y = 0.0f, BOSS_B_Z = 0.0f;
    static constexpr int BOSS_B_HP_PERCENT = 40;
    static constexpr float BOSS_B_SPEED = 0.25f;
    static constexpr int BOSS_D_BASE_HP_PERCENT = 100, BOSS_D_HP_PERCENT = 100, BOSS_D_HURT_PERCENT = 70;
    static constexpr int HURT_ROLL_MIN = 0, HURT_ROLL_MAX = 100;
    static constexpr int SUB_QUEST_LV = 15;
    static constexpr int DUNGEON_UNLOCK_LV = 30;
    // Shown levels at which the next fairy tap opens a shop offer, and the offer's row.
    struct Milestone {
        int shown_level, popup;
    };
    static constexpr Milestone MILESTONES[] = {{30, 0}, {60, 1}, {100, 2}};
    static constexpr float DEFEAT_TIME_SCALE = 0.5f;
    static constexpr float THEME_FADE_WAIT = 0.5f, THEME_SETTLE_WAIT = 0.5f, THEME_LAST_WAIT = 0.1f;
    static constexpr float ICONS_OUT_Y = -400.0f, ICONS_IN_Y = 0.0f, ICONS_SLIDE_TIME = 0.3f;
    static constexpr engine::Vec3 GAMEOVER_TEXT_POSITION{0, 0, 0};
    static constexpr const char* STAGE_LABEL_KEY = "Stage_Label";   // "STAGE {0}"
    static constexpr const char* BOSS_LABEL_KEY = "Boss_Stage_Label";  // "STAGE {0} - BOSS"
    static constexpr const char* SPECIAL_B_LABEL_KEY = "Boss_Count_Label";  // "x {0}"
    static constexpr const char* STAGE_SKIP_KEY = "Stage_Skip_MSG";
    static constexpr const char* BOSS_AGAIN_KEY = "Boss_Again_MSG";
    // The restart after a lost stage: unscaled waits, so that the defeat's slow motion cannot hold it.
    static constexpr float RESTART_FIRST_WAIT = 1.5f, RESTART_SECOND_WAIT = 0.5f, RESTART_LAST_WAIT = 0.5f;
    static constexpr float GAMEOVER_SHAKE_TIME = 1.0f, GAMEOVER_SHAKE_STRENGTH = 20.0f;
    static constexpr int GAMEOVER_SHAKE_VIBRATO = 10;
    // The restart after a drop-port reset, behind its own fade.
    static constexpr float DROPPORT_FADE_WAIT = 0.5f, DROPPORT_CLOSE_WAIT = 0.5f, DROPPORT_START_WAIT = 0.5f;
    static constexpr const char* DROPPORT_MSG_KEY = "Dropport_MSG";
    // The prompts: the tutorial's opening picture on the first level while no drop port has been
    // used, and the review prompt.
    static constexpr int HINT_LV = Stage_Levels::START_LV;
    static constexpr int HINT_DROPPORTS = 1;
    static constexpr float HINT_DELAY = 2.0f, REVIEW_DELAY = 2.0f;
    static constexpr float GAMEOVER_SHAKE_RANDOMNESS = 90.0f;

    // The battle's clockwork (Fight_Master_Clock.cpp, Fight_Master_Spawn.cpp). Every timer gains
    // one fixed step of game time per step; some of them also run at Game_Speed.
    static constexpr float STEP_INCREMENT = 0.02f;
    // Enemy groups.
    static constexpr int SPAWN_FACTOR_MIN = 1, SPAWN_FACTOR_MAX = 3;
    static constexpr std::size_t LIVE_ENEMY_CAP = 25;
    static constexpr int GOLEM_DRAW_MIN = 0, GOLEM_DRAW_MAX = 100;
    static constexpr int GROUP_VARIATION_MIN = -1, GROUP_VARIATION_MAX = 2;
    static constexpr int GROUP_SIZE_MIN = 1, GROUP_SIZE_CAP = 8;
    static constexpr float SCATTER_X = 0.8f, SCATTER_Y = 1.2f;
    // The special fights: boss A's escort scatters wider and closer, boss D's comes at one point.
    static constexpr float SECOND_SCATTER_X = 1.2f, SECOND_SCATTER_Y = 0.6f;
    static constexpr float FIXED_POINT_Y = 0.0f;
    static constexpr float COLUMN_SPAN = 2.4f, COLUMN_START = -1.2f, COLUMN_OFFSET = 0.0f, ONE_MEMBER_ARRANGE = 0.0f;
    static constexpr float SPAWN_DEPTH = 0.0f;
    static constexpr float FIRST_GROUP_ADD = 0.5f, WAVE_ADD = 0.1f, FIXED_ADD = 0.5f;
    // Dungeon C: an outside monster each time the scroll timer passes the threshold.
    static constexpr float OUTSIDE_SPAWN_THRESHOLD = 1.5f;
    static constexpr engine::Vec3 DUNGEON_C_DIRECTION{-1, 0, 0};
    static constexpr int OUTSIDE_SPAWN_TRIES = 10;
    // Box fairies: the boy kinds fly from the first timer, the man kinds from the second.
    static constexpr int FAIRY_BEST_LV = 15;  // no fairy before the player has got this far
    static constexpr int BOY_FAIRY_ID_MIN = 0, BOY_FAIRY_ID_MAX = 4;
    static constexpr int MAN_FAIRY_ID_MIN = 4, MAN_FAIRY_ID_MAX = 8;
    static constexpr int FAIRY_DOUBLE_MIN = 0, FAIRY_DOUBLE_MAX = 100;
    static constexpr int FAIRY_RESTART_MIN = 0, FAIRY_RESTART_MAX = 10;
    // The rare portal.
    static constexpr int RARE_PORTAL_RESTART_MIN = 0, RARE_PORTAL_RESTART_MAX = 30;
    // Building work: a built building counts its remaining time down to the done threshold.
    static constexpr int BUILDING_UNBUILT_LV = 0;
    static constexpr float BUILDING_DONE = 0.0f;
    // Play time in ticks; candy for the enemies to carry is drawn by the minute.
    static constexpr float PLAYTIME_TICK = 10.0f;
    static constexpr int TICKS_PER_MINUTE = 6;
    static constexpr int MINUTES_PER_CANDY_DRAW = 10;
    static constexpr int CANDY_DRAW_MIN = 0, CANDY_DRAW_MAX = 3;
    static constexpr int PLAYTIME_STORE_PERIOD = 6;  // ticks
    // The timed buffs are saved at this interval; the cannon has already counted them down.
    static constexpr float SAVE_INTERVAL = 10.0f;
    static constexpr float SAVE_ELAPSED = 0.0f;
    // Dungeon countdowns.
    static constexpr float TIME_OVER_THRESHOLD = 0.0f;
    static constexpr const char* TIME_OVER_KEY = "Time_Over";
    static constexpr const char* TIME_END_KEY = "Time_End";

    // The dungeon modes (Fight_Master_Dungeon.cpp). Kidnap rhythm, the B row and the D scaling
    // are the special fights' own values above.
    static constexpr float DUNGEON_A_TIME_LIMIT = 60.0f, DUNGEON_D_TIME_LIMIT = 120.0f;
    static constexpr engine::Vec3 DUNGEON_C_BG_START{0.0f, 0.0f, 5.0f};
    static constexpr engine::Vec3 DUNGEON_E_BG_START{-3.0f, 0.0f, 5.0f};
    static constexpr int DUNGEON_C_KILL_TARGET = 30;
    static constexpr int DUNGEON_D_CHAPTER_BONUS = 0, DUNGEON_D_FIRST_CHAPTER_ADD = 0;
    static constexpr float DUNGEON_D_PART_TIMER_START = 0.0f;
    static constexpr float DUNGEON_E_BASE_TIME = 30.0f;
    static constexpr float DUNGEON_E_BONUS_THRESHOLD = 0.0f, DUNGEON_E_BONUS_BASE = 100.0f, DUNGEON_E_BONUS_DIVISOR = 100.0f;
    static constexpr int DUNGEON_E_X_MIN = 1, DUNGEON_E_X_MAX = 6;
    static constexpr float DUNGEON_E_Y = 0.0f, DUNGEON_E_Z = 0.0f;
    // Below zero: a hell-stone golem first walks away from the cannon.
    static constexpr float DUNGEON_E_SPEED = -0.3f;
    static constexpr int DUNGEON_E_LV = 1;
    static constexpr int DUNGEON_E_HP_MIN = 20, DUNGEON_E_HP_MAX = 40;
    static constexpr const char* DUNGEON_C_LABEL_KEY = "Dungeon_C_Label";  // "{0}" kills to go
    static constexpr const char* DUNGEON_E_LABEL_KEY = "Dungeon_E_Label";  // "{0}" time left
    static constexpr const char* NO_DUNGEON_KEY = "Warning_No_Dungeon";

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
    // The fifth mode's time as its set-up worked it out (with the play-time bonus), for every
    // start and replay of the run.
    float Dungeon_E_Time_Start = 0;
    int Dungeon_E_Hell_stone_Count = 0;
    int Dungeon_E_Hell_stone_BOX_Count = 0;

    void awake() override;
    void start() override;
    void on_destroy() override;
    void fixed_update() override;
    void update() override;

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

    // The unit opening (started by All_setting): every joined unit comes in, one after another.
    engine::Routine Unit_Open();
    // Brings a joined unit into the battle (born while hidden, its stats set up again while shown)
    // and stores its level whether joined or not (Fight_Master_Units.cpp).
    void Unit_Setting(int ID);
    // The battle view widens with the army: the zoom of the largest army step that has joined.
    void Unit_View_Size();
    // The stage flow. A normal level is a wave portal plus spawned groups; killing the portal or
    // the boss wins it (Next_LV_START). A lost boss is farmed without its boss until BOSS_BTN
    // brings it back (Boss_Again).
    void PLAY_TO_NORMAL_STAGE_Setting();
    // Moves to the stage of the current level; Theme_check lets a new stage change its theme.
    void Wave_Start(bool Theme_check);
    engine::Routine Themechange(bool Change);
    void REAL_START(bool Change);
    void Next_LV_START();
    void Boss_Again();
    void Stage_Fail();
    // The failure step of a lost dungeon run or special fight, run by the result popup (which
    // stops the battle itself once it is stacked): a lost boss fight leaves its boss marked
    // failed, so the level is farmed without it until the boss button.
    void Fight_Failed();
    void All_KILL();
    // Stops the battle and clears the field; every mode's set-up starts with it.
    void Stage_Close();
    void Misile_Clear();
    void Giveup();
    void Shake_END();
    // Slides the main icon set in or out.
    void slide_icons(float y);
    // The stage label above the battle: the text of key with one value.
    void show_stage_label(const char* key, int value);
    void show_stage_label(const char* key, const std::string& value);
    // Looks the stage label's text up again in the current language, unless a clock or a result
    // has written the label since.
    void Stage_Label_LANG_CHANGE();
    // A dead portal monster or stage boss stays on the field until the next level's set-up takes
    // it off; its death hands it over here, since it has already left Live_Enemies.
    void Keep_Until_Next_Level(Enemy& fallen);

    // The restart after a lost stage.
    engine::Routine NEW_START();
    // The tutorial's opening picture, a little after a new player's first stage begins
    // (Fight_Master_Prompts.cpp).
    engine::Routine F_Tuto();
    // Asks the player for a review a little later. Nothing in the battle asks for it yet.
    void REVIEW_CHECK();
    engine::Routine REVIEW_OPEN();
    // The dungeon popup's play button: the chosen dungeon row (or the hell-stone dungeon) starts
    // its mode. A row or mode that does not exist is refused with a warning and changes nothing.
    void PLAY_TO_Dungeon_Setting();
    void PLAY_TO_Dungen_A_Setting();
    void PLAY_TO_Dungen_B_Setting();
    void PLAY_TO_Dungen_C_Setting();
    void PLAY_TO_Dungen_D_Setting();
    void PLAY_TO_Dungen_E_Setting();
    // The level the chosen row's boss or monsters take: the row's own number, plus the last row's
    // number (with the D bonus in mode D) for every completed chapter.
    int Dungeon_Row_LV(bool mode_D) const;
    // The drop-port reset (Fight_Master_Dropport.cpp): the start hands the field to the drop-port
    // animation, whose end starts the restart.
    void Dropport_Animation_DO();
    void NEW_Start_by_d();
    engine::Routine NEW_START_by_Drop_Port();

    // The sections of the fixed step, each on its own timer (Fight_Master_Clock.cpp).
    // One group of the level's theme, when its time has come.
    void Spawn_Groups();
    void BoxFairy_Timers();
    void Rare_Portal_Timer();
    void Building_Timers();
    void Play_Time();
    void Time_Save();
    // The lap time of dungeon D and the countdowns of dungeon E and the time-limited fights.
    void Dungeon_Timers();
    // The time limit of a fight against dungeon boss A or D: at its end the fight is lost.
    void Count_Down_Fight();

private:
    struct Shake {
        float duration, strength;
        int vibrato;
        float randomness;
    };
    void shake(const Shake& s);
    void clear_field();
    void start_special_boss();
    // Shared by the special fights and the dungeon modes.
    Enemy& hand_out_boss(Enemy& e, engine::Vec3 at, int LV, bool field);
    void set_kidnap_rhythm(Enemy& boss) const;
    void set_up_boss_B(Enemy& boss);
    static engine::Vec3 boss_B_position(std::size_t i) {
        return {BOSS_B_FIRST_X + BOSS_B_SPACING * static_cast<float>(i), BOSS_B_Y, BOSS_B_Z};
    }
    void scale_boss_D(Enemy& boss) const;
    void dungeon_start(Stage_Type type, Stage_Type backdrop);
    // Back to the engine time scale the player chose (and bought).
    void normal_time_scale();
    // The normal stage plays again: the running state with the battle clock at the running
    // speed, whatever stilled it before (a dungeon result's summary stops it).
    void run_normal_stage();
    void back_key();
    void scroll_dungeon_C();
    // A timer that gains a step at a time is due on the step that brings it within half a step of
    // its limit, so that float rounding cannot hold it back one step.
    static bool reached(float count, float limit) { return count + STEP_INCREMENT / 2 >= limit; }
    static bool run_out(float count, float end) { return count - STEP_INCREMENT / 2 <= end; }
    void store_buildings();
    void store_play_time();
    engine::Vec3 member_position(const Monster_Data& kind, engine::Vec3 origin) const;
    engine::RoutineId m_themechange{};
    // A won level whose next level has not been set up yet (its theme still fading in).
    bool m_level_won = false;
    // Counts the field's closes, so that a unit opening still under way sees one.
    unsigned m_field_generation = 0;
    std::vector<Enemy*> m_fallen;
    // What the stage label was last given, and the text that made.
    const char* m_stage_label_key = nullptr;
    std::string m_stage_label_value, m_stage_label_text;
};
