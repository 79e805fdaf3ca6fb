// Monster hit points and gold by level, recomputed here from their formulas.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/GrowthMath.h"
#include "support/TableTestFiles.h"

using engine::BigInteger;
using test_support::LoadedTables;
using test_support::TableTestFiles;

namespace {
long long geometric(int ratio, int i) { return test_support::geometric(ratio, i).to_int64(); }

// pos = (LV - 10) / 10 with C++'s truncating division; first segment 1.4^pos, from pos 20 on
// the last first-segment entry grown by 1.1^(pos - 20); base HP 20; bosses x2, then
// x(100 + 50 * (pos % 5)) / 100.
long long hit_points(long long factor, int lv, bool boss) {
    const int pos = (lv - 10) / 10;
    const long long v = pos < 20 ? geometric(140, pos) / 100 : geometric(140, 20) * geometric(110, pos - 20) / 10000;
    long long h = (v * 20 + 20 * pos) * factor / 100;
    if (boss) h = (h + h) / 1 * (100 + (pos % 5) * 50) / 100;
    return h;
}

class MonsterCurves : public ::testing::Test {
protected:
    TableTestFiles files;
    LoadedTables t;
};
}  // namespace

TEST_F(MonsterCurves, HitPointsAndGoldByLevel) {
    // Monster 1 has HP factor 100, monster 15 (the first theme's boss) 300.
    struct Case {
        int id, lv;
        bool boss;
    } cases[] = {
        {1, 1, false},   {1, 9, false},     {1, 19, false},  // -9 / 10 and 9 / 10 are both 0
        {1, 20, false},  {1, 209, false},   {1, 210, false},  // position 19 and 20: the segment change
        {1, 220, false}, {1, 400, false},   {0, 37, false},
        {15, 10, true},  {15, 20, true},    {15, 30, true},  {15, 40, true}, {15, 50, true},  // cycle 0-4
        {15, 60, true},  {15, 250, true},
    };
    for (const auto& c : cases) {
        const long long factor = c.id == 15 ? 300 : c.id == 1 ? 100 : 80;
        const long long hp = hit_points(factor, c.lv, c.boss);
        EXPECT_EQ(t.monster.Monster_HP_by_LV(c.id, c.lv, c.boss, false), BigInteger(hp)) << c.id << " @ " << c.lv;
        EXPECT_EQ(t.monster.Monster_HP_by_LV(c.id, c.lv, c.boss, true), BigInteger(hp));  // portal: no change
        EXPECT_EQ(t.monster.Monster_Gold_by_LV(c.id, c.lv, c.boss), BigInteger(hp * 10 / 100 + 1));
        EXPECT_EQ(t.monster.Answer, BigInteger(hp * 10 / 100));
    }
    EXPECT_EQ(t.monster.Monster_HP_by_LV(1, 1, false, false), BigInteger(20));
}

TEST_F(MonsterCurves, TheEndlessLevelClampsToTheTablesAndLogsOnce) {
    engine::Log::clear();
    // Position 20 + 4999 is the last one the second segment covers.
    const int last_level = (20 + 4999) * 10 + 10;
    const BigInteger at_end = t.monster.Monster_HP_by_LV(1, last_level, false, false);
    EXPECT_GT(at_end, t.monster.Monster_HP_by_LV(1, last_level - 10, false, false));
    EXPECT_FALSE(engine::Log::contains("Monster_DB level"));
    EXPECT_EQ(t.monster.Monster_HP_by_LV(1, last_level + 10, false, false), at_end);
    EXPECT_EQ(t.monster.Monster_HP_by_LV(1, 2147483647, false, false), at_end);
    // Level 0 and below would index before the table: they count as the first position.
    EXPECT_EQ(t.monster.Monster_HP_by_LV(1, -40, false, false), BigInteger(20));
    std::size_t warnings = 0;
    for (const auto& l : engine::Log::lines()) warnings += l.find("Monster_DB level") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(MonsterCurves, MonsterRowsFillTheirFields) {
    const Monster_Data& m = t.monster.monster_DB[0];
    EXPECT_EQ(m.Name, "Field Slime");
    EXPECT_EQ(m.Move_Speed, 1.2f);
    EXPECT_EQ(m.ATK_Speed, "1.2");
    EXPECT_EQ(m.Group_Avarage, 4);
    EXPECT_TRUE(m.Random_Position);
    EXPECT_FALSE(t.monster.monster_DB[1].Random_Position);
    EXPECT_EQ(t.monster.Monster_Groups[2].Boss_ID, 17);
    EXPECT_EQ(t.monster.Monster_Groups[2].Monster_ID, (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(t.monster.stage_DB[2].Theme, 1);
}
