#pragma once
// The automatic player of headless play: it plays as a person would, only by pressing what the
// screen shows (buttons, through the engine's input queue, as a window press does). A few times
// a simulated second it looks at the screen and makes at most one press, by a fixed policy: go
// through the start screen, the intro comic and tutorial pictures, close results and popups that
// wait, take rewards and gifts, fire ready skills, and now and then go round the screens: spend
// the gold, crystal, P-stones and candy on the cheapest upgrade each screen offers, claim what is
// claimable, and look into the screens that only show. The seed only staggers its choices among
// equals, so a run is repeatable.
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/BigInteger.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine
class Game_Scene;
class UI_Master;
class Building_Icon;
class Dungeon_Clear_Popup;

class Auto_Player {
public:
    // Simulated seconds between two looks at the screen; each look makes at most one press.
    static constexpr double LOOK_PERIOD = 0.25;
    // Simulated seconds between two visits of the gold screens (units, missile popup), of the
    // screens paid in the rarer currencies (collection, artifacts, achievements, candy shop), and
    // of the screens that only show or hold a one-time gift (shop pages, time attack, museum,
    // information, language).
    static constexpr double GOLD_SCREEN_PERIOD = 10.0;
    static constexpr double RARE_SCREEN_PERIOD = 60.0;
    static constexpr double LOOK_SCREEN_PERIOD = 900.0;
    // Looks one screen may take to open or to close (a menu entry opens in two presses), and
    // looks it may wait on an animation before the player goes on without it.
    static constexpr int OPEN_LOOKS = 3;
    static constexpr int WAIT_LOOKS = 40;
    // Looks one visit of a screen may take at most: a screen that keeps offering what its press
    // does not give (a refusal the player cannot read) must not hold the player for good.
    static constexpr int VISIT_LOOKS = 240;
    // A popup the player did not open and has no rule for is closed once it has waited this long.
    static constexpr double STRAY_POPUP_WAIT = 3.0;
    // A failed boss is challenged again once its button has been up this long (time to spend the
    // gold of the replayed level); a special boss that holds out this long is given up.
    static constexpr double BOSS_RETRY_WAIT = 30.0;
    static constexpr double GIVE_UP_WAIT = 120.0;
    // Simulated seconds between two visits to the dungeon map, and the looks one visit may take
    // before it gives up (a locked map, no open dungeon).
    static constexpr double DUNGEON_PERIOD = 300.0;
    static constexpr int DUNGEON_VISIT_LOOKS = 8;
    // The drop port is looked at this often once its button shows. Its gain is worth the reset
    // when it is at least DROP_PORT_GROWTH times the last one taken and the level has climbed no
    // higher for DROP_PORT_SLOW (the upgrades bought carry the cannon no further quickly); after
    // DROP_PORT_STALL without a new level any gain is taken.
    static constexpr double DROP_PORT_PERIOD = 300.0;
    static constexpr double DROP_PORT_SLOW = 300.0;
    static constexpr double DROP_PORT_STALL = 1800.0;
    static constexpr int DROP_PORT_GROWTH = 2;
    // A fairy is tapped again only after this long: one out of reach must not take every look.
    static constexpr double FAIRY_TAP_WAIT = 5.0;

    Auto_Player(engine::World& world, Game_Scene& scene, std::uint32_t seed);

    // Called between frames with the simulated clock; looks and presses when a look is due.
    void update(double now);
    // What the player did since the last call ("bought unit 2 x3, missile x5"), then forgets it.
    std::string take_log();
    // The screen as the player sees it: the top popup and the battle's state.
    static std::string on_screen(const engine::World& world, const Game_Scene& scene);
    // The popup on top of the hub's stack (its slots fill from the bottom), or none.
    static engine::GameObject* top_popup(const UI_Master* hub);
    // Every screen the player opened at least once, by name.
    const std::map<std::string, int>& screens_used() const { return m_screens_used; }
    std::uint64_t presses() const { return m_presses; }

private:
    // What an upgrade is paid with, as the screen's own price test reads it.
    enum class Wallet { GOLD, CRYSTAL, P_STONE, CANDY };
    struct Offer {
        engine::GameObject* button;
        engine::BigInteger price;
        std::string what;
        Wallet wallet = Wallet::GOLD;
    };
    // What one look on an open screen came to.
    enum class Use { PRESSED, WAITING, DONE };
    // A screen of the round: the button that opens it (a tab, a menu button, a menu entry), the
    // panel it shows, and one look's use of it. A tab screen closes by its tab, any other by its
    // close button; only a screen opened from a tab may be opened while the battle stands still.
    struct Screen {
        std::string name;
        engine::GameObject* (Auto_Player::*opener)() const;
        engine::GameObject* (Auto_Player::*panel)() const;
        Use (Auto_Player::*use)();
        double period;
        int tab = -1;
        bool pause_menu = false;  // an entry of the pause menu, which closes after it
        double next = 0;
    };
    enum class Phase { OPEN, USE, CLOSE };

