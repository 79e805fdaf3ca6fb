// Costs of the game scene: building and waking it (tables included), one frame of the whole scene,
// and the pool's hand-outs from full arrays.
#include <benchmark/benchmark.h>

#include "Bench_Store.h"
#include "engine/World.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"

namespace {
void BM_BuildWakeAndDestroyTheGameScene(benchmark::State& state) {
    Bench_Store store;
    engine::World w;
    Game_Scene scene(w);
    for (auto _ : state) {
        scene.load();
        scene.destroy();
    }
}
BENCHMARK(BM_BuildWakeAndDestroyTheGameScene)->Unit(benchmark::kMillisecond);

void BM_FrameOfTheRunningGameScene(benchmark::State& state) {
    Bench_Store store;
    engine::World w;
    Game_Scene scene(w);
    scene.load();
    scene.hub->Game_Start();
    if (scene.director->GS != GS_RUNNING) scene.hub->GO_GAME();  // past the first play's comic
    w.run_for(1.0);
    for (auto _ : state) w.frame(1.0 / 60);
    state.counters["objects"] = double(w.object_count());
    state.counters["running"] = double(scene.director->GS == GS_RUNNING);
    scene.destroy();
}
BENCHMARK(BM_FrameOfTheRunningGameScene)->Unit(benchmark::kMicrosecond);

void BM_EffectHandOut(benchmark::State& state) {
    Bench_Store store;
    engine::World w;
    Game_Scene scene(w);
    scene.load();
    for (auto _ : state)
        OBJ_Pool::Make_OBJ(scene.pool->effect_boom, OBJ_Pool::effect_boom_Number, {1, 2, 0});
    scene.destroy();
}
BENCHMARK(BM_EffectHandOut);

// Every enemy of the group but the last is busy: the hand-out looks at the whole group each time.
void BM_EnemyHandOutPastABusyGroup(benchmark::State& state) {
    Bench_Store store;
    engine::World w;
    Game_Scene scene(w);
    scene.load();
    auto& group = scene.pool->enemy_group[0];
    for (Enemy* e : group.enemy) e->PS = PS_ALIVE;
    for (auto _ : state) {
        group.enemy.back()->PS = PS_POOLED;
        group.enemy_Number = 0;
        OBJ_Pool::Make_Enemy(0, {1, 0, 0}, false, 10);
    }
    state.counters["group"] = double(group.enemy.size());
    scene.destroy();
}
BENCHMARK(BM_EnemyHandOutPastABusyGroup);
}  // namespace
