// Arbitrary text as one balance table file, loaded by the one holder that reads it. The first
// byte picks the file; whatever the rest is, loading ends in a table or a TableError, never a
// crash, a hang or any other exception.
//
// Each run loads only the picked file's holder, against a private copy of the shipped tables in
// which the big tables that other files refer to are cut to a few rows, so that a short run in CI
// spends its time on the fuzzed text rather than on re-reading the shipped ones.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/TextAssets.h"
#include "game/data/Arch_DB.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Box_DB.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Misile_DB.h"
#include "game/data/Monster_DB.h"
#include "game/data/TableError.h"
#include "game/data/Unit_DB.h"

namespace {
enum class Holder { Misile, Unit, Monster, Artifact, Arch, Box, Dungeon };
struct File {
    const char* name;
    Holder holder;
};
constexpr File kFiles[] = {
    {"options", Holder::Misile},  {"missiles", Holder::Misile}, {"rarity", Holder::Misile},
    {"launcher_parts", Holder::Misile}, {"skills", Holder::Misile}, {"units", Holder::Unit},
    {"stages", Holder::Monster},  {"monsters", Holder::Monster}, {"monster_groups", Holder::Monster},
    {"artifacts", Holder::Artifact}, {"diablo_artifacts", Holder::Artifact}, {"achievements", Holder::Arch},
    {"subquests", Holder::Arch}, {"boxes", Holder::Box}, {"dungeons", Holder::Dungeon},
    {"dungeon_rewards", Holder::Dungeon},
};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];
// Rows kept of the tables that are cut down; enough for every reference the others make.
constexpr std::size_t kKeptRows = 3;
const char* const kCutTables[] = {"missiles", "stages"};

const std::string kFuzzFile = "tables/fuzz.json";

std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Setup {
    std::filesystem::path dir;
    Misile_DB names;  // the options and missiles the unit and artifact tables refer to, loaded once
};

Setup* make_setup() {
    auto* s = new Setup;
    // The unit table refers to missile rows, so its option holder reads the whole shipped tables.
    s->names.Setting();
    s->dir = std::filesystem::temp_directory_path() / ("table-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(s->dir / "tables");
    for (const auto& e : std::filesystem::directory_iterator(engine::TextAssets::root() / "tables")) {
        std::string text = read_all(e.path());
        for (const char* cut : kCutTables)
            if (e.path().stem() == cut) {
                auto rows = nlohmann::json::parse(text);
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kKeptRows), rows.end());
                text = rows.dump();
            }
        std::ofstream(s->dir / "tables" / e.path().filename(), std::ios::binary) << text;
    }
    engine::TextAssets::set_root(s->dir);
    engine::Registry::clear_all();
    return s;
}

template <class Holder_T>
void point_at_fuzz_file(Holder_T& h, const std::string& file, std::initializer_list<std::string Holder_T::*> files) {
    for (auto f : files)
        if (h.*f == file) h.*f = kFuzzFile;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup* const setup = make_setup();
    if (size == 0) return 0;
    const File& picked = kFiles[data[0] % kFileCount];
    const std::string file = std::string("tables/") + picked.name + ".json";
    std::ofstream(setup->dir / kFuzzFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    try {
        switch (picked.holder) {
            case Holder::Misile: {
                Misile_DB m;
                point_at_fuzz_file(m, file, {&Misile_DB::Status_DB_file, &Misile_DB::DB_file, &Misile_DB::RARE_DB_file,
                                             &Misile_DB::Bazuka_Parts_DB_file, &Misile_DB::Skill_DB_file});
                m.Setting();
                break;
            }
            case Holder::Unit: {
                Unit_DB u;
                u.misile_DB = &setup->names;
                u.DB_file = kFuzzFile;
                u.Setting();  // the power tables do not depend on the files
                break;
            }
            case Holder::Monster: {
                Monster_DB m;
                point_at_fuzz_file(m, file, {&Monster_DB::DB_file, &Monster_DB::Monster_DB_file,
                                             &Monster_DB::Monster_Groups_file});
                m.Setting();
                break;
            }
            case Holder::Artifact: {
                Artifact_DB a;
                a.misile_db = &setup->names;
                point_at_fuzz_file(a, file, {&Artifact_DB::DB_file, &Artifact_DB::diablo_artifact_DB_file});
                a.Setting();
                break;
            }
            case Holder::Arch: {
                Arch_DB a;
                point_at_fuzz_file(a, file, {&Arch_DB::DB_file, &Arch_DB::Sub_DB_file});
                a.Setting();
                break;
            }
            case Holder::Box: {
                Box_DB b;
                b.DB_file = kFuzzFile;
                b.Setting();
                break;
            }
            case Holder::Dungeon: {
                Dungeon_DB d;
                point_at_fuzz_file(d, file, {&Dungeon_DB::DB_file, &Dungeon_DB::DB_file_for_REWARD});
                d.Setting();
                break;
            }
        }
    } catch (const game::TableError&) {
    }
    // The loaders log as they read; dropping the lines keeps each run's allocations balanced, so
    // the fuzzer does not run a leak scan after every input.
    engine::Log::clear();
    return 0;
}
