#include "game/data/TableFile.h"

#include <gtest/gtest.h>

#include "support/TableTestFiles.h"

using game::TableError;
using game::TableFile;
using nlohmann::json;
using test_support::LoadedTables;
using test_support::TableTestFiles;

namespace {
std::string load_error(const TableTestFiles&) {
    try {
        LoadedTables t;
    } catch (const TableError& e) {
        return e.what();
    }
    return "loaded";
}
}  // namespace

TEST(TableFile, EmptyArrayGivesNoRows) {
    EXPECT_EQ(TableFile::parse("tables/any.json", "[]").size(), 0u);
}

TEST(TableFile, RowsKeepFileOrder) {
    TableTestFiles files;
    files.edit("tables/options.json", [](json& t) { std::swap(t[0], t[5]); });
    LoadedTables t;
    ASSERT_EQ(t.misile.status_data.size(), 114u);
    EXPECT_EQ(t.misile.status_data[0].ID, 6);
    EXPECT_EQ(t.misile.status_data[5].ID, 1);
    EXPECT_EQ(t.misile.status_data[5].Name, "MISSILE_DMG_PER");
    EXPECT_EQ(t.misile.OPTION_TYPE_to_ID("MISSILE_DMG_PER"), 1);
}

TEST(TableFile, BigNumbersKeepEveryDigit) {
    const std::string forty = "1234567890123456789012345678901234567890";
    TableTestFiles files;
    files.edit("tables/skills.json", [&](json& t) { t[0]["price"] = forty; });
    LoadedTables t;
    EXPECT_EQ(t.misile.skill_DB_Basic[0].Price, forty);
    EXPECT_EQ(t.misile.skill_DB[0].Skill_LV[0].Price, forty);
    EXPECT_EQ(t.misile.skill_DB[0].Skill_LV[1].Price, "2469135780246913578024691357802469135780");
}

