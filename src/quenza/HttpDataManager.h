#pragma once
// The framework's server settings and its local store. Offline nothing is sent: the settings are
// kept for the requests a connected build would make, and the device text decides what the
// server would offer on this device.
#include <string>

#include "quenza/DataMgrBase.h"

namespace quenza {

class HttpDataManager {
public:
    // Set by the facade before any request.
    static inline std::string UrlHost;
    static inline std::string CustomDevice;

    static HttpDataManager& instance();

    // Installs the local store every framework-store entry goes to; the caller keeps ownership.
    void SetDataMgr(DataMgrBase* manager);
    // The device this run reports: the one the facade set.
    const std::string& Device() const { return CustomDevice; }

private:
    HttpDataManager() = default;
};

}  // namespace quenza
