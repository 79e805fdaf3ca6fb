#pragma once
// Installs a framework data manager for the length of a test: over an in-memory preference store
// by default, or over a store the test opened itself (a file, to check what survives a reopen).
#include <memory>

#include "engine/PreferenceStore.h"
#include "quenza/FrameworkStore.h"
#include "quenza/PlayerPerfsDataMgr.h"

namespace test_support {

class InstalledFrameworkStore {
public:
    InstalledFrameworkStore() : InstalledFrameworkStore(engine::PreferenceStore::open_memory()) {}
    explicit InstalledFrameworkStore(std::unique_ptr<engine::PreferenceStore> store)
        : m_store(std::move(store)), m_manager(*m_store), m_previous(quenza::FrameworkStore::installed()) {
        quenza::FrameworkStore::install(&m_manager);
    }
    ~InstalledFrameworkStore() { quenza::FrameworkStore::install(m_previous); }
    InstalledFrameworkStore(const InstalledFrameworkStore&) = delete;
    InstalledFrameworkStore& operator=(const InstalledFrameworkStore&) = delete;

    engine::PreferenceStore& prefs() { return *m_store; }

private:
    std::unique_ptr<engine::PreferenceStore> m_store;
    quenza::PlayerPerfsDataMgr m_manager;
    quenza::DataMgrBase* m_previous;
};

}  // namespace test_support
