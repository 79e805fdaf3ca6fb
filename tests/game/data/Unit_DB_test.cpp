// The power tables and the unit damage and price curves, recomputed here from their formulas.
#include <gtest/gtest.h>

#include "support/GrowthMath.h"
#include "support/TableTestFiles.h"

using engine::BigInteger;
using test_support::geometric;
using test_support::LoadedTables;
using test_support::smooth;
using test_support::TableTestFiles;

namespace {

class UnitCurves : public ::testing::Test {
protected:
    TableTestFiles files;
    LoadedTables t;
};
}  // namespace

TEST_F(UnitCurves, PowerTablesAtFirstSecondAndLastEntries) {
    const Unit_DB& u = t.unit;
    struct Case {
        const std::vector<std::string>& table;
        std::size_t length;
        std::string first, second, last;
    };
    BigInteger fibo_a(1), fibo_b(1);
    for (int i = 2; i < 1000; ++i) {
        BigInteger next = fibo_a + fibo_b;
        fibo_a = fibo_b;
        fibo_b = next;
    }
    const long long n = 999;
    const Case cases[] = {
        {u.JEGOP_table, 2100, "100", "109", geometric(109, 2099).to_string()},
        {u.JEGOP_TEN_table, 5000, "100", "110", geometric(110, 4999).to_string()},
        {u.JEGOP_SASIP_PER_table, 21, "100", "140", geometric(140, 20).to_string()},
        {u.smooth_ONE_table, 1000, "0", "1", std::to_string(smooth(n))},
        {u.smooth_Double_table, 1000, "0", "1", std::to_string(n * (n + 1) * (2 * n + 1) / 6)},
        {u.smooth_Triple_table, 1000, "0", "1", std::to_string(smooth(n) * smooth(n))},
        {u.smooth_Fourth_table, 1000, "0", "1",
         std::to_string(n * (n + 1) * (2 * n + 1) * (3 * n * n + 3 * n - 1) / 30)},
        {u.fibo_table, 1000, "1", "1", fibo_b.to_string()},
        {u.Double_table, 64, "1", "2", "9223372036854775808"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.table.size(), c.length);
        EXPECT_EQ(c.table[0], c.first);
        EXPECT_EQ(c.table[1], c.second);
        EXPECT_EQ(c.table.back(), c.last);
    }
    // Each geometric step cuts its fraction: 109 * 109 / 100 = 118.81 -> 118, not 1.09^2 of a float.
    EXPECT_EQ(u.JEGOP_table[2], "118");
    EXPECT_EQ(u.smooth_ONE_table[SMOOTH_FULL_INDEX], "499500");
    ASSERT_EQ(u.TechUpgradeLV.size(), 22u);
    EXPECT_EQ(u.TechUpgradeLV[1], 1);
    EXPECT_EQ(u.TechUpgradeLV[21], 231);
}

TEST_F(UnitCurves, DamageWithoutBonuses) {
    // raw = dmg * LV + (base * S[999] * full + base * S[rest]) / 100, LV0 = the level asked for;
    // past level 1000 the unit continues as its super row (dmg doubled) from level 1.
    auto raw = [](long long dmg, long long lv, long long lv0) {
        return dmg * lv + (dmg * smooth(999) * (lv0 / 1000) + dmg * smooth(lv0 % 1000)) / 100;
    };
    struct Case {
        int id, lv;
        long long expected;
    } cases[] = {
        {0, 1, raw(10, 1, 1)},          {0, 10, raw(10, 10, 10)},         {3, 57, raw(150, 57, 57)},
        {0, 1000, raw(10, 1000, 1000)}, {0, 1001, raw(20, 1, 1001)},      {8, 1500, raw(30000, 500, 1500)},
        {0, 2000, raw(20, 1000, 2000)},  // rest 0: the smooth term is whole periods only
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.unit.DMG_by_LV(c.id, c.lv), BigInteger(c.expected)) << c.id << " @ " << c.lv;
    EXPECT_EQ(t.unit.Multiply_A, 100.0f);  // tier 0: the tier base alone
}

