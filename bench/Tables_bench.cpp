// Start-up cost of the balance tables: reading and checking every shipped table file and building
// the power tables that the growth curves share, in start-up order.
//
// The first benchmark runs once and first, so it sees the process cold (files not yet read, no
// allocator pools warmed); the others repeat to show the steady cost of each part.
#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/data/Misile_DB.h"
#include "game/data/Monster_DB.h"
#include "game/data/Unit_DB.h"

namespace {
void load_all_tables() {
    engine::Registry::clear_all();
    Misile_DB misile;
    Unit_DB unit;
    Monster_DB monster;
    misile.awake();
    unit.awake();  // unit table, then the power tables
    monster.awake();
    benchmark::DoNotOptimize(unit.JEGOP_TEN_table.back());
    engine::Registry::clear_all();
    engine::Log::clear();
}

void BM_AllTablesCold(benchmark::State& state) {
    for (auto _ : state) load_all_tables();
}
BENCHMARK(BM_AllTablesCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AllTablesWarm(benchmark::State& state) {
    for (auto _ : state) load_all_tables();
}
BENCHMARK(BM_AllTablesWarm)->Unit(benchmark::kMillisecond);

void BM_PowerTables(benchmark::State& state) {
    Unit_DB unit;
    for (auto _ : state) {
        unit.NUMBER_Setting();
        benchmark::DoNotOptimize(unit.JEGOP_TEN_table.back());
    }
    engine::Log::clear();
}
BENCHMARK(BM_PowerTables)->Unit(benchmark::kMillisecond);

void BM_TableFilesOnly(benchmark::State& state) {
    engine::Registry::clear_all();
    for (auto _ : state) {
        Misile_DB misile;
        Unit_DB unit;
        Monster_DB monster;
        misile.Setting();
        unit.misile_DB = &misile;
        unit.Setting();
        monster.Setting();
        benchmark::DoNotOptimize(monster.stage_DB.data());
        engine::Log::clear();
    }
}
BENCHMARK(BM_TableFilesOnly)->Unit(benchmark::kMillisecond);
}  // namespace
