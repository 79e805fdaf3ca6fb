#pragma once
// Table holders under test: a copy of the shipped tables in a temp folder, which a test may edit
// file by file, and the holders loaded from it in start-up order. The asset root points at the
// copy while the object lives; every `me` is cleared before and after.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Registry.h"
#include "engine/TextAssets.h"
#include "game/data/Arch_DB.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Box_DB.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Misile_DB.h"
#include "game/data/Monster_DB.h"
#include "game/data/Unit_DB.h"
#include "support/TempDir.h"

namespace test_support {

class TableTestFiles {
public:
    TableTestFiles() : m_old_root(engine::TextAssets::root()) {
        std::filesystem::create_directories(m_dir.path() / "tables");
        for (const auto& e : std::filesystem::directory_iterator(m_old_root / "tables"))
            std::filesystem::copy_file(e.path(), m_dir.path() / "tables" / e.path().filename());
        engine::TextAssets::set_root(m_dir.path());
        engine::Registry::clear_all();
    }
    ~TableTestFiles() {
        engine::Registry::clear_all();
        engine::TextAssets::set_root(m_old_root);
    }
    TableTestFiles(const TableTestFiles&) = delete;
    TableTestFiles& operator=(const TableTestFiles&) = delete;

    // name as the holders name it: "tables/units.json".
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(m_dir.path() / name, std::ios::binary) << text;
    }
    void remove(const std::string& name) const { std::filesystem::remove(m_dir.path() / name); }
    // Reads the table, lets `change` edit it, writes it back.
    void edit(const std::string& name, const std::function<void(nlohmann::json&)>& change) const {
        std::ifstream in(m_dir.path() / name);
        std::stringstream ss;
        ss << in.rdbuf();
        nlohmann::json t = nlohmann::json::parse(ss.str());
        change(t);
        write(name, t.dump());
    }

private:
    std::filesystem::path m_old_root;
    TempDir m_dir;
};

// The table holders, woken in start-up order (missiles first: the others name its options).
struct LoadedTables {
    Misile_DB misile;
    Unit_DB unit;
    Monster_DB monster;
    Artifact_DB artifact;
    Arch_DB arch;
    Box_DB box;
    Dungeon_DB dungeon;
    LoadedTables() {
        misile.awake();
        unit.awake();
        monster.awake();
        artifact.awake();
        arch.awake();
        box.awake();
        dungeon.awake();
    }
};

}  // namespace test_support
