/*
 * Loads the five missile-related tables and computes the cannon's damage and the level and tier
 * prices with big integers. The formulas take their curves from Unit_DB, so that holder must be
 * loaded before the first damage or price call, while the option lookups need only load_options.
 * Levels and tiers pass through a clamp before they index a curve, so a large saved number reads
 * the last entry. The damage calculation keeps working sums in the members Multiply and Imsi,
 * which the next call overwrites.
 */
#include "game/data/Misile_DB.h"

#include <cassert>
#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/data/Misile_Option.h"
#include "game/data/TableFile.h"
#include "game/data/Unit_DB.h"

using engine::BigInteger;
using engine::Log;
using game::TableFile;
using game::TableRow;

Misile_DB* Misile_DB::me = nullptr;

namespace {
constexpr const char* MARKED_KIND = "SPECIAL";
constexpr int DAMAGE_SEED = 4900;
constexpr int MISSILE_STEP_FACTOR = 3;
// This base and the two below stand for the unchanged amount: a bonus of 25 makes the factor 125,
// and a bonus of 0 leaves 100 for the common divisor to take out.
constexpr float FINAL_MISSILE_BASE = 100;
constexpr float ALL_TARGET_BASE = 100;
constexpr float ALL_DAMAGE_BASE = 100;
// The bonus sum and the three bases each carry one SCALE_BASE.
constexpr int MISSILE_DAMAGE_DIVISOR = SCALE_BASE * SCALE_BASE * SCALE_BASE * SCALE_BASE;
constexpr float UNIT_SHARE_THRESHOLD = 0;
// At least 1, so the truncated speed of the division branch is never zero.
constexpr float SPEED_THRESHOLD = 1.0f;
constexpr int FIRST_MILESTONE_FACTOR = 5;
constexpr int MILESTONE_STEP = Misile_DB::CLASS_INTERVAL;
constexpr int SECOND_MILESTONE_FACTOR = 2;
constexpr float MISSILE_PRICE_BASE = 100;
constexpr int TIER_STEP_SPAN = 10;
constexpr int TIER_STEP_FACTOR = 2;
constexpr int SKILL_PRICE_RATIO = 2;

// Text that does not parse counts as 0, so a bad curve entry or price lowers the result instead of
// stopping the calculation.
BigInteger big(const std::string& digits) { return BigInteger::parse_or(digits, 0); }
bool passes_milestone(long long level, int divisor) { return level % divisor == 0; }

}  // namespace

// Each tier adds 10 more than the one before: the entries run 0, 100, 210, 330 and end at 3900 for
// tier 20. The 21 entries cover tier 0 and the 20 tier steps.
const std::array<int, 21> Misile_DB::M_Value = [] {
    std::array<int, 21> a{};
    for (int t = 0; t < static_cast<int>(a.size()); ++t) a[static_cast<std::size_t>(t)] = 100 * t + 5 * t * (t - 1);
    return a;
}();

Misile_DB::~Misile_DB() { engine::unregister_me(me, this); }

void Misile_DB::awake() {
    if (!me) engine::register_me(me, this);
    Setting();
}

void Misile_DB::on_destroy() { engine::unregister_me(me, this); }

void Misile_DB::Setting() {
    // Option names first: the missile and launcher-part rows name options.
    load_options();
    load_missiles();
    load_rarities();
    load_launcher_parts();
    load_skills();
    Log::info("Misile_DB: tables ready");
}

void Misile_DB::load_options() {
    TableFile file = TableFile::read(Status_DB_file, Status_DB_file_string);
    status_data.assign(file.size(), {});
    for (std::size_t i = 0; i < file.size(); ++i) {
        auto row = file.row(i);
        status_data[i].ID = row.int32("id");
        status_data[i].Name = row.text("name");
        const std::string display = row.text("display");
        if (display == "PLAIN")
            status_data[i].Display = Option_Display::Plain;
        else if (display == "PREFIXED")
            status_data[i].Display = Option_Display::Prefixed;
        else if (display == "TIER")
            status_data[i].Display = Option_Display::Tier_Scaled;
        else
            row.fail("display", "must be PLAIN, PREFIXED or TIER");
    }
}

