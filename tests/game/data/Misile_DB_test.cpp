// Missile damage and prices, recomputed here from their formulas, and the option and skill tables.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/GrowthMath.h"
#include "support/TableTestFiles.h"

using engine::BigInteger;
using nlohmann::json;
using test_support::geometric;
using test_support::LoadedTables;
using test_support::TableTestFiles;

namespace {

class MissileCurves : public ::testing::Test {
protected:
    TableTestFiles files;
    LoadedTables t;
};
}  // namespace

TEST_F(MissileCurves, DamageSteppedByTheSavedMissileLevel) {
    // core = LV * (4900 + J[LV]) / 1000, x3 for every hundred missile levels of the save state.
    auto core = [](int lv, int steps) {
        BigInteger c = BigInteger(lv) * (BigInteger(4900) + geometric(109, lv)) / 1000;
        for (int i = 0; i < steps; ++i) c *= 3;
        return c;
    };
    auto at = [](std::optional<int> lv_misile) {
        Curve_Bonuses b;
        b.LV_Misile = lv_misile;
        return b;
    };
    struct Case {
        int lv;
        std::optional<int> lv_misile;
        BigInteger expected;
    } cases[] = {
        {1, std::nullopt, BigInteger(5)}, {99, 99, core(99, 0)},   {100, 100, core(100, 1)},
        {250, 250, core(250, 2)},         {10, 250, core(10, 2)},  // the steps follow the save state
        {2099, std::nullopt, core(2099, 20)},
    };
    for (const auto& c : cases) EXPECT_EQ(t.misile.DMG_by_LV(0, c.lv, at(c.lv_misile)), c.expected) << c.lv;
}

TEST_F(MissileCurves, DamageBonusesAndTheUnitsShare) {
    Curve_Bonuses now;
    now.LV_Misile = 10;
    now.MISSILE_DMG_PER = 40;
    now.ATTACK_PER_Star_Count = 2.5f;
    now.Archive_COUNT = 3;  // 7.5 cut to 7
    now.ATTACK_PER_Missile_Count = 1;
    now.Missile_COUNT = 4;
    now.Bazuka_Compo_Bonus = 2.75f;  // cut to 2 before the count multiplies it
    now.Bazuka_Compo_count = 3;
    now.MISSILE_DMG_PER_FINAL = 50;
    now.DMG_PLUS_PER_ALL_TARGET = 20;
    now.DMG_PLUS_PER_ALL = 5;
    now.DMG_PER_ARTIFACT_FINAL = 5;
    BigInteger core = BigInteger(10) * (BigInteger(4900) + geometric(109, 10)) / 1000;
    core = core * (100 + 40 + 7 + 0 + 4 + 6) * 150 * 120 * 110 / 100000000;
    EXPECT_EQ(t.misile.DMG_by_LV(0, 10, now), core);
    EXPECT_EQ(t.misile.Multiply, BigInteger(157));

    // Units on the field add their damage once the bonus is above 0: unit 0 (speed exactly 1,
    // divided by 1), unit 3 (speed 2, halved), unit 2 (speed 0.8, times 1/0.8 cut to 1); unit 1
    // is off the field. No other bonus here, so the units hit at their plain damage.
    Curve_Bonuses field;
    field.Units_Active = {true, false, true, true};
    field.Now_Unit_LV = {10, 10, 10, 10};
    const BigInteger plain = t.misile.DMG_by_LV(0, 10, field);
    EXPECT_EQ(plain, BigInteger(10) * (BigInteger(4900) + geometric(109, 10)) / 1000);  // share bonus 0
    field.MISSILE_DMG_PER_BY_UNIT = 10;
    const long long unit0 = 100 + 10 * 55 / 100, unit2 = 600 + 60 * 55 / 100, unit3 = 1500 + 150 * 55 / 100;
    const BigInteger share((unit0 / 1 + unit2 * 1 + unit3 / 2) * 10 / 100);
    EXPECT_EQ(t.misile.DMG_by_LV(0, 10, field), plain + share);
    EXPECT_EQ(t.misile.Imsi, share);
}

TEST_F(MissileCurves, PriceMilestonesFollowTheNextMissileLevel) {
    // p = 20 * (TEN[LV] * (100 + LV) / 100) / 100; next level a multiple of 100: x5, of 10: x2.
    auto price = [](int lv, int milestone, int pct) {
        BigInteger p = BigInteger(20) * (geometric(110, lv) * (100 + lv) / 100) / 100;
        return p * milestone * pct / 100;
    };
    auto now = [](std::optional<int> lv_misile, float discount) {
        Curve_Bonuses b;
        b.LV_Misile = lv_misile;
        b.Price_Discount_Misile = discount;
        return b;
    };
    struct Case {
        int lv;
        Curve_Bonuses now;
        BigInteger expected;
    } cases[] = {
        {1, now({}, 0), BigInteger(22)},     {9, now(9, 0), price(9, 2, 100)},
        {99, now(99, 0), price(99, 5, 100)}, {109, now(109, 0), price(109, 2, 100)},
        {110, now(110, 0), price(110, 1, 100)},
        {5, now(199, 0), price(5, 5, 100)},  // the milestone is the save state's, whatever LV is
        {30, now(30, 12.5f), price(30, 1, 87)},
        {30, now(30, 120), BigInteger(0)},   // never a price that pays the buyer
    };
    for (const auto& c : cases) EXPECT_EQ(t.misile.Price_by_LV(0, c.lv, c.now), c.expected) << c.lv;
}

