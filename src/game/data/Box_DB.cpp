/*
 * Reads the reward box table into one BoxData per row, in file order, and checks the missile range
 * of each reward line as it goes. The four lines share one loop, driven by a list that pairs a
 * column letter with the fields it fills.
 */
#include "game/data/Box_DB.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/data/Now_Data.h"
#include "game/data/TableFile.h"

using engine::Log;
using game::TableFile;

Box_DB* Box_DB::me = nullptr;

namespace {
// Pointers to members let one piece of code fill and check any of the four lines; a further line
// would need its own entry below.
struct Line {
    const char* letter;
    int BoxData::*from;
    int BoxData::*to;
    int BoxData::*value;
};
constexpr Line LINES[] = {
    {"a", &BoxData::Rewadrd_A_ID_from, &BoxData::Rewadrd_A_ID_to, &BoxData::Rewadrd_A_ID_value},
    {"b", &BoxData::Rewadrd_B_ID_from, &BoxData::Rewadrd_B_ID_to, &BoxData::Rewadrd_B_ID_value},
    {"c", &BoxData::Rewadrd_C_ID_from, &BoxData::Rewadrd_C_ID_to, &BoxData::Rewadrd_C_ID_value},
    {"d", &BoxData::Rewadrd_D_ID_from, &BoxData::Rewadrd_D_ID_to, &BoxData::Rewadrd_D_ID_value},
};
}  // namespace

Box_DB::~Box_DB() { engine::unregister_me(me, this); }

void Box_DB::awake() {
    if (!me) engine::register_me(me, this);
    Setting();
}

void Box_DB::on_destroy() { engine::unregister_me(me, this); }

void Box_DB::Setting() {
    TableFile file = TableFile::read(DB_file, DB_file_string);
    box_DB.assign(file.size(), {});
    for (std::size_t i = 0; i < file.size(); ++i) {
        const auto row = file.row(i);
        BoxData& b = box_DB[i];
        b.Name = row.text("name");
        b.Price = row.int32("price");
        b.Stone_Min = row.int32("stone_min");
        b.Stone_Max = row.int32("stone_max");
        for (const Line& l : LINES) {
            const std::string from = std::string(l.letter) + "_from", to = std::string(l.letter) + "_to",
                              value = std::string(l.letter) + "_value";
            b.*l.from = row.int32(from);
            b.*l.to = row.int32(to);
            b.*l.value = row.int32(value);
            // A present line draws a missile from [from, to) and adds parts to it.
            if (b.*l.value < 0) row.fail(value, "must not be below 0");
            // An absent line skips the range checks, though its from and to columns have still
            // been read.
            if (b.*l.value == 0) continue;
            // Called for its range check alone; the value is already stored.
            row.index_below(from, Now_Data::MISSILES);
            // The end is exclusive, so it may equal the missile count, while from 5 to 5 is
            // refused as an empty range.
            if (b.*l.to <= b.*l.from || b.*l.to > static_cast<int>(Now_Data::MISSILES))
                row.fail(to, "must be above \"" + from + "\" and at most the " + std::to_string(Now_Data::MISSILES) +
                                 " missiles");
        }
    }
    Log::info("Box_DB: table ready");
}
