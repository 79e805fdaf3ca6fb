/*
 * Checks how the time attack panel turns the level, the last lap and the saved records into a
 * goal, a record, five marked tiers and their reward cells. Setting does this work from the save,
 * so the tests write the values first and call it again for each case. A lap of 0 stands for no
 * lap run yet. The other tests cover going back to the battle, the looks of a reward cell and the
 * texts the panel needs.
 */
#include "game/rewards/Time_attack_Panel.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/Fight_Master.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Reward_Icon.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

namespace {
using T = Time_attack_Panel;
using ui::Localization;

class TimeAttackTest : public test_support::SceneFixture {
protected:
    TimeAttackTest() : SceneFixture(small_with_tables()) {}
    Time_attack_Panel& panel() { return *scene->hub->time_attack_Panel; }
    Now_Data& data() { return *scene->save_state; }
    // Writes a record straight into the store under its goal's index, where Setting looks it up.
    static void store_record(int goal, float lap) {
        Security::SetFloat(SaveKeys::indexed(SaveKeys::DIABLO_LAPTIME_RECORD, static_cast<std::size_t>(goal)), lap);
    }
    // Per tier: 'L' covered as out of the last lap's reach, 'C' covered as won, '.' its goal time.
    std::string marks() {
        // Cover and text have to agree: a covered tier with the wrong words, or an open one with a
        // lock text, gives '?', which no expected string contains.
        std::string out;
        for (int k = 0; k < T::TIERS; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const std::string& text = panel().goaltime_labels[i]->text;
            const bool covered = panel().Lock_img[i]->active_self();
            if (covered && text == Localization::get(T::LOCK_KEY_PREFIX + std::to_string(k)))
                out += 'L';
            else if (covered && text == Localization::get(T::CLEAR_KEY_PREFIX + std::to_string(k)))
                out += 'C';
            else if (!covered && text == Localization::format(T::GOAL_TIME_FORMATS[i],
                                                              {Localization::get(T::GOAL_TIME_WORD_HEAD),
                                                               Localization::get(T::GOAL_TIME_WORD_TAIL)}))
                out += '.';
            else
                out += '?';
        }
        return out;
    }
};
}  // namespace

TEST_F(TimeAttackTest, ShowsTheGoalTheRecordAndTheTiersFromTheSavedLapTimes) {
    // Tier goal times are 60, 90, 120 and 180 seconds; the last tier takes any finished run.
    ASSERT_EQ(data().DIABLO_LAPTIME_LV, (std::vector<float>{60, 90, 120, 180}));
    // Levels beyond the table stay on its last row, so that row's index is needed both for its
    // record and for the expected goal.
    const int last_goal = static_cast<int>(Dungeon_DB::me->dungeon_DB_for_REWARD.size()) - 1;
    // Goal 1 is left without a record on purpose of the third case, which expects RECORD_DEFAULT.
    store_record(0, 100);
    store_record(3, 50);
    store_record(last_goal, 130);
    // A tier is won when the record is within its time: 100 misses 60 and 90 but makes 120 and
    // 180, and the last tier takes any run, hence "..CCC". A tier not won is locked when the lap
    // is already over its time: a lap of 100 locks 60 and 90, one of 70 locks just 60. Winning
    // goes before locking, so a record of 50 keeps all five won even with a lap of 200.
    struct Case {
        int LV;
        float lap;
        int goal;
        float record;
        const char* marks;
    } cases[] = {
        {5, 0, 0, 100, "..CCC"},                   // no lap since the drop port: nothing out of reach
        {9, 100, 0, 100, "LLCCC"},                 // same goal step: same record
        {10, 70, 1, T::RECORD_DEFAULT, "L...."},   // the next step: a goal never run
        {35, 200, 3, 50, "CCCCC"},                 // won tiers show as won even when out of this lap's reach
        {1000000, 59, last_goal, 130, "...CC"},    // past the table: its last goal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LV " + std::to_string(c.LV));
        data().LV = c.LV;
        data().DIABLO_LAPTIME = c.lap;
        panel().Setting();
        // The goal moves up one row every ten levels: 9 gives 0, 10 gives 1 and 35 gives 3.
        EXPECT_EQ(panel().NOW_GOAL_DIABLO, c.goal);
        EXPECT_FLOAT_EQ(panel().NOW_DIABLOR_RECORD, c.record);
        EXPECT_EQ(marks(), c.marks);
        // The slider fills with the lap and stays at full once the lap passes SLIDER_MAX.
        EXPECT_FLOAT_EQ(panel().Time_Slider->value(), std::min(c.lap / T::SLIDER_MAX, 1.0f));
        EXPECT_NE(panel().Goal_Label->text.find(std::to_string(c.goal * T::GOAL_STEP)), std::string::npos);
        // The five cells show the five tier rewards of the goal's row, whatever the markings.
        const Dungeon_REWARD_Data& row = Dungeon_DB::me->dungeon_DB_for_REWARD[static_cast<std::size_t>(c.goal)];
        const int ids[] = {row.REWARD_A_ID, row.REWARD_B_ID, row.REWARD_C_ID, row.REWARD_D_ID, row.REWARD_E_ID};
        for (int k = 0; k < T::TIERS; ++k) {
            const Reward_Icon& cell = *panel().reward_Icons[static_cast<std::size_t>(k)];
            EXPECT_FALSE(cell.Empty);
            EXPECT_EQ(cell.Target_sprite->sprite_name, "box_" + std::to_string(ids[k])) << k;
        }
    }
}

