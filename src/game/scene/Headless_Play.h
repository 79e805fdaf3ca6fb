#pragma once
// The game played without a screen: the game scene on a save, run at a chosen game speed for a
// chosen span of simulated time (the clock a player would watch; the game's own clock runs at the
// game speed times it), with an automatic player that presses through the screens as a person
// would and taps the battle field (or, as the plain tapper, only taps). It reports one line per
// simulated minute and a summary, and stops early, cleanly, when asked to (the program's Ctrl-C), with
// everything saved. The caller owns the world, the save and the output.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/BigInteger.h"

namespace engine {
class World;
}

class Headless_Play {
public:
    // Bounds of what a run may ask: a faster game runs more frames per simulated second and each
    // tap is queued, so past these a run would never advance or would fill memory with taps.
    static constexpr double MAX_GAME_SPEED = 100;
    static constexpr double MAX_TAPS_PER_SECOND = 1000;
    struct Options {
        double seconds = 600;          // simulated time to play
        float game_speed = 1.0f;       // the chosen speed the battle runs at
        double taps_per_second = 8;    // taps of the automatic tapper per simulated second
        double frame_dt = 1.0 / 60.0;  // game seconds per frame (a screen frame at most)
        bool tapper_only = false;      // only tap, press nothing else (the first automatic player)
        std::uint32_t seed = 1;        // the automatic player's own draws
    };
    // Where the run stands: shown level, best shown level, real gold, kills, boss kills.
    struct Progress {
        int level = 0, best_level = 0;
        engine::BigInteger gold, kills, boss_kills;
    };
    struct Result {
        Progress start, end;
        double seconds = 0;       // simulated time played
        double game_seconds = 0;  // the game's own time in it
        std::uint64_t taps = 0, presses = 0;
        // Minutes in which nothing moved: no kill and no new best level.
        int stalled_minutes = 0;
        // The screens the automatic player opened, each with how many of its looks found it open.
        std::map<std::string, int> screens_used;
        bool stopped = false;  // asked to stop before the end
    };
    static constexpr double REPORT_PERIOD = 60.0;  // simulated seconds between two progress lines

    Headless_Play(engine::World& world, Options options) : m_world(world), m_options(options) {}

    // Goes through the first loading screen into the scene on the installed save, starts the battle
    // and plays; `stop` is polled between frames of play; `line` receives each progress line and
    // the summary. The scene is gone on return.
    Result run(const std::atomic<bool>& stop, const std::function<void(const std::string&)>& line);

    static std::string describe(const Progress& p);

private:
    Progress now() const;
    engine::World& m_world;
    Options m_options;
};