TEST(TableFile, BadFilesStopWithOneMessageNamingFileRowAndColumn) {
    struct Case {
        const char* file;
        std::function<void(json&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"tables/skills.json", [](json& t) { t[2]["max_lv"] = 2.5; },
         "tables/skills.json, row 2, column \"max_lv\": expected a whole number"},
        {"tables/skills.json", [](json& t) { t[1]["value"] = 2147483648LL; },
         "tables/skills.json, row 1, column \"value\": number out of the 32-bit range"},
        {"tables/skills.json", [](json& t) { t[0]["price"] = "12a4"; },
         "tables/skills.json, row 0, column \"price\": not a string of decimal digits"},
        {"tables/skills.json", [](json& t) { t[0]["price"] = "-5"; },
         "tables/skills.json, row 0, column \"price\": not a string of decimal digits"},
        {"tables/skills.json", [](json& t) { t[0]["price"] = 1000; },
         "tables/skills.json, row 0, column \"price\": expected a string of decimal digits"},
        {"tables/skills.json", [](json& t) { t[3].erase("cool"); },
         "tables/skills.json, row 3, column \"cool\": missing"},
        {"tables/skills.json", [](json& t) { t[3]["cool"] = 0; },
         "tables/skills.json, row 3, column \"cool\": must be above 0"},
        {"tables/skills.json", [](json& t) { t[4]["max_lv"] = 0; },
         "tables/skills.json, row 4, column \"max_lv\": must be 1 to 1000"},
        {"tables/skills.json", [](json& t) { t[0]["value_plus"] = 2000000000; },
         "tables/skills.json, row 0, column \"value_plus\": the top level's value leaves the 32-bit range"},
        {"tables/rarity.json", [](json& t) { t.push_back(t[0]); },
         "tables/rarity.json: has 21 rows, at most 20 fit"},
        {"tables/missiles.json", [](json& t) { t[7]["equip_b"] = "NO_SUCH_OPTION"; },
         "tables/missiles.json, row 7, column \"equip_b\": unknown option \"NO_SUCH_OPTION\""},
        {"tables/missiles.json", [](json& t) { t[7]["equip_a"] = "missile_dmg_per"; },
         "tables/missiles.json, row 7, column \"equip_a\": unknown option \"missile_dmg_per\""},
        {"tables/missiles.json", [](json& t) { t[0]["rare"] = 6; },
         "tables/missiles.json, row 0, column \"rare\": 6 is not one of the 6 rows it refers to"},
        {"tables/missiles.json", [](json& t) { t[0]["speed"] = "fast"; },
         "tables/missiles.json, row 0, column \"speed\": expected a number"},
        {"tables/units.json", [](json& t) { t[4]["atk_type"] = 60; },
         "tables/units.json, row 4, column \"atk_type\": 60 is not one of the 60 rows it refers to"},
        {"tables/units.json", [](json& t) { t[2]["atk_speed"] = 0; },
         "tables/units.json, row 2, column \"atk_speed\": must be above 0"},
        {"tables/units.json", [](json& t) { t[1]["buff_750"] = "UNIT_DAMAGE"; },
         "tables/units.json, row 1, column \"buff_750\": unknown option \"UNIT_DAMAGE\""},
        {"tables/units.json", [](json& t) { t.erase(t.end() - 1); },
         "tables/units.json: has 17 rows, needs 18 (9 units, then their super forms)"},
        {"tables/monster_groups.json", [](json& t) { t[1]["monster_ids"].push_back(26); },
         "tables/monster_groups.json, row 1, column \"monster_ids\": 26 is not a monster row"},
        {"tables/monster_groups.json", [](json& t) { t[1]["monster_ids"] = json::array(); },
         "tables/monster_groups.json, row 1, column \"monster_ids\": empty list"},
        {"tables/monster_groups.json", [](json& t) { t[0]["boss_id"] = -1; },
         "tables/monster_groups.json, row 0, column \"boss_id\": -1 is not one of the 26 rows it refers to"},
        {"tables/stages.json", [](json& t) { t = json::array(); }, "tables/stages.json: has no rows, needs at least one"},
        {"tables/rarity.json", [](json& t) { t = json::array(); }, "tables/rarity.json: has no rows, needs at least one"},
        {"tables/launcher_parts.json", [](json& t) { t = json::array(); },
         "tables/launcher_parts.json: has no rows, needs at least one"},
        {"tables/stages.json", [](json& t) { t[7]["enemy_delay"] = 0; },
         "tables/stages.json, row 7, column \"enemy_delay\": must be above 0"},
        {"tables/stages.json", [](json& t) { t[0]["enemy_delay"] = -0.5; },
         "tables/stages.json, row 0, column \"enemy_delay\": must be above 0"},
        {"tables/stages.json", [](json& t) { t[42]["theme"] = 5; },
         "tables/stages.json, row 42, column \"theme\": 5 is not one of the 5 rows it refers to"},
        {"tables/monsters.json", [](json& t) { t[3]["name"] = 7; },
         "tables/monsters.json, row 3, column \"name\": expected a text"},
        {"tables/monsters.json", [](json& t) { t[3]["speed"] = 1e300; },
         "tables/monsters.json, row 3, column \"speed\": number out of range"},
        {"tables/options.json", [](json& t) { t[3] = 17; }, "tables/options.json, row 3: not a JSON object"},
        {"tables/options.json", [](json& t) { t[8]["display"] = "PERCENT"; },
         "tables/options.json, row 8, column \"display\": must be PLAIN, PREFIXED or TIER"},
        {"tables/achievements.json", [](json& t) { t.push_back(t[1]); },
         "tables/achievements.json, row 81, column \"arch_no\": achievement 1 again; its rows must stand together"},
        {"tables/achievements.json", [](json& t) { t[2]["level"] = 0; },
         "tables/achievements.json, row 2, column \"level\": level 0 again"},
        {"tables/achievements.json", [](json& t) { t[3]["level"] = 5; },
         "tables/achievements.json, row 3, column \"level\": 5 is not one of the 5 rows it refers to"},
        {"tables/artifacts.json", [](json& t) { t[4]["max_lv"] = 0; },
         "tables/artifacts.json, row 4, column \"max_lv\": must be at least 1"},
        {"tables/artifacts.json", [](json& t) { while (t.size() < 49) t.push_back(t[0]); },
         "tables/artifacts.json: has 49 rows, at most 48 fit"},
        {"tables/boxes.json", [](json& t) { t[3]["c_to"] = 61; },
         "tables/boxes.json, row 3, column \"c_to\": must be above \"c_from\" and at most the 60 missiles"},
        {"tables/boxes.json", [](json& t) { t[2]["b_to"] = t[2]["b_from"]; },
         "tables/boxes.json, row 2, column \"b_to\": must be above \"b_from\" and at most the 60 missiles"},
        {"tables/boxes.json", [](json& t) { t[0]["d_value"] = -1; },
         "tables/boxes.json, row 0, column \"d_value\": must not be below 0"},
        {"tables/dungeon_rewards.json", [](json& t) { t[0]["a_value"] = -3; },
         "tables/dungeon_rewards.json, row 0, column \"a_value\": must not be below 0"},
        {"tables/dungeons.json", [](json& t) { t[9]["dungeon_type"] = 6; },
         "tables/dungeons.json, row 9, column \"dungeon_type\": 6 is not one of the 6 rows it refers to"},
        {"tables/dungeon_rewards.json", [](json& t) { t[7]["e_id"] = 8; },
         "tables/dungeon_rewards.json, row 7, column \"e_id\": 8 is not one of the 8 rows it refers to"},
    };
    for (const auto& c : cases) {
        TableTestFiles files;
        files.edit(c.file, c.change);
        EXPECT_EQ(load_error(files), c.message);
    }
}

TEST(TableFile, FilesThatAreNotTablesStopLoading) {
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "tables/units.json: file missing or unreadable"},
        {"", "tables/units.json: not valid JSON"},
        {"[{\"name\": ", "tables/units.json: not valid JSON"},
        {"{\"name\": \"Rifleman\"}", "tables/units.json: not a JSON array of rows"},
        {"\"[]\"", "tables/units.json: not a JSON array of rows"},
    };
    for (const auto& c : cases) {
        TableTestFiles files;
        if (c.text)
            files.write("tables/units.json", c.text);
        else
            files.remove("tables/units.json");
        EXPECT_EQ(load_error(files), c.message);
    }
}

TEST(TableFile, WholeNumbersAcceptedAsFloatsButNotTheOtherWay) {
    TableFile f = TableFile::parse("t.json", R"([{"a": 3, "b": 3.0, "c": -2147483648, "d": 9.5e2}])");
    auto row = f.row(0);
    EXPECT_EQ(row.real("a"), 3.0f);
    EXPECT_EQ(row.int32("c"), -2147483647 - 1);
    EXPECT_EQ(row.real("d"), 950.0f);
    EXPECT_THROW(row.int32("b"), TableError);
}
