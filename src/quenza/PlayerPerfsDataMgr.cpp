/*
 * Hands each call straight to the engine preference store; DeleteAll filters nothing, so it is not
 * limited to entries written through this class.
 */
#include "quenza/PlayerPerfsDataMgr.h"

namespace quenza {

void PlayerPerfsDataMgr::SetString(std::string_view key, std::string_view value) { m_store.set(key, value); }

std::optional<std::string> PlayerPerfsDataMgr::GetString(std::string_view key) const { return m_store.get(key); }

void PlayerPerfsDataMgr::DeleteKey(std::string_view key) { m_store.remove(key); }

void PlayerPerfsDataMgr::DeleteAll() { m_store.remove_all(); }

}  // namespace quenza
