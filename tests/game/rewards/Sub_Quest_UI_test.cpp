#include "game/rewards/Sub_Quest_UI.h"

#include <gtest/gtest.h>

#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace {
class QuestTest : public test_support::SceneFixture {
protected:
    QuestTest() {
        slot().Sub_Quest_Goal_Type = Quest_Goal_Type::NOW_KILL;
        slot().goal_value = 50;
    }
    Sub_Quest_UI& slot(int i = 0) { return *scene->hub->sub_quest_ui[i]; }
    Now_Data& data() { return *scene->save_state; }
};
}  // namespace

TEST_F(QuestTest, ANewQuestStartsItsCounterFromZeroAndSavesIt) {
    data().NOW_Subquest_A_ID = 4;
    data().NOW_KILL = 80;
    slot().Setting(true);
    EXPECT_EQ(slot().Sub_Quest_ID, 4);
    EXPECT_EQ(data().NOW_KILL, 0);
    EXPECT_EQ(Security::GetString(SaveKeys::NOW_KILL, "none"), "0");
    EXPECT_EQ(Security::GetInt(SaveKeys::NOW_Subquest_A_ID, -9), 4);
    EXPECT_TRUE(slot().game_object().active_self());
    EXPECT_EQ(slot().Goal_label->text, "0 / 50");
    EXPECT_FALSE(slot().Clear_BTN->active_self());

    // A quest set up again at start-up carries on from its counter.
    data().NOW_KILL = 20;
    slot().Setting(false);
    EXPECT_EQ(slot().now_value, 20);
    EXPECT_FLOAT_EQ(slot().Slider->value(), 0.4f);
}

TEST_F(QuestTest, ProgressFollowsOnlyItsOwnGoalAndStopsAtTheTarget) {
    slot().Setting(false);
    data().NOW_KILL = 70;
    data().NOW_TAP = 999;
    slot().Txt_Update(Quest_Goal_Type::NOW_TAP);
    EXPECT_FALSE(slot().Clear_BTN->active_self()) << "another goal's counter changes nothing";

    slot().Txt_Update(Quest_Goal_Type::NOW_KILL);
    EXPECT_TRUE(slot().Clear_BTN->active_self());
    EXPECT_FALSE(slot().Change_BTN->active_self());
    EXPECT_EQ(slot().now_value, 50) << "shown as the target";
    EXPECT_EQ(slot().Goal_label->text, "50 / 50");
    EXPECT_FLOAT_EQ(slot().Slider->value(), 1.0f);
}

TEST_F(QuestTest, ASlotWithoutAQuestHides) {
    data().NOW_Subquest_B_ID = Sub_Quest_UI::NO_QUEST;
    slot(1).game_object().set_active(true);
    slot(1).Setting(true);
    EXPECT_FALSE(slot(1).game_object().active_self());
}
