#pragma once
// An in-memory save installed in the framework store for the length of a benchmark.
#include <memory>

#include "engine/PreferenceStore.h"
#include "quenza/FrameworkStore.h"
#include "quenza/PlayerPerfsDataMgr.h"

struct Bench_Store {
    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::open_memory();
    quenza::PlayerPerfsDataMgr manager{*prefs};
    Bench_Store() { quenza::FrameworkStore::install(&manager); }
    ~Bench_Store() { quenza::FrameworkStore::install(nullptr); }
};
