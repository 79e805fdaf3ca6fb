#pragma once
// The screen hub: one per game scene, reached through `me`. It holds every panel, label, badge and
// bar of the main screen, runs the start-up from the start screen into the battle, keeps the popup
// stack and shows the two one-line messages (warnings and good news).
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Vec.h"
#include "game/shell/Tutorial_Manager.h"

namespace ui {
class Label;
class Sprite;
}
class Misile_Popup;
class Misile_Parts_Manager;
class NEW_Misile;
class Unit_Explain_panel;
class Skill_Popup;
class Info_Popup;
class Artifact_Panel;
class Arch_Popup;
class Event_Shop_Panel;
class Time_attack_Panel;
class Museum_Popup;
class Uranium_Gift_Popup;
class Language_Popup;
class Dungeon_Clear_Popup;
class Dungeon_Popup;
class Box_Open_Panel;
class Fairybox_POPUP;
class Shop_Panel;
class ScreenChange_by_ratio;
class Skill_Use_BTN;
class Sub_Quest_UI;

class UI_Master : public engine::Behaviour {
public:
    // Off-screen and in-place y of the three bars, and how long they take to slide in.
    static constexpr float BARS_OFF_Y = -400.0f;
    static constexpr float BARS_IN_Y = 0.0f;
    static constexpr float BARS_SLIDE_TIME = 0.3f;
    static constexpr float STARTING_WAIT = 0.5f;
    static constexpr float CARTOON_PAGE_WAIT = 1.5f;
    static constexpr float BACK_DELAY = 0.5f;
    // The frame rate the game asks of the engine when the hub is made.
    static constexpr int TARGET_FRAME_RATE = 60;
    // Game_Speed while paused and while playing.
    static constexpr float PAUSED_GAME_SPEED = 0.0f;
    static constexpr float PLAYING_GAME_SPEED = 1.0f;
    // Tabs while no area is open, and the selected one; the others are dimmed while an area is open.
    static constexpr engine::Color TAB_NORMAL_COLOR{1, 1, 1, 1};
    static constexpr engine::Color TAB_DIMMED_COLOR{0.5f, 0.5f, 0.5f, 1};
    // The bottom tabs, left to right; the shop's is the store tab.
    static constexpr int MISSILE_TAB = 0, PARTS_TAB = 1, UNIT_TAB = 2, DUNGEON_TAB = 3, ARTIFACT_TAB = 4,
                         SHOP_TAB = 5, STORE_TAB = SHOP_TAB;
    // The best level that opens the dungeon map and the time attack, as the tutorial's locks have it.
    static constexpr int PORTAL_OPEN_LEVEL = Tutorial_Manager::DUNGEON_OPEN_LEVEL;
    static constexpr int TIME_ATK_OPEN_LEVEL = Tutorial_Manager::TIME_ATK_OPEN_LEVEL;
    // The hidden uranium gifts of the pause menu's entries.
    static constexpr int PAUSE_GIFT = 0, MUSEUM_GIFT = 1, ARCH_GIFT = 2, INFO_GIFT = 3, LANGUAGE_GIFT = 4,
                         SOUND_GIFT = 5, BGM_GIFT = 6;
    // The pause menu's volume pictures.
    static constexpr const char* SOUND_ON_SPRITE = "sound_on";
    static constexpr const char* SOUND_OFF_SPRITE = "sound_off";
    static constexpr const char* BGM_ON_SPRITE = "bgm_on";
    static constexpr const char* BGM_OFF_SPRITE = "bgm_off";
    // The developer shortcuts and their cheat popup exist only in a build that asks for them.
    static constexpr bool DEVELOPER_SHORTCUTS = GAME_DEV_TOOLS != 0;
    // What the developer shortcuts give and move.
    static constexpr int CHEAT_ALL_GOLD_DIGITS = 30;
    static constexpr int CHEAT_ALL_AMOUNT = 100000;
    static constexpr int CHEAT_GOLD = 1000000, CHEAT_CRYSTAL = 10000, CHEAT_MEDAL = 1000, CHEAT_P_STONE = 1000;
    static constexpr int CHEAT_BAZUKA_OWNED = 1;
    static constexpr int CHEAT_PARTS = 10, CHEAT_UNIT_LEVELS = 10, CHEAT_MISSILE_LEVELS = 10, CHEAT_STAGE_LEVELS = 10;
    static constexpr int CHEAT_STAGE_STEP = 1, CHEAT_STAGE_RUN = 10;
    // A skipped stage pays as its kills would: one boss, or one portal and a stage of normal enemies.
    static constexpr int CHEAT_BOSS_ID = 0, CHEAT_PORTAL_ID = 0, CHEAT_NORMAL_ID = 0;
    static constexpr int CHEAT_NORMAL_KILLS = 10;
    // The automatic unit level-up walks the rows this many times over.
    static constexpr int CHEAT_UNIT_PASSES = 10;
    // The bought speed settings: the first tier toggles between two, the second cycles three.
    struct IAP_Setting {
        float speed;
        const char* message_key;
        const char* sprite;
        const char* caption;
    };
    static constexpr std::array<IAP_Setting, 2> IAP_TIER_ONE{{{0.0f, "Speed_Normal", "speed_x1", "x1"},
                                                             {1.0f, "Speed_Double", "speed_x2", "x2"}}};
    static constexpr std::array<IAP_Setting, 3> IAP_TIER_TWO{{{0.0f, "Speed_Normal", "speed_x1", "x1"},
                                                             {1.0f, "Speed_Double", "speed_x2", "x2"},
                                                             {2.0f, "Speed_Triple", "speed_x3", "x3"}}};
    // The free speed: four rules on the engine's time scale, each picking the step it goes to.
    struct Free_Speed_Step {
        bool below;  // the rule is "t below `at`", else "t equals `at`"
        float at;
        float speed;
        const char* caption;
    };
    static constexpr std::array<Free_Speed_Step, 4> FREE_SPEED_STEPS{{{true, 1.0f, 1.0f, "x1"},
                                                                      {false, 1.0f, 1.2f, "x1.2"},
                                                                      {false, 1.2f, 1.5f, "x1.5"},
                                                                      {false, 1.5f, 1.0f, "x1"}}};
    // The speed button opens at this best level.
    static constexpr int SPEED_OPEN_LEVEL = 20;
    // The one-time trial: the bought speed it lends, for how long (scaled seconds), and what it
    // leaves behind.
    static constexpr float NO_PAID_SPEED = 0.0f;
    static constexpr IAP_Setting SPEED_TRIAL{1.0f, "Speed_Trial_Start", "speed_x2_trial", "x2"};
    static constexpr IAP_Setting SPEED_TRIAL_END{NO_PAID_SPEED, "Speed_Trial_End", "speed_x1", "x1"};
    static constexpr float SPEED_TRIAL_TIME = 600.0f;
    static constexpr int SPEED_NOT_OWNED = 0, SPEED_TIER_ONE = 1;
    static constexpr int TRIAL_UNUSED = 0, TRIAL_USED = 1;

