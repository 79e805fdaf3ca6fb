/*
 * Loads the unit table, builds the number tables the balance formulas index, and works out a
 * unit's damage and upgrade price at a level. awake runs Setting and then NUMBER_Setting; the
 * curves need both, and Setting needs the missile table loaded before it. Amounts are held as
 * digit text and calculated as BigInteger, with percentages applied by multiplying and then
 * dividing by SCALE_BASE. Current bonuses arrive with each call in Curve_Bonuses, but Multiply_A
 * and Multiply_B outlive DMG_by_LV and keep the factors of its latest call.
 */
#include "game/data/Unit_DB.h"

#include <cassert>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/data/Misile_DB.h"
#include "game/data/TableFile.h"

using engine::BigInteger;
using engine::Log;
using game::TableFile;

Unit_DB* Unit_DB::me = nullptr;

namespace {
// Geometric tables: seed text and growth per entry in SCALE_BASE units.
struct Geometric {
    // Fills entry 0 only; the later entries grow from SCALE_BASE, so a new seed alone would not
    // change them.
    const char* seed;
    int ratio;
    int length;
};
constexpr Geometric JEGOP{"100", 109, Unit_DB::JEGOP_LENGTH};
constexpr Geometric JEGOP_TEN{"100", 110, Unit_DB::JEGOP_TEN_LENGTH};
constexpr Geometric JEGOP_SASIP_PER{"100", 140, Unit_DB::JEGOP_SASIP_PER_LENGTH};

// The smooth family: a one-digit seed and a float that grows by a whole step each entry.
constexpr const char* SMOOTH_SEED_TEXT = "0";
constexpr float SMOOTH_SEED = 0.0f;
constexpr float SMOOTH_STEP = 1.0f;
constexpr const char* FIBO_SEED_TEXT = "1";
constexpr std::size_t FIBO_BACK = 2;
constexpr const char* DOUBLE_SEED_TEXT = "1";
constexpr int DOUBLING_FACTOR = 2;
constexpr int TECH_STEP = 1;

// These bases stand for the factor without bonuses; percentages are added on top, so a bonus of 20
// makes 120.
constexpr float TIER_BASE = 100;
constexpr float ATTACK_BASE = 100;
constexpr float UNIT_DAMAGE_BASE = 100;
constexpr float FINAL_DAMAGE_BASE = 100;

constexpr const char* PRICE_SEED = "100";
constexpr int PRICE_COEFFICIENT = 1;
constexpr int PRICE_DIVISOR = 10;
constexpr int PRICE_ADDEND = 2;
constexpr int LEVEL_POINT_FACTOR = 3;
constexpr float KIND_PRICE_BASE = 100;

// Text that does not parse counts as 0 instead of stopping the calculation.
BigInteger big(const std::string& digits) { return BigInteger::parse_or(digits, 0); }

// The indexes are not checked: t needs at least two entries and middle must lie below its size.
void log_three(const char* name, const std::vector<std::string>& t, std::size_t middle) {
    Log::info(std::string("Unit_DB: ") + name + " [1]=" + t[1] + " [" + std::to_string(middle) + "]=" + t[middle] +
              " [last]=" + t.back());
}

// entry i = entry i-1 + q^power, with q growing by the smooth step.
std::vector<std::string> smooth_power_table(int power) {
    std::vector<std::string> t(SMOOTH_PERIOD);
    t[0] = std::string(SMOOTH_SEED_TEXT);  // moved in: copying the literal trips a false overlap warning of GCC 12
    float q = SMOOTH_SEED;
    BigInteger sum = big(t[0]);
    // Power 1 gives 0, 1, 3, 6, 10 and power 2 gives 0, 1, 5, 14, 30. Entry i is thus the total
    // over steps 1 to i, which lets DMG_by_LV look a sum up instead of looping over levels.
    for (std::size_t i = 1; i < t.size(); ++i) {
        q += SMOOTH_STEP;
        BigInteger term(1);
        // q holds only whole numbers, which a float represents exactly up to 16777216, so the
        // conversion loses nothing below that.
        for (int k = 0; k < power; ++k) term *= BigInteger::from_float(q);
        sum += term;
        t[i] = sum.to_string();
    }
    return t;
}

std::vector<std::string> geometric_table(const Geometric& g) {
    std::vector<std::string> t(static_cast<std::size_t>(g.length));
    t[0] = g.seed;
    BigInteger r(SCALE_BASE);
    for (std::size_t i = 1; i < t.size(); ++i) {
        // The remainder is dropped at every step and the next entry builds on the shortened value.
        // Computing an entry directly as a power would give different numbers.
        r = r * g.ratio / SCALE_BASE;
        t[i] = r.to_string();
    }
    return t;
}
}  // namespace