TEST_F(UnitCurves, DamageBonusesApplyInTheirOrder) {
    Curve_Bonuses now;
    now.Now_Unit_Tier = {0, 0, 0, 6};
    now.Unit_DMG_PER = {0, 0, 0, 25};
    now.HUMAN_ATTACK_PER = 20;  // unit 3 is human
    now.Air_ATTACK_PER = 1000;  // not its kind
    now.All_UNIT_ATTACK_PER = 10;
    now.DMG_PLUS_PER_ALL_TARGET = 5;
    now.ATTACK_PER_Star_Count = 1.5f;
    now.Archive_COUNT = 4;
    now.ATTACK_PER_Artifact_Count = 2;
    now.Artifact_COUNT = 3;
    now.Bazuka_Compo_Bonus = 0.5f;
    now.Bazuka_Compo_count = 7;  // 3.5
    now.DMG_PLUS_PER_ALL = 30;
    now.DMG_PER_ARTIFACT_FINAL = 12;

    long long d = 150 * 57 + (150 * smooth(57)) / 100;
    d = d * (100 + 10 * 5 + 20) / 100;            // tiers 0-4 add 10 each, tier 5 adds 20
    d = d * (100 + 20 + 10 + 5 + 6 + 6 + 3) / 100;  // 150.5 cut to 150
    d = d * (25 + 100) / 100;
    d = d * (30 + 12 + 100) / 100;
    EXPECT_EQ(t.unit.DMG_by_LV(3, 57, now), BigInteger(d));
    EXPECT_EQ(t.unit.Multiply_A, 170.0f);
    EXPECT_EQ(t.unit.Multiply_B, 150.5f);
}

TEST_F(UnitCurves, PriceByLevel) {
    auto J = [](int lv) { return geometric(109, lv); };
    // p = 100 * f(0)..f(ID-1) * (J[LV] * (LV + 10) / 10) / 100, x3 when LV + 1 is a level point.
    auto price = [&](std::initializer_list<int> position, int lv, int jump, int pct) {
        BigInteger p(100);
        for (int f : position) p *= f;
        p = p * (J(lv) * (lv + 10) / 10) / 100;
        return p * jump * pct / 100;
    };
    Curve_Bonuses discount;
    discount.HUMAN_UPGRADE_DISCOUNT = 10;
    discount.Mechanin_UPGRADE_DISCOUNT = 40;  // not unit 0's kind
    discount.Price_Discount_Unit = 5.5f;      // 84.5 cut to 84
    Curve_Bonuses too_much;
    too_much.Price_Discount_Unit = 150;
    struct Case {
        int id, lv;
        Curve_Bonuses now;
        BigInteger expected;
    } cases[] = {
        {0, 1, {}, price({}, 1, 1, 100)},                   // 119 gold
        {0, 9, {}, price({}, 9, 3, 100)},                   // raising to level point 10
        {0, 10, {}, price({}, 10, 1, 100)},                 // the level after it
        {0, 999, {}, price({}, 999, 3, 100)},               // raising to the last level point
        {3, 1, {}, price({3, 4, 5}, 1, 1, 100)},            // position factors of units 0-2
        {0, 1001, {}, price({3, 4, 5, 7, 9, 11, 13, 16, 19}, 1, 1, 100)},  // super row 9 from level 1
        {0, 40, discount, price({}, 40, 1, 84)},
        {0, 40, too_much, BigInteger(0)},  // never a price that pays the buyer
    };
    for (const auto& c : cases) EXPECT_EQ(t.unit.Price_by_LV(c.id, c.lv, c.now), c.expected) << c.id << " @ " << c.lv;
}

TEST_F(UnitCurves, LevelsPastTheTablesClampAndLogOnce) {
    engine::Log::clear();
    // Level 1000 + 2099 is the last entry of the super row's price table.
    const BigInteger at_end = t.unit.Price_by_LV(0, 1000 + 2099);
    EXPECT_GT(at_end, t.unit.Price_by_LV(0, 1000 + 2098));
    EXPECT_FALSE(engine::Log::contains("Unit_DB level"));
    EXPECT_EQ(t.unit.Price_by_LV(0, 50000), at_end);
    EXPECT_EQ(t.unit.Price_by_LV(0, 60000), at_end);
    std::size_t warnings = 0;
    for (const auto& l : engine::Log::lines()) warnings += l.find("Unit_DB level") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(t.unit.DMG_by_LV(0, -5), BigInteger(0));
}