void Misile_DB::load_missiles() {
    Log::info("Misile_DB: reading the missile table");
    TableFile file = TableFile::read(DB_file, DB_file_string);
    misile_DB.assign(file.size(), {});
    for (std::size_t i = 0; i < file.size(); ++i) {
        auto row = file.row(i);
        Misile_Data& m = misile_DB[i];
        m.Type = row.kind<int>("kind", {{MARKED_KIND, 1}}, 0);
        m.Missile_Speed = row.real("speed");
        m.Rare = row.index_below("rare", RARITY_COUNT);
        // A slot's name is also the prefix of its amount columns: equip_a reads its option from
        // equip_a, its base from equip_a_value and its growth from equip_a_plus.
        for (const auto& o : Misile_Option::COLUMNS) {
            m.*o.id = row.option(o.name, this);
            m.*o.value = row.real(std::string(o.name) + "_value");
            m.*o.plus = row.real(std::string(o.name) + "_plus");
        }
    }
}

void Misile_DB::load_rarities() {
    Log::info("Misile_DB: reading the rarity table");
    TableFile file = TableFile::read(RARE_DB_file, RARE_DB_file_string);
    // One row per tier step, filling a fixed-length array.
    file.require_at_most(TIER_STEP_COUNT);
    // Without a row every tier step would cost no parts.
    file.require_rows();
    // Every rarity gets its full length of zeros up front, so steps beyond the file's last row
    // cost no parts. Rarity 0 has no column, as the loop below starts at 1, and keeps its zeros.
    RARE_misile_DB.assign(RARITY_COUNT, Rare_Data{std::vector<int>(TIER_STEP_COUNT, 0)});
    for (std::size_t r = 0; r < file.size(); ++r) {
        auto row = file.row(r);
        for (int b = 1; b < RARITY_COUNT; ++b)
            RARE_misile_DB[static_cast<std::size_t>(b)].Need_Parts[r] = row.int32(TableRow::indexed("need_", b));
    }
}

void Misile_DB::load_launcher_parts() {
    Log::info("Misile_DB: reading the launcher-part table");
    TableFile file = TableFile::read(Bazuka_Parts_DB_file, Bazuka_Parts_DB_file_string);
    file.require_rows();
    Bazuka_Parts_DB.assign(file.size(), {});
    for (std::size_t i = 0; i < file.size(); ++i) {
        auto row = file.row(i);
        Misile_Data& p = Bazuka_Parts_DB[i];
        p.EQUIP_Option_A = row.option("option", this);
        p.EQUIP_Option_A_Value = row.real("value");
        // The growth equals the base, so an amount that grows linearly is the value times (tier +
        // 1): a value of 3 at tier 4 gives 3 + 3 × 4 = 15.
        p.EQUIP_Option_A_Plus = p.EQUIP_Option_A_Value;
    }
}

void Misile_DB::load_skills() {
    Log::info("Misile_DB: reading the skill table");
    TableFile file = TableFile::read(Skill_DB_file, Skill_DB_file_string);
    skill_DB_Basic.assign(file.size(), {});
    for (std::size_t i = 0; i < file.size(); ++i) {
        auto row = file.row(i);
        Skill_Data_BASIC& s = skill_DB_Basic[i];
        s.COOL = row.real("cool");
        // The skill button fills by elapsed time over the cool-down.
        if (!(s.COOL > 0)) row.fail("cool", "must be above 0");
        s.Remain_Time = row.real("remain_time");
        s.Value = row.int32("value");
        s.Value_Plus = row.int32("value_plus");
        s.Price = row.digits("price");
        s.Price_Plus = row.digits("price_plus");
        s.MAX_LV = row.int32("max_lv");
        // The lower bound matters as well: the level table below writes its first entry without
        // checking that there is one.
        if (s.MAX_LV < 1 || s.MAX_LV > SKILL_LEVEL_LIMIT)
            row.fail("max_lv", "must be 1 to " + std::to_string(SKILL_LEVEL_LIMIT));
        // Values change by the same step at each level, so checking the top level covers those
        // between it and the first. With value 10, step 5 and four levels the top is 10 + 5 × 3 =
        // 25. The sum is made in 64 bits because it could overflow before the range check sees it.
        std::int64_t top = std::int64_t{s.Value} + std::int64_t{s.Value_Plus} * (s.MAX_LV - 1);
        if (top < std::numeric_limits<std::int32_t>::min() || top > std::numeric_limits<std::int32_t>::max())
            row.fail("value_plus", "the top level's value leaves the 32-bit range");
    }

    skill_DB.assign(skill_DB_Basic.size(), {});
    for (std::size_t s = 0; s < skill_DB.size(); ++s) {
        const Skill_Data_BASIC& b = skill_DB_Basic[s];
        auto& levels = skill_DB[s].Skill_LV;
        levels.assign(static_cast<std::size_t>(b.MAX_LV), {});
        // Entry i holds level i + 1. The first level keeps its price text exactly as the file
        // gives it.
        levels[0] = {b.Value, b.Price};
        BigInteger price = big(b.Price);
        for (int i = 1; i < b.MAX_LV; ++i) {
            // The price is carried from level to level and doubles each time, so 50 becomes 100,
            // then 200. It is a big integer because many levels of doubling outgrow the built-in
            // types.
            price *= SKILL_PRICE_RATIO;
            levels[static_cast<std::size_t>(i)] = {b.Value + b.Value_Plus * i, price.to_string()};
        }
    }
}

