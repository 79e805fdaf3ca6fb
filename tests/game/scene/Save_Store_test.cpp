/*
 * Checks where the save folder is taken from and that values survive from one run to the next. A
 * Save_Store installs itself behind the static FrameworkStore calls, writes at the end of a frame
 * and again when it closes, and holds its file alone meanwhile. Each run is played by a World and
 * a store in their own block.
 */
#include "game/scene/Save_Store.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/World.h"
#include "quenza/FrameworkStore.h"
#include "support/TempDir.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied because setenv may invalidate the pointer from getenv. A null value
    // removes the variable.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // m_had keeps a variable that was unset apart from one that was set to an empty text.
    ~ScopedEnv() { m_had ? setenv(m_name, m_old.c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive this object, as literals and constants
    // do.
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

TEST(Save_Store, FolderIsTheAskedOneThenTheSettingThenTheUsersDataFolder) {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
    {
        ScopedEnv setting(Save_Store::DIR_SETTING, nullptr);
        EXPECT_EQ(Save_Store::resolve_dir("/asked"), "/asked");
        EXPECT_EQ(Save_Store::resolve_dir(""), std::filesystem::path("/data/home") / Save_Store::FOLDER_NAME);
    }
    ScopedEnv setting(Save_Store::DIR_SETTING, "/from/setting");
    EXPECT_EQ(Save_Store::resolve_dir("/asked"), "/asked");
    EXPECT_EQ(Save_Store::resolve_dir(""), "/from/setting");
}

TEST(Save_Store, FrameworkWritesReachTheFileAtTheFrameEndAndComeBackNextRun) {
    test_support::TempDir tmp;
    const auto dir = tmp.path() / "nested" / "save";  // made when missing
    {
        engine::World world;
        Save_Store save(world, dir);
        quenza::FrameworkStore::SetString("gold", "1234");
        world.frame(0.02);
        {
            engine::World other;  // the file is held by this run: a second one is refused
            EXPECT_THROW(Save_Store(other, dir), engine::PreferenceStoreError);
        }
        quenza::FrameworkStore::SetString("stage", "7");  // pending at close: committed by the close
    }
    EXPECT_EQ(quenza::FrameworkStore::installed(), nullptr);
    engine::World world;
    Save_Store again(world, dir);
    EXPECT_EQ(quenza::FrameworkStore::GetString("gold", ""), "1234");
    EXPECT_EQ(quenza::FrameworkStore::GetString("stage", ""), "7");
}

}  // namespace
