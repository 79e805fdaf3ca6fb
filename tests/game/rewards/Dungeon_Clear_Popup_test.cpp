/*
 * Drives the dungeon result popup through its uses: the result of a cleared or failed run, and the
 * countdown and summary of the fifth mode. Showing it stops the battle, and a clear moves the
 * progress on at once. The reward is paid later, when the popup hides with a choice recorded, so
 * the tests press an option, hide the popup and then compare balances, levels and box counts.
 * ResultTest covers battle state and buttons, while ClearRewardTest loads the data tables because
 * rewards depend on the dungeon rows.
 */
#include "game/rewards/Dungeon_Clear_Popup.h"

#include <gtest/gtest.h>

#include <set>

#include "game/battle/Fight_Master.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Shop_Panel.h"
#include "game/upgrades/Building_Icon.h"
#include "ui/Localization.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {
// Uses the default scene, since these tests look at battle state, labels and buttons and read no
// dungeon row.
class ResultTest : public test_support::SceneFixture {
protected:
    ResultTest() { scene->director->GS = GS_RUNNING; }
    Dungeon_Clear_Popup& popup() { return *scene->hub->Dungeon_Clear_Popup; }
    Fight_Master& fm() { return *scene->director; }
};
}  // namespace

TEST_F(ResultTest, AResultStopsTheBattleAndClosingItReturnsToTheNormalStage) {
    // Both outcomes share one scene, so the running state and the dungeon stage are set again on
    // each pass. Otherwise the second pass would start from the normal stage it is meant to return
    // to.
    for (bool cleared : {false, true}) {
        fm().GS = GS_RUNNING;
        fm().stage_type = Stage_Type::Dungeon_B;
        popup().Setting(cleared);
        // The battle stops within the call, while the win or fail part is checked only after
        // SHOW_WAIT.
        EXPECT_EQ(fm().GS, GS_STOPPED);
        EXPECT_EQ(scene->hub->popups[0], &popup().game_object()) << "stacked, so its close buttons work";
        run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
        EXPECT_EQ(popup().Win, cleared);
        EXPECT_EQ(popup().Clear_info->active_self(), cleared);
        EXPECT_EQ(popup().Fail_Info->active_self(), !cleared);

        // Closes a won result as well as a lost one, and in both cases the battle must run again
        // on the normal stage.
        popup().Fail_Reward();
        EXPECT_FALSE(popup().game_object().active_self());
        EXPECT_EQ(fm().GS, GS_RUNNING);
        EXPECT_EQ(fm().stage_type, Stage_Type::Normal);
    }
}

TEST_F(ResultTest, TheFifthModeCountsDownAndItsRunKeepsGoingWhenThePopupHides) {
    fm().stage_type = Stage_Type::Dungeon_E;
    // Starts from zero so that the time found at the end can only have been set by the countdown.
    fm().Dungeon_E_Time = 0;
    popup().START_SETTING();
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_EQ(fm().Game_Speed, Dungeon_Clear_Popup::RESULT_GAME_SPEED);
    EXPECT_EQ(popup().Timer_Label->text, "3");
    // The label starts at 3 and drops by one each COUNT_STEP. The extra 0.1 s carries over into
    // the later waits, so every check falls just after a change: 1 after two steps, GO_TEXT after
    // three.
    run(Dungeon_Clear_Popup::COUNT_STEP * 2 + 0.1);
    EXPECT_EQ(popup().Timer_Label->text, "1");
    run(Dungeon_Clear_Popup::COUNT_STEP);
    EXPECT_EQ(popup().Timer_Label->text, Dungeon_Clear_Popup::GO_TEXT);
    EXPECT_EQ(fm().GS, GS_STOPPED);
    run(Dungeon_Clear_Popup::GO_WAIT);

    EXPECT_FALSE(popup().game_object().active_self());
    EXPECT_EQ(fm().GS, GS_RUNNING);
    // Unlike a closed result, the countdown hides the popup without leaving the mode.
    EXPECT_EQ(fm().stage_type, Stage_Type::Dungeon_E);
    EXPECT_EQ(fm().Game_Speed, Dungeon_Clear_Popup::RUN_GAME_SPEED);
    // The run's clock starts as the popup hides, so only a moment of the limit may be gone. The
    // half second leaves room for the time already played.
    EXPECT_GT(fm().Dungeon_E_Time, Dungeon_Clear_Popup::DUNGEON_E_TIME_LIMIT - 0.5f);
}