TEST_F(TimeAttackTest, RetryClosesThePanelAndGoesBackToTheBattle) {
    scene->director->GS = GS_RUNNING;
    panel().Setting();
    scene->hub->Popup(&panel().game_object());
    // The panel is up and the battle paused, so Retry has to undo both: close the panel and set
    // the battle running.
    scene->hub->PAUSE();
    panel().Retry();
    EXPECT_FALSE(panel().game_object().active_self());
    EXPECT_EQ(scene->director->GS, GS_RUNNING);
    EXPECT_EQ(scene->hub->Good_MSG_Label->text, Localization::get(T::RETRY_KEY));
}

TEST_F(TimeAttackTest, ARewardCellShowsOneThingAndKeepsItsSizeForParts) {
    Reward_Icon& cell = *panel().reward_Icons[0];
    // Both parts of the cell are asked for, because emptying it turns both off and the next
    // setting has to bring both back.
    auto shown = [&] {
        return cell.Target_sprite->game_object().active_self() && cell.Count_Label->game_object().active_self();
    };
    // A count at the threshold leaves the text empty while the label itself stays on; 12 at the
    // end is above it and is shown.
    cell.Setting_Box(2, Reward_Icon::BOX_COUNT_THRESHOLD);
    EXPECT_TRUE(shown());
    EXPECT_EQ(cell.Target_sprite->sprite_name, "box_2");
    EXPECT_EQ(cell.Count_Label->text, "") << "a single box shows no count";
    EXPECT_FLOAT_EQ(cell.Target_sprite->width, Reward_Icon::BOX_SIZE);
    cell.Set_Empty();
    EXPECT_TRUE(cell.Empty);
    EXPECT_FALSE(cell.Target_sprite->game_object().active_self());
    EXPECT_FALSE(cell.Count_Label->game_object().active_self());
    // Comes right after Set_Empty, so it also shows that an emptied cell can be used again. The
    // count uses the short form of large numbers.
    cell.Setting_Misile(0, 1234567);
    EXPECT_FALSE(cell.Empty);
    EXPECT_TRUE(shown());
    EXPECT_EQ(cell.Count_Label->text, Now_Data::INT_to_ABC(engine::BigInteger(1234567)));
    // Setting parts does not touch the size, so the width is still the one from Setting_Box above;
    // the P-stone sets its own.
    EXPECT_FLOAT_EQ(cell.Target_sprite->width, Reward_Icon::BOX_SIZE) << "parts keep the size the cell had";
    cell.Setting_P_stone(7);
    EXPECT_EQ(cell.Target_sprite->sprite_name, "p_stone");
    EXPECT_FLOAT_EQ(cell.Target_sprite->height, Reward_Icon::P_STONE_SIZE);
    cell.Setting_Box(3, 12);
    EXPECT_EQ(cell.Count_Label->text, ui::count_text(12));
}

TEST(TimeAttackTexts, EveryTextOfThePanelIsInTheShippedEnglishTable) {
    // The lookups below ask the language in use, so the test stops here if the English table
    // cannot be chosen.
    ASSERT_TRUE(Localization::set_language("English"));
    for (const char* key : {T::GOAL_WORD_HEAD, T::GOAL_WORD_TAIL, T::TIME_WORD, T::GOAL_TIME_WORD_HEAD,
                            T::GOAL_TIME_WORD_TAIL, T::RETRY_KEY})
        EXPECT_TRUE(Localization::has(key)) << key;
    for (int k = 0; k < T::TIERS; ++k) {
        // The last tier takes any finished run, so no lap can put it out of reach and it needs no
        // lock text, but it does need a clear text.
        if (k < T::TIERS - 1) EXPECT_TRUE(Localization::has(T::LOCK_KEY_PREFIX + std::to_string(k))) << k;
        EXPECT_TRUE(Localization::has(T::CLEAR_KEY_PREFIX + std::to_string(k))) << k;
    }
}
