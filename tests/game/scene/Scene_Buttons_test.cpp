// The screen controls of the game scene reach the operations they are bound to.
#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"

namespace {
// Presses controls by object name, as a player would, and checks the state they lead to.
class ButtonsTest : public test_support::SceneFixture {
protected:
    bool press(const char* name) {
        engine::GameObject* o = w().find(name);
        EXPECT_NE(o, nullptr) << name;
        // A missing object, a missing button and a refused click all give false; the null check is
        // needed because EXPECT_NE does not stop the function.
        return o && o->get<ui::Button>() && o->get<ui::Button>()->click();
    }
    Fight_Master& fm() { return *scene->director; }
};
}  // namespace

TEST_F(ButtonsTest, FromTheStartScreenThroughTheComicIntoTheBattleAndItsPause) {
    w().frame(1.0 / 60);
    EXPECT_TRUE(press("Start_BTN"));
    EXPECT_FALSE(press("GO_GAME_BTN")) << "the comic's button shows with its last page";
    // The comic turns its pages on a timer, so four page waits bring up the last one, and the
    // extra 0.1 steps past the edge.
    run(4 * UI_Master::CARTOON_PAGE_WAIT + 0.1);
    EXPECT_TRUE(press("GO_GAME_BTN"));
    EXPECT_EQ(fm().GS, GS_RUNNING);

    EXPECT_TRUE(press("PAUSE_BTN"));
    EXPECT_EQ(fm().GS, GS_PAUSED);
    // The same button toggles, so the second press resumes the battle.
    EXPECT_TRUE(press("PAUSE_BTN"));
    EXPECT_EQ(fm().GS, GS_RUNNING);

    EXPECT_TRUE(press("Yunsok_BTN"));
    EXPECT_EQ(fm().ONE_or_DDEA, Fight_Master::FIRE_CONTINUOUS);
    EXPECT_TRUE(press("Hold_BTN"));
    EXPECT_EQ(fm().ONE_or_DDEA, Fight_Master::FIRE_SINGLE);
}

TEST_F(ButtonsTest, PopupButtonsCloseTheirPopupsAndTheRestartButtonRebuildsTheScene) {
    fm().GS = GS_RUNNING;
    BoxFairy& fairy = *fm().BoxFairy_BOY;
    fairy.Setting(0);
    fairy.Touch();
    EXPECT_TRUE(press("QUIT_BTN"));
    EXPECT_FALSE(scene->hub->fairybox_POPUP->game_object().active_self());
    EXPECT_FALSE(fairy.game_object().active_self()) << "closing without a take still sends the fairy off";

    scene->hub->Dungeon_Clear_Popup->Setting(false);
    // The result appears only after its wait, and its close button cannot be pressed before that.
    run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
    EXPECT_TRUE(press("Fail_Close_BTN"));
    EXPECT_FALSE(scene->hub->Dungeon_Clear_Popup->game_object().active_self());
    EXPECT_EQ(fm().stage_type, Stage_Type::Normal);

    // Any value other than 0 will do: finding 0 afterwards shows that the director was built anew.
    fm().WaveCount = 5;
    // Queued so that the press, and the rebuild it causes, happen inside a frame as real input
    // does.
    w().queue_input([this] { press("Scene_Again_BTN"); });
    w().frame(1.0 / 60);
    EXPECT_EQ(Fight_Master::me, scene->director);
    EXPECT_EQ(scene->director->WaveCount, 0);
}