TEST_F(ResultTest, TheFifthModeSummaryOffersAnotherRunOnlyOnAnEmptyField) {
    fm().stage_type = Stage_Type::Dungeon_E;
    // Two different numbers, so that each label can be searched for its own. The labels may hold
    // other text around them.
    fm().Dungeon_E_Hell_stone_Count = 12;
    fm().Dungeon_E_Hell_stone_BOX_Count = 2;
    popup().AGAIN_Setting();
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_EQ(scene->hub->popups[0], &popup().game_object()) << "stacked, so the back key closes it";
    // Hiding a popup marked as won would pay a choice, and the summary has none to offer.
    EXPECT_FALSE(popup().Win);
    EXPECT_NE(popup().Get_stone_Label->text.find("12"), std::string::npos);
    EXPECT_NE(popup().Get_stone_box_Label->text.find("2"), std::string::npos);
    // The buttons for another run appear only after SHOW_WAIT, and the button that merely closes
    // stays hidden when they do.
    EXPECT_FALSE(popup().Again_BTN->active_self());
    run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
    EXPECT_TRUE(popup().Again_BTN->active_self());
    EXPECT_TRUE(popup().REAL_AGAIN_BTN->active_self());
    EXPECT_FALSE(popup().ONLY_CLOSE_BTN->active_self());
}

// The summary stills the battle clock; closed instead of starting another run, it must not leave
// the normal stage with its enemies, cool-downs and timers standing for good.
TEST_F(ResultTest, TheFifthModeSummaryClosedReturnsToANormalStageThatRuns) {
    fm().stage_type = Stage_Type::Dungeon_E;
    popup().AGAIN_Setting();
    run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
    // Confirms that the clock is still stilled before closing. Without this the final check could
    // pass even if closing did nothing to the speed.
    ASSERT_EQ(fm().Game_Speed, Dungeon_Clear_Popup::RESULT_GAME_SPEED);
    popup().Fail_Reward();
    EXPECT_FALSE(popup().game_object().active_self());
    EXPECT_EQ(fm().stage_type, Stage_Type::Normal);
    EXPECT_EQ(fm().GS, GS_RUNNING);
    EXPECT_EQ(fm().Game_Speed, UI_Master::PLAYING_GAME_SPEED);
}

// ---- a clear's progress and rewards ------------------------------------------------------------

namespace {
using R = Dungeon_Clear_Popup;

// Loads the tables, because the building, stones and box on offer depend on the dungeon that was
// cleared.
class ClearRewardTest : public test_support::SceneFixture {
protected:
    ClearRewardTest() : SceneFixture(small_with_tables()) { running(); }
    void running() { scene->director->GS = GS_RUNNING; }
    Dungeon_Clear_Popup& popup() { return *scene->hub->Dungeon_Clear_Popup; }
    Now_Data& data() { return *scene->save_state; }
    int rows() { return static_cast<int>(Dungeon_DB::me->dungeon_DB.size()); }
    // Both balances are held with a key added, so the amount is the difference. Medals are the
    // currency that the tests' messages call uranium.
    engine::BigInteger p_stones() { return data().P_STONE - data().PASWORD_KI_D; }
    engine::BigInteger medals() { return data().MEDAL - data().PASWORD_KI_C; }
    // Clears dungeon `row` of the current chapter and waits for the result to show.
    void clear(int row) {
        // The result before has stopped the battle, so it is set running again for each clear.
        running();
        // The chosen dungeon and the progress are set to the same row. clear(3) thus finds the
        // progress at 3 and must leave it at 4.
        data().NOW_Selected_Dungeon = row;
        data().NOW_DUNGEON_LV = row;
        popup().Setting(true);
        run(R::SHOW_WAIT + 0.1);
    }
    bool shown() { return popup().game_object().active_self(); }
};
}  // namespace

