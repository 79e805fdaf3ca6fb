// The game speed: the free cycle, the speed button and its offer, the bought speed's cycle, the
// one-time trial, and no way to a bought speed that was not paid for.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "support/EnableCounter.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {
// Every test begins with the battle running and the best level exactly at the threshold, the
// lowest value that unlocks the speed button.
class SpeedTest : public test_support::SceneFixture {
protected:
    SpeedTest() {
        // Needed for the offer to go on the popup stack, which is read at popups[0].
        scene->director->GS = GS_RUNNING;
        data().BEST_LV = UI_Master::SPEED_OPEN_LEVEL;
    }
    UI_Master& hub() { return *scene->hub; }
    Now_Data& data() { return *scene->save_state; }
    // The owned tier is looked up in the store when a speed is stepped or applied, so this takes
    // effect without a reload.
    void own(int tier) { Security::SetInt(SaveKeys::Possible_Speed, tier); }
    // Goes through the real button, so its link to the hub is tested as well.
    bool press(const char* name) { return w().find(name)->get<ui::Button>()->click(); }
};
}  // namespace

TEST_F(SpeedTest, TheFreeCycleStepsThroughItsFourRulesAndLeavesAnUnknownSpeedAlone) {
    struct Case {
        float from, to;
        const char* caption;
    };
    for (const auto& [from, to, caption] : {Case{0.5f, 1.0f, "x1"}, Case{1.0f, 1.2f, "x1.2"},
                                            Case{1.2f, 1.5f, "x1.5"}, Case{1.5f, 1.0f, "x1"}}) {
        w().set_time_scale(from);
        // The step is chosen from the engine's scale, not from this field. Zero matches no
        // expected value, so the check below shows that the field was written: from 1.2 both end
        // at 1.5.
        data().Changed_GameSpeed = 0;
        ASSERT_TRUE(press("Time_Scale_BTN"));
        EXPECT_FLOAT_EQ(w().time_scale(), to) << from;
        EXPECT_FLOAT_EQ(data().Changed_GameSpeed, to);
        EXPECT_EQ(hub().Good_MSG_Label->text, caption);
    }
    // A speed the rules do not know (a bought part on top): nothing changes, no message.
    hub().Good_MSG_Label->text = "before";
    // The cycle above left a message showing, so it is hidden before checking that none appears.
    hub().Good_MSG_OBJ->set_active(false);
    // 1.2 chosen plus 1 bought gives 2.2, which is none of the four starting speeds 0.5, 1, 1.2
    // and 1.5.
    w().set_time_scale(2.2f);
    data().Changed_GameSpeed = 1.2f;
    hub().Time_Scale_CHANGE();
    EXPECT_FLOAT_EQ(w().time_scale(), 2.2f);
    EXPECT_FLOAT_EQ(data().Changed_GameSpeed, 1.2f);
    EXPECT_FALSE(hub().Good_MSG_OBJ->active_self());
    EXPECT_EQ(hub().Good_MSG_Label->text, "before");
}

TEST_F(SpeedTest, TheSpeedButtonIsLockedBelowItsLevelThenOffersOrStepsTheBoughtSpeed) {
    data().BEST_LV = UI_Master::SPEED_OPEN_LEVEL - 1;
    ASSERT_TRUE(press("Speed_BTN"));
    EXPECT_TRUE(hub().Warining_OBJ->active_self());
    EXPECT_FALSE(hub().Speed_Popup->active_self());

    data().BEST_LV = UI_Master::SPEED_OPEN_LEVEL;
    press("Speed_BTN");
    EXPECT_TRUE(hub().Speed_Popup->active_self()) << "nothing bought: the offer";
    EXPECT_EQ(hub().popups[0], hub().Speed_Popup);
    EXPECT_TRUE(hub().Sample_BTN->active_self()) << "the trial is offered until used";
    EXPECT_EQ(data().IAP_GameSpeed, UI_Master::NO_PAID_SPEED);
    // With the offer closed here, a panel seen after the next press could only come from that
    // press.
    hub().Popup_Close_All();

    own(UI_Master::SPEED_TIER_ONE);
    press("Speed_BTN");
    EXPECT_FALSE(hub().Speed_Popup->active_self()) << "bought: a step, no panel";
    // From no bought speed the first step lands on entry 1 of the tier's table, which also names
    // the picture.
    EXPECT_EQ(data().IAP_GameSpeed, UI_Master::IAP_TIER_ONE[1].speed);
    EXPECT_EQ(hub().Speed_Sprite->sprite_name, UI_Master::IAP_TIER_ONE[1].sprite);
}