    // The comic page the box button hides: the hint pointing at it.
    static constexpr int BOX_CARTOON = 1;
    // The paid quest change's uranium price; while the quests still follow their fixed order, a
    // paid change counts as a finished quest.
    static constexpr int QUEST_CHANGE_PRICE = 20;
    static constexpr const char* QUEST_CHANGE_REFUSED = "Warning_Not_Enough_Uranium";
    // The new game's question, and the line the log keeps of every new game.
    static constexpr const char* RESET_ASK_KEY = "Reset_Ask";
    static constexpr const char* NEW_GAME_LOG = "the player started a new game";
    // The first-play test: a level below this, and no drop port used yet.
    static constexpr int FIRST_PLAY_LEVEL = 12;
    static constexpr int FIRST_PLAY_DROPPORTS = 0;

    static UI_Master* me;
    static bool isSTARTING;

    engine::GameObject* Start_Screen = nullptr;
    bool STARTING = false;
    std::vector<engine::GameObject*> Cartoons;
    engine::GameObject* MainIcon_Set = nullptr;
    engine::GameObject* Skill_Icon_Set = nullptr;
    engine::GameObject* Top_Menu_Set = nullptr;

    engine::GameObject* GOLD_Obj = nullptr;
    ui::Label* GOLD_label = nullptr;
    ui::Label* Get_GOLD_label = nullptr;
    ui::Label* CRYSTAL_label = nullptr;
    ui::Label* MEDAL_label = nullptr;
    ui::Label* P_STONE_label = nullptr;
    ui::Label* Stage_label = nullptr;

