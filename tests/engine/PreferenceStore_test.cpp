#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDir.h"

using engine::PreferenceStore;
using engine::PreferenceStoreError;

TEST(PreferenceStore, WriteIsReadBackAtOnce) {
    auto s = PreferenceStore::open_memory();
    s->set("a", "1");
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
        out << std::string(4096, 'Z');
    }
    EXPECT_THROW(PreferenceStore::open_file(junk), PreferenceStoreError);
    EXPECT_EQ(std::filesystem::file_size(junk), 4096u);

    auto path = dir.path() / "prefs.db";
    auto first = PreferenceStore::open_file(path);
    first->set("x", "1");
    first->commit();
    EXPECT_THROW(PreferenceStore::open_file(path), PreferenceStoreError);
}
