// A normal stage under load: at least 50 live enemies standing on the field and 100 missiles kept
// in flight through them, played frame after frame on one core. Reports game seconds played per
// wall second and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Bench_Store.h"
#include "engine/World.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"

namespace {
constexpr int ENEMIES = 60;
constexpr std::size_t MISSILES = 100;

// Keeps the field full: enemies that stand still and do not die, missiles relaunched as they end.
// Its own cost is kept small (no allocation a frame) since it is timed with the game.
class Loader {
public:
    explicit Loader(Game_Scene& scene) : m_scene(scene) {
        for (auto* arr : {&scene.pool->Fireball_misile, &scene.pool->Small_misile_misile,
                          &scene.pool->Fire_misile_misile, &scene.pool->Big_misile_misile})
            for (Misile* m : *arr) m_missiles.push_back({m, &m->game_object()});
        m_idle.resize(m_missiles.size());
    }

    void keep_loaded() {
        Fight_Master& fm = *m_scene.director;
        while (fm.Live_Enemies.size() < static_cast<std::size_t>(ENEMIES)) {
            const int id = m_next_enemy++ % 15;
            OBJ_Pool::Make_Enemy(
                id, {1.0f + float(m_next_enemy % 10) * 0.5f, -3.0f + float(m_next_enemy % 12) * 0.5f, 0}, false, 10);
        }
        // Nothing dies, the wave portal included, so the level never ends. A hit takes a few points
        // off a billion, so looking at a quarter of the enemies each frame is in time by far.
        const std::size_t live = fm.Live_Enemies.size();
        for (std::size_t i = 0; i < live; ++i) {
            Enemy* e = fm.Live_Enemies[i];
            if (e->Changed_Speed != 0) e->Changed_Speed = 0;
            if ((i & 3) == (m_frame & 3) && e->HP < m_low_hp) e->Basic_Data.HP = e->HP = m_full_hp;
        }
        ++m_frame;
        // One look at each missile: the count in flight, and the idle ones in pool order, the first
        // of which are relaunched. No branch hangs on the flag, so the looks overlap.
        std::size_t flying = 0, idle = 0;
        for (const Pooled& p : m_missiles) {
            const bool shown = p.object->active_self();
            flying += shown;
            m_idle[idle] = p.missile;
            idle += !shown;
        }
        for (std::size_t i = 0; i < idle && flying < MISSILES; ++i) {
            Misile* m = m_idle[i];
            m->Clear();
            m->Direct = true;
            m->Piercing = false;  // each ends in the first enemy on its line, as a shot does
            m->DMG = m_shot_dmg;
            m->transform().set_position({-3.0f, -3.0f + float(flying % 13) * 0.5f, 0});
            m->game_object().set_active(true);
            ++flying;
        }
    }

private:
    // The object is kept beside its missile so the count reads one flag, not the missile first.
    struct Pooled {
        Misile* missile;
        const engine::GameObject* object;
    };
    Game_Scene& m_scene;
    std::vector<Pooled> m_missiles;
    std::vector<Misile*> m_idle;
    int m_next_enemy = 0;
    std::size_t m_frame = 0;
    const engine::BigInteger m_low_hp{1000000}, m_full_hp{1000000000}, m_shot_dmg{1};
};

// Framed as the headless play frames a game at that speed: more frames, each a screen frame of
// game time, so the missiles move as often as on a phone.
void BM_NormalStageUnderLoad(benchmark::State& state) {
    const float speed = static_cast<float>(state.range(0));
    const double frame_dt = (1.0 / 60.0) / std::max(1.0f, speed);
    Bench_Store store;
    engine::World w;
    Game_Scene scene(w);
    scene.load();
    scene.save_state->IAP_GameSpeed = speed - Now_Data::BASE_GAME_SPEED;  // the free speed is rebuilt
    scene.hub->Game_Start();
    if (scene.director->GS != GS_RUNNING) scene.hub->GO_GAME();
    // Only the bench's own enemies: no groups, and the goal never reached.
    scene.director->Mop_delay = std::numeric_limits<float>::max();
    w.run_for(0.1, frame_dt);
    Loader loader(scene);
    loader.keep_loaded();
    const double start = w.time();
    std::size_t min_enemies = ENEMIES;
    for (auto _ : state) {
        loader.keep_loaded();
        w.frame(frame_dt);
        min_enemies = std::min(min_enemies, scene.director->Live_Enemies.size());
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(w.time() - start, benchmark::Counter::kIsRate);
    state.counters["live_enemies_min"] = double(min_enemies);
    state.counters["levels_won"] = double(scene.save_state->LV - 10);
    state.counters["gs"] = double(int(scene.director->GS));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    scene.destroy();
}
BENCHMARK(BM_NormalStageUnderLoad)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
}  // namespace
