// The game program, headless. "play" goes through the loading screen into the game scene on the
// player's save (or the one in --save-dir), plays it at the chosen game speed for the chosen
// simulated time with an automatic tapper, prints a line per simulated minute and a summary, and
// saves as it goes; Ctrl-C stops it cleanly. A later run continues from the save. "curve" prints
// the monster hit-point curve of the shipped tables as CSV, for tuning; it reads no save.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "game/data/TableError.h"
#include "game/scene/Headless_Play.h"
#include "game/scene/Save_Store.h"
#include "game/shell/Graph_Test.h"
#include "game/store/AppFaceMgr.h"

namespace {
std::atomic<bool> g_stop{false};

extern "C" void on_interrupt(int) { g_stop.store(true); }

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [play] [--save-dir DIR] [--seconds N | --minutes N] [--speed X] [--taps N]\n"
                 "       %s curve\n"
                 "  --seconds, --minutes  simulated time to play (default 10 minutes)\n"
                 "  --speed               game speed: game time per simulated second (default 1)\n"
                 "  --taps                automatic taps per simulated second (default 8; 0 for none)\n",
                 program, program);
    return 2;
}

// A number argument that is all number and not negative.
bool number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0;
}
}  // namespace

int main(int argc, char** argv) {
    Headless_Play::Options options;
    std::string save_dir;
    int i = 1;
    if (argc == 2 && std::string_view(argv[1]) == "curve") {
        try {
            engine::World world;
            std::fputs(Graph_Test::Shipped_CSV(world).c_str(), stdout);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "cannot read the tables: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (i < argc && std::string_view(argv[i]) == "play") ++i;
    for (; i < argc; ++i) {
        const std::string_view a = argv[i];
        double value = 0;
        if (a == "--save-dir" && i + 1 < argc) {
            save_dir = argv[++i];
        } else if ((a == "--seconds" || a == "--minutes") && i + 1 < argc && number(argv[i + 1], value)) {
            options.seconds = a == "--minutes" ? value * 60 : value;
            ++i;
        } else if (a == "--speed" && i + 1 < argc && number(argv[i + 1], value) && value > 0) {
            options.game_speed = static_cast<float>(value);
            ++i;
        } else if (a == "--taps" && i + 1 < argc && number(argv[i + 1], value)) {
            options.taps_per_second = value;
            ++i;
        } else {
            return usage(argv[0]);
        }
    }
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
    try {
        engine::World world;
        Save_Store save(world, Save_Store::resolve_dir(save_dir));
        std::printf("playing on %s\n", save.path().string().c_str());
        AppFaceMgr::Initialize();
        Headless_Play play(world, options);
        play.run(g_stop, [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
    } catch (const engine::PreferenceStoreError& e) {
        std::fprintf(stderr, "cannot open the save: %s\n", e.what());
        return 1;
    } catch (const game::TableError& e) {
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        return 1;
    }
    return 0;
}
