// Headless play as the program runs it: ten simulated minutes at ten times the game speed with
// eighty taps a simulated second, on a save file of its own, new (the first run of a player) or
// made by an earlier short run. The wall time ("Time") should stay close to the CPU time: a run
// that waits on the disk shows as the gap between them. The counter gives the disk syncs per
// simulated minute, counted under SQLite by a thin file layer that passes everything through.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/World.h"
#include "game/scene/Headless_Play.h"
#include "game/scene/Save_Store.h"
#include "game/store/AppFaceMgr.h"

namespace {
std::atomic<long> g_syncs{0};

// A file of the counting layer: the real file follows it in the same allocation.
struct CountedFile {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
CountedFile* counted(sqlite3_file* f) { return reinterpret_cast<CountedFile*>(f); }

sqlite3_vfs* g_real_vfs = nullptr;
sqlite3_io_methods g_methods{};

int counted_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    CountedFile* f = counted(file);
    f->base.pMethods = nullptr;
    const int rc = g_real_vfs->xOpen(g_real_vfs, name, f->real(), flags, out_flags);
    if (f->real()->pMethods) {
        // One table of methods, copied from the real one on first use and counting its syncs.
        if (!g_methods.iVersion) {
            g_methods = *f->real()->pMethods;
            g_methods.xClose = [](sqlite3_file* p) { return counted(p)->real()->pMethods->xClose(counted(p)->real()); };
            g_methods.xRead = [](sqlite3_file* p, void* b, int n, sqlite3_int64 o) {
                return counted(p)->real()->pMethods->xRead(counted(p)->real(), b, n, o);
            };
            g_methods.xWrite = [](sqlite3_file* p, const void* b, int n, sqlite3_int64 o) {
                return counted(p)->real()->pMethods->xWrite(counted(p)->real(), b, n, o);
            };
            g_methods.xTruncate = [](sqlite3_file* p, sqlite3_int64 s) {
                return counted(p)->real()->pMethods->xTruncate(counted(p)->real(), s);
            };
            g_methods.xSync = [](sqlite3_file* p, int flags) {
                ++g_syncs;
                return counted(p)->real()->pMethods->xSync(counted(p)->real(), flags);
            };
            g_methods.xFileSize = [](sqlite3_file* p, sqlite3_int64* s) {
                return counted(p)->real()->pMethods->xFileSize(counted(p)->real(), s);
            };
            g_methods.xLock = [](sqlite3_file* p, int l) { return counted(p)->real()->pMethods->xLock(counted(p)->real(), l); };
            g_methods.xUnlock = [](sqlite3_file* p, int l) {
                return counted(p)->real()->pMethods->xUnlock(counted(p)->real(), l);
            };
            g_methods.xCheckReservedLock = [](sqlite3_file* p, int* r) {
                return counted(p)->real()->pMethods->xCheckReservedLock(counted(p)->real(), r);
            };
            g_methods.xFileControl = [](sqlite3_file* p, int op, void* a) {
                return counted(p)->real()->pMethods->xFileControl(counted(p)->real(), op, a);
            };
            g_methods.xSectorSize = [](sqlite3_file* p) { return counted(p)->real()->pMethods->xSectorSize(counted(p)->real()); };
            g_methods.xDeviceCharacteristics = [](sqlite3_file* p) {
                return counted(p)->real()->pMethods->xDeviceCharacteristics(counted(p)->real());
            };
            // The exclusive save needs no shared memory nor mapping: those stay off.
            g_methods.iVersion = 1;
        }
        f->base.pMethods = &g_methods;
    }
    return rc;
}

void install_counting_layer() {
    static sqlite3_vfs vfs;
    if (g_real_vfs) return;
    g_real_vfs = sqlite3_vfs_find(nullptr);
    vfs = *g_real_vfs;
    vfs.zName = "counting";
    vfs.szOsFile = static_cast<int>(sizeof(CountedFile)) + g_real_vfs->szOsFile;
    vfs.xOpen = counted_open;
    sqlite3_vfs_register(&vfs, 1);
}

void BM_HeadlessPlayTenMinutesAtTenTimes(benchmark::State& state) {
    install_counting_layer();
    const auto dir = std::filesystem::temp_directory_path() / "bench-headless-play";
    Headless_Play::Options options;
    options.seconds = 600;
    options.game_speed = 10;
    options.taps_per_second = 80;
    const bool new_save = state.range(0) == 0;
    auto play = [&](const Headless_Play::Options& o) {
        engine::World world;
        Save_Store save(world, dir);
        AppFaceMgr::Initialize();
        std::atomic<bool> stop{false};
        Headless_Play(world, o).run(stop, [](const std::string&) {});
    };
    long syncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        if (!new_save) {
            Headless_Play::Options first = options;
            first.seconds = 1;
            play(first);
        }
        g_syncs = 0;
        state.ResumeTiming();
        play(options);
        syncs += g_syncs.load();
    }
    const double minutes = options.seconds / 60 * static_cast<double>(state.iterations());
    state.counters["syncs_per_sim_minute"] = static_cast<double>(syncs) / minutes;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessPlayTenMinutesAtTenTimes)->ArgName("earlier_save")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);
}  // namespace
