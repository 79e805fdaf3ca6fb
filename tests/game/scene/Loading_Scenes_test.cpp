/*
 * Follows both ways into the game scene. The first loading screen waits, then is replaced by the
 * game; the overlay loads the game beside itself, fades, and unloads only its own scene. Time is
 * stepped to just before and just after each wait, so a change that comes too early fails as well
 * as one that never comes.
 */
#include "game/scene/Loading_Scenes.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/Time_Reset.h"
#include "game/shell/UI_Master.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"

namespace {
class LoadingIntoTheGame : public test_support::GameFixture {
protected:
    // The game is loaded by the loading scenes, not by the test, so it is taken down here while
    // the store and the world still exist.
    ~LoadingIntoTheGame() override { game.destroy(); }
    test_support::InstalledFrameworkStore store;
    Game_Scene game{w(), Game_Scene::Sizes::small()};
    Loading_Scenes loading{w()};
};
}  // namespace

TEST_F(LoadingIntoTheGame, TheFirstLoadingScreenGivesWayToTheGameScene) {
    loading.first().load();
    ASSERT_NE(w().find(Loading_Scenes::LOADING_SCREEN), nullptr);
    w().run_for(Time_Reset::DEFAULT_WAIT_LIMIT * 0.9);
    EXPECT_FALSE(game.loaded());
    // This makes 1.1 times the limit in total, just past the switch.
    w().run_for(Time_Reset::DEFAULT_WAIT_LIMIT * 0.2);
    ASSERT_TRUE(game.loaded());
    EXPECT_FALSE(loading.first().loaded());
    EXPECT_EQ(w().find(Loading_Scenes::LOADING_SCREEN), nullptr);
    EXPECT_EQ(w().find(Loading_Scenes::LOADING_MARKER), nullptr);
    EXPECT_EQ(Fight_Master::me, game.director);
    EXPECT_EQ(UI_Master::me, game.hub);
}

TEST_F(LoadingIntoTheGame, TheOverlayLoadsTheGameBesideItselfThenFadesAndUnloadsItsOwnScene) {
    loading.change().load();
    ASSERT_NE(Scene_Change::me, nullptr);
    // Looked up while the overlay is loaded; both pointers are read only until its scene unloads.
    auto* origin = w().find("Origin");
    auto* fade = w().find("Fade");
    w().run_for(Scene_Change::FIRST_WAIT * 0.9);
    EXPECT_FALSE(game.loaded());
    // Built beside the overlay, the director asks it to go.
    w().run_for(Scene_Change::FIRST_WAIT * 0.2);
    ASSERT_TRUE(game.loaded());
    EXPECT_TRUE(loading.change().loaded());
    w().run_for(Scene_Change::EXIT_WAIT * 1.5);
    EXPECT_FALSE(origin->active_self());
    EXPECT_TRUE(fade->active_self());
    // By now 3.5 exit waits have passed since the game was seen loaded, enough for the fade to
    // end.
    w().run_for(Scene_Change::EXIT_WAIT * 2);
    EXPECT_FALSE(loading.change().loaded());
    EXPECT_EQ(w().find(Loading_Scenes::OVERLAY), nullptr);
    EXPECT_EQ(Scene_Change::me, nullptr);
    // The game scene is whole: its registrations stay and it plays on.
    ASSERT_EQ(Fight_Master::me, game.director);
    EXPECT_EQ(UI_Master::me, game.hub);
    game.hub->Game_Start();
    game.hub->GO_GAME();
    w().run_for(5.0);
    EXPECT_EQ(game.director->GS, GS_RUNNING);
}
