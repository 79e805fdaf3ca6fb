// The headless game from a new save: the automatic tapper carries the cannon past the first boss
// within a few minutes of game time, and a second run on the same save goes on where it stopped.
#include "game/scene/Headless_Play.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/scene/Save_Store.h"
#include "support/GameFixture.h"

namespace {
class PlayScenario : public test_support::GameFixture {
protected:
    PlayScenario() {
        // Each test runs in a process of its own beside the others: the process id keeps their
        // saves apart.
        dir = std::filesystem::temp_directory_path() /
              ("cannon-idle-play-" + std::to_string(::getpid()) + "-" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(dir);
    }
    ~PlayScenario() override { std::filesystem::remove_all(dir); }

    Headless_Play::Result play(double seconds, std::vector<std::string>& lines, bool stop_at_once = false,
                               float speed = 1, double taps = 8) {
        world = std::make_unique<engine::World>();
        Save_Store save(w(), dir);
        Headless_Play::Options o;
        o.seconds = seconds;
        o.game_speed = speed;
        o.taps_per_second = taps;  // 8 a second: a steady player; the shot limiter lets about this many through
        std::atomic<bool> stop{stop_at_once};
        return Headless_Play(w(), o).run(stop, [&](const std::string& l) { lines.push_back(l); });
    }
    // The best level a progress line shows ("level L (best B), ...").
    static int best_in(const std::string& line) {
        const std::size_t at = line.find("(best ");
        return at == std::string::npos ? -1 : std::stoi(line.substr(at + 6));
    }
    std::filesystem::path dir;
};
}  // namespace

TEST_F(PlayScenario, TheTapperPassesTheFirstBossAndASecondRunContinuesFromTheSave) {
    std::vector<std::string> first;
    const Headless_Play::Result a = play(6 * Headless_Play::REPORT_PERIOD, first);
    EXPECT_EQ(a.start.level, 1);
    EXPECT_GE(a.end.boss_kills, engine::BigInteger(1));
    EXPECT_GT(a.end.best_level, Stage_Levels::LEVELS_PER_STAGE) << "past the first boss";
    EXPECT_GT(a.end.gold, engine::BigInteger(0));
    ASSERT_EQ(first.size(), 7u) << "a line per minute and the summary";
    EXPECT_NE(first[0].find("minute 1: level"), std::string::npos);
    EXPECT_NE(first.back().find("done after"), std::string::npos);

    std::vector<std::string> second;
    const Headless_Play::Result b = play(Headless_Play::REPORT_PERIOD, second, true);
    EXPECT_TRUE(b.stopped);
    EXPECT_EQ(b.start.level, a.end.level);
    EXPECT_EQ(b.start.best_level, a.end.best_level);
    EXPECT_EQ(b.start.gold, a.end.gold);
    EXPECT_EQ(b.start.kills, a.end.kills) << "kills between two periodic saves are kept on quit";
    EXPECT_EQ(b.start.boss_kills, a.end.boss_kills);
}

// Ten times the speed with a tapper that keeps pace with the game: the first boss still falls, and
// quickly, because a faster game plays more frames rather than longer ones (in long frames the
// missiles jumped past the boss and it was never beaten).
TEST_F(PlayScenario, AFastGamePlaysLikeANormalOneOnlySooner) {
    std::vector<std::string> lines;
    const Headless_Play::Result r = play(40, lines, false, 10, 80);
    EXPECT_GE(r.end.boss_kills, engine::BigInteger(1));
    EXPECT_GT(r.end.best_level, Stage_Levels::LEVELS_PER_STAGE);
}

// The person player from a new save for two hours at ten times the speed: it presses through the
// tutorial, the results, the rewards and the boss retries, spends its currencies on every upgrade
// screen, claims and looks into every other screen, enters dungeons and takes the drop port; the
// best level keeps rising with kills in every minute of the second hour. The save it leaves reads
// back as the run ended, and a second run an hour later takes the offline reward and goes on from it.
TEST_F(PlayScenario, ThePersonPlayerKeepsClimbingThroughEveryScreenAndASecondRunGoesOn) {
    constexpr int MINUTES = 120;
    std::vector<std::string> first;
    const Headless_Play::Result a = play(MINUTES * Headless_Play::REPORT_PERIOD, first, false, 10, 80);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(MINUTES + 1));
    for (int m = MINUTES / 2; m < MINUTES; ++m)
        EXPECT_EQ(first[static_cast<std::size_t>(m)].find("no progress"), std::string::npos) << first[static_cast<std::size_t>(m)];
    EXPECT_EQ(a.stalled_minutes, 0);
    EXPECT_GT(a.end.best_level, best_in(first[MINUTES / 2 - 1])) << "the best level rose in the second hour";
    EXPECT_GT(a.end.best_level, 100 * Stage_Levels::LEVELS_PER_STAGE);
    std::string used;
    for (const auto& [screen, looks] : a.screens_used) used += " " + screen;
    for (const char* screen : {"units screen", "missile popup", "missile collection", "artifact panel", "achievements",
                               "event shop", "shop", "time attack", "museum", "information", "language popup",
                               "dungeon map", "dungeon intro", "buildings", "drop port"})
        EXPECT_GT(a.screens_used.count(screen), 0u) << screen << " never opened; opened:" << used;

    // The save holds what the run ended with.
    world = std::make_unique<engine::World>();
    {
        Save_Store save(w(), dir);
        EXPECT_EQ(Stage_Levels::Shown_Level(Security::GetInt(SaveKeys::LV, 0)), a.end.level);
        EXPECT_EQ(Stage_Levels::Shown_Level(Security::GetInt(SaveKeys::BEST_LV, 0)), a.end.best_level);
        EXPECT_EQ(Security::GetString(SaveKeys::ALL_KILL, ""), a.end.kills.to_string());
        // As if the game had been put away for an hour before the second run.
        std::optional<engine::DateTime> left = engine::DateTime::parse(Security::GetString(SaveKeys::REST_TIME, ""));
        ASSERT_TRUE(left.has_value()) << "the last visit is on record";
        left->utc -= std::chrono::hours(1);
        Security::SetString(SaveKeys::REST_TIME, left->to_text());
    }

    std::vector<std::string> second;
    const Headless_Play::Result b = play(2 * Headless_Play::REPORT_PERIOD, second, false, 10, 80);
    EXPECT_EQ(b.start.level, a.end.level);
    EXPECT_EQ(b.start.best_level, a.end.best_level);
    EXPECT_EQ(b.start.kills, a.end.kills);
    EXPECT_GE(b.end.best_level, b.start.best_level);
    EXPECT_GT(b.end.kills, b.start.kills);
    EXPECT_GT(b.screens_used.count("offline reward"), 0u) << "the hour away is paid on coming back";
}