const std::array<int, 24> Unit_DB::TierPrice = [] {
    std::array<int, 24> a{};
    // Runs 10, 20, 30 and so on up to 240.
    for (std::size_t t = 0; t < a.size(); ++t) a[t] = 10 * static_cast<int>(t + 1);
    return a;
}();

const std::array<int, 25> Unit_DB::Tier_Buff = [] {
    std::array<int, 25> a{};
    // Five tiers each of 10, 20, 30, 50 and 100, together 1050. DMG_by_LV adds up the entries
    // below a unit's tier.
    for (std::size_t t = 0; t < a.size(); ++t) a[t] = t < 5 ? 10 : t < 10 ? 20 : t < 15 ? 30 : t < 20 ? 50 : 100;
    return a;
}();

// Repeats the step of on_destroy so that me is also given up when the object is deleted without
// that call.
Unit_DB::~Unit_DB() { engine::unregister_me(me, this); }

void Unit_DB::awake() {
    // While another instance is registered, this one still fills its own tables but leaves me
    // alone.
    if (!me) engine::register_me(me, this);
    Setting();
    NUMBER_Setting();
}

void Unit_DB::on_destroy() { engine::unregister_me(me, this); }

void Unit_DB::Setting() {
    // An assigned table goes before the shared one. It is needed for the option names and for the
    // bound on atk_type.
    const Misile_DB* names = misile_DB ? misile_DB : Misile_DB::me;
    TableFile units = TableFile::read(DB_file, DB_file_string);
    // Every unit needs its super row, which the curves reach past the last level point.
    constexpr std::size_t rows = 2 * CONTINUATION_OFFSET;
    // The count must match exactly, because continue_past_last_point reaches a super row by adding
    // CONTINUATION_OFFSET to the unit's ID.
    if (units.size() != rows)
        units.fail("has " + std::to_string(units.size()) + " rows, needs " + std::to_string(rows) + " (" +
                   std::to_string(CONTINUATION_OFFSET) + " units, then their super forms)");
    if (!names) units.fail("the missile table must load first");

    unit_DB.assign(units.size(), {});
    for (std::size_t i = 0; i < units.size(); ++i) {
        auto row = units.row(i);
        Unit_Data& u = unit_DB[i];
        u.NAME = row.text("name");
        u.DMG = row.digits("dmg");
        u.ATK_SPEED = row.real("atk_speed");
        // The battle divides by it.
        if (!(u.ATK_SPEED > 0)) row.fail("atk_speed", "must be above 0");
        // Checked against the missile rows now, so a stored ATK_TYPE is a valid index into the
        // table used here.
        u.ATK_TYPE = row.index_below("atk_type", names->misile_DB.size());
        u.FIX_DPS = row.digits("fix_dps");
        // An unlisted text is not refused; the unit becomes Human and takes the human bonus and
        // discount in the curves.
        u.unit_TYPE = row.kind<Unit_Type>(
            "kind", {{"HUMAN", Unit_Type::Human}, {"MECHANIC", Unit_Type::Mechanic}, {"AIR", Unit_Type::Air}},
            Unit_Type::Human);
        u.TIER_PLUS = row.digits("tier_plus");
        u.TIERUP_Price = row.digits("tierup_price");
        for (std::size_t b = 0; b < UNIT_LEVEL_POINTS; ++b) {
            // The column names are built from LV_Point, so changing a level point also means
            // renaming the table's columns.
            u.BUFF_ID[b] = row.option(game::TableRow::indexed("buff_", LV_Point[b]), names);
            u.BUFF_Value[b] = row.real(game::TableRow::indexed("buff_value_", LV_Point[b]));
        }
    }
    Log::info("Unit_DB: unit table ready");
}

// Each step writes only its own tables and none reads another's, so their order is free. They do
// not depend on the unit rows either.
void Unit_DB::NUMBER_Setting() {
    Fibo_count();
    Smooth_One_count();
    Smooth_Double_count();
    Smooth_Triple_count();
    Smooth_Fourth_count();
    Double_count();
    JEGOP_count();
    TechUpgradeLV_count();
}

