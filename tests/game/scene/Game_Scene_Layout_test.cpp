/*
 * Checks two parts of the built scene that change during play: the looping map strip, and the side
 * buttons that retire one by one and store that they did.
 */
#include <gtest/gtest.h>

#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/Download_BTN_Flow.h"
#include "game/shell/Map_Looping.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"

using LayoutScene = test_support::SceneFixture;

TEST_F(LayoutScene, TheStripLoopsAndTheExtraButtonsRetireWhenTaken) {
    Map_Looping& strip = *scene->map_looping;
    // With the strip one full piece to the left, Maps[0] moves to two lengths within it.
    strip.ThisTransform->set_local_position({-Map_Looping::PIECE_LENGTH, 0, 0});
    run(0.05);
    EXPECT_EQ(strip.Maps[0]->transform().local_position().x, 2 * Map_Looping::PIECE_LENGTH);

    // Set before the reload, so the rebuilt row starts on this platform.
    w().device().platform = Download_BTN_Flow::OFFER_PLATFORM;
    scene->reload();
    Download_BTN_Flow& row = *scene->side_buttons;
    ASSERT_TRUE(row.Download_AA->game_object().active_in_hierarchy());
    ASSERT_TRUE(row.Download_BB->game_object().active_in_hierarchy());
    EXPECT_TRUE(row.Download_BB->game_object().get<ui::Button>()->click());
    EXPECT_EQ(Security::GetInt(SaveKeys::Download_B, 0), Download_BTN_Flow::FLAG_DONE);
    EXPECT_FALSE(row.Download_BB->game_object().active_self());
    EXPECT_TRUE(row.Download_AA->game_object().active_self());
}
