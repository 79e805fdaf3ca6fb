#pragma once
// The framework's local data store: its entries live in the engine preference store, so they are
// visible at once and reach the disk with the frame's commit. Does not own the store.
#include "engine/PreferenceStore.h"
#include "quenza/DataMgrBase.h"

namespace quenza {

class PlayerPerfsDataMgr : public DataMgrBase {
public:
    explicit PlayerPerfsDataMgr(engine::PreferenceStore& store) : m_store(store) {}

    void SetString(std::string_view key, std::string_view value) override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    engine::PreferenceStore& m_store;
};

}  // namespace quenza
