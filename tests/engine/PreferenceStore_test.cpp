/*
 * Tests the store's promise that writes between two commits reach the file together or not at all.
 * The small tests call commit, abandon and close on a store directly. The disk and kill tests hand
 * the store to a World, whose frame() commits once its commit period has passed, and watch
 * pending() drop to 0. A file can be held by one store at a time, so a test closes its store, or
 * kills the process holding it, before it opens the path again to see what landed.
 */
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "support/FileSizeLimit.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

using engine::PreferenceStore;
using engine::PreferenceStoreError;
using engine::World;

TEST(PreferenceStore, WriteIsReadBackAtOnce) {
    auto s = PreferenceStore::open_memory();
    s->set("a", "1");
    // Nothing has been committed yet, so reads must see the writes still waiting.
    EXPECT_EQ(s->get("a"), "1");
    s->set("a", "2");
    EXPECT_EQ(s->get("a"), "2");
    s->remove("a");
    EXPECT_FALSE(s->get("a"));
}

TEST(PreferenceStore, CommittedFrameSurvivesReopenAndAbandonedFrameLeavesNothing) {
    test_support::TempDir dir;
    auto path = dir.path() / "prefs.db";
    {
        auto s = PreferenceStore::open_file(path);
        s->set("kept", "yes");
        s->set("gold", "100");
        s->commit();
        s->set("gold", "999");
        s->set("half", "x");
        s->abandon();  // the frame died before its commit
        // The abandoned 999 gives way to the last committed value, not to a missing key.
        EXPECT_EQ(s->get("gold"), "100");
        EXPECT_FALSE(s->get("half"));
    }
    auto s = PreferenceStore::open_file(path);
    EXPECT_EQ(s->get("kept"), "yes");
    EXPECT_EQ(s->get("gold"), "100");
    EXPECT_FALSE(s->get("half"));
}

TEST(PreferenceStore, RemoveAllThenWritesCommitTogether) {
    test_support::TempDir dir;
    auto path = dir.path() / "prefs.db";
    {
        auto s = PreferenceStore::open_file(path);
        s->set("old", "1");
        s->commit();
        s->remove_all();
        s->set("new", "2");
    }  // closing commits the last frame
    auto s = PreferenceStore::open_file(path);
    EXPECT_FALSE(s->get("old"));
    EXPECT_EQ(s->get("new"), "2");
}

TEST(PreferenceStore, DamagedOrLockedFileIsAnErrorAndNotReplaced) {
    test_support::TempDir dir;
    auto junk = dir.path() / "junk.db";
    {
        std::ofstream out(junk, std::ios::binary);
        // 4096 bytes that are no database. The size check after the failed open shows that the
        // file was not emptied or recreated.
        out << std::string(4096, 'Z');
    }
    EXPECT_THROW(PreferenceStore::open_file(junk), PreferenceStoreError);
    EXPECT_EQ(std::filesystem::file_size(junk), 4096u);

    auto path = dir.path() / "prefs.db";
    auto first = PreferenceStore::open_file(path);
    first->set("x", "1");
    first->commit();
    // The lock holds within one process too: `first` is still open here.
    EXPECT_THROW(PreferenceStore::open_file(path), PreferenceStoreError);
}

TEST(PreferenceStore, OfTwoOpeningOneFileAtTheSameInstantExactlyOneGetsIt) {
    test_support::TempDir dir;
    const auto path = dir.path() / "prefs.db";
    for (int round = 0; round < 40; ++round) {
        std::atomic<int> ready{0};
        // Declared outside the threads so that the winner stays open until the round ends. If it
        // closed sooner, the other could open the file as well. Leaving the round frees the file
        // for the next one.
        std::unique_ptr<PreferenceStore> got[2];
        std::string refused[2];
        auto open = [&](int who) {
            // Each thread counts itself in and spins until both have arrived, so that the two
            // opens start as close together as possible.
            ++ready;
            while (ready.load() < 2) {
            }
            try {
                got[who] = PreferenceStore::open_file(path);
            } catch (const PreferenceStoreError& e) {
                refused[who] = e.what();
            }
        };
        std::thread a(open, 0), b(open, 1);
        a.join();
        b.join();
        ASSERT_EQ(!!got[0] + !!got[1], 1) << "round " << round << ": " << refused[0] << " / " << refused[1];
        // The winner's text is empty, so the joined text is the loser's reason.
        EXPECT_NE((refused[0] + refused[1]).find("in use"), std::string::npos);
    }
}

