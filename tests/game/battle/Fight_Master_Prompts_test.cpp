// The director's prompts on the game scene as built: the tutorial's opening picture on a new
// player's first level, and the review prompt opened through the popup stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/BigInteger.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"

namespace {
class PromptTest : public test_support::SceneFixture {
protected:
    PromptTest() : SceneFixture(small_with_tables()) {}
    Fight_Master& fm() { return *scene->director; }
    engine::GameObject& opening() { return *scene->tutorial->Tutorial_IMGs[Tutorial_Manager::OPENING_IMG]; }
};
}  // namespace

TEST_F(PromptTest, TheOpeningPictureShowsOnTheFirstLevelUntilTheFirstDropPort) {
    struct Case {
        const char* what;
        int lv, dropports;
        bool check, shown;
    };
    const Case cases[] = {
        {"a new player's first level", Fight_Master::HINT_LV, 0, true, true},
        {"a later level", Fight_Master::HINT_LV + 1, 0, true, false},
        {"after a drop port", Fight_Master::HINT_LV, 1, true, false},
        {"the tutorial waiting on a picture", Fight_Master::HINT_LV, 0, false, false},
    };
    for (const Case& c : cases) {
        // The first case leaves the picture on while the other three expect it off, so it is
        // hidden again before each one.
        opening().set_active(false);
        scene->save_state->LV = c.lv;
        scene->save_state->ALL_DROPPORT = engine::BigInteger(c.dropports);
        scene->tutorial->CHECK = c.check;
        fm().PLAY_TO_NORMAL_STAGE_Setting();
        // The largest float as the delay keeps monster groups away for the whole wait. It is
        // written after the stage is entered, so the entry has no chance to overwrite it.
        fm().Mop_delay = std::numeric_limits<float>::max();
        fm().GS = GS_PAUSED;  // the tutorial's triggers stay out of it
        // The two runs straddle the delay: 0.1 s before it the picture must still be off, and 0.1
        // s past it the case's own answer counts.
        run(Fight_Master::HINT_DELAY - 0.1);
        EXPECT_FALSE(opening().active_self()) << c.what << ": not before its delay";
        run(0.2);
        EXPECT_EQ(opening().active_self(), c.shown) << c.what;
    }
}

TEST_F(PromptTest, TheReviewPromptOpensThroughThePopupStackAfterItsDelay) {
    // No stage is entered in this test, so the running state is set by hand before the prompt is
    // asked for.
    fm().GS = GS_RUNNING;
    fm().REVIEW_CHECK();
    run(Fight_Master::REVIEW_DELAY - 0.1);
    EXPECT_FALSE(scene->hub->REVIEW_ASK_Popup->active_self());
    run(0.2);
    EXPECT_TRUE(scene->hub->REVIEW_ASK_Popup->active_self());
    // The prompt may sit in any slot of this list; one that was merely switched on, without being
    // listed, would fail the last check.
    const auto& open = scene->hub->popups;
    EXPECT_NE(std::find(open.begin(), open.end(), scene->hub->REVIEW_ASK_Popup), open.end());
}
