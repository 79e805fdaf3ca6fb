// Frame-loop, trigger and preference costs of the engine layer.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Physics2D.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/World.h"

using namespace engine;

namespace {
struct Tick : Behaviour {
    int n = 0;
    void fixed_update() override { ++n; }
};

void BM_FixedStep2000Objects(benchmark::State& state) {
    World w;
    const int count = 2000;
    for (int i = 0; i < count; ++i) w.create("o").add<Tick>();
    w.wake_all();
    w.frame(World::kFixedStep);
    for (auto _ : state) w.frame(World::kFixedStep);  // one fixed step a frame
    state.SetItemsProcessed(state.iterations() * count);  // objects stepped
}
BENCHMARK(BM_FixedStep2000Objects);

struct Hits : Behaviour {
    int n = 0;
    void on_trigger_enter(Collider2D&) override { ++n; }
};

// 100 still enemies and 200 missiles over a battle field; the missiles get bodies when they fly.
std::vector<Rigidbody2D*> make_trigger_field(World& w, bool flying) {
    Random::seed(1);
    std::vector<Rigidbody2D*> missiles;
    for (int i = 0; i < 100; ++i) {
        auto& e = w.create("enemy");
        e.layer = 1;
        e.add<Collider2D>().radius = 0.4f;
        e.add<Hits>();
        e.transform().set_position({Random::range(0.0f, 12.0f), Random::range(-3.0f, 3.0f)});
    }
    for (int i = 0; i < 200; ++i) {
        auto& m = w.create("missile");
        m.layer = 2;
        m.add<Collider2D>().radius = 0.15f;
        m.transform().set_position({Random::range(-2.0f, flying ? 12.0f : 24.0f), Random::range(-3.0f, 3.0f)});
        if (!flying) continue;
        auto& body = m.add<Rigidbody2D>();
        body.gravity_scale = 0;
        body.velocity = {Random::range(4.0f, 12.0f), Random::range(-1.0f, 1.0f)};
        missiles.push_back(&body);
    }
    w.physics().set_layers_collide(1, 1, false);
    w.physics().set_layers_collide(2, 2, false);
    w.wake_all();
    return missiles;
}

void BM_Triggers200Missiles100Enemies(benchmark::State& state) {
    World w;
    const std::vector<Rigidbody2D*> missiles = make_trigger_field(w, true);
    int step = 0;
    for (auto _ : state) {
        w.physics().step(static_cast<float>(World::kFixedStep));
        if (++step % 50 == 0)  // send the missiles back to the left so contacts keep happening
            for (auto* b : missiles) {
                auto& t = b->transform();
                Vec3 p = t.position();
                if (p.x > 12) p.x = -2;
                if (p.y > 3 || p.y < -3) p.y = -p.y * 0.9f;
                t.set_position(p);
            }
    }
}
BENCHMARK(BM_Triggers200Missiles100Enemies)->Unit(benchmark::kMicrosecond);

// The same field standing still: the cost of finding the pairs alone, with no new contact.
void BM_TriggersStillField(benchmark::State& state) {
    World w;
    make_trigger_field(w, false);
    for (auto _ : state) w.physics().detect();
}
BENCHMARK(BM_TriggersStillField)->Unit(benchmark::kMicrosecond);

// The battle's own field: missiles (default layer) meet live enemies and the missile cleaner, live
// enemies meet the goal, corpses meet nothing; everything is a child of one untransformed root.
// 60 standing enemies with resting bodies, a few corpses, the goal and the cleaner (tall boxes at
// either end) and 100 missiles flying right through them; a missile hides on its first contact and
// is launched again from the left on the next step. The time is that of the physics step alone.
struct Struck : Behaviour {
    bool hit = false;
    void on_trigger_enter(Collider2D&) override {
        hit = true;
        game_object().set_active(false);
    }
};

void BM_BattleFieldStep(benchmark::State& state) {
    World w;
    Random::seed(3);
    constexpr int kDefault = 0, kLiveEnemy = 8, kCorpse = 9, kGoal = 10, kCleaner = 11;
    Physics2D& physics = w.physics();
    for (int a = 0; a < Physics2D::kLayers; ++a)
        for (int b = a; b < Physics2D::kLayers; ++b) physics.set_layers_collide(a, b, false);
    physics.set_layers_collide(kDefault, kLiveEnemy, true);
    physics.set_layers_collide(kDefault, kCleaner, true);
    physics.set_layers_collide(kLiveEnemy, kGoal, true);
    GameObject& root = w.create("root");
    auto child = [&](const char* name, int layer, Vec3 at) -> GameObject& {
        GameObject& o = w.create(name);
        o.set_parent(&root);
        o.layer = layer;
        o.transform().set_position(at);
        return o;
    };
    auto box = [&](GameObject& o, float half_width) {
        auto& c = o.add<Collider2D>();
        c.shape = Collider2D::Shape::Box;
        c.half_width = half_width;
        c.half_height = 10;
    };
    box(child("goal", kGoal, {-4, 0, 0}), 0.5f);
    box(child("cleaner", kCleaner, {10, 0, 0}), 1.0f);
    for (int i = 0; i < 70; ++i) {
        GameObject& e = child(i < 60 ? "enemy" : "corpse", i < 60 ? kLiveEnemy : kCorpse,
                              {Random::range(1.0f, 6.0f), Random::range(-3.0f, 3.0f), 0});
        e.add<Collider2D>().radius = 0.5f;
        e.add<Hits>();
        e.add<Rigidbody2D>().gravity_scale = 0;
    }
    struct Flight {
        GameObject* o;
        Struck* struck;
        float speed;
    };
    std::vector<Flight> missiles;
    for (int i = 0; i < 100; ++i) {
        GameObject& m = child("missile", kDefault, {Random::range(-3.0f, 1.0f), Random::range(-3.0f, 3.0f), 0});
        m.add<Collider2D>().radius = 0.15f;
        missiles.push_back({&m, &m.add<Struck>(), Random::range(8.0f, 12.0f)});
    }
    w.wake_all();
    const float dt = static_cast<float>(World::kFixedStep);
    std::size_t relaunched = 0;
    for (auto _ : state) {
        for (Flight& f : missiles) {
            Transform& t = f.o->transform();
            Vec3 p = t.local_position();
            if (f.struck->hit) {
                f.struck->hit = false;
                p = {-3, Random::range(-3.0f, 3.0f), 0};
                f.o->set_active(true);
                ++relaunched;
            }
            t.set_local_position({p.x + f.speed * dt, p.y, 0});
        }
        const auto begin = std::chrono::steady_clock::now();
        physics.step(dt);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["relaunched_per_step"] = double(relaunched) / double(state.iterations());
}
BENCHMARK(BM_BattleFieldStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A frame's worth of preference writes (8 values) through the store and its frame commit ...
constexpr int kWritesPerFrame = 8;

void BM_PreferenceWritesWithFrameCommit(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "bench-prefs-store";
    std::filesystem::remove_all(dir);
    auto store = PreferenceStore::open_file(dir / "prefs.db");
    long i = 0;
    for (auto _ : state) {
        for (int k = 0; k < kWritesPerFrame; ++k) store->set("key_" + std::to_string(k), std::to_string(++i));
        store->commit();
    }
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferenceWritesWithFrameCommit);

// ... against the same writes as raw prepared UPSERTs in one transaction.
void BM_RawSqliteUpsertBatch(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "bench-prefs-raw";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    sqlite3* db = nullptr;
    sqlite3_open((dir / "raw.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* up = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(name, value) VALUES(?1, ?2) ON CONFLICT(name) DO UPDATE SET "
                       "value = excluded.value",
                       -1, &up, nullptr);
    long i = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int k = 0; k < kWritesPerFrame; ++k) {
            std::string name = "key_" + std::to_string(k), value = std::to_string(++i);
            sqlite3_bind_text(up, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            sqlite3_bind_text(up, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            sqlite3_step(up);
            sqlite3_reset(up);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
    sqlite3_finalize(up);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RawSqliteUpsertBatch);
}  // namespace
