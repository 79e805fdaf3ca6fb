// What the currency display and a currency change cost: the short text of a 300-digit number, and
// one gold gain with everything it does (mask, lifetime gold, labels, the two badge walks over the
// shipped tables, its three store writes), in memory and with the frame's commit to a file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Security.h"
#include "game/data/Unit_DB.h"
#include "game/shell/UI_Master.h"
#include "quenza/FrameworkStore.h"
#include "quenza/PlayerPerfsDataMgr.h"
#include "ui/Label.h"

using engine::BigInteger;

static void BM_INT_to_ABC_300Digits(benchmark::State& state) {
    const BigInteger n = BigInteger::pow10(299) * 7 + BigInteger::pow10(150) * 3;
    for (auto _ : state) benchmark::DoNotOptimize(Now_Data::INT_to_ABC(n));
}
BENCHMARK(BM_INT_to_ABC_300Digits);

namespace {
void gold_change(benchmark::State& state, engine::PreferenceStore& store, bool commit_each) {
    quenza::PlayerPerfsDataMgr manager(store);
    quenza::FrameworkStore::install(&manager);
    Security::GetInt("warm-up", 0);  // the key material is derived once, outside the timing
    {
        engine::World world;
        auto& hub = world.create("hub").add<UI_Master>();
        for (ui::Label** l : {&hub.GOLD_label, &hub.Get_GOLD_label}) *l = &world.create("label").add<ui::Label>();
        hub.GOLD_Obj = &world.create("gold effect");
        hub.Bazuka_Alram = &world.create("skill badge");
        hub.Marine_Alram = &world.create("unit badge");
        auto& data = world.create("save state").add<Now_Data>();
        world.wake_all();
        Misile_DB misile;
        Unit_DB unit;
        misile.awake();
        unit.awake();
        // Every skill and all but the last unit opened: the walks go their whole way.
        std::fill(data.Active_Skill_LV.begin(), data.Active_Skill_LV.end(), 1);
        std::fill(data.Now_Unit_LV.begin(), data.Now_Unit_LV.end(), 1);
        data.Now_Unit_LV.back() = Now_Data::LOCKED_LEVEL;
        data.GoldChange(BigInteger::pow10(40));
        const BigInteger gain = BigInteger::pow10(30) + 12345;
        for (auto _ : state) {
            data.GoldChange(gain);
            if (commit_each) store.commit();
        }
    }
    quenza::FrameworkStore::install(nullptr);
}

std::filesystem::path fresh_file(const char* name) {
    auto p = std::filesystem::temp_directory_path() / name;
    for (const char* ext : {"", "-wal", "-shm"}) std::filesystem::remove(p.string() + ext);
    return p;
}
}  // namespace

static void BM_GoldChange_Memory(benchmark::State& state) {
    auto store = engine::PreferenceStore::open_memory();
    gold_change(state, *store, false);
}
BENCHMARK(BM_GoldChange_Memory);

static void BM_GoldChange_FileCommit(benchmark::State& state) {
    auto store = engine::PreferenceStore::open_file(fresh_file("gold-change-bench.db"));
    gold_change(state, *store, true);
}
BENCHMARK(BM_GoldChange_FileCommit);