    ui::Label* Warining_MSG = nullptr;
    engine::GameObject* Warining_OBJ = nullptr;
    ui::Label* Good_MSG_Label = nullptr;
    engine::GameObject* Good_MSG_OBJ = nullptr;

    engine::GameObject* FadeIN = nullptr;
    engine::GameObject* FadeOut = nullptr;
    engine::GameObject* GameOver_FADE = nullptr;
    engine::GameObject* GameOver_txt = nullptr;
    engine::GameObject* Dropport_FADE = nullptr;

    Misile_Popup* Misile_Upgrade_Popup = nullptr;
    Misile_Parts_Manager* misile_Parts_Manager = nullptr;
    NEW_Misile* new_misile = nullptr;
    NEW_Misile* Upgrade_Missile_Popup = nullptr;
    Unit_Explain_panel* unit_Explain_panel = nullptr;
    Skill_Popup* skill_Popup = nullptr;
    Info_Popup* info_popup = nullptr;
    Artifact_Panel* artifact_Panel = nullptr;
    Arch_Popup* arch_Popup = nullptr;
    Dungeon_Popup* dungeon_Popup = nullptr;
    ::Dungeon_Clear_Popup* Dungeon_Clear_Popup = nullptr;
    Box_Open_Panel* box_Open_Panel = nullptr;
    Fairybox_POPUP* fairybox_POPUP = nullptr;
    Shop_Panel* shop_Panel = nullptr;
    Event_Shop_Panel* event_Shop_Panel = nullptr;
    Time_attack_Panel* time_attack_Panel = nullptr;
    Museum_Popup* museum_Popup = nullptr;
    Uranium_Gift_Popup* uranium_Gift_Popup = nullptr;
    Language_Popup* language_Popup = nullptr;
    ScreenChange_by_ratio* screenChange_by_ratio = nullptr;

    engine::GameObject* Cheat_popup = nullptr;
    engine::GameObject* PAUSE_POPUP = nullptr;
    engine::GameObject* Speed_Popup = nullptr;
    engine::GameObject* Rest_Mineral_Popup = nullptr;
    engine::GameObject* QUIT_Panel = nullptr;
    engine::GameObject* REVIEW_ASK_Popup = nullptr;
    engine::GameObject* Quest_Change_Popup = nullptr;
    engine::GameObject* Go_Shop_panel_Uranium = nullptr;
    engine::GameObject* Go_Shop_panel_Hellstone = nullptr;
    // The new game's question, with its yes and no.
    engine::GameObject* Reset_ASK_Popup = nullptr;
    ui::Label* Reset_ASK_label = nullptr;

    std::vector<Skill_Use_BTN*> skill_Use_BTNs;
    std::vector<Sub_Quest_UI*> sub_quest_ui;
    // The quest slot whose quest the player asked to change.
    int Change_taret_Subquest_Slot = 0;
    std::vector<engine::GameObject*> popups;
    std::vector<ui::Sprite*> Main_taps;
    engine::GameObject* SelectedTap_Icon = nullptr;

