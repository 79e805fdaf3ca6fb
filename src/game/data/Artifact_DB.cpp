/*
 * Loads two artifact tables through one shared reader and computes prices from a step table built
 * in code. awake registers the holder and calls Setting, which needs the missile table's option
 * names first, since the buff columns are turned into option IDs while rows are read. Price_by_LV
 * is static and uses only the price array, so it works without a loaded table.
 */
#include "game/data/Artifact_DB.h"

#include <cstdint>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/data/Misile_DB.h"
#include "game/data/TableFile.h"

using engine::BigInteger;
using engine::Log;
using game::TableFile;

Artifact_DB* Artifact_DB::me = nullptr;

namespace {
// Where the price table steepens, and the price step of each stretch.
struct Stretch {
    int from, step;
};
constexpr int FIRST_PRICE = 10;
constexpr Stretch PRICE_STRETCHES[] = {{0, 5}, {16, 10}, {32, 20}};
}  // namespace

// Each entry adds the step of its stretch to the one before: entry 16 is 10 + 16 * 5 = 90, entry
// 32 is 90 + 16 * 10 = 250, and entry 47 is 250 + 15 * 20 = 550.
const std::array<int, 48> Artifact_DB::GET_ARTIFACT_PRICE = [] {
    std::array<int, 48> a{};
    a[0] = FIRST_PRICE;
    for (std::size_t n = 1; n < a.size(); ++n) {
        int step = 0;
        // The last stretch that matches wins, so the list must stay in rising order of its start.
        for (const auto& s : PRICE_STRETCHES)
            if (static_cast<int>(n) > s.from) step = s.step;
        a[n] = a[n - 1] + step;
    }
    return a;
}();

Artifact_DB::~Artifact_DB() { engine::unregister_me(me, this); }

void Artifact_DB::awake() {
    if (!me) engine::register_me(me, this);
    Setting();
}

void Artifact_DB::on_destroy() { engine::unregister_me(me, this); }

void Artifact_DB::Setting() {
    const Misile_DB* names = misile_db ? misile_db : Misile_DB::me;
    if (!names) throw game::TableError(DB_file + ": the option names of the missile table must load first");
    // A draw is priced by the number owned, so every count below the table's length needs a price.
    load(DB_file, DB_file_string, artifact_DB, *names, GET_ARTIFACT_PRICE.size());
    Log::info("Artifact_DB: reading the special artifacts");
    // Special artifacts are not priced by the number owned, so their row count has no limit here.
    load(diablo_artifact_DB_file, diablo_artifact_DB_file_string, diablo_artifact_DB, *names, SIZE_MAX);
    Log::info("Artifact_DB: tables ready");
}

void Artifact_DB::load(const std::string& name, std::string& kept, std::vector<Artifact_Data>& into,
                       const Misile_DB& names, std::size_t most) {
    TableFile file = TableFile::read(name, kept);
    file.require_at_most(most);
    // Replaces the old rows instead of appending, so a second Setting does not double the table.
    into.assign(file.size(), {});
    for (std::size_t i = 0; i < file.size(); ++i) {
        const auto row = file.row(i);
        Artifact_Data& a = into[i];
        a.ID = Artifact_Data::FIXED_ID;
        a.LVUP_Price = row.digits("lvup_price");
        a.LVUP_Price_Plus = row.digits("lvup_price_plus");
        a.BUFF_A_Type = row.option("buff_a", &names);
        a.BUFF_A_Value = row.real("buff_a_value");
        a.BUFF_A_Value_PLUS = row.real("buff_a_plus");
        a.BUFF_B_Type = row.option("buff_b", &names);
        a.BUFF_B_Value = row.real("buff_b_value");
        a.BUFF_B_Value_PLUS = row.real("buff_b_plus");
        a.MAX_LV = row.int32("max_lv");
        if (a.MAX_LV < 1) row.fail("max_lv", "must be at least 1");
    }
}

BigInteger Artifact_DB::Price_by_LV(int ID, int LV) {
    if (LV < 0) LV = 0;
    // In 64 bits: the continuation of a very high level leaves the int range.
    long long base = 0;
    // Level 50 lies past the table: 550 + 20 * (50 - 47) = 610. ID 9 then adds 9 % 7 = 2, giving
    // 612.
    if (static_cast<std::size_t>(LV) < GET_ARTIFACT_PRICE.size())
        base = GET_ARTIFACT_PRICE[static_cast<std::size_t>(LV)];
    else
        base = GET_ARTIFACT_PRICE[PRICE_LAST_ENTRY] + static_cast<long long>(PRICE_STEP) * (LV - PRICE_CONTINUE_FROM);
    return BigInteger(base) + BigInteger(ID % ID_MODULUS);
}
