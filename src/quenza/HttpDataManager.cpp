/*
 * Passes the manager on to FrameworkStore's single static slot, so a later call replaces the
 * earlier manager.
 */
#include "quenza/HttpDataManager.h"

#include "quenza/FrameworkStore.h"

namespace quenza {

HttpDataManager& HttpDataManager::instance() {
    static HttpDataManager manager;
    return manager;
}

void HttpDataManager::SetDataMgr(DataMgrBase* manager) { FrameworkStore::install(manager); }

}  // namespace quenza