// An empty name and an unknown name both give NO_OPTION_ID; a caller that must tell a typo from an
// empty column asks Has_Option. If a name occurs twice, the first row wins.
int Misile_DB::OPTION_TYPE_to_ID(std::string_view value) const {
    Log::info("Misile_DB: option " + std::string(value));
    if (value.empty()) return NO_OPTION_ID;
    for (const auto& s : status_data)
        if (s.Name == value) return s.ID;
    return NO_OPTION_ID;
}

// The pointer leads into status_data, so it must not be kept across another Setting, which refills
// that vector.
const Status_Data* Misile_DB::Option_of(int ID) const {
    if (ID == NO_OPTION_ID) return nullptr;
    for (const auto& s : status_data)
        if (s.ID == ID) return &s;
    return nullptr;
}

bool Misile_DB::Has_Option(std::string_view value) const {
    for (const auto& s : status_data)
        if (s.Name == value) return true;
    return false;
}

// Builds a core from the level curve, multiplies in the percentage bonuses and, if the unit share
// is on, adds a part of the active units' damage.
BigInteger Misile_DB::DMG_by_LV(int ID, int LV, const Curve_Bonuses& now) {
    // The clamp needs a table of at least one entry, so Unit_DB must have built its curves by now.
    assert(Unit_DB::me && !Unit_DB::me->JEGOP_table.empty());
    const Unit_DB& units = *Unit_DB::me;
    const auto& J = units.JEGOP_table;
    const std::size_t at = m_level_clamp(LV, J.size());
    const BigInteger level(static_cast<int>(at));
    // Past the table the step count stops growing too, so a wild saved level cannot stall here.
    const int lv_misile = static_cast<int>(m_level_clamp(now.LV_Misile.value_or(LV), J.size()));

    // The clamped level is a factor as well as the curve index, so level 0 gives a core of 0.
    // Level 10 with a curve entry of 100 gives 10 × 5000 = 50000 before the division.
    BigInteger core = level * (BigInteger(DAMAGE_SEED) + big(J[at])) / BigInteger(SMOOTH_PERIOD);
    // The core triples once for each full SCALE_BASE of missile levels, counted from the bonuses'
    // own missile level if it is set and from LV otherwise.
    for (int i = 0; i < lv_misile / SCALE_BASE; ++i) core *= MISSILE_STEP_FACTOR;

    // These bonuses add up in one sum instead of compounding. Each term becomes an integer before
    // it is added, so fractions of two terms do not join into a whole point.
    Multiply = BigInteger(SCALE_BASE);
    Multiply += BigInteger::from_float(now.MISSILE_DMG_PER);
    Multiply += BigInteger::from_float(now.ATTACK_PER_Star_Count * static_cast<float>(now.Archive_COUNT));
    Multiply += BigInteger::from_float(now.ATTACK_PER_Artifact_Count * static_cast<float>(now.Artifact_COUNT));
    Multiply += BigInteger::from_float(now.ATTACK_PER_Missile_Count * static_cast<float>(now.Missile_COUNT));
    Multiply += BigInteger(now.Bazuka_Compo_count) * BigInteger::from_float(now.Bazuka_Compo_Bonus);

    core = core * Multiply;
    core = core * BigInteger::from_float(now.MISSILE_DMG_PER_FINAL + FINAL_MISSILE_BASE);
    core = core * BigInteger::from_float(now.DMG_PLUS_PER_ALL_TARGET + ALL_TARGET_BASE);
    core = core * BigInteger::from_float(now.DMG_PLUS_PER_ALL + now.DMG_PER_ARTIFACT_FINAL + ALL_DAMAGE_BASE);
    // Dividing once, after the last product, drops a single remainder; dividing after each factor
    // would lose more, above all at small damage.
    core = core / BigInteger(MISSILE_DAMAGE_DIVISOR);

    if (!(now.MISSILE_DMG_PER_BY_UNIT > UNIT_SHARE_THRESHOLD)) return core;

    Imsi = BigInteger(0);
    for (std::size_t i = 0; i < now.Units_Active.size(); ++i) {
        // The active flags may outnumber the unit rows, and the row is read for its speed below.
        if (i >= units.unit_DB.size()) break;
        if (!now.Units_Active[i]) continue;
        const int id = static_cast<int>(i);
        BigInteger d = Unit_DB::me->DMG_by_LV(id, now.unit_LV(id), now);
        const float speed = units.unit_DB[i].ATK_SPEED;
        // The damage is divided by the speed: 2 halves it and 0.5 doubles it. As an integer, 0.5
        // would be a zero divisor, so speeds below 1 multiply by the reciprocal instead.
        BigInteger t = speed >= SPEED_THRESHOLD ? d / BigInteger::from_float(speed)
                                                : d * BigInteger::from_float(SPEED_THRESHOLD / speed);
        Imsi += t;
    }
    Imsi = Imsi * BigInteger::from_float(now.MISSILE_DMG_PER_BY_UNIT) / SCALE_BASE;
    return core + Imsi;
}

