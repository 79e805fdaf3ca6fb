// The achievement table's runs and levels, the sub-quest table and the goal names.
#include <gtest/gtest.h>

#include "support/TableTestFiles.h"

using nlohmann::json;
using test_support::LoadedTables;
using test_support::TableTestFiles;

namespace {
// Builds one table row. Numbers go in as JSON numbers but target and reward as text, and the
// reward is the same in every row because the tests vary only the goal, level and target.
json goal_row(int arch_no, int level, const char* goal, const char* target) {
    return {{"arch_no", arch_no}, {"level", level},       {"goal", goal},
            {"target", target},   {"reward_type", "MEDAL"}, {"reward_value", "10"}};
}
}  // namespace

TEST(Arch_DB, EachRunBecomesAnAchievementWithItsLevelsInTheirSlots) {
    TableTestFiles files;
    // The levels of achievement 3 are written in the order 2, 0, 1, so the targets can only end up
    // as 100, 200, 300 if each row is placed by its level and not by its position in the file.
    files.write("tables/achievements.json",
                json::array({goal_row(3, 2, "ALL_KILL", "300"), goal_row(3, 0, "ALL_KILL", "100"),
                             goal_row(3, 1, "ALL_KILL", "200"), goal_row(0, 0, "BEST_LV", "50"),
                             goal_row(16, 0, "no such goal", "7")})
                    .dump());
    // Both files have to exist before LoadedTables is constructed, since the tables are read from
    // it straight afterwards.
    files.write("tables/subquests.json", "[]");
    LoadedTables t;
    // The list has its full fixed length however few numbers have rows, which is why entry 5 can
    // be read below and found empty.
    ASSERT_EQ(t.arch.arch_DB.size(), Now_Data::ACHIEVEMENTS);
    const auto& kills = t.arch.arch_DB[3].Arch;
    ASSERT_EQ(kills.size(), 3u);
    EXPECT_EQ(kills[0].TARGET_VALUE, "100");
    EXPECT_EQ(kills[1].TARGET_VALUE, "200");
    EXPECT_EQ(kills[2].TARGET_VALUE, "300");
    EXPECT_EQ(kills[2].GOAL_TYPE, Quest_Goal_Type::ALL_KILL);
    EXPECT_EQ(kills[2].REWARD_TYPE, "MEDAL");
    EXPECT_EQ(kills[2].REWARD_VALUE, "10");
    EXPECT_TRUE(kills[2].Name.empty());
    ASSERT_EQ(t.arch.arch_DB[0].Arch.size(), 1u);  // a single row: one level
    EXPECT_EQ(t.arch.arch_DB[0].Arch[0].GOAL_TYPE, Quest_Goal_Type::BEST_LV);
    // An unknown goal name does not drop the row: its level is kept with the goal NONE.
    EXPECT_EQ(t.arch.arch_DB[16].Arch[0].GOAL_TYPE, Quest_Goal_Type::NONE);
    EXPECT_TRUE(t.arch.arch_DB[5].Arch.empty());  // a number without rows has no levels
    EXPECT_TRUE(t.arch.SUB_arch_DB.empty());
    EXPECT_EQ(t.arch.Sub_DB_file_string, "[]");
}

TEST(Arch_DB, GoalNamesAreTheMembersNamesAndAnyOtherTextIsNone) {
    // The match is exact, including case: "ALL_TAP" is found while "all_tap" falls back to NONE,
    // just as empty text does.
    const std::pair<const char*, Quest_Goal_Type> names[] = {
        {"ALL_TAP", Quest_Goal_Type::ALL_TAP},           {"ALL_DROPPORT", Quest_Goal_Type::ALL_DROPPORT},
        {"NOW_TAP", Quest_Goal_Type::NOW_TAP},           {"NOW_FARIY", Quest_Goal_Type::NOW_FARIY},
        {"NOW_DROPPORT", Quest_Goal_Type::NOW_DROPPORT}, {"ALL_HIDDEN", Quest_Goal_Type::ALL_HIDDEN},
        {"NONE", Quest_Goal_Type::NONE},                 {"all_tap", Quest_Goal_Type::NONE},
        {"", Quest_Goal_Type::NONE},
    };
    for (const auto& [name, type] : names) EXPECT_EQ(Arch_DB::Get_Goal_Type(name), type) << name;
}
