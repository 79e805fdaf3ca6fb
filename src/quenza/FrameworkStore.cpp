#include "quenza/FrameworkStore.h"

#include <cassert>

#include "engine/Log.h"

namespace quenza {
namespace {
DataMgrBase*& manager() {
    static DataMgrBase* m = nullptr;
    return m;
}

// Using the store before start-up installed a manager is a programmer error; in a release build
// the call is refused with a log line rather than crashing.
DataMgrBase* ready(const char* operation) {
    DataMgrBase* m = manager();
    assert(m && "the framework store is used before a data manager was installed");
    if (!m) engine::Log::error(std::string("framework store: ") + operation + " before a data manager was installed");
    return m;
}
}  // namespace

void FrameworkStore::install(DataMgrBase* m) { manager() = m; }
DataMgrBase* FrameworkStore::installed() { return manager(); }

void FrameworkStore::SetString(std::string_view key, std::string_view value) {
    if (DataMgrBase* m = ready("SetString")) m->SetString(key, value);
}

std::string FrameworkStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (DataMgrBase* m = ready("GetString"))
        if (auto v = m->GetString(key)) return *std::move(v);
    return std::string(defaultValue);
}

void FrameworkStore::DeleteKey(std::string_view key) {
    if (DataMgrBase* m = ready("DeleteKey")) m->DeleteKey(key);
}

void FrameworkStore::DeleteAll() {
    if (DataMgrBase* m = ready("DeleteAll")) m->DeleteAll();
}

}  // namespace quenza
