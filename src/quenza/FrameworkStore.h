#pragma once
// The framework's static preference store: the game's saved entries all pass through here to the
// data manager installed at start-up. Entries persist across restarts once the frame commits.
#include <string>
#include <string_view>

#include "quenza/DataMgrBase.h"

namespace quenza {

class FrameworkStore {
public:
    // Start-up installs the manager before anything is read or written; nullptr uninstalls it.
    // The store does not own the manager.
    static void install(DataMgrBase* manager);
    static DataMgrBase* installed();

    // Stores the text under the name, replacing any earlier one.
    static void SetString(std::string_view key, std::string_view value);
    // The stored text, or defaultValue when there is none.
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void DeleteKey(std::string_view key);
    // Removes every entry, the framework's own included.
    static void DeleteAll();
};

}  // namespace quenza