    engine::GameObject* Bazuka_Alram = nullptr;
    engine::GameObject* Misile_Alram = nullptr;
    engine::GameObject* Marine_Alram = nullptr;
    engine::GameObject* Dungeon_Alram = nullptr;
    engine::GameObject* Artifact_Alram = nullptr;
    engine::GameObject* PAUSE_Alram = nullptr;
    engine::GameObject* PORTAL_PARTS_Alram = nullptr;
    engine::GameObject* Arch_Alram = nullptr;
    engine::GameObject* Event_Candy_Alram = nullptr;

    engine::GameObject* PAUSE_BTN = nullptr;
    ui::Sprite* BGM_Sprite = nullptr;
    ui::Sprite* SOUND_Sprite = nullptr;
    engine::GameObject* Box_BTN = nullptr;
    ui::Sprite* Last_Box_sprite = nullptr;
    ui::Label* Box_Count_Label = nullptr;
    ui::Sprite* Speed_Sprite = nullptr;
    ui::Label* Speed_Label = nullptr;
    engine::GameObject* Speed_BTN = nullptr;
    engine::GameObject* Sample_BTN = nullptr;
    engine::GameObject* DOUBLE_BTN = nullptr;
    engine::GameObject* Triple_BTN = nullptr;
    int Possible_Speed = 0;
    ui::Sprite* skill_EF_sprite = nullptr;
    ui::Label* skill_EF_label = nullptr;

    // The offline reward waiting to be taken.
    engine::BigInteger REST_Mineral_Value;
    ui::Label* REST_Mineral_Value_Label = nullptr;
    int LastTime = 0;
    int REWARD_BOX_ID = 0;

    // The offline reward: how long it waits for the time source (real seconds, retries), the most
    // time away it pays, and the pay: one monster's gold per REST_UNIT seconds away, raised by the
    // comeback bonus in percent points over REST_UNIT (also the percent base). The popup opens for
    // any gold at all.
    static constexpr double REST_FIRST_WAIT = 1.0;
    static constexpr double REST_RETRY_WAIT = 1.0;
    static constexpr int REST_RETRIES = 5;
    static constexpr int REST_MAX_TIME = 8 * 3600;
    static constexpr int REST_UNIT = 100;
    static constexpr int REST_GOLD_MONSTER = 0;
    static constexpr bool REST_GOLD_BOSS = false;
    static constexpr float REST_BONUS_BASE = 100.0f;
    // While playing, the last-visit mark is kept this fresh (real seconds), so a quit loses no more.
    static constexpr double REST_MARK_PERIOD = 5.0;
    // The box of a time away: each claim climbs the ladder of the tier granted last time (1, 2, 3,
    // then 1 again); a short stay gets tier 4 (tier 1's box), a long one tier 3.
    static constexpr int NO_REWARD_BOX = 0;
    static constexpr int REST_SHORT_AWAY = 30 * 60;
    static constexpr int REST_LONG_AWAY = 4 * 3600;
    static constexpr int REST_SHORT_TIER = 4, REST_LONG_TIER = 3;
    struct Rest_Box {
        int kind;
        const char* message_key;
    };
    // Tiers 1 to 4; 1 and 4 share the wood box.
    static constexpr std::array<Rest_Box, 4> REST_BOXES{
        {{0, "Rest_Box_Wood"}, {1, "Rest_Box_Supply"}, {2, "Rest_Box_Bronze"}, {0, "Rest_Box_Wood"}}};
    // The timed buffs when no last visit is on record (a first start).
    static constexpr float REST_NO_RECORD_BUFF = 0.0f;

    void awake() override;
    void start() override;
    void on_destroy() override;

    // Bound to the start button; only its first press starts anything.
    void Game_Start();
    void FIST_PLAY_CHECK();
    engine::Routine Start_Cartoon();
    engine::Routine Starting();
    // Bound to the intro comic's button.
    void GO_GAME();

    // Shows a refusal; the text comes localised from the caller.
    void Warning(const std::string& msg);
    void Good_MSG(const std::string& msg);

