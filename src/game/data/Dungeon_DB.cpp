/*
 * Reads the dungeon table and the lap-time reward table into two vectors, with one entry per file
 * row, in file order. Registration comes first and loading second, and the two loads do not depend
 * on each other. Each load replaces its vector as a whole, so running Setting again does not
 * append to the old rows. A row that fails stops its load part way and leaves the entries after it
 * at their defaults.
 */
#include "game/data/Dungeon_DB.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/data/TableFile.h"

using engine::Log;
using game::TableFile;

Dungeon_DB* Dungeon_DB::me = nullptr;

namespace {
// Ties a column prefix to the fields it fills through member pointers, so one loop in load_rewards
// serves all five rewards.
struct Reward {
    const char* letter;
    int Dungeon_REWARD_Data::*id;
    int Dungeon_REWARD_Data::*value;
};
constexpr Reward REWARDS[] = {
    {"a", &Dungeon_REWARD_Data::REWARD_A_ID, &Dungeon_REWARD_Data::REWARD_A_Value},
    {"b", &Dungeon_REWARD_Data::REWARD_B_ID, &Dungeon_REWARD_Data::REWARD_B_Value},
    {"c", &Dungeon_REWARD_Data::REWARD_C_ID, &Dungeon_REWARD_Data::REWARD_C_Value},
    {"d", &Dungeon_REWARD_Data::REWARD_D_ID, &Dungeon_REWARD_Data::REWARD_D_Value},
    {"e", &Dungeon_REWARD_Data::REWARD_E_ID, &Dungeon_REWARD_Data::REWARD_E_Value},
};
}  // namespace

Dungeon_DB::~Dungeon_DB() { engine::unregister_me(me, this); }

void Dungeon_DB::awake() {
    // A later holder still loads its own copy of the tables, but `me` keeps pointing at the first.
    if (!me) engine::register_me(me, this);
    Setting();
}

void Dungeon_DB::on_destroy() { engine::unregister_me(me, this); }

void Dungeon_DB::Setting() {
    load_dungeons();
    Log::info("Dungeon_DB: reading the lap-time rewards");
    load_rewards();
    Log::info("Dungeon_DB: tables ready");
}

void Dungeon_DB::load_dungeons() {
    TableFile file = TableFile::read(DB_file, DB_file_string);
    dungeon_DB.assign(file.size(), {});
    for (std::size_t i = 0; i < file.size(); ++i) {
        const auto row = file.row(i);
        Dungeon_Data& d = dungeon_DB[i];
        // Both pick pictures by index on the dungeon map.
        d.Building_TYPE = row.index_below("building_type", RANDOM_BUILDING + 1);
        // The bound is exclusive: 1 + 5 = 6 admits 0 to 5, so the hell-stone number 100 cannot
        // come from a row.
        d.Dungeon_TYPE = row.index_below("dungeon_type", FIRST_DUNGEON_TYPE + DUNGEON_MODES);
        d.StageNumber_for_HP = row.int32("stage_hp");
        d.REWARD_A_TYPE = row.text("reward_a_type");
        d.REWARD_A_Value = row.digits("reward_a_value");
        d.REWARD_A_Value_Plus = row.digits("reward_a_plus");
        d.REWARD_B_TYPE = row.text("reward_b_type");
        d.REWARD_B_Value = row.digits("reward_b_value");
        d.REWARD_B_Value_Plus = row.digits("reward_b_plus");
    }
}

void Dungeon_DB::load_rewards() {
    TableFile file = TableFile::read(DB_file_for_REWARD, DB_file_for_REWARD_string);
    dungeon_DB_for_REWARD.assign(file.size(), {});
    for (std::size_t i = 0; i < file.size(); ++i) {
        const auto row = file.row(i);
        Dungeon_REWARD_Data& r = dungeon_DB_for_REWARD[i];
        for (const Reward& w : REWARDS) {
            // Kept in a variable because the read and the error message must name the same column.
            const std::string value = std::string(w.letter) + "_value";
            // The ID is a box kind: the reward raises that kind's box count.
            r.*w.id = row.index_below(std::string(w.letter) + "_id", Now_Data::BOX_KINDS);
            r.*w.value = row.int32(value);
            if (r.*w.value < 0) row.fail(value, "must not be below 0");
        }
    }
}
