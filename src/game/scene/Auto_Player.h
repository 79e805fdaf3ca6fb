#pragma once
// The automatic player of headless play: it plays as a person would, only by pressing what the
// screen shows (buttons, through the engine's input queue, as a window press does). A few times
// a simulated second it looks at the screen and makes at most one press, by a fixed policy: go
// through the start screen, the intro comic and tutorial pictures, close results and popups that
// wait, take rewards, fire ready skills, and now and then spend the gold on the cheapest upgrade
// on the upgrade screens. The seed only staggers its choices among equals, so a run is repeatable.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <random>

#include "engine/BigInteger.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine
class Game_Scene;

class Auto_Player {
public:
    // Simulated seconds between two looks at the screen; each look makes at most one press.
    static constexpr double LOOK_PERIOD = 0.25;
    // Simulated seconds between two shopping rounds over the upgrade screens.
    static constexpr double SHOP_PERIOD = 10.0;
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
    // The drop port is worth its reset once the level has climbed no higher for this long
    // (simulated seconds): the upgrades bought no longer carry the cannon further.
    static constexpr double DROP_PORT_STALL = 1800.0;
    // A fairy is tapped again only after this long: one out of reach must not take every look.
    static constexpr double FAIRY_TAP_WAIT = 5.0;

    Auto_Player(engine::World& world, Game_Scene& scene, std::uint32_t seed);

    // Called between frames with the simulated clock; looks and presses when a look is due.
    void update(double now);
    // What the player did since the last call ("bought unit 2 x3, missile x5"), then forgets it.
    std::string take_log();
    // The screen as the player sees it: the top popup and the battle's state.
    static std::string on_screen(const engine::World& world, const Game_Scene& scene);
    // Every screen the player opened at least once, by name.
    const std::map<std::string, int>& screens_used() const { return m_screens_used; }
    std::uint64_t presses() const { return m_presses; }

private:
    // One upgrade screen: the tab that opens it, the panel it shows, and the buy buttons on it.
    struct Offer {
        engine::GameObject* button;
        engine::BigInteger price;
        std::string what;
    };
    struct Shop {
        std::string name;
        int tab;
        engine::GameObject* (Auto_Player::*panel)() const;
        std::vector<Offer> (Auto_Player::*offers)() const;
    };

    bool press(engine::GameObject* button, const std::string& note = {});
    // The first shown, pressable button among these names under root (or anywhere in root's subtree
    // when a name is empty), in the order given.
    static engine::GameObject* live_button(engine::GameObject* root, const std::string& name);
    static engine::GameObject* any_live_button(engine::GameObject* root);
    static engine::GameObject* close_button(engine::GameObject* root);

    bool follow_start();
    bool follow_tutorial();
    bool take_results();
    bool use_skills();
    bool retry_boss(double now);
    bool take_rewards();
    bool tap_fairies(double now);
    bool visit_dungeon(double now);
    bool use_drop_port(double now);
    bool shop(double now);
    // Whether o has been shown for at least `wait` simulated seconds of the player's looks.
    bool shown_for(engine::GameObject* o, double now, double wait);
    bool close_stray_popup(double now);

    engine::GameObject* tab(int index) const;
    engine::GameObject* unit_panel() const;
    engine::GameObject* missile_panel() const;
    engine::GameObject* dungeon_map() const;
    std::vector<Offer> unit_offers() const;
    std::vector<Offer> missile_offers() const;
    engine::BigInteger gold() const;
    void note(const std::string& what);
    void used(const std::string& screen) { ++m_screens_used[screen]; }

    engine::World& m_world;
    Game_Scene& m_scene;
    // Its own draws, apart from the game's, so the player never shifts what the game rolls.
    std::mt19937 m_random;
    std::vector<Shop> m_shops;
    double m_next_look = 0, m_next_shop = 0;
    std::size_t m_shop = 0;
    bool m_shopping = false;
    double m_next_dungeon = DUNGEON_PERIOD;
    int m_dungeon_looks = 0;
    int m_best_seen = 0;
    double m_best_since = 0;
    int m_drop_port_looks = 0;
    double m_next_fairy_tap = 0;
    int m_shop_tries = 0;
    std::map<engine::GameObject*, double> m_shown_since;
    engine::GameObject* m_stray = nullptr;
    double m_stray_since = 0;
    std::uint64_t m_presses = 0;
    std::map<std::string, int> m_log;
    std::vector<std::string> m_log_order;
    std::map<std::string, int> m_screens_used;
};