TEST_F(MissileCurves, TierPrice) {
    // B = (ID / 10 + 1) * 100; p = B + B * S[999] * full + B * S[rest], doubled every ten tiers.
    auto price = [](long long b, long long tier) {
        long long p = b + b * (tier * (tier + 1) / 2);
        for (int i = 0; i < tier / 10; ++i) p *= 2;
        return BigInteger(p);
    };
    struct Case {
        int id, tier;
        BigInteger expected;
    } cases[] = {
        {5, 3, price(100, 3)},  // the first band pays too: no tier step is free
        {0, 1, price(100, 1)},  {9, 19, price(100, 19)},
        {25, 0, price(300, 0)}, {25, 9, price(300, 9)}, {25, 10, price(300, 10)},
        {59, 20, price(600, 20)},
        {59, 25, price(600, 20)},  // no tier past the top one
        {59, -3, price(600, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(t.misile.TIER_Price_by_LV(c.id, c.tier), c.expected) << c.id << "/" << c.tier;
}

TEST_F(MissileCurves, LevelsPastTheTablesClampAndLogOnce) {
    engine::Log::clear();
    // 2099 and 4999 are the last entries of the damage and the price tables.
    const BigInteger damage_end = t.misile.DMG_by_LV(0, 2099), price_end = t.misile.Price_by_LV(0, 4999);
    EXPECT_FALSE(engine::Log::contains("Misile_DB level"));
    EXPECT_EQ(t.misile.DMG_by_LV(0, 2100), damage_end);
    EXPECT_EQ(t.misile.DMG_by_LV(0, 2147483647), damage_end);
    Curve_Bonuses saved;
    saved.LV_Misile = 80000;  // the milestone still follows the level asked for
    EXPECT_EQ(t.misile.Price_by_LV(0, 80000), t.misile.Price_by_LV(0, 4999, saved));
    EXPECT_EQ(t.misile.DMG_by_LV(0, -7), BigInteger(0));
    std::size_t warnings = 0;
    for (const auto& l : engine::Log::lines()) warnings += l.find("Misile_DB level") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    EXPECT_GT(price_end, BigInteger(0));
}

TEST_F(MissileCurves, OptionNamesAreExact) {
    EXPECT_EQ(t.misile.OPTION_TYPE_to_ID("MISSILE_DMG_PER"), 1);
    EXPECT_EQ(t.misile.OPTION_TYPE_to_ID("STEAMPACK_TIME"), 114);
    EXPECT_EQ(t.misile.OPTION_TYPE_to_ID("missile_dmg_per"), NO_OPTION_ID);
    EXPECT_EQ(t.misile.OPTION_TYPE_to_ID(""), NO_OPTION_ID);
    EXPECT_EQ(t.misile.OPTION_TYPE_to_ID("NOT_AN_OPTION"), NO_OPTION_ID);
}

TEST_F(MissileCurves, RowsFillTheirFields) {
    const Misile_DB& m = t.misile;
    EXPECT_EQ(m.misile_DB[9].Type, 1);
    EXPECT_EQ(m.misile_DB[8].Type, 0);
    EXPECT_EQ(m.misile_DB[23].Rare, 2);
    EXPECT_EQ(m.misile_DB[23].EQUIP_Option_C, m.OPTION_TYPE_to_ID("Booster_ADD_Time"));
    EXPECT_EQ(m.misile_DB[3].EQUIP_Option_C, NO_OPTION_ID);  // empty column
    EXPECT_EQ(m.misile_DB[3].BOX_Option_A_Plus, 0.5f);
    const Misile_Data& part = m.Bazuka_Parts_DB[6];
    EXPECT_EQ(part.EQUIP_Option_A, m.OPTION_TYPE_to_ID("Bazuka_Compo_Bonus"));
    EXPECT_EQ(part.EQUIP_Option_A_Value, 2.0f);
    EXPECT_EQ(part.EQUIP_Option_A_Plus, 2.0f);
    EXPECT_EQ(m.M_Value[0], 0);
    EXPECT_EQ(m.M_Value[1], 100);
    EXPECT_EQ(m.M_Value[20], 3900);
}

TEST(MissileSkills, LevelTablesGrowFromTheBasicRow) {
    TableTestFiles files;
    files.edit("tables/skills.json", [](json& t) {
        t[1]["max_lv"] = 1;
        t[2] = {{"cool", 30}, {"remain_time", 5}, {"value", 7}, {"value_plus", -2}, {"price", "300"},
                {"price_plus", "0"}, {"max_lv", 4}};
    });
    LoadedTables t;
    ASSERT_EQ(t.misile.skill_DB[1].Skill_LV.size(), 1u);
    const auto& lv = t.misile.skill_DB[2].Skill_LV;
    ASSERT_EQ(lv.size(), 4u);
    const int values[] = {7, 5, 3, 1};
    const char* prices[] = {"300", "600", "1200", "2400"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lv[i].Value, values[i]);
        EXPECT_EQ(lv[i].Price, prices[i]);
    }
}
