// The game program. "window" opens the game in a window on the player's save (or the one in
// --save-dir), played with the mouse and the keyboard until the window is closed (or for
// --seconds, with --taps presses of the battle field a second), and saves on closing. "play" plays
// headless: it goes through the loading screen into the game scene on the
// player's save (or the one in --save-dir), plays it at the chosen game speed for the chosen
// simulated time with an automatic player (one that presses through the screens, or a plain tapper), prints a line per simulated minute and a summary, and
// saves as it goes; Ctrl-C (or a stop or hang-up signal) stops it cleanly. A later run continues
// from the save. "curve" prints the monster hit-point curve of the shipped tables as CSV, for
// tuning; it reads no save.
// Exit codes: 0 played and saved, 1 could not start, 2 a refused command line, 3 played but the
// save could not be written, 4 no window could be opened (no display).
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "front/Window.h"
#include "game/scene/Headless_Play.h"
#include "game/scene/Player_Session.h"
#include "game/scene/Save_Store.h"
#include "game/shell/Graph_Test.h"
#include "game/store/AppFaceMgr.h"

namespace {
constexpr int EXIT_CANNOT_START = 1, EXIT_USAGE = 2, EXIT_NOT_SAVED = 3, EXIT_NO_WINDOW = 4;

std::atomic<bool> g_stop{false};

extern "C" void on_stop_signal(int) { g_stop.store(true); }

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [play] [--save-dir DIR] [--seconds N | --minutes N] [--speed X] [--taps N]\n"
                 "            [--player person|tapper] [--seed N]\n"
                 "       %s window [--save-dir DIR] [--seconds N] [--taps N]\n"
                 "       %s curve\n"
                 "  --seconds, --minutes  simulated time to play (default 10 minutes)\n"
                 "  --speed               game speed: game time per simulated second (default 1, at most %g)\n"
                 "  --taps                automatic taps per simulated second (default 8; 0 for none; at most %g)\n"
                 "  --player              person (default): presses through the screens, upgrades, uses skills;\n"
                 "                        tapper: only taps the battle field\n"
                 "  --seed                the person player's own draws (default 1)\n"
                 "  window: --seconds closes it after N seconds (default: when closed), --taps presses the\n"
                 "          battle field N times a second (default 0)\n",
                 program, program, program, Headless_Play::MAX_GAME_SPEED, Headless_Play::MAX_TAPS_PER_SECOND);
    return EXIT_USAGE;
}

int refuse(const char* program, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program, why.c_str());
    return usage(program);
}

// A plain decimal number, wholly: no blanks, sign, hex digits, infinity or not-a-number.
std::optional<double> number(std::string_view text) {
    double out = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(out) || out < 0)
        return std::nullopt;
    return out;
}