// No option is chosen anywhere in this test. Whatever moves, in memory or in the store, was moved
// by the clear itself, and the balance must still be zero at the end.
TEST_F(ClearRewardTest, AClearCountsAndMovesTheProgressOnBeforeAnyChoice) {
    data().NOW_DUNGEON_CHAPTER = 1;
    clear(3);
    EXPECT_EQ(data().ALL_DUNGEON_CLEAR, 1);
    // The clear count is saved as text, while the dungeon level is saved as a number.
    EXPECT_EQ(Security::GetString(SaveKeys::ALL_DUNGEON_CLEAR, ""), "1");
    EXPECT_EQ(data().NOW_DUNGEON_LV, 4);
    EXPECT_EQ(Security::GetInt(SaveKeys::NOW_DUNGEON_LV, -1), 4);
    EXPECT_FALSE(popup().Diablo_KILL);
    EXPECT_EQ(popup().ALL_GET_PRICE, R::ALL_GET_PRICE_ORDINARY);
    EXPECT_EQ(popup().ALL_GET_PRICE_LABEL->text, std::to_string(R::ALL_GET_PRICE_ORDINARY));
    // Row 3 names its building in the table. A row marked RANDOM_BUILDING would have one drawn
    // instead.
    EXPECT_EQ(popup().Target_Builing_ID, Dungeon_DB::me->dungeon_DB[3].Building_TYPE);
    scene->hub->Close_Popup();

    // The chapter's last dungeon starts the next chapter at its first dungeon.
    clear(rows() - 1);
    EXPECT_EQ(data().NOW_DUNGEON_CHAPTER, 2);
    EXPECT_EQ(data().NOW_DUNGEON_LV, 0);
    EXPECT_EQ(Security::GetInt(SaveKeys::NOW_DUNGEON_CHAPTER, -1), 2);
    EXPECT_TRUE(popup().Diablo_KILL);
    EXPECT_EQ(popup().ALL_GET_PRICE, R::ALL_GET_PRICE_CHAPTER_END);
    EXPECT_EQ(popup().Target_Builing_ID, R::ALL_BUILDINGS);
    EXPECT_EQ(popup().Hellstone_Value, R::HELLSTONE_VALUES[R::CHAPTER_END]);
    EXPECT_EQ(popup().Target_BOX, R::TARGET_BOXES[R::CHAPTER_END]);
    EXPECT_EQ(scene->hub->Good_MSG_Label->text, ui::Localization::get(R::NEW_CHAPTER_KEY));
    scene->hub->Close_Popup();

    // A failed run moves nothing and pays nothing.
    running();
    data().NOW_Selected_Dungeon = 0;
    popup().Setting(false);
    run(R::SHOW_WAIT + 0.1);
    EXPECT_EQ(data().NOW_DUNGEON_LV, 0);
    // Still 2, from the two clears above. The failed run adds nothing.
    EXPECT_EQ(data().ALL_DUNGEON_CLEAR, 2);
    scene->hub->Close_Popup();
    EXPECT_EQ(p_stones(), 0);
}

TEST_F(ClearRewardTest, TheChosenOptionIsPaidOnceWhenThePopupCloses) {
    struct Case {
        const char* name;
        // Pointers to the option methods let one body test all three, with the flags further down
        // saying which gain to expect.
        void (R::*select)();
    } cases[] = {{"A", &R::Select_A}, {"B", &R::Select_B}, {"C", &R::Select_C}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear(0);
        // What is on offer is read after the clear, since Setting fills it in and may draw the
        // building anew each time.
        const int building = popup().Target_Builing_ID;
        const int box = popup().Target_BOX;
        const int stones = popup().Hellstone_Value;
        const int lv = data().Building_LV[static_cast<std::size_t>(building)];
        const int boxes = data().BOX_Count[static_cast<std::size_t>(box)];
        const engine::BigInteger before = p_stones();
        (popup().*c.select)();
        // A second press while the first is pending is ignored, whichever it is.
        popup().Select_B();
        // In the pass for B the first of these repeats the same option, and in the others both try
        // to replace it. Either way only the first press may count.
        popup().Select_C();
        EXPECT_FALSE(shown());
        // Exactly one flag is true in each pass. Each balance must rise by its own gain under its
        // flag and stay as it was under the other two.
        const bool a = c.select == &R::Select_A, b = c.select == &R::Select_B, cc = c.select == &R::Select_C;
        EXPECT_EQ(data().Building_LV[static_cast<std::size_t>(building)], lv + (a ? 1 : 0));
        // The store is compared as well, so a level raised only in memory would fail here.
        EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Building_LV, static_cast<std::size_t>(building)), 0),
                  lv + (a ? 1 : 0));
        EXPECT_EQ(p_stones(), before + (b ? stones : 0));
        EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(box)], boxes + (cc ? 1 : 0));
        EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::BOX_Count, static_cast<std::size_t>(box)), 0),
                  boxes + (cc ? 1 : 0));
        // Hiding again (a fifth-mode countdown) pays nothing more.
        popup().START_SETTING();
        // Long enough for the countdown to finish and hide the popup again, which is the moment at
        // which a choice left behind would be paid a second time.
        run(5.0);
        EXPECT_EQ(p_stones(), before + (b ? stones : 0));
        EXPECT_EQ(data().Building_LV[static_cast<std::size_t>(building)], lv + (a ? 1 : 0));
        // The countdown has started a fifth-mode run, so the battle is taken back to the normal
        // stage before the next option.
        scene->director->PLAY_TO_NORMAL_STAGE_Setting();
    }
}

TEST_F(ClearRewardTest, CloseWithoutAChoicePaysNothingAndDoublingPaysTheSame) {
    clear(0);
    // Leaves the result with no option recorded, so hiding it has nothing to pay.
    popup().Reward_Get();
    EXPECT_FALSE(shown());
    EXPECT_EQ(p_stones(), 0);
    EXPECT_EQ(data().NOW_DUNGEON_LV, 1) << "the progress moved all the same";

    clear(1);
    // Sets the multiplier, but with no option chosen there is nothing to multiply and the balance
    // stays at zero.
    popup().Reward_Double();
    EXPECT_EQ(popup().Double_Value, R::DOUBLE_VALUE);
    EXPECT_EQ(p_stones(), 0);
}

TEST_F(ClearRewardTest, TakeAllCostsUraniumAndPaysEachOptionOnce) {
    clear(0);
    // The player has no medals yet, so the price cannot be met. The choice must not be recorded
    // either, or closing the result would pay all the options for free.
    popup().Select_ALL();
    EXPECT_EQ(medals(), 0) << "short of uranium: nothing is spent";
    EXPECT_NE(popup().REWARD_ID, R::REWARD_ALL);
    // The shop opens over the result, which waits beneath it with its choices.
    ASSERT_NE(scene->hub->shop_Panel, nullptr);
    EXPECT_TRUE(scene->hub->shop_Panel->game_object().active_self());
    EXPECT_TRUE(shown()) << "the result was closed under the shop, its reward lost";
    // The player closes the shop by its button and is back on the result.
    ASSERT_TRUE(w().find("Shop_Panel_Close_BTN")->get<ui::Button>()->click());
    EXPECT_FALSE(scene->hub->shop_Panel->game_object().active_self());
    EXPECT_TRUE(popup().Clear_info->active_self());
    EXPECT_TRUE(popup().BG->active_self());
    // The box count is read before choosing, to show that the refused attempt left the result able
    // to pay a single option.
    const int boxes_before = data().BOX_Count[static_cast<std::size_t>(popup().Target_BOX)];
    popup().Select_C();
    EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(popup().Target_BOX)], boxes_before + 1)
        << "the result still pays once the shop is closed";
    scene->hub->Popup_Close_All();

    clear(1);
    // Three more than the price. The 3 left at the end show that the price was taken in full and
    // only once.
    data().MEDAL_Change(R::ALL_GET_PRICE_ORDINARY + 3);
    const int building = popup().Target_Builing_ID;
    const int lv = data().Building_LV[static_cast<std::size_t>(building)];
    const int box = popup().Target_BOX;
    const int boxes = data().BOX_Count[static_cast<std::size_t>(box)];
    const int stones = popup().Hellstone_Value;
    popup().Select_ALL();
    // The second press comes while the first is pending and must neither charge nor pay again.
    popup().Select_ALL();
    EXPECT_FALSE(shown());
    EXPECT_EQ(medals(), 3);
    EXPECT_EQ(data().Building_LV[static_cast<std::size_t>(building)], lv + 1);
    EXPECT_EQ(p_stones(), stones);
    EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(box)], boxes + 1);
}