BigInteger Misile_DB::Price_by_LV(int ID, int LV, const Curve_Bonuses& now) {
    assert(Unit_DB::me && !Unit_DB::me->JEGOP_TEN_table.empty());
    const auto& TEN = Unit_DB::me->JEGOP_TEN_table;
    const std::size_t at = m_level_clamp(LV, TEN.size());

    // The curve entry is first raised by one SCALE_BASE-th per position, then scaled by the base
    // price. With SCALE_BASE at 100, an entry of 500 at position 50 gives 500 × 150 / 100 = 750,
    // and 20 × 750 / 100 = 150.
    BigInteger p = big(Missile_Price_Basic) *
                   (big(TEN[at]) * BigInteger(SCALE_BASE + static_cast<int>(at)) / SCALE_BASE) / SCALE_BASE;

    // This is the level being bought, widened before adding 1 so the largest int does not
    // overflow. It is not clamped, so milestones keep coming after the curve has gone flat.
    const long long n = static_cast<long long>(now.LV_Misile.value_or(LV)) + 1;
    // The rarer milestone is tested first, because a level that meets both must take the factor 5
    // alone. Buying level 10 from level 9 takes the factor 2.
    if (passes_milestone(n, SCALE_BASE))
        p *= FIRST_MILESTONE_FACTOR;
    else if (passes_milestone(n, MILESTONE_STEP))
        p *= SECOND_MILESTONE_FACTOR;

    float pct = MISSILE_PRICE_BASE - now.Price_Discount_Misile;
    // Discounts past the whole price make a level free, never a price that pays the buyer.
    if (pct < 0) pct = 0;
    return p * BigInteger::from_float(pct) / SCALE_BASE;
}

BigInteger Misile_DB::TIER_Price_by_LV(int ID, int Tier_LV) {
    assert(Unit_DB::me && !Unit_DB::me->smooth_ONE_table.empty());
    const auto& S = Unit_DB::me->smooth_ONE_table;
    // Tiers end at the top tier; a larger saved tier would only double the price without end.
    const int tier = static_cast<int>(m_tier_clamp(Tier_LV, TIER_STEP_COUNT + 1));

    // Missiles come in bands of LV_BASE IDs, one band per rarity. The first band is counted as
    // the first base, not as none: a zero base would make every tier step of its missiles free.
    const int band = (ID < 0 ? 0 : ID / LV_BASE) + 1;
    const BigInteger B(band * SCALE_BASE);
    // Whole periods are charged by the full-period entry and the remaining tiers by their own
    // entry, so the price needs no sum over the tiers.
    const int full = tier / SMOOTH_PERIOD;
    const int rest = tier % SMOOTH_PERIOD;
    BigInteger p = B + ((B * big(S[SMOOTH_FULL_INDEX]) * BigInteger(full)) + (B * big(S[static_cast<std::size_t>(rest)])));
    // The price doubles at each tenth tier: tiers 10 to 19 cost twice the curve's amount and tier
    // 20 four times.
    for (int i = 0; i < tier / TIER_STEP_SPAN; ++i) p *= TIER_STEP_FACTOR;
    return p;
}