void Unit_DB::Fibo_count() {
    fibo_table.assign(SMOOTH_PERIOD, FIBO_SEED_TEXT);
    std::vector<BigInteger> v(fibo_table.size(), big(FIBO_SEED_TEXT));
    // The first two entries keep the seed, giving 1, 1, 2, 3, 5, 8. The sums stay in v as numbers
    // so the text need not be parsed back.
    for (std::size_t i = FIBO_BACK; i < v.size(); ++i) {
        v[i] = v[i - FIBO_BACK] + v[i - 1];
        fibo_table[i] = v[i].to_string();
    }
    log_three("fibo", fibo_table, SMOOTH_PERIOD / 2);
}

void Unit_DB::Smooth_One_count() {
    smooth_ONE_table = smooth_power_table(1);
    log_three("smooth one", smooth_ONE_table, SMOOTH_FULL_INDEX);
}

void Unit_DB::Smooth_Double_count() {
    smooth_Double_table = smooth_power_table(2);
    log_three("smooth double", smooth_Double_table, SMOOTH_PERIOD / 2);
}

void Unit_DB::Smooth_Triple_count() {
    smooth_Triple_table = smooth_power_table(3);
    log_three("smooth triple", smooth_Triple_table, SMOOTH_PERIOD / 2);
}

void Unit_DB::Smooth_Fourth_count() {
    smooth_Fourth_table = smooth_power_table(4);
    log_three("smooth fourth", smooth_Fourth_table, SMOOTH_PERIOD / 2);
}

void Unit_DB::Double_count() {
    Double_table.assign(DOUBLE_LENGTH, DOUBLE_SEED_TEXT);
    BigInteger r(1);
    // Entry i is 2 to the power i, so entry 10 is 1024.
    for (std::size_t i = 1; i < Double_table.size(); ++i) {
        r *= DOUBLING_FACTOR;
        Double_table[i] = r.to_string();
    }
}

void Unit_DB::JEGOP_count() {
    JEGOP_table = geometric_table(JEGOP);
    JEGOP_TEN_table = geometric_table(JEGOP_TEN);
    JEGOP_SASIP_PER_table = geometric_table(JEGOP_SASIP_PER);
}

void Unit_DB::TechUpgradeLV_count() {
    TechUpgradeLV.assign(TECH_UPGRADE_LENGTH, 0);
    // Gives 0, 1, 3, 6, 10: each entry adds its own index to the one before.
    for (std::size_t i = 1; i < TechUpgradeLV.size(); ++i)
        TechUpgradeLV[i] = TechUpgradeLV[i - 1] + TECH_STEP * static_cast<int>(i);
}

void Unit_DB::continue_past_last_point(int& ID, int& LV) const {
    // A level equal to the last point stays in the normal row; one above it becomes level 1 of the
    // super row. ID must be that of a normal unit, since adding the offset to a super row would
    // run past the table.
    if (LV > LV_Point[CONTINUATION_POSITION]) {
        LV -= LV_Point[CONTINUATION_POSITION];
        ID += CONTINUATION_OFFSET;
    }
}

