// Arbitrary text as one balance table file, loaded by its holder with the other tables as shipped.
// The first byte picks the file; whatever the rest is, loading ends in a table or a TableError,
// never a crash, a hang or any other exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/Registry.h"
#include "engine/TextAssets.h"
#include "game/data/Misile_DB.h"
#include "game/data/Monster_DB.h"
#include "game/data/TableError.h"
#include "game/data/Unit_DB.h"

namespace {
const char* const kFiles[] = {"options", "missiles", "rarity", "launcher_parts", "skills",
                              "units",   "stages",   "monsters", "monster_groups"};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

// A private copy of the shipped tables, one of which each run replaces.
std::filesystem::path make_copy() {
    auto dir = std::filesystem::temp_directory_path() / ("table-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "tables");
    for (const auto& e : std::filesystem::directory_iterator(engine::TextAssets::root() / "tables"))
        std::filesystem::copy_file(e.path(), dir / "tables" / e.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    engine::TextAssets::set_root(dir);
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = make_copy();
    if (size == 0) return 0;
    const std::string file = std::string("tables/") + kFiles[data[0] % kFileCount] + ".json";
    const std::string fuzz_file = "tables/fuzz.json";
    std::ofstream(dir / fuzz_file, std::ios::binary).write(reinterpret_cast<const char*>(data + 1),
                                                           static_cast<std::streamsize>(size - 1));

    engine::Registry::clear_all();
    Misile_DB misile;
    Unit_DB unit;
    Monster_DB monster;
    for (std::string* f : {&misile.Status_DB_file, &misile.DB_file, &misile.RARE_DB_file,
                           &misile.Bazuka_Parts_DB_file, &misile.Skill_DB_file, &unit.DB_file, &monster.DB_file,
                           &monster.Monster_DB_file, &monster.Monster_Groups_file})
        if (*f == file) *f = fuzz_file;
    try {
        misile.awake();
        unit.Setting();  // the power tables do not depend on the files
        monster.awake();
    } catch (const game::TableError&) {
    }
    engine::Registry::clear_all();
    return 0;
}
