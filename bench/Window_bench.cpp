// The frame time of the whole game in its window: a minute of real-time play on a fresh save
// under the X server it is given, with a scripted player who starts the game, reads through the
// comic, taps the battle field eight times a second and opens each bottom tab's screen in turn and
// closes it with the back key. Reports the time to make a frame (events, the world's frame,
// drawing) at the median, the 99th percentile and the longest; the budget is a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <string>

#include "Bench_Store.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "front/Window.h"
#include "game/scene/Player_Session.h"
#include "game/store/AppFaceMgr.h"
#include "ui/Button.h"

namespace {
constexpr double TAPS_PER_SECOND = 8, TAB_PERIOD = 5, TABS = 6;

const front::Draw_Item* shown_button(const front::Window& window, const std::string& name) {
    for (const front::Draw_Item& it : window.layout().items())
        if (it.button && it.button->game_object().name == name) return &it;
    return nullptr;
}

void BM_MinuteInTheWindow(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    for (auto _ : state) {
        Bench_Store store;
        engine::World world;
        AppFaceMgr::Initialize();
        front::Window window(world, front::Window::Options{.sound = true});
        Player_Session session(world);
        double due_taps = 0, last = 0, next_tab = TAB_PERIOD;
        int tab = 0;
        bool tab_open = false;
        window.run(seconds, [&](double elapsed) {
            for (const char* name : {"Start_BTN", "GO_GAME_BTN"})
                if (const front::Draw_Item* b = shown_button(window, name)) window.press(b->x, b->y);
            due_taps += TAPS_PER_SECOND * (elapsed - last);
            last = elapsed;
            const engine::Vec3 field = window.layout().to_window({2.0f, 0, 0});
            for (; due_taps >= 1; due_taps -= 1) window.press(field.x, field.y);
            if (elapsed >= next_tab) {
                next_tab += TAB_PERIOD / 2;
                if (tab_open) {
                    window.key_escape();
                } else if (const front::Draw_Item* b = shown_button(window, "Tab_BTN_" + std::to_string(tab))) {
                    window.press(b->x, b->y);
                    tab = (tab + 1) % static_cast<int>(TABS);
                }
                tab_open = !tab_open;
            }
        });
        const front::Window::Frame_Times t = window.frame_times();
        state.SetIterationTime(t.p50 / 1000);
        state.counters["frames"] = static_cast<double>(t.frames);
        state.counters["p50_ms"] = t.p50;
        state.counters["p99_ms"] = t.p99;
        state.counters["max_ms"] = t.max;
        session.finish();
    }
}
BENCHMARK(BM_MinuteInTheWindow)->Arg(60)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace
