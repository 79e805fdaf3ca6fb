#include "game/rewards/Dungeon_Clear_Popup.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"

namespace {
class ResultTest : public test_support::SceneFixture {
protected:
    ResultTest() { scene->director->GS = GS_RUNNING; }
    Dungeon_Clear_Popup& popup() { return *scene->hub->Dungeon_Clear_Popup; }
    Fight_Master& fm() { return *scene->director; }
};
}  // namespace

TEST_F(ResultTest, AResultStopsTheBattleAndClosingItReturnsToTheNormalStage) {
    for (bool cleared : {false, true}) {
        fm().GS = GS_RUNNING;
        fm().stage_type = Stage_Type::Dungeon_B;
        popup().Setting(cleared);
        EXPECT_EQ(fm().GS, GS_STOPPED);
        EXPECT_EQ(scene->hub->popups[0], &popup().game_object()) << "stacked, so its close buttons work";
        run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
        EXPECT_EQ(popup().Win, cleared);
        EXPECT_EQ(popup().Clear_info->active_self(), cleared);
        EXPECT_EQ(popup().Fail_Info->active_self(), !cleared);

        popup().Fail_Reward();
        EXPECT_FALSE(popup().game_object().active_self());
        EXPECT_EQ(fm().GS, GS_RUNNING);
        EXPECT_EQ(fm().stage_type, Stage_Type::Normal);
    }
}

TEST_F(ResultTest, TheFifthModeCountsDownAndItsRunKeepsGoingWhenThePopupHides) {
    fm().stage_type = Stage_Type::Dungeon_E;
    fm().Dungeon_E_Time = 0;
    popup().START_SETTING();
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_EQ(fm().Game_Speed, Dungeon_Clear_Popup::RESULT_GAME_SPEED);
    EXPECT_EQ(popup().Timer_Label->text, "3");
    run(Dungeon_Clear_Popup::COUNT_STEP * 2 + 0.1);
    EXPECT_EQ(popup().Timer_Label->text, "1");
    run(Dungeon_Clear_Popup::COUNT_STEP);
    EXPECT_EQ(popup().Timer_Label->text, Dungeon_Clear_Popup::GO_TEXT);
    EXPECT_EQ(fm().GS, GS_STOPPED);
    run(Dungeon_Clear_Popup::GO_WAIT);

    EXPECT_FALSE(popup().game_object().active_self());
    EXPECT_EQ(fm().GS, GS_RUNNING);
    EXPECT_EQ(fm().stage_type, Stage_Type::Dungeon_E);
    EXPECT_EQ(fm().Game_Speed, Dungeon_Clear_Popup::RUN_GAME_SPEED);
    EXPECT_GT(fm().Dungeon_E_Time, Dungeon_Clear_Popup::DUNGEON_E_TIME_LIMIT - 0.5f);
}

TEST_F(ResultTest, TheFifthModeSummaryOffersAnotherRunOnlyOnAnEmptyField) {
    fm().stage_type = Stage_Type::Dungeon_E;
    fm().Dungeon_E_Hell_stone_Count = 12;
    fm().Dungeon_E_Hell_stone_BOX_Count = 2;
    popup().AGAIN_Setting();
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_EQ(scene->hub->popups[0], &popup().game_object()) << "stacked, so the back key closes it";
    EXPECT_FALSE(popup().Win);
    EXPECT_NE(popup().Get_stone_Label->text.find("12"), std::string::npos);
    EXPECT_NE(popup().Get_stone_box_Label->text.find("2"), std::string::npos);
    EXPECT_FALSE(popup().Again_BTN->active_self());
    run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
    EXPECT_TRUE(popup().Again_BTN->active_self());
    EXPECT_TRUE(popup().REAL_AGAIN_BTN->active_self());
    EXPECT_FALSE(popup().ONLY_CLOSE_BTN->active_self());
}
