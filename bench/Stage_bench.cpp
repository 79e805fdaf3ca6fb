// A normal stage under load: at least 50 live enemies standing on the field and 100 missiles kept
// in flight through them, played frame after frame on one core. Reports game seconds played per
// wall second and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <cstdint>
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
// Its own cost is kept small (no allocation, no look over the whole pool a frame) since it is
// timed with the game.
class Loader {
public:
    explicit Loader(Game_Scene& scene) : m_scene(scene) {
        for (auto* arr : {&scene.pool->Fireball_misile, &scene.pool->Small_misile_misile,
                          &scene.pool->Fire_misile_misile, &scene.pool->Big_misile_misile})
            for (Misile* m : *arr) {
                const std::size_t index = m_missiles.size();
                m_missiles.push_back(m);
                if (index % 64 == 0) m_idle.push_back(0);
                if (!m->game_object().active_self()) m_idle.back() |= std::uint64_t{1} << (index % 64);
                m_watches.push_back(&m->game_object().add<Launch_Watch>(this, index));
            }
        m_flying = m_missiles.size() - idle_count();
    }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    // The scene may outlive the loader: its missiles' watches then tell nobody.
    ~Loader() {
        for (Launch_Watch* w : m_watches) w->m_loader = nullptr;
    }

    void keep_loaded() {
        Fight_Master& fm = *m_scene.director;
        if (fm.Live_Enemies.size() < static_cast<std::size_t>(ENEMIES)) {
            while (fm.Live_Enemies.size() < static_cast<std::size_t>(ENEMIES)) {
                const int id = m_next_enemy++ % 15;
                OBJ_Pool::Make_Enemy(
                    id, {1.0f + float(m_next_enemy % 10) * 0.5f, -3.0f + float(m_next_enemy % 12) * 0.5f, 0},
                    false, 10);
            }
            for (Enemy* e : fm.Live_Enemies) hold(*e);  // a birth gives an enemy its walking speed
        }
        // Nothing dies, the wave portal included, so the level never ends. A hit takes a few points
        // off a billion, and nothing in this field gives a standing enemy back its speed, so one
        // enemy looked at a frame, turn by turn, is in time by far.
        const std::size_t live = fm.Live_Enemies.size();
        if (live != 0) hold(*fm.Live_Enemies[m_frame++ % live]);
        // The first idle missiles in pool order are relaunched; each one's watch keeps the count.
        for (std::size_t word = 0; m_flying < MISSILES && word < m_idle.size(); ++word)
            for (std::uint64_t idle = m_idle[word]; m_flying < MISSILES && idle != 0; idle &= idle - 1) {
                Misile* m = m_missiles[word * 64 + static_cast<std::size_t>(std::countr_zero(idle))];
                m->Clear();
                m->Direct = true;
                m->Piercing = false;  // each ends in the first enemy on its line, as a shot does
                m->DMG = m_shot_dmg;
                m->transform().set_position({-3.0f, -3.0f + float(m_flying % 13) * 0.5f, 0});
                m->game_object().set_active(true);
            }
    }

private:
    // Told by a missile's object when it is shown or hidden, by the loader or by the game.
    struct Launch_Watch final : engine::Behaviour {
        Launch_Watch(Loader* loader, std::size_t index) : m_loader(loader), m_index(index) {}
        void on_enable() override {
            if (m_loader) m_loader->shown(m_index, true);
        }
        void on_disable() override {
            if (m_loader) m_loader->shown(m_index, false);
        }
        Loader* m_loader;
        std::size_t m_index;
    };
    void shown(std::size_t index, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        std::uint64_t& word = m_idle[index / 64];
        if (on == ((word & bit) == 0)) return;  // the state it is known in already
        word ^= bit;
        if (on)
            ++m_flying;
        else
            --m_flying;
    }
    std::size_t idle_count() const {
        std::size_t n = 0;
        for (std::uint64_t word : m_idle) n += static_cast<std::size_t>(std::popcount(word));
        return n;
    }
    void hold(Enemy& e) {
        e.Changed_Speed = 0;
        if (e.HP < m_low_hp) e.Basic_Data.HP = e.HP = m_full_hp;
    }

    Game_Scene& m_scene;
    std::vector<Misile*> m_missiles;
    std::vector<Launch_Watch*> m_watches;
    std::vector<std::uint64_t> m_idle;  // a bit per pooled missile, set while it is hidden
    std::size_t m_flying = 0;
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
