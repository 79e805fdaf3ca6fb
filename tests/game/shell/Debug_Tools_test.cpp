/*
 * Tests two debugging helpers against the loaded game tables. The graph clones a cube into one
 * marker per level step, placed by monster hit points, and writes the same points out as CSV; the
 * ticker logs squared levels as simulated time passes. The graph is filled in by hand, woken,
 * drawn with Setting and cleared with Delete, while Shipped_CSV does the whole round in one call.
 * Counting the world's objects shows whether markers are left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "game/data/Monster_DB.h"
#include "game/shell/Graph_Test.h"
#include "game/shell/TEST.h"
#include "support/GameFixture.h"
#include "support/TableTestFiles.h"

namespace {
class DebugTools : public test_support::GameFixture {
protected:
    // Members are built top to bottom and destroyed in reverse, so `files` exists for the whole
    // life of the tables below.
    test_support::TableTestFiles files;
    test_support::LoadedTables t;
};
}  // namespace

TEST_F(DebugTools, TheGraphRaisesAMarkerAStepByItsLevelsHitPointsAndListsThemAsCSV) {
    auto& cube = w().create("cube");
    cube.add<engine::SpriteRenderer>().sprite = "cube";
    auto& graph = w().create("graph").add<Graph_Test>();
    graph.monster_DB = &t.monster;
    graph.Cube = &cube;
    graph.Target_Count = 40;
    w().wake_all();

    for (int round = 0; round < 2; ++round) {  // a second drawing replaces the first
        graph.Setting();
        ASSERT_EQ(graph.List_Obj.size(), 40u);
        // The 2 are the cube and the graph object; a redraw that kept the old markers would give
        // 82 here.
        EXPECT_EQ(w().object_count(), 2u + 40u);
    }
    EXPECT_EQ(graph.target_OBJ, graph.List_Obj.back());
    std::istringstream csv(graph.CSV());
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "level,hit_points,height");
    // Levels 10, 20, ...: the first segment of the curve, its change at position 20 and past it.
    for (int i : {0, 1, 19, 20, 21, 39}) {
        // Level and name are one step apart: marker 0 stands for level 10 but is called HP_0, and
        // marker 19 stands for level 200 but is called HP_190.
        const int level = (i + 1) * Graph_Test::DEFAULT_SKIP_COUNT;
        const engine::BigInteger hp = t.monster.Monster_HP_by_LV(Graph_Test::MONSTER_ID, level, false, false);
        const float height = static_cast<float>((hp / Graph_Test::HP_DIVISOR).to_double());
        const engine::GameObject& m = *graph.List_Obj[i];
        EXPECT_EQ(m.name, "HP_" + std::to_string(i * Graph_Test::DEFAULT_SKIP_COUNT));
        EXPECT_FLOAT_EQ(m.transform().position().x, i * Graph_Test::X_STEP);
        EXPECT_FLOAT_EQ(m.transform().position().y, height * Graph_Test::HEIGHT_SCALE);
        EXPECT_EQ(m.get<engine::SpriteRenderer>()->sprite, "cube");
        // The leading newline ties the match to the start of a row, so level 10 is not found
        // inside 110; the trailing comma stops a longer number from matching.
        EXPECT_NE(graph.CSV().find("\n" + std::to_string(level) + "," + hp.to_string() + ","), std::string::npos)
            << level;
    }
    EXPECT_GT(graph.Points.back().height, graph.Points[20].height) << "the curve keeps rising";

    graph.Delete();
    EXPECT_TRUE(graph.List_Obj.empty());
    EXPECT_EQ(w().object_count(), 2u);
    EXPECT_EQ(graph.CSV(), "level,hit_points,height\n");
}

TEST_F(DebugTools, TheShippedCurveComesOutWithTheDefaultCountAndLeavesTheWorldEmpty) {
    const std::string csv = Graph_Test::Shipped_CSV(w());
    // Every row ends in a newline, the header included, hence the extra 1.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + Graph_Test::DEFAULT_TARGET_COUNT);
    const std::string second = "\n20," + t.monster.Monster_HP_by_LV(Graph_Test::MONSTER_ID, 20, false, false).to_string();
    EXPECT_NE(csv.find(second + ","), std::string::npos) << csv.substr(0, 200);
    EXPECT_EQ(w().object_count(), 0u);
}

TEST_F(DebugTools, TheLevelTickerLogsTheSquareOfEachNewLevelEvenPastWhatAnIntHolds) {
    auto& ticker = w().create("ticker").add<TEST>();
    ticker.speed = 2;
    w().wake_all();
    // Cleared after waking, because the log is compared as a whole below.
    engine::Log::clear();
    w().run_for(1.6, 0.05);  // three ticks at twice the rate
    EXPECT_EQ(ticker.LV, 3);
    EXPECT_EQ(engine::Log::lines(), (std::vector<std::string>{"1", "4", "9"}));
    ticker.LV = 46340;
    // Long enough for exactly one more tick: the level becomes 46341, whose square 2147488281 is
    // above the 32-bit limit of 2147483647.
    w().run_for(0.55, 0.05);
    EXPECT_EQ(engine::Log::lines().back(), "2147488281");
}
