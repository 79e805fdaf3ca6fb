// Artifact prices by level, recomputed here from the price table's stretches, and the artifact rows.
#include <gtest/gtest.h>

#include "support/TableTestFiles.h"

using engine::BigInteger;
using nlohmann::json;
using test_support::LoadedTables;
using test_support::TableTestFiles;

TEST(Artifact_DB, PriceByLevelFollowsTheTableThenItsLastSlope) {
    // 10, then +5 a level up to 16, +10 up to 32, +20 up to 47 and on past the table; plus ID % 7.
    auto expected = [](int id, long long lv) {
        long long base = lv <= 16 ? 10 + 5 * lv : lv <= 32 ? 90 + 10 * (lv - 16) : 250 + 20 * (lv - 32);
        return BigInteger(base + id % 7);
    };
    struct Case {
        int id, lv;
    } cases[] = {{0, 0},  {0, 1},   {0, 16},  {0, 17},  {0, 32},  {0, 33},  {0, 47},
                 {0, 48}, {0, 49},  {0, 100}, {3, 47},  {10, 47}, {13, 48}, {5, 1000000}};
    for (const auto& c : cases)
        EXPECT_EQ(Artifact_DB::Price_by_LV(c.id, c.lv), expected(c.id, c.lv)) << c.id << " @ " << c.lv;
    // The table itself is what the draw price reads, entry by owned count.
    EXPECT_EQ(Artifact_DB::GET_ARTIFACT_PRICE[47], 550);
    // The continuation of the highest level stays exact instead of wrapping.
    EXPECT_EQ(Artifact_DB::Price_by_LV(0, 2147483647), BigInteger(550) + BigInteger(20) * BigInteger(2147483647 - 47));
    // Below the contract's lowest level: priced as level 0, not read before the table.
    EXPECT_EQ(Artifact_DB::Price_by_LV(1, -5), BigInteger(11));
}

TEST(Artifact_DB, RowsFillTheirRecords) {
    TableTestFiles files;
    files.edit("tables/artifacts.json", [](json& t) {
        t[1] = {{"lvup_price", "123456789012345678901234567890"}, {"lvup_price_plus", "7"},
                {"buff_a", "Artifact_Effect"}, {"buff_a_value", 2.5}, {"buff_a_plus", 0.25},
                {"buff_b", ""}, {"buff_b_value", 3}, {"buff_b_plus", 1}, {"max_lv", 40}};
    });
    LoadedTables t;
    const Artifact_Data& a = t.artifact.artifact_DB[1];
    EXPECT_EQ(a.ID, Artifact_Data::FIXED_ID);
    EXPECT_EQ(a.LVUP_Price, "123456789012345678901234567890");
    EXPECT_EQ(a.LVUP_Price_Plus, "7");
    EXPECT_EQ(a.BUFF_A_Type, t.misile.OPTION_TYPE_to_ID("Artifact_Effect"));
    EXPECT_NE(a.BUFF_A_Type, NO_OPTION_ID);
    EXPECT_EQ(a.BUFF_A_Value, 2.5f);
    EXPECT_EQ(a.BUFF_A_Value_PLUS, 0.25f);
    EXPECT_EQ(a.BUFF_B_Type, NO_OPTION_ID);  // an empty buff column
    EXPECT_EQ(a.BUFF_B_Value, 3.0f);
    EXPECT_EQ(a.BUFF_B_Value_PLUS, 1.0f);
    EXPECT_EQ(a.Need_count_Plus, Artifact_Data::DEFAULT_NEED_COUNT_PLUS);
    EXPECT_EQ(a.MAX_LV, 40);
    // The special artifacts read the same columns from their own file.
    EXPECT_EQ(t.artifact.diablo_artifact_DB[0].BUFF_A_Type, t.misile.OPTION_TYPE_to_ID("DMG_PLUS_PER_ALL"));
}
