#pragma once
// Where the framework keeps its local entries. The framework store forwards every call to the one
// manager installed at start-up; the game never talks to a manager directly.
#include <optional>
#include <string>
#include <string_view>

namespace quenza {

class DataMgrBase {
public:
    virtual ~DataMgrBase() = default;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // The stored text, or nothing when the key has no entry.
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace quenza
