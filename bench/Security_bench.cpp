// What the encrypted store costs per saved value: Security::SetString + GetString against a plain
// prepared SQLite UPSERT of the same value, both in memory (pure overhead) and on a file (what a
// frame that changes one value pays, commit included).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/PreferenceStore.h"
#include "game/data/Security.h"
#include "quenza/FrameworkStore.h"
#include "quenza/PlayerPerfsDataMgr.h"

namespace {
// Key and value never change, so after the first pass each write updates the same single row and
// the table stays one row long.
const std::string kKey = "Now_Unit_LV_3";
const std::string kValue = "12345";

std::filesystem::path fresh_file(const char* name) {
    auto p = std::filesystem::temp_directory_path() / name;
    // The two SQLite side files go with the database, since a leftover log belongs to the old
    // file; a name that does not exist is simply skipped.
    for (const char* ext : {"", "-wal", "-shm"}) std::filesystem::remove(p.string() + ext);
    return p;
}

void security_set_get(benchmark::State& state, engine::PreferenceStore& store, bool commit_each) {
    quenza::PlayerPerfsDataMgr manager(store);
    // Installed before the first Security call and taken out at the end while the manager, a
    // local, is still alive, so the framework never keeps a dangling pointer.
    quenza::FrameworkStore::install(&manager);
    Security::GetInt("warm-up", 0);  // the key material is derived once, outside the timing
    for (auto _ : state) {
        Security::SetString(kKey, kValue);
        benchmark::DoNotOptimize(Security::GetString(kKey, ""));
        if (commit_each) store.commit();
    }
    quenza::FrameworkStore::install(nullptr);
}

void raw_upsert(benchmark::State& state, const std::string& path, bool wal) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    if (wal) sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(name, value) VALUES(?1, ?2) "
                       "ON CONFLICT(name) DO UPDATE SET value = excluded.value",
                       -1, &st, nullptr);
    // No BEGIN is issued, so each upsert is a transaction of its own and its commit falls inside
    // the timing, as store.commit() does in the file run above.
    for (auto _ : state) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because both
        // strings live as long as the program.
        sqlite3_bind_text(st, 1, kKey.data(), static_cast<int>(kKey.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, kValue.data(), static_cast<int>(kValue.size()), SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("upsert failed");
        // A stepped statement must be reset before it can take new bindings on the next pass.
        sqlite3_reset(st);
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has one
    // open.
    sqlite3_finalize(st);
    sqlite3_close(db);
}
}  // namespace

static void BM_Security_SetGet_Memory(benchmark::State& state) {
    auto store = engine::PreferenceStore::open_memory();
    security_set_get(state, *store, false);
}
BENCHMARK(BM_Security_SetGet_Memory);

// WAL is off here because an in-memory database has no log file to write.
static void BM_RawUpsert_Memory(benchmark::State& state) { raw_upsert(state, ":memory:", false); }
BENCHMARK(BM_RawUpsert_Memory);

static void BM_Security_SetGet_FileCommit(benchmark::State& state) {
    auto store = engine::PreferenceStore::open_file(fresh_file("security-bench.db"));
    security_set_get(state, *store, true);
}
BENCHMARK(BM_Security_SetGet_FileCommit);

static void BM_RawUpsert_File(benchmark::State& state) { raw_upsert(state, fresh_file("raw-bench.db").string(), true); }
BENCHMARK(BM_RawUpsert_File);