TEST_F(SpeedTest, WithoutABoughtTierNoKeyOrStepHandsOutABoughtSpeed) {
    own(UI_Master::SPEED_NOT_OWNED);
    data().Changed_GameSpeed = 1;
    w().set_time_scale(1);
    // Tries both ways in each round, the key and the direct call. Several rounds matter because a
    // cycle could pass through a bought speed and come back to none.
    for (int i = 0; i < 3; ++i) {
        w().queue_key(engine::Key::Tab);
        // A queued key is handled only when a frame runs.
        w().frame(1.0 / 60);
        hub().Time_Scale_CHANGE_BY_IAPP();
    }
    EXPECT_EQ(data().IAP_GameSpeed, UI_Master::NO_PAID_SPEED);
    EXPECT_FLOAT_EQ(w().time_scale(), 1);

    // A bought speed restored by the load that the tier does not hold goes back to none: a trial
    // cut short by a quit, or the second tier's top speed with only the first bought.
    for (int tier : {UI_Master::SPEED_NOT_OWNED, UI_Master::SPEED_TIER_ONE}) {
        own(tier);
        // Set in memory to stand for a value the load brought back. Neither tier in this loop
        // holds it, so applying drops it and the engine runs at Changed_GameSpeed alone.
        data().IAP_GameSpeed = UI_Master::IAP_TIER_TWO[2].speed;
        hub().Time_Scale_APPLY_IAPP();
        EXPECT_EQ(data().IAP_GameSpeed, UI_Master::NO_PAID_SPEED) << tier;
        EXPECT_FLOAT_EQ(w().time_scale(), data().Changed_GameSpeed);
    }
    own(2);
    data().IAP_GameSpeed = UI_Master::IAP_TIER_TWO[2].speed;
    hub().Time_Scale_APPLY_IAPP();
    EXPECT_EQ(data().IAP_GameSpeed, UI_Master::IAP_TIER_TWO[2].speed) << "a speed the tier holds stays";
    EXPECT_EQ(hub().Speed_Label->text, UI_Master::IAP_TIER_TWO[2].caption);
}

TEST_F(SpeedTest, TheTrialLendsItsSpeedOnceForItsScaledTime) {
    press("Speed_BTN");
    ASSERT_TRUE(press("Sample_BTN"));
    EXPECT_FALSE(hub().Speed_Popup->active_self()) << "the offer closes";
    EXPECT_EQ(data().IAP_GameSpeed, UI_Master::SPEED_TRIAL.speed);
    // Kept while the trial runs, because the scale falls back when it ends and the run below needs
    // the trial's own.
    const float scale = w().time_scale();
    EXPECT_FLOAT_EQ(scale, data().Changed_GameSpeed + UI_Master::SPEED_TRIAL.speed);
    EXPECT_EQ(hub().Speed_Sprite->sprite_name, UI_Master::SPEED_TRIAL.sprite);
    // Written when the trial starts, so quitting halfway does not earn a second one.
    EXPECT_EQ(Security::GetInt(SaveKeys::Speed_Sample, 0), UI_Master::TRIAL_USED);

    // Pausing keeps the engine's scale, so the trial's time runs on.
    hub().PAUSE();
    // The trial's time is counted in scaled seconds while run() takes real ones: at a scale of 2
    // it would last half as long. This stops one real second short of the end, and the next run
    // goes one second past it.
    run(UI_Master::SPEED_TRIAL_TIME / scale - 1);
    EXPECT_EQ(data().IAP_GameSpeed, UI_Master::SPEED_TRIAL.speed);
    run(2);
    EXPECT_EQ(data().IAP_GameSpeed, UI_Master::NO_PAID_SPEED);
    EXPECT_EQ(hub().Speed_Sprite->sprite_name, UI_Master::SPEED_TRIAL_END.sprite);
    EXPECT_EQ(hub().Speed_Label->text, UI_Master::SPEED_TRIAL_END.caption);

    // Called directly, as the offer with its button is closed; the stored mark has to refuse it.
    hub().Speed_Double_Sample_REAL();
    EXPECT_EQ(data().IAP_GameSpeed, UI_Master::NO_PAID_SPEED) << "once only";
    scene->reload();
    // The reload brings a new scene, so the state set by the constructor has to be set again.
    scene->director->GS = GS_RUNNING;
    scene->save_state->BEST_LV = UI_Master::SPEED_OPEN_LEVEL;
    scene->hub->Speed_Change();
    EXPECT_FALSE(scene->hub->Sample_BTN->active_self()) << "nor offered again after a restart";
}

TEST_F(SpeedTest, ThePauseButtonResetReplaysItsEffect) {
    auto& counter = hub().PAUSE_BTN->add<test_support::EnableCounter>();
    // Compared as a difference, because adding the counter to a button already showing may count
    // as an enable.
    const int before = counter.enables;
    hub().PAUSE_BTN_RESET();
    // A button already active is enabled again only by switching it off and on.
    EXPECT_EQ(counter.enables, before + 1);
    EXPECT_TRUE(hub().PAUSE_BTN->active_self());
}