TEST_F(ClearRewardTest, NoBuildingPassesTheLevelCap) {
    clear(0);
    const auto b = static_cast<std::size_t>(popup().Target_Builing_ID);
    // Set after the clear, because only then is the building on offer known.
    data().Building_LV[b] = R::BUILDING_CAP_LV;
    popup().Select_A();
    EXPECT_TRUE(shown()) << "refused at the cap; another option may be chosen";
    EXPECT_EQ(scene->hub->Warining_MSG->text, ui::Localization::get(R::BUILDING_MAX_KEY));
    // Take-all skips the option's own test; its grant still stops at the cap.
    data().MEDAL_Change(R::ALL_GET_PRICE_ORDINARY);
    // Building_LV must stay at the cap even though the purchase itself goes through, so the limit
    // is held where the level is granted and not only where the option is chosen.
    popup().Select_ALL();
    EXPECT_EQ(data().Building_LV[b], R::BUILDING_CAP_LV);

    // A chapter's end raises every building, none above the cap.
    data().Building_LV.assign(data().Building_LV.size(), 3);
    // One building at the cap among others at level 3. The raise must take the others to 4 and
    // pass over this one without being refused as a whole.
    data().Building_LV[1] = R::BUILDING_CAP_LV;
    clear(rows() - 1);
    ASSERT_EQ(popup().Target_Builing_ID, R::ALL_BUILDINGS);
    popup().Select_A();
    for (std::size_t i = 0; i < data().Building_LV.size(); ++i)
        EXPECT_EQ(data().Building_LV[i], i == 1 ? R::BUILDING_CAP_LV : 4) << i;

    // With no building left to raise, the option is refused and the result stays open for another
    // choice.
    data().Building_LV.assign(data().Building_LV.size(), R::BUILDING_CAP_LV);
    clear(rows() - 1);
    popup().Select_A();
    EXPECT_TRUE(shown()) << "every building at the cap: the all-buildings level is refused";
}

TEST_F(ClearRewardTest, ARandomBuildingRowOffersABuildingDrawnEachTime) {
    int random_row = 0;
    // Looks for the first row that asks for a random building, so the test does not depend on a
    // fixed row number.
    while (Dungeon_DB::me->dungeon_DB[static_cast<std::size_t>(random_row)].Building_TYPE != Dungeon_DB::RANDOM_BUILDING)
        ++random_row;
    // The last row would not do, since a chapter's end offers all buildings instead of a drawn
    // one.
    ASSERT_LT(random_row, rows() - 1) << "the shipped table has a random row before its last";
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
        clear(random_row);
        EXPECT_GE(popup().Target_Builing_ID, Building_Icon::FIRST_BUILDING_ID);
        // RANDOM_BUILDING also serves as the end of the id range, so a drawn id must lie below it.
        EXPECT_LT(popup().Target_Builing_ID, Dungeon_DB::RANDOM_BUILDING);
        drawn.insert(popup().Target_Builing_ID);
        scene->hub->Close_Popup();
    }
    // Thirty draws must give at least three different buildings. The bar is low so that an uneven
    // run of draws does not fail the test.
    EXPECT_GT(drawn.size(), 2u);
}

TEST_F(ClearRewardTest, AFifthModeRunNeverPaysTheLastClearsChoiceAgain) {
    // As left by a cleared result whose choice is still recorded when a hunt starts.
    popup().Win = true;
    // Win, the choice and the amount are set by hand to the state in which hiding the popup pays.
    // If START_SETTING left them in place, the end of the countdown would add 40 stones.
    popup().REWARD_ID = R::REWARD_B;
    popup().Hellstone_Value = 40;
    scene->director->stage_type = Stage_Type::Dungeon_E;
    popup().START_SETTING();
    // Lets the countdown run out and hide the popup, since nothing could be paid before that.
    run(5.0);
    EXPECT_FALSE(shown());
    EXPECT_EQ(p_stones(), 0);
}