// A disk that fills up under a running game: the failed commits keep every write, the failure is
// told once, and once writing works again everything lands.
TEST(PreferenceStore, CommitsThatFailKeepTheirWritesReportOnceAndLandWhenTheDiskWorksAgain) {
    test_support::TempDir dir;
    const auto path = dir.path() / "prefs.db";
    // The log is shared beyond this test, and the error lines in it are counted below.
    engine::Log::clear();
    {
        World w;
        auto s = PreferenceStore::open_file(path);
        w.set_preferences(s.get());
        std::vector<std::string> heard;
        w.set_save_listener(&heard, [&](const std::string& error) { heard.push_back(error); });
        s->set("before", "1");
        // One frame as long as the whole period makes a commit due at once.
        w.frame(World::kCommitPeriod);
        ASSERT_EQ(s->pending(), 0u);
        {
            auto wal = path;
            // += appends without a separator, giving prefs.db-wal beside the database.
            wal += "-wal";
            // The cap is the size the file already has, so a commit that must make it grow fails.
            // The cap goes with this block.
            test_support::FileSizeLimit full(std::filesystem::file_size(wal));
            for (int frame = 0; frame < 8; ++frame) {
                s->set("during_" + std::to_string(frame), std::string(5000, 'x'));
                s->set("before", "2");
                w.frame(World::kCommitPeriod);
            }
            EXPECT_TRUE(w.saving_failed());
            // Eight during_ keys plus "before", which counts once although it was set eight times.
            EXPECT_EQ(s->pending(), 9u) << "nothing pending is dropped";
            EXPECT_FALSE(w.save_now()) << "a forced commit fails as well";
        }
        const auto told = std::ranges::count_if(engine::Log::lines(), [](const std::string& l) {
            return l.find("error: saving failed") != std::string::npos;
        });
        EXPECT_EQ(told, 1) << "reported once, not at every retry";
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_FALSE(heard[0].empty());

        s->set("after", "1");
        w.frame(World::kCommitPeriod);
        EXPECT_FALSE(w.saving_failed());
        EXPECT_EQ(s->pending(), 0u);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_TRUE(heard[1].empty()) << "told when it clears";
        EXPECT_TRUE(engine::Log::contains("saving works again"));
        // `s` was declared after `w` and is destroyed first, so the World must let go of it here.
        w.set_preferences(nullptr);
    }
    auto s = PreferenceStore::open_file(path);
    EXPECT_EQ(s->get("before"), "2");
    EXPECT_EQ(s->get("after"), "1");
    for (int frame = 0; frame < 8; ++frame) EXPECT_TRUE(s->has("during_" + std::to_string(frame))) << frame;
}

namespace {
// Shared by the writer and the check, which finds a torn frame by keys holding different numbers.
constexpr int KEYS_PER_FRAME = 12;

// Plays frames that each write their number under every key, telling the parent after each frame
// the frame's number and whether its end committed. Never returns: it is killed.
[[noreturn]] void play_frames_until_killed(const std::filesystem::path& path, int tell) {
    World w;
    auto s = PreferenceStore::open_file(path);
    w.set_preferences(s.get());
    // Goes on from the stored frame, so numbers keep rising from round to round over the same
    // file.
    int frame = s->get("frame") ? std::stoi(*s->get("frame")) : 0;
    for (;;) {
        ++frame;
        s->set("frame", std::to_string(frame));
        for (int k = 0; k < KEYS_PER_FRAME; ++k) s->set("key_" + std::to_string(k), std::to_string(frame));
        w.frame(1.0 / 600);  // a game at ten times speed: many frames per commit
        const int report[2] = {frame, s->pending() == 0 ? 1 : 0};
        // _exit runs no destructors, so the store is not closed, which would commit the last
        // frame.
        if (write(tell, report, sizeof report) != sizeof report) _exit(1);
    }
}
}  // namespace

// A game killed at any moment comes back with the frame it last committed, or a later one that was
// committing, whole: no committed frame is lost, at most the frames since the last commit are, and
// never half a frame.
TEST(PreferenceStore, AKillBetweenCommitsLosesOnlyTheFramesSinceTheLastCommitAndNeverHalfAFrame) {
    test_support::TempDir dir;
    const auto path = dir.path() / "prefs.db";
    std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
    // Must match the 1/600 s step of the child. Adding 0.5 rounds to nearest: a period of 0.1 s
    // would give 60 frames.
    const int frames_per_commit = static_cast<int>(World::kCommitPeriod * 600 + 0.5);
    for (int round = 0; round < 25; ++round) {
        test_support::KilledChild child([&](int tell) { play_frames_until_killed(path, tell); });
        // Kill somewhere after a random number of frames, between or inside commits.
        const int kill_after = std::uniform_int_distribution<int>(1, 4 * frames_per_commit)(random);
        int last_frame = 0, last_committed = 0, commits = 0, first_frame = 0;
        std::array<int, 2> report{};
        while (last_frame - first_frame < kill_after && child.next(report)) {
            // Frames count from 1, so 0 can mean that no report has come yet.
            if (!first_frame) first_frame = report[0];
            last_frame = report[0];
            if (report[1]) last_committed = report[0], ++commits;
        }
        ASSERT_TRUE(child.kill_now()) << "round " << round;
        // The loop reads up to kill_after + 1 reports, hence the extra one: with 60 frames per
        // commit and kill_after 59, the 60th report may carry a commit while 59 / 60 is 0.
        EXPECT_LE(commits, kill_after / frames_per_commit + 1) << "no commit before its period";

        auto s = PreferenceStore::open_file(path);
        // A kill before the very first commit leaves no keys, and then all of them must read as
        // "0".
        const int stored = std::stoi(s->get("frame").value_or("0"));
        for (int k = 0; k < KEYS_PER_FRAME; ++k)
            ASSERT_EQ(s->get("key_" + std::to_string(k)).value_or("0"), std::to_string(stored))
                << "half a frame, round " << round;
        // Only lower bounds are checked, as the child plays on while its reports are read and may
        // have committed a later frame.
        EXPECT_GE(stored, last_committed) << "a committed frame was lost, round " << round;
        EXPECT_GE(stored, last_frame - frames_per_commit) << "more lost than the frames since the last commit";
    }
}
