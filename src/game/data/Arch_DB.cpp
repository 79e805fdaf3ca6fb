#include "game/data/Arch_DB.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/data/TableFile.h"

using engine::Log;
using game::TableFile;
using game::TableRow;

Arch_DB* Arch_DB::me = nullptr;

namespace {
using G = Quest_Goal_Type;
constexpr std::pair<std::string_view, Quest_Goal_Type> GOAL_NAMES[] = {
    {"ALL_TAP", G::ALL_TAP},
    {"ALL_MINERAL", G::ALL_MINERAL},
    {"ALL_GAS", G::ALL_GAS},
    {"ALL_P_STONE", G::ALL_P_STONE},
    {"ARTIFACT_COUNT", G::ARTIFACT_COUNT},
    {"BEST_LV", G::BEST_LV},
    {"ALL_PLAYTIME", G::ALL_PLAYTIME},
    {"ALL_MISSILE_COUNT", G::ALL_MISSILE_COUNT},
    {"ALL_KILL", G::ALL_KILL},
    {"ALL_BOSSKILL", G::ALL_BOSSKILL},
    {"ALL_DUNGEON_CLEAR", G::ALL_DUNGEON_CLEAR},
    {"ALL_SKILL_USE", G::ALL_SKILL_USE},
    {"ALL_FAIRY", G::ALL_FAIRY},
    {"ALL_DROPPORT", G::ALL_DROPPORT},
    {"NOW_TAP", G::NOW_TAP},
    {"NOW_KILL", G::NOW_KILL},
    {"NOW_BOSSKILL", G::NOW_BOSSKILL},
    {"NOW_PLAYTIME", G::NOW_PLAYTIME},
    {"NOW_SKILL_USE", G::NOW_SKILL_USE},
    {"NOW_FARIY", G::NOW_FARIY},
    {"NOW_DROPPORT", G::NOW_DROPPORT},
    {"ALL_PROMOTE", G::ALL_PROMOTE},
    {"ALL_HIDDEN", G::ALL_HIDDEN},
};
static_assert(std::size(GOAL_NAMES) == 23);

// The goal and reward columns, shared by both tables.
Arch_Data read_goal(const TableRow& row) {
    Arch_Data d;
    d.GOAL_TYPE = Arch_DB::Get_Goal_Type(row.text("goal"));
    d.TARGET_VALUE = row.digits("target");
    d.REWARD_TYPE = row.text("reward_type");
    d.REWARD_VALUE = row.digits("reward_value");
    return d;
}
}  // namespace

Arch_DB::~Arch_DB() { engine::unregister_me(me, this); }

void Arch_DB::awake() {
    if (!me) engine::register_me(me, this);
    Setting();
}

void Arch_DB::on_destroy() { engine::unregister_me(me, this); }

void Arch_DB::Setting() {
    load_achievements();
    Log::info("Arch_DB: reading the sub-quest table");
    load_subquests();
}

Quest_Goal_Type Arch_DB::Get_Goal_Type(std::string_view target) {
    for (const auto& [name, type] : GOAL_NAMES)
        if (target == name) return type;
    return Quest_Goal_Type::NONE;
}

std::optional<std::size_t> Arch_DB::row_of(Quest_Goal_Type goal) {
    // The lifetime counters up to the drop ports are numbered as their goal types; the last two
    // come after the sub-quest counters in the goal list but take the next achievements.
    if (goal >= G::ALL_TAP && goal <= G::ALL_DROPPORT) return static_cast<std::size_t>(goal);
    if (goal == G::ALL_PROMOTE) return static_cast<std::size_t>(G::ALL_DROPPORT) + 1;
    if (goal == G::ALL_HIDDEN) return static_cast<std::size_t>(G::ALL_DROPPORT) + 2;
    static_assert(static_cast<std::size_t>(G::ALL_DROPPORT) + 2 < ACHIEVEMENT_COUNT);
    return std::nullopt;
}

std::size_t Arch_DB::level_count(std::size_t row) const {
    if (row >= arch_DB.size()) return 0;
    return std::min(LEVEL_LIMIT, arch_DB[row].Arch.size());
}

void Arch_DB::load_achievements() {
    TableFile file = TableFile::read(DB_file, DB_file_string);
    arch_DB.assign(ACHIEVEMENT_COUNT, {});

    // Sizing: each run of rows with one achievement number becomes that achievement, one level a
    // row. A number that comes back after another one would replace its first run, so it stops
    // the load instead.
    std::vector<bool> made(ACHIEVEMENT_COUNT, false);
    for (std::size_t i = 0; i < file.size();) {
        const auto first = file.row(i);
        const auto number = static_cast<std::size_t>(first.index_below("arch_no", ACHIEVEMENT_COUNT));
        if (made[number])
            first.fail("arch_no", "achievement " + std::to_string(number) + " again; its rows must stand together");
        std::size_t end = i + 1;
        while (end < file.size() && static_cast<std::size_t>(file.row(end).int32("arch_no")) == number) ++end;
        made[number] = true;
        arch_DB[number].Arch.assign(end - i, {});
        Log::info("Arch_DB: " + std::to_string(number) + " achievement made");
        Log::info("Arch_DB: " + std::to_string(end - i) + " levels");
        i = end;
    }

    // Filling: each row's level is its slot, so every slot of a run is filled exactly once.
    std::vector<std::vector<bool>> filled(ACHIEVEMENT_COUNT);
    for (std::size_t n = 0; n < ACHIEVEMENT_COUNT; ++n) filled[n].assign(arch_DB[n].Arch.size(), false);
    for (std::size_t i = 0; i < file.size(); ++i) {
        const auto row = file.row(i);
        const auto number = static_cast<std::size_t>(row.int32("arch_no"));
        auto& levels = arch_DB[number].Arch;
        const auto level = static_cast<std::size_t>(row.index_below("level", levels.size()));
        if (filled[number][level]) row.fail("level", "level " + std::to_string(level) + " again");
        filled[number][level] = true;
        levels[level] = read_goal(row);
    }
}

void Arch_DB::load_subquests() {
    TableFile file = TableFile::read(Sub_DB_file, Sub_DB_file_string);
    SUB_arch_DB.assign(file.size(), {});
    for (std::size_t i = 0; i < file.size(); ++i) SUB_arch_DB[i] = read_goal(file.row(i));
}