void on_signals(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

using Say = std::function<void(const std::string&)>;

// Opens the save, plays on it and makes sure it was written; start-up failures become a message
// and an exit code.
int on_save(const std::string& save_dir, const std::function<void(engine::World&, const Say&)>& play) {
    try {
        engine::World world;
        Save_Store save(world, Save_Store::resolve_dir(save_dir));
        const Say say = [](const std::string& line) {
            if (std::printf("%s\n", line.c_str()) < 0 || std::fflush(stdout) != 0) g_stop.store(true);
        };
        say("playing on " + save.path().string());
        AppFaceMgr::Initialize();
        play(world, say);
        if (!world.save_now()) {
            std::fprintf(stderr, "the game could not be saved, the last %zu changes are lost: %s\n",
                         save.store().pending(), world.save_error().c_str());
            return EXIT_NOT_SAVED;
        }
    } catch (const front::Window_Error& e) {
        std::fprintf(stderr, "cannot open the window: %s\n", e.what());
        return EXIT_NO_WINDOW;
    } catch (const engine::PreferenceStoreError& e) {
        std::fprintf(stderr, "cannot open the save: %s\n", e.what());
        return EXIT_CANNOT_START;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        return EXIT_CANNOT_START;
    }
    return 0;
}

// The game in a window until the player closes it, the game quits, a stop signal comes or the
// asked seconds are over; the scripted presses land on the battle field.
void play_in_window(engine::World& world, const Say& say, double seconds, double taps_per_second) {
    front::Window window(world, {});
    Player_Session session(world);
    double due_taps = 0, last = 0;
    window.run(seconds, [&](double elapsed) {
        if (g_stop.load()) window.close();
        due_taps += taps_per_second * (elapsed - last);
        last = elapsed;
        for (; due_taps >= 1; due_taps -= 1) {
            const engine::Transform* field = session.scene().tap_area ? &session.scene().tap_area->transform() : nullptr;
            const engine::Vec3 at = window.layout().to_window(field ? field->position() : engine::Vec3{});
            window.press(at.x, at.y);
        }
    });
    session.finish();
    const front::Window::Frame_Times t = window.frame_times();
    char line[128];
    std::snprintf(line, sizeof line, "%zu frames; frame time p50 %.2f ms, p99 %.2f ms, longest %.2f ms", t.frames, t.p50,
                  t.p99, t.max);
    say(line);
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
            return EXIT_CANNOT_START;
        }
        return 0;
    }
    const bool in_window = i < argc && std::string_view(argv[i]) == "window";
    if (in_window) {
        options.seconds = 0;
        options.taps_per_second = 0;
    }
    if (i < argc && (std::string_view(argv[i]) == "play" || in_window)) ++i;
    for (; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool takes_value = a == "--save-dir" || a == "--seconds" || a == "--taps" ||
                                 (!in_window && (a == "--minutes" || a == "--speed" || a == "--player" || a == "--seed"));
        if (!takes_value) return usage(argv[0]);
        if (i + 1 >= argc) return refuse(argv[0], std::string(a) + " needs a value");
        const std::string_view text = argv[++i];
        if (a == "--save-dir") {
            // An empty folder would quietly fall back to the player's own save.
            if (text.empty()) return refuse(argv[0], "--save-dir needs a folder");
            save_dir = text;
            continue;
        }
        if (a == "--player") {
            if (text != "person" && text != "tapper") return refuse(argv[0], "--player is person or tapper, not \"" + std::string(text) + "\"");
            options.tapper_only = text == "tapper";
            continue;
        }
        const std::optional<double> value = number(text);
        if (!value) return refuse(argv[0], std::string(a) + " needs a plain number not below 0, not \"" + std::string(text) + "\"");
        if (a == "--seconds" || a == "--minutes") {
            options.seconds = a == "--minutes" ? *value * 60 : *value;
        } else if (a == "--seed") {
            if (*value != std::floor(*value) || *value > 4294967295.0) return refuse(argv[0], "--seed must be a whole number below 2^32");
            options.seed = static_cast<std::uint32_t>(*value);
        } else if (a == "--speed") {
            if (*value <= 0 || *value > Headless_Play::MAX_GAME_SPEED)
                return refuse(argv[0], "--speed must be above 0 and at most " + std::to_string(static_cast<int>(Headless_Play::MAX_GAME_SPEED)));
            options.game_speed = static_cast<float>(*value);
        } else {
            if (*value > Headless_Play::MAX_TAPS_PER_SECOND)
                return refuse(argv[0], "--taps must be at most " + std::to_string(static_cast<int>(Headless_Play::MAX_TAPS_PER_SECOND)));
            options.taps_per_second = *value;
        }
    }
    engine::Log::set_echo_from(engine::LogLevel::Warning);
    on_signals(SIGINT, on_stop_signal);
    on_signals(SIGTERM, on_stop_signal);
    on_signals(SIGHUP, on_stop_signal);
    // A reader that goes away (a closed pipe) must not kill the game before it saves: writing
    // fails instead, and the run stops as if asked to.
    on_signals(SIGPIPE, SIG_IGN);
    if (in_window)
        return on_save(save_dir, [&](engine::World& world, const Say& say) {
            play_in_window(world, say, options.seconds, options.taps_per_second);
        });
    return on_save(save_dir, [&](engine::World& world, const Say& say) { Headless_Play(world, options).run(g_stop, say); });
}
