// A new player's first quest, as the player meets it: the comic's button starts the battle with a
// quest to defeat monsters; tapping the field brings them down until the quest's claim button
// shows; the claim opens the supply box it pays, which moves in, shakes and reveals its rewards;
// and a box held from before is opened afterwards through the main screen's box button.
#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Reward_Icon.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/NEW_Misile.h"
#include "game/shell/Tutorial_Manager.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {
class QuestBoxScenario : public test_support::SceneFixture {
protected:
    QuestBoxScenario() : SceneFixture(small_with_tables()) {
        // A player past the tutorial, whose pictures would hold the game.
        scene->tutorial->game_object().set_active(false);
    }
    UI_Master& hub() { return *scene->hub; }
    Now_Data& data() { return *scene->save_state; }
    Sub_Quest_UI& quest() { return *hub().sub_quest_ui[0]; }
    Box_Open_Panel& panel() { return *hub().box_Open_Panel; }
    bool press(const char* button) {
        engine::GameObject* o = w().find(button);
        return o && o->active_in_hierarchy() && o->get<ui::Button>()->click();
    }
    engine::BigInteger stones() { return data().P_STONE - data().PASWORD_KI_D; }
    // Plays the box from its opening to the end of its reveal, closing the new-missile cards it hands out.
    void watch_the_box() {
        for (double t = 0; t < 5 && !panel().FIN; t += 0.1) run(0.1);
        ASSERT_TRUE(panel().FIN);
        for (int cards = 0; cards < 10; ++cards) {
            run(0.1);
            if (!hub().new_misile->game_object().active_self()) break;
            ASSERT_TRUE(press("NEW_Misile_Close_BTN"));
        }
    }
};
}  // namespace

TEST_F(QuestBoxScenario, AKillQuestIsFoughtClaimedAndItsBoxOpened) {
    UI_Master::isSTARTING = false;
    data().BOX_Count[0] = 1;  // a wood box from an earlier fairy
    w().frame(1.0 / 60);
    ASSERT_TRUE(press("Start_BTN"));
    run(5 * UI_Master::CARTOON_PAGE_WAIT);
    ASSERT_TRUE(press("GO_GAME_BTN"));
    ASSERT_EQ(scene->director->GS, GS_RUNNING);
    EXPECT_TRUE(quest().game_object().active_self()) << "the first quest comes with the first battle";
    EXPECT_EQ(quest().Sub_Quest_Goal_Type, Quest_Goal_Type::NOW_KILL);
    EXPECT_EQ(quest().Goal_label->text, "0 / 100");
    EXPECT_FALSE(press("Clear_BTN_0"));

    // The player taps until the claim button shows.
    double t = 0;
    for (; t < 900 && !quest().Clear_BTN->active_in_hierarchy(); t += 1.0 / 60) {
        w().queue_tap(scene->tap_area->transform().position());
        w().frame(1.0 / 60);
    }
    ASSERT_TRUE(quest().Clear_BTN->active_in_hierarchy()) << "no quest done after " << t << " s";
    EXPECT_GE(data().NOW_KILL, 100);
    // The boss level is fought out before the claim, so the box opens over a normal level.
    for (; t < 900 && (data().LV % LV_BASE == 0 || scene->director->GS != GS_RUNNING); t += 1.0 / 60) {
        w().queue_tap(scene->tap_area->transform().position());
        w().frame(1.0 / 60);
    }
    ASSERT_EQ(scene->director->GS, GS_RUNNING);

    const engine::BigInteger before = stones();
    ASSERT_TRUE(press("Clear_BTN_0"));
    EXPECT_EQ(data().CLEAR_QUEST, 1);
    EXPECT_EQ(panel().Target_Box_ID, 1) << "the quest's supply box opens at once";
    EXPECT_TRUE(panel().game_object().active_self());
    EXPECT_FALSE(press("Clear_BTN_0")) << "the next quest starts from nothing";
    EXPECT_EQ(data().NOW_Subquest_A_ID, Sub_Quest_UI::FIXED_A[0]);
    watch_the_box();
    EXPECT_TRUE(panel().game_object().active_self());
    EXPECT_TRUE(panel().Quit_BTN->active_self());
    EXPECT_GT(stones(), before);
    EXPECT_TRUE(hub().Box_BTN->active_self()) << "the wood box is still held";
    ASSERT_TRUE(press("Box_Quit_BTN"));
    EXPECT_FALSE(panel().game_object().active_self());

    ASSERT_TRUE(press("Box_BTN"));
    EXPECT_EQ(panel().Target_Box_ID, 0);
    EXPECT_EQ(data().BOX_Count[0], 0);
    watch_the_box();
    EXPECT_FALSE(hub().Box_BTN->active_self()) << "no box left";
    ASSERT_TRUE(press("Box_Quit_BTN"));
    EXPECT_FALSE(panel().game_object().active_self());
    // The battle goes on behind the box; it may be between two levels when the box closes.
    for (double t = 0; t < 5 && scene->director->GS != GS_RUNNING; t += 0.1) run(0.1);
    EXPECT_EQ(scene->director->GS, GS_RUNNING);
}