    void make_screens();
    bool press(engine::GameObject* button, const std::string& note = {});
    // Shown, pressable and bound: what a finger could press now.
    static bool is_live(engine::GameObject* o);
    // The first shown, pressable button of that name in root's subtree.
    static engine::GameObject* live_button(engine::GameObject* root, const std::string& name);
    static engine::GameObject* any_live_button(engine::GameObject* root);
    static engine::GameObject* close_button(engine::GameObject* root);

    bool follow_start();
    bool follow_tutorial();
    bool take_results();
    engine::GameObject* choose_dungeon_reward(Dungeon_Clear_Popup& result);
    bool use_skills();
    bool retry_boss(double now);
    bool take_rewards();
    bool tap_fairies(double now);
    bool visit_dungeon(double now);
    bool take_buildings();
    bool use_drop_port(double now);
    bool drop_port_worth(double now) const;
    // Whether o has been shown for at least `wait` simulated seconds of the player's looks.
    bool shown_for(engine::GameObject* o, double now, double wait);
    bool close_stray_popup(double now);

    // The round over the screens; true while it runs (it owns the look even while it waits).
    bool go_round(double now);
    bool open_screen(const Screen& s);
    bool close_screen(const Screen& s);
    void next_screen(double now);
    // The cheapest of the offers the wallets can pay, pressed.
    Use buy_cheapest(std::vector<Offer> offers);
    bool can_pay(const Offer& o) const;
    bool battle_running() const;

    engine::GameObject* tab(int index) const;
    engine::GameObject* pause_entry(const char* name) const;
    engine::GameObject* unit_panel() const;
    engine::GameObject* missile_panel() const;
    engine::GameObject* collection_panel() const;
    engine::GameObject* artifact_panel() const;
    engine::GameObject* arch_panel() const;
    engine::GameObject* shop_panel() const;
    engine::GameObject* event_shop_panel() const;
    engine::GameObject* time_attack_panel() const;
    engine::GameObject* museum_panel() const;
    engine::GameObject* info_panel() const;
    engine::GameObject* language_panel() const;
    engine::GameObject* dungeon_map() const;
    engine::GameObject* arch_opener() const { return pause_entry("Arch_BTN"); }
    engine::GameObject* museum_opener() const { return pause_entry("Museum_BTN"); }
    engine::GameObject* info_opener() const { return pause_entry("Infomation_BTN"); }
    engine::GameObject* language_opener() const { return pause_entry("Language_BTN"); }
    engine::GameObject* event_shop_opener() const;
    engine::GameObject* time_attack_opener() const;

    Use use_units();
    Use use_missile();
    Use use_collection();
    Use use_artifacts();
    Use use_achievements();
    Use use_shop();
    Use use_event_shop();
    Use only_look() { return Use::DONE; }
    // The best owned missile no slot holds, put in a free slot or in place of a weaker one.
    Use equip_collection();

    void note(const std::string& what);
    void used(const std::string& screen) { ++m_screens_used[screen]; }

    engine::World& m_world;
    Game_Scene& m_scene;
    // Its own draws, apart from the game's, so the player never shifts what the game rolls.
    std::mt19937 m_random;
    std::vector<Screen> m_screens;
    double m_next_look = 0;
    // The round: the screen it stands at, what it does there and how many looks that took.
    std::size_t m_screen = 0;
    bool m_in_round = false;
    Phase m_phase = Phase::OPEN;
    int m_phase_looks = 0;
    int m_visit_looks = 0;
    std::size_t m_page = 0;
    double m_next_dungeon = DUNGEON_PERIOD;
    int m_dungeon_looks = 0;
    int m_best_seen = 0;
    double m_best_since = 0;
    int m_drop_port_looks = 0;
    double m_next_drop_port = 0;
    engine::BigInteger m_last_drop_gain;
    double m_next_fairy_tap = 0;
    std::set<const Building_Icon*> m_buildings_tapped;
    std::map<engine::GameObject*, double> m_shown_since;
    engine::GameObject* m_stray = nullptr;
    double m_stray_since = 0;
    std::uint64_t m_presses = 0;
    std::map<std::string, int> m_log;
    std::vector<std::string> m_log_order;
    std::map<std::string, int> m_screens_used;
};