// Adds a linear part and a smooth part, then applies the tier, attack, unit and final percentages
// one after another.
BigInteger Unit_DB::DMG_by_LV(int ID, int LV, const Curve_Bonuses& now) {
    assert(!smooth_ONE_table.empty());
    LV = static_cast<int>(m_level_clamp(LV, static_cast<std::size_t>(INT32_MAX)));
    // Kept because the shift below changes both. Tier and unit bonus belong to the base unit, and
    // the smooth part counts the whole level, while the damage row and the linear part use the
    // shifted values.
    const int ID0 = ID, LV0 = LV;
    continue_past_last_point(ID, LV);
    assert(ID >= 0 && static_cast<std::size_t>(ID) < unit_DB.size());
    const Unit_Data& unit = unit_DB[static_cast<std::size_t>(ID)];

    // Splits the level into full periods and a rest, because the table covers one period. At two
    // periods plus 3 levels the smooth part is base times (2 * the full-period entry + 6), 6 being
    // entry 3.
    const int full = LV0 / SMOOTH_PERIOD;
    const int rest = LV0 % SMOOTH_PERIOD;

    BigInteger base = big(unit.DMG);
    // The floor of 1 applies to the smooth part only. The linear part takes DMG as written, so a
    // unit with 0 there still gains damage from levels.
    if (base < BigInteger(1)) base = BigInteger(1);
    BigInteger smooth = base * (big(smooth_ONE_table[SMOOTH_FULL_INDEX]) * BigInteger(full)) +
                        base * big(smooth_ONE_table[static_cast<std::size_t>(rest)]);
    BigInteger raw = BigInteger(0) + (big(unit.DMG) * BigInteger(LV) + smooth / SCALE_BASE);

    // The tier is a count and not an index, hence the bound of size + 1: tier 25 may use all 25
    // entries.
    const int tier = static_cast<int>(m_tier_clamp(now.unit_Tier(ID0), Tier_Buff.size() + 1));
    Multiply_A = TIER_BASE;
    // Tier 6 gives 100 + 5 * 10 + 20 = 170.
    for (int j = 0; j < tier; ++j) Multiply_A += static_cast<float>(Tier_Buff[static_cast<std::size_t>(j)]);

    Multiply_B = ATTACK_BASE;
    switch (unit.unit_TYPE) {
        case Unit_Type::Human: Multiply_B += now.HUMAN_ATTACK_PER; break;
        case Unit_Type::Mechanic: Multiply_B += now.Mechanin_ATTACK_PER; break;
        case Unit_Type::Air: Multiply_B += now.Air_ATTACK_PER; break;
    }
    // Bonuses within this factor add up: 20 and 30 make 150, not 156.
    Multiply_B += now.All_UNIT_ATTACK_PER + now.DMG_PLUS_PER_ALL_TARGET;
    Multiply_B += now.ATTACK_PER_Star_Count * static_cast<float>(now.Archive_COUNT);
    Multiply_B += now.ATTACK_PER_Artifact_Count * static_cast<float>(now.Artifact_COUNT);
    Multiply_B += now.Bazuka_Compo_Bonus * static_cast<float>(now.Bazuka_Compo_count);

    // Each division drops its remainder before the next factor applies, so merging or reordering
    // these steps can change the result.
    BigInteger d = raw * BigInteger::from_float(Multiply_A) / SCALE_BASE;
    d = d * BigInteger::from_float(Multiply_B) / SCALE_BASE;
    d = d * BigInteger::from_float(now.unit_DMG_PER(ID0) + UNIT_DAMAGE_BASE) / SCALE_BASE;
    return d * BigInteger::from_float(now.DMG_PLUS_PER_ALL + now.DMG_PER_ARTIFACT_FINAL + FINAL_DAMAGE_BASE) /
           SCALE_BASE;
}

// The unit's place in the table sets the base price, the level scales it, and discounts come off
// last.
BigInteger Unit_DB::Price_by_LV(int ID, int LV, const Curve_Bonuses& now) {
    assert(!JEGOP_table.empty());
    LV = static_cast<int>(m_level_clamp(LV, static_cast<std::size_t>(INT32_MAX)));
    continue_past_last_point(ID, LV);
    assert(ID >= 0 && static_cast<std::size_t>(ID) < unit_DB.size());

    BigInteger p = big(PRICE_SEED);
    // Unit 0 pays the seed alone and unit 2 has the factors for b = 0 and b = 1 on top. For a
    // super form ID is already shifted, so its price runs through the factors of all rows before
    // it. The division is in whole numbers and comes before the addend.
    for (int b = 0; b < ID; ++b) p *= PRICE_COEFFICIENT * (b + 1) * (LV_BASE + b + 1) / PRICE_DIVISOR + PRICE_ADDEND;

    // Past the level table the price stays at its last level.
    LV = static_cast<int>(m_level_clamp(LV, JEGOP_table.size()));
    // The inner division by LV_BASE comes first and drops its own remainder. At level 0 the level
    // factor is 1 and only the table's seed entry counts.
    p = p * (big(JEGOP_table[static_cast<std::size_t>(LV)]) * BigInteger(LV + LV_BASE) / BigInteger(LV_BASE)) /
        SCALE_BASE;

    for (int point : LV_Point)
        if (LV + 1 == point) {
            p *= LEVEL_POINT_FACTOR;
            break;
        }

    float discount = 0;
    switch (unit_DB[static_cast<std::size_t>(ID)].unit_TYPE) {
        case Unit_Type::Human: discount = now.HUMAN_UPGRADE_DISCOUNT; break;
        case Unit_Type::Mechanic: discount = now.Mechanin_UPGRADE_DISCOUNT; break;
        case Unit_Type::Air: discount = now.Air_UPGRADE_DISCOUNT; break;
    }
    // Unit and general discounts add up: 30 and 20 leave 50.
    float pct = KIND_PRICE_BASE - (discount + now.Price_Discount_Unit);
    // Discounts past the whole price make a level free, never a price that pays the buyer.
    if (pct < 0) pct = 0;
    p = p * BigInteger::from_float(pct);
    return p / SCALE_BASE;
}
