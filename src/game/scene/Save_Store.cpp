/*
 * Picks the save folder, opens the preference file in it and lends that store to the world and the
 * framework layer, then withdraws it from both and commits on destruction.
 */
#include "game/scene/Save_Store.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"
#include "engine/World.h"
#include "quenza/FrameworkStore.h"
#include "quenza/HttpDataManager.h"

std::filesystem::path Save_Store::resolve_dir(const std::string& asked) {
    if (!asked.empty()) return asked;
    // A variable that is set but empty counts as unset.
    if (const char* setting = std::getenv(DIR_SETTING); setting && *setting) return setting;
    return engine::PreferenceStore::default_dir(FOLDER_NAME);
}

Save_Store::Save_Store(engine::World& world, const std::filesystem::path& dir)
    : m_world(world), m_path(dir / FILE_NAME) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw engine::PreferenceStoreError("cannot make the save folder " + dir.string() + ": " + ec.message());
    m_store = engine::PreferenceStore::open_file(m_path);
    m_manager = std::make_unique<quenza::PlayerPerfsDataMgr>(*m_store);
    quenza::HttpDataManager::instance().SetDataMgr(m_manager.get());
    m_world.set_preferences(m_store.get());
}

Save_Store::~Save_Store() {
    // Each registration is cleared only while it still points at this save, so one installed later
    // stays.
    if (m_world.preferences() == m_store.get()) m_world.set_preferences(nullptr);
    if (quenza::FrameworkStore::installed() == m_manager.get()) quenza::FrameworkStore::install(nullptr);
    // An exception leaving a destructor would end the program, so a failed commit is only logged.
    try {
        m_store->commit();
    } catch (const engine::PreferenceStoreError& e) {
        engine::Log::error(std::string("the last changes could not be saved: ") + e.what());
    }
}