    // Shows the popup and, while the battle runs, pushes it on the stack.
    void Popup(engine::GameObject* target);
    // A panel opening itself: through the hub's stack, or only shown when there is no hub.
    static void Popup_Self(engine::GameObject& panel);
    // A popup closing itself, and nothing else: the top of the stack when it is the top; beneath
    // the top (a popup opened with it, such as a hidden gift, may lie above) it leaves its own
    // slot; off the stack (shown while the battle was not running) it is only hidden.
    static void Close_Self(engine::GameObject& panel);
    // Closes the topmost popup (bound to close buttons).
    void Close_Popup();
    void Popup_Close_All();
    // Whether the panel has a slot on the stack (it was opened while the battle ran).
    bool on_stack(const engine::GameObject& panel) const;
    // The popup on top of the stack, or none.
    engine::GameObject* top_popup() const;
    // Closes the topmost popup and hands the player's data to the account.
    void Close_Left();
    // Run once the stack is empty: no area is open, so no tab is marked.
    void No_Area_Open();
    // Marks the tab of the area that opened.
    void TAP(int Selected_Tap);
    // Keeps the back key from acting again for a while.
    engine::Routine MAKE_Back_Dealy();
    void REAL_QUIT();
    void OPEN_REVIEW_PAGE() {}

    // The area openers of the main screen: each toggles its panel, unless its area is locked.
    void Open_Misile_Popup();
    void Open_Misile_Parts();
    void Open_Marins_Popup();
    void Open_Portal_Panel();
    void Open_Artifact_Panel();
    void Open_Shop_Panel();
    void OPEN_TIME_ATK();
    void CHEAT_OPEN();
    // The developer shortcuts, bound to the cheat popup's buttons: no price, no lock, no question.
    void ALL_CHEAT();
    void GOLD_B();
    void GOLD_C();
    void GOLD_D();
    void GOLD_E();
    void BAZUKA();
    void MISILE_PARTS();
    void UNIT_LVUP();
    void MIS_LVUP();
    void STAGE();
    void STAGE_ONE();
    void STAGE_TEN();
    void AUTO_UPGRADE();
    void AUTO_MISSILE_UPGRADE();
    // The stage on screen starts again from the level the save state holds.
    void restart_stage();
    // The shop's category openers.
    void Open_BOX_res();
    void Open_Uranium_category();
    void Open_PACK_category();
    // The pause menu and its entries, each with the hidden gift of its spot.
    void OPEN_Pause_Popup();
    void OPEN_Museum_Popup();
    void OPEN_Arch_Popup();
    void OPEN_Infomation();
    void OPEN_Language();
    void OPEN_Rank();
    // The pause menu's new game: the question first; only its yes runs RESET, its no leaves the
    // game as it was.
    void OPEN_Reset_ASK();
    // Turns the player into a new player: every progress group back to its start and stored, the
    // tutorial from its first step with its features locked, the stage restarted from the first
    // level. The language, volumes, bought speeds, event candy and offline reward stay.
    void RESET();
    // Every open quest slot after the first that holds no quest draws one: left without, it would
    // stay empty for good, since only a slot's own claim or change draws its next quest. For slots
    // opened by a new game's kept purchase or by an owned launcher.
    void quest_open_slots();
    void SOUND_Volume_Change();
    void BGM_Volume_Change();
    // The pause menu's volume pictures follow the sound manager's volumes.
    void Sound_sprite_Check();

