/*
 * Checks what a write, an overwrite, a delete and a reopened file leave for a later read. Each
 * test creates an InstalledFrameworkStore before its first static FrameworkStore call. Missing
 * entries show through the default "none", a text that no test stores, so reading it back means
 * the key is absent.
 */
#include "quenza/FrameworkStore.h"

#include <gtest/gtest.h>

#include "support/InstalledFrameworkStore.h"
#include "support/TempDir.h"

using quenza::FrameworkStore;
using test_support::InstalledFrameworkStore;

TEST(FrameworkStore, SetReplacesAndMissingGivesDefault) {
    InstalledFrameworkStore installed;
    EXPECT_EQ(FrameworkStore::GetString("a", "none"), "none");
    FrameworkStore::SetString("a", "1");
    FrameworkStore::SetString("a", "2");
    EXPECT_EQ(FrameworkStore::GetString("a", "none"), "2");
    // A stored empty text is an entry, not a missing one.
    FrameworkStore::SetString("empty", "");
    EXPECT_EQ(FrameworkStore::GetString("empty", "none"), "");
}

TEST(FrameworkStore, DeleteKeyRemovesOnlyThatEntryAndDeleteAllRemovesEvery) {
    InstalledFrameworkStore installed;
    FrameworkStore::SetString("a", "1");
    FrameworkStore::SetString("b", "2");
    FrameworkStore::DeleteKey("a");
    EXPECT_EQ(FrameworkStore::GetString("a", "none"), "none");
    EXPECT_EQ(FrameworkStore::GetString("b", "none"), "2");
    FrameworkStore::DeleteAll();
    EXPECT_EQ(FrameworkStore::GetString("b", "none"), "none");
    // The count comes from the installed preferences themselves, so an entry left under a key this
    // test doesn't read would show as well.
    EXPECT_EQ(installed.prefs().size(), 0u);
}

TEST(FrameworkStore, EntriesSurviveReopeningTheFile) {
    // Declared before both stores, so it is destroyed after them.
    test_support::TempDir dir;
    const auto path = dir.path() / "prefs.db";
    {
        InstalledFrameworkStore installed(engine::PreferenceStore::open_file(path));
        FrameworkStore::SetString("kept", "yes");
        FrameworkStore::SetString("gone", "x");
        FrameworkStore::DeleteKey("gone");
    }  // closing the store commits the last frame
    InstalledFrameworkStore reopened(engine::PreferenceStore::open_file(path));
    EXPECT_EQ(FrameworkStore::GetString("kept", "none"), "yes");
    EXPECT_EQ(FrameworkStore::GetString("gone", "none"), "none");
}
