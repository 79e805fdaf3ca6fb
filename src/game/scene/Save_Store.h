#pragma once
// The player's save on disk for one run of the program: the preference file in the save folder,
// reached by the framework store and committed by the world a few times a second and on close.
// The folder is, first found: the one asked for, the CANNON_IDLE_SAVE_DIR setting, or the user's
// data folder for the game.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/PreferenceStore.h"
#include "quenza/PlayerPerfsDataMgr.h"

namespace engine {
class World;
}

class Save_Store {
public:
    static constexpr const char* FOLDER_NAME = "cannon-idle";
    static constexpr const char* FILE_NAME = "save.db";
    static constexpr const char* DIR_SETTING = "CANNON_IDLE_SAVE_DIR";

    // The folder a run uses when `asked` (the command line's choice) may be empty.
    static std::filesystem::path resolve_dir(const std::string& asked);

    // Opens (or creates) the save in the folder and hands it to the world and the framework store.
    // A damaged or locked save throws engine::PreferenceStoreError and is left as it is.
    Save_Store(engine::World& world, const std::filesystem::path& dir);
    // Commits what is still pending and takes the save back from the world and the framework.
    ~Save_Store();
    Save_Store(const Save_Store&) = delete;
    Save_Store& operator=(const Save_Store&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    engine::PreferenceStore& store() { return *m_store; }

private:
    engine::World& m_world;
    std::filesystem::path m_path;
    std::unique_ptr<engine::PreferenceStore> m_store;
    std::unique_ptr<quenza::PlayerPerfsDataMgr> m_manager;
};