    void PAUSE();
    void PICK_PLAY();
    // Restarts the pause button's show effect.
    void PAUSE_BTN_RESET();
    // Steps the free speed; a time scale that none of the rules knows is left alone.
    void Time_Scale_CHANGE();
    // The speed button: refused below its level; with no speed bought it offers one, else it
    // steps the bought speed.
    void Speed_Change();
    // Steps the bought speed through the settings of the owned tier and re-applies the speeds.
    // Without a tier bought nothing is stepped: no key or button hands out a speed not paid for.
    void Time_Scale_CHANGE_BY_IAPP();
    // Applies the bought speed in force without stepping it (the load, which restores it). A speed
    // the owned tier does not hold (a trial cut short by a quit, a lost purchase) goes back to none.
    void Time_Scale_APPLY_IAPP();
    // The trial button: lends the trial speed once, for its time.
    void Speed_Double_Sample_REAL();
    void Speed_Double_Sample() {}
    engine::Routine Speed_Double_Sample_CO();
    // The offline reward: asks the time source for the time and runs the routine below. Run once
    // the game scene is up.
    void Rest_Mineral_Setting();
    // Waits for the time, pays for the time away (capped), runs the timed buffs down by it, clears
    // the event shop's daily marks on a new day and opens the popup.
    engine::Routine REST_MINERAL_POPUP_OPEN();
    // The popup's take: the gold and the box, once per popup opened.
    void REST_MINERAL_GET();
    void REST_MINERAL_GET_by_ADS() {}
    // Grants the box of REWARD_BOX_ID, if any, and keeps the tier for the next time.
    void BOX_REWARD();

    // Replays the skill-use banner for that skill.
    void Skill_Use_EF_Setting(int skill_id);
    // Shows the box button with the count of every box held and the picture of the last kind.
    void Box_Checking();
    // Bound to the box button: opens a box of the last kind held.
    void OPEN_BOX();
    // The quest-change popup's buttons: the chosen slot draws another quest, free or for uranium.
    void Change_Try_by_Ads();
    void Change_Try_by_Uranum();
    // The medal offer, opened when a medal payment cannot be made.
    void Open_Uranium_Popup();
    // The P-stone shop hint, opened when a P-stone payment cannot be made.
    void Open_Hellstone_Popup();
    // The booster offer, opened when no booster item is owned: the shop on its box page.
    void Open_BOX_category();

private:
    static constexpr int NO_TAB = -1;
    // How an area's opener treats its panel.
    struct Area {
        const char* name = "";  // logged when the scene made no such panel
        engine::GameObject* panel = nullptr;
        bool locked = false;
        std::string lock_text{};  // the refusal, localised; read only when locked
        bool close_sound = false;  // the close branch plays the close sound
        bool hub_pushes = false;   // else the panel's set-up opens itself
        int tab = NO_TAB;
        bool toggles = true;  // pressed while showing, it closes every popup
        bool clicked = false;  // the opener has played the button sound already
    };
    // The opener's common shape around the panel's own set-up, which runs only when the panel exists.
    void open_area(const Area& area, const std::function<void()>& setting);
    // False, logged, when the scene made no such panel.
    static bool made(const engine::GameObject* panel, const char* name);
    static bool showing(const engine::GameObject* panel) { return panel && panel->active_self(); }
    // The shop brought up on one of its pages: for a box page a popup over the shop only goes, for an
    // offer page the shop comes up afresh, also over a dungeon result.
    void shop_on(void (Shop_Panel::*page)(), bool close_all);
    void open_box_page(void (Shop_Panel::*page)());
    void open_offer_page(void (Shop_Panel::*page)());
    void open_pause_entry(const engine::GameObject* panel, const char* name, int gift,
                          const std::function<void()>& setting);
    void offer_gift(int gift);
    void tabs_to_normal();
    // Hides the panel and takes it off the stack, the entries above it moving down in order.
    void leave_stack(engine::GameObject* panel);
    void slide_bars_in();
    // The engine runs at the chosen plus the bought speed while the battle plays.
    void apply_game_speed();
    // The settings of the tier bought; empty when none is.
    static std::span<const IAP_Setting> owned_speed_tier();
    void apply_speed_setting(const IAP_Setting& s);
    // The offline reward's parts.
    void rest_day_change(int days);
    void rest_pay(int away);
    static int rest_box_tier(int away);
    // Renews the last-visit mark every while; never moves it back (a clock set back pays nothing
    // now and nothing twice later).
    engine::Routine Keep_Visit_Mark();
    static void renew_visit_mark();
    bool m_rest_claim_open = false;
    bool m_keeping_visit_mark = false;
};
