/*
 * Checks the quest slots through their cycle: taking a quest, showing progress, paying the reward
 * and drawing the next, and changing a quest free or for uranium. Slots keep their quest ids and
 * goal counters in the shared Now_Data and read goal, target and reward from Arch_DB rows. A goal
 * has one counter in the save, so two slots with the same goal would count together, and starting
 * one would reset the other. Tests write a counter directly, then usually call Txt_Update or
 * Setting so that the slot catches up.
 */
#include "game/rewards/Sub_Quest_UI.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/data/Arch_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

namespace {
using Q = Sub_Quest_UI;

// Runs on the scene with the tables loaded, since a slot without a table row has no goal to show
// and hides.
class QuestTest : public test_support::SceneFixture {
public:
    QuestTest() : SceneFixture(small_with_tables()) {}
    Sub_Quest_UI& slot(int i = 0) { return *scene->hub->sub_quest_ui[static_cast<std::size_t>(i)]; }
    Now_Data& data() { return *scene->save_state; }
    UI_Master& hub() { return *scene->hub; }
    const Arch_Data& row(int id) { return Arch_DB::me->SUB_arch_DB[static_cast<std::size_t>(id)]; }
    // Both balances are held with their own offset added, which has to come off before they are
    // compared with a reward or a price.
    engine::BigInteger medals() { return data().MEDAL - data().PASWORD_KI_C; }
    engine::BigInteger stones() { return data().P_STONE - data().PASWORD_KI_D; }
    // The first quest of the table whose reward is of that kind.
    int quest_paying(std::string_view reward) {
        // Takes the lowest matching id. NO_QUEST means that no row pays this reward; the tests use
        // the result as a row index, so the table needs a row of each kind they ask for.
        for (std::size_t i = 0; i < Arch_DB::me->SUB_arch_DB.size(); ++i)
            if (Arch_DB::me->SUB_arch_DB[i].REWARD_TYPE == reward) return static_cast<int>(i);
        return Q::NO_QUEST;
    }
    // Returns the save's own field by reference, so a test can write progress through it as well
    // as read it. The default case stands for the remaining goal, NOW_DROPPORT.
    engine::BigInteger& counter(Quest_Goal_Type goal) {
        using G = Quest_Goal_Type;
        Now_Data& d = data();
        switch (goal) {
            case G::NOW_TAP: return d.NOW_TAP;
            case G::NOW_KILL: return d.NOW_KILL;
            case G::NOW_BOSSKILL: return d.NOW_BOSSKILL;
            case G::NOW_PLAYTIME: return d.NOW_PLAYTIME;
            case G::NOW_SKILL_USE: return d.NOW_SKILL_USE;
            case G::NOW_FARIY: return d.NOW_FARIY;
            default: return d.NOW_DROPPORT;
        }
    }
    // Puts a quest into the first slot as a new one: passing true to Setting clears the goal's
    // counter and saves the quest id.
    void give(int id) {
        data().NOW_Subquest_A_ID = id;
        slot().Setting(true);
    }
};
}  // namespace

TEST_F(QuestTest, ASlotTakesItsGoalAndTargetFromItsRowAndStartsANewQuestFromZero) {
    const int id = 4;  // defeat 300 monsters
    ASSERT_EQ(row(id).GOAL_TYPE, Quest_Goal_Type::NOW_KILL);
    // Kills left over from before the quest; without them the reset to 0 below would prove
    // nothing.
    data().NOW_KILL = 80;
    give(id);
    EXPECT_EQ(slot().Sub_Quest_Goal_Type, Quest_Goal_Type::NOW_KILL);
    EXPECT_EQ(slot().goal_value, engine::BigInteger::parse_or(row(id).TARGET_VALUE, -1));
    EXPECT_EQ(data().NOW_KILL, 0);
    // Counters are saved as text, so the fallback is a word that no counter could produce.
    EXPECT_EQ(Security::GetString(SaveKeys::NOW_KILL, "none"), "0");
    EXPECT_EQ(Security::GetInt(SaveKeys::NOW_Subquest_A_ID, -9), id);
    EXPECT_TRUE(slot().game_object().active_self());
    EXPECT_EQ(slot().Goal_label->text, "0 / " + row(id).TARGET_VALUE);
    EXPECT_EQ(slot().Goal_Name_label->text, ui::Localization::get(Q::NAME_KEY + std::to_string(id)));
    EXPECT_FALSE(slot().Clear_BTN->active_self());

    // Set up again at start-up, it carries on from its counter; another goal's counter changes nothing.
    data().NOW_KILL = 150;
    // Passing false keeps the counter: 150 of 300 puts the slider at 0.5, where a new start would
    // show 0.
    slot().Setting(false);
    EXPECT_FLOAT_EQ(slot().Slider->value(), 0.5f);
    // The target is already passed, but the slot has not been told. An update for taps must leave
    // this kill quest as it is, and the update for kills then shows the clear button.
    data().NOW_KILL = 999;
    slot().Txt_Update(Quest_Goal_Type::NOW_TAP);
    EXPECT_FALSE(slot().Clear_BTN->active_self());
    slot().Txt_Update(Quest_Goal_Type::NOW_KILL);
    EXPECT_TRUE(slot().Clear_BTN->active_self());
    EXPECT_FALSE(slot().Change_BTN->active_self());
    // The counter stands at 999 against a target of 300, and the slot caps what it shows at 300.
    EXPECT_EQ(slot().now_value, slot().goal_value) << "shown as the target";
}

TEST_F(QuestTest, ASlotWithoutAQuestOfTheTableHides) {
    // The second id is the table's size, the first one past its end, so it must hide the slot
    // instead of reading beyond the rows.
    for (int id : {Q::NO_QUEST, static_cast<int>(Arch_DB::me->SUB_arch_DB.size())}) {
        // Turned on by hand first, so finding it off afterwards is the work of Setting.
        slot(1).game_object().set_active(true);
        data().NOW_Subquest_B_ID = id;
        slot(1).Setting(true);
        EXPECT_FALSE(slot(1).game_object().active_self()) << id;
    }
}

TEST_F(QuestTest, TheFirstQuestsFollowTheFixedOrderThenDrawsAvoidBothSlotsGoals) {
    slot().SET_FIRST_QUEST();
    EXPECT_EQ(data().NOW_Subquest_A_ID, Q::FIRST_QUEST);
    // The number of cleared quests picks the entry: FIXED_START gives index 0, and FIXED_BOUND is
    // the first count past the order.
    for (int done = Q::FIXED_START; done < Q::FIXED_BOUND; ++done) {
        data().CLEAR_QUEST = done;
        slot(0).Quest_ID_CHOICE();
        slot(1).Quest_ID_CHOICE();
        EXPECT_EQ(data().NOW_Subquest_A_ID, Q::FIXED_A[done - Q::FIXED_START]);
        EXPECT_EQ(data().NOW_Subquest_B_ID, Q::FIXED_B[done - Q::FIXED_START]);
    }
    // From this count on the fixed order is used up and quests are drawn from the table.
    data().CLEAR_QUEST = Q::FIXED_BOUND;
    std::set<Quest_Goal_Type> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int s = draw % 2;
        // The goal is read before the draw because the new quest must differ from the one it
        // replaces as well as from the other slot's.
        const Quest_Goal_Type before = row(s == 0 ? data().NOW_Subquest_A_ID : data().NOW_Subquest_B_ID).GOAL_TYPE;
        slot(s).Quest_ID_CHOICE();
        const Quest_Goal_Type mine = row(s == 0 ? data().NOW_Subquest_A_ID : data().NOW_Subquest_B_ID).GOAL_TYPE;
        const Quest_Goal_Type other = row(s == 0 ? data().NOW_Subquest_B_ID : data().NOW_Subquest_A_ID).GOAL_TYPE;
        ASSERT_NE(mine, before) << draw;
        ASSERT_NE(mine, other) << draw;
        seen.insert(mine);
    }
    // A draw bars up to two goals, the slot's own and its neighbour's, so 200 draws over both
    // slots leave ample room for all seven to turn up.
    EXPECT_EQ(seen.size(), 7u) << "every goal comes up";
}

// The second slot can open before the first quest is finished (the quest-slot package): it gets a
// quest of its own then, since nothing else would give it one; a slot with a quest keeps it.
TEST_F(QuestTest, ASlotOpenedBeforeTheFixedOrderStartsGetsAQuestOfItsOwn) {
    slot().SET_FIRST_QUEST();
    data().CLEAR_QUEST = 0;
    // Stops the test if the count no longer lies before the fixed order, since the checks below
    // would then be about another case.
    ASSERT_LT(data().CLEAR_QUEST, Q::FIXED_START);
    data().NOW_Subquest_B_ID = Q::NO_QUEST;
    slot(1).Quest_ID_CHOICE();
    ASSERT_NE(data().NOW_Subquest_B_ID, Q::NO_QUEST);
    EXPECT_TRUE(slot(1).game_object().active_self());
    EXPECT_NE(row(data().NOW_Subquest_B_ID).GOAL_TYPE, row(Q::FIRST_QUEST).GOAL_TYPE) << "not the other slot's goal";

    const int kept = data().NOW_Subquest_B_ID;
    // Before the fixed order starts, a choice fills an empty slot and leaves a filled one alone,
    // so neither call may change a quest.
    slot(1).Quest_ID_CHOICE();
    slot(0).Quest_ID_CHOICE();
    EXPECT_EQ(data().NOW_Subquest_B_ID, kept);
    EXPECT_EQ(data().NOW_Subquest_A_ID, Q::FIRST_QUEST);
}

// The launcher that opens more quest slots opens them with quests: back at the normal stage the
// second slot shows a quest of its own, which the status set-up of every later start keeps.
TEST_F(QuestTest, ASlotAnOwnedLauncherOpensShowsAQuestOfItsOwnDrawnOnce) {
    slot().SET_FIRST_QUEST();
    data().NOW_Subquest_B_ID = Q::NO_QUEST;
    slot(1).Setting(false);
    // The count starts at its normal value, so the owned launcher has to be what opens the second
    // slot.
    data().sub_quest_count = Now_Data::START_SUB_QUESTS;
    data().Bazuka_Possible[Main_Player::BAZUKA_SUB_QUESTS] = 1;
    data().LV = Fight_Master::SUB_QUEST_LV + 1;
    scene->director->PLAY_TO_NORMAL_STAGE_Setting();
    // Lets one frame pass with no time on the clock before the slot is looked at.
    w().frame(0);

    const int quest = data().NOW_Subquest_B_ID;
    ASSERT_NE(quest, Q::NO_QUEST);
    EXPECT_TRUE(slot(1).game_object().active_self());
    // The slot's own id is compared with the saved one: a quest drawn into the save without
    // setting up the slot would leave the two apart.
    EXPECT_EQ(slot(1).Sub_Quest_ID, quest) << "the slot shows the quest it holds";
    EXPECT_NE(row(quest).GOAL_TYPE, row(Q::FIRST_QUEST).GOAL_TYPE) << "not the other slot's goal";
    EXPECT_EQ(Security::GetInt(SaveKeys::NOW_Subquest_B_ID, -99), quest);

    // One step of progress makes a restart visible, because starting the quest again would put the
    // counter back to 0.
    counter(slot(1).Sub_Quest_Goal_Type) = 1;
    data().sub_quest_count = Now_Data::START_SUB_QUESTS;  // as every start finds it before the status
    // Runs the status set-up that raises the slot count again for the owned launcher; it must find
    // the quest already there and leave it.
    scene->cannon->Status_Setting();
    EXPECT_EQ(data().NOW_Subquest_B_ID, quest) << "a slot's quest is drawn once";
    EXPECT_EQ(counter(slot(1).Sub_Quest_Goal_Type), engine::BigInteger(1)) << "and not started again";
}

TEST_F(QuestTest, AReachedQuestPaysItsRewardOnceAndTheNextQuestStartsFromZero) {
    data().Hellsteon_Bonus = 50;  // P-stones one and a half times
    struct Case {
        std::string_view reward;
        // The balance is read through a function because the three rewards are kept in different
        // fields, two of them with an offset to take off.
        std::function<engine::BigInteger(QuestTest&)> balance;
        int factor_percent;
    } cases[] = {
        {Arch_DB::REWARD_P_STONE, [](QuestTest& t) { return t.stones(); }, 150},
        {Arch_DB::REWARD_MEDAL, [](QuestTest& t) { return t.medals(); }, 100},
        {Arch_DB::REWARD_STAR, [](QuestTest& t) { return t.data().Arch_Star; }, 100},
    };
    // Past the fixed order, the next quest is a draw that avoids the goal just finished, which the
    // check on the new goal depends on.
    data().CLEAR_QUEST = Q::FIXED_BOUND;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reward));
        const int id = quest_paying(c.reward);
        give(id);
        const engine::BigInteger before = c.balance(*this);
        // The quest has only just started, so this press must neither pay nor count the quest as
        // cleared.
        slot().Get_Reward();
        EXPECT_EQ(c.balance(*this), before) << "not reached: nothing";

        const int done = data().CLEAR_QUEST;
        const Quest_Goal_Type goal = slot().Sub_Quest_Goal_Type;
        counter(goal) = slot().goal_value;
        slot().Txt_Update(goal);
        ASSERT_TRUE(slot().Clear_BTN->active_self());
        slot().Get_Reward();
        // Multiplies before dividing, because the amounts are whole numbers: a reward of 7 at 150
        // percent is 1050 / 100, so 10, while 7 / 100 first would give 0.
        const auto paid = engine::BigInteger::parse_or(row(id).REWARD_VALUE, 0) * c.factor_percent / 100;
        EXPECT_EQ(c.balance(*this), before + paid);
        EXPECT_EQ(data().CLEAR_QUEST, done + 1);
        EXPECT_EQ(Security::GetInt(SaveKeys::CLEAR_QUEST, -1), done + 1);
        EXPECT_NE(row(data().NOW_Subquest_A_ID).GOAL_TYPE, goal) << "the next quest has another goal";
        EXPECT_EQ(slot().now_value, 0);

        // The slot already holds the next quest with its counter at 0, so this press meets the
        // same refusal as the one before the goal was reached.
        slot().Get_Reward();
        EXPECT_EQ(c.balance(*this), before + paid) << "a second press pays nothing";
        EXPECT_EQ(data().CLEAR_QUEST, done + 1);
    }
}

TEST_F(QuestTest, ABoxRewardOpensTheBoxWhoseKindIsTheRewardValue) {
    const int id = quest_paying(Arch_DB::REWARD_BOX);
    give(id);
    // For a box reward the value in the row is the kind of box, not an amount.
    const int kind = engine::BigInteger::parse_or(row(id).REWARD_VALUE, 0).to_int32();
    // No Txt_Update follows, so Get_Reward has to judge by the counter itself and not by what the
    // slot last showed.
    data().NOW_TAP = slot().goal_value;  // the first box quest is a tap quest
    ASSERT_EQ(slot().Sub_Quest_Goal_Type, Quest_Goal_Type::NOW_TAP);
    const int held = data().BOX_Count[static_cast<std::size_t>(kind)];
    slot().Get_Reward();
    EXPECT_TRUE(hub().box_Open_Panel->game_object().active_self());
    EXPECT_EQ(hub().box_Open_Panel->Target_Box_ID, kind);
    // The count ends where it began: the reward adds one box and opening it takes one away.
    EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(kind)], held) << "added and opened at once";
}

TEST_F(QuestTest, TheChangePopupChangesItsSlotsQuestFreeOrForUranium) {
    scene->director->GS = GS_RUNNING;  // the stack takes popups while the battle runs
    data().CLEAR_QUEST = Q::FIXED_START;
    give(Q::FIRST_QUEST);
    slot().Change_Popup_Open();
    // One popup serves all slots, so it has to remember which slot opened it; the change is then
    // made on that slot.
    EXPECT_EQ(hub().Change_taret_Subquest_Slot, 0);
    EXPECT_TRUE(hub().Quest_Change_Popup->active_self());

    // Without the price: a warning and the same quest.
    hub().Change_Try_by_Uranum();
    EXPECT_EQ(data().NOW_Subquest_A_ID, Q::FIRST_QUEST);
    EXPECT_EQ(hub().Warining_MSG->text, ui::Localization::get(UI_Master::QUEST_CHANGE_REFUSED));
    EXPECT_EQ(data().CLEAR_QUEST, Q::FIXED_START);

    // Paid: while the quests follow their order, the change counts and is stored.
    data().MEDAL_Change(UI_Master::QUEST_CHANGE_PRICE + 5);
    hub().Change_Try_by_Uranum();
    EXPECT_EQ(medals(), 5);
    EXPECT_EQ(data().CLEAR_QUEST, Q::FIXED_START + 1);
    EXPECT_EQ(Security::GetInt(SaveKeys::CLEAR_QUEST, -1), Q::FIXED_START + 1);
    // The count went up by one, so the choice moved from entry 0 of the fixed order to entry 1.
    EXPECT_EQ(data().NOW_Subquest_A_ID, Q::FIXED_A[1]);
    EXPECT_FALSE(hub().Quest_Change_Popup->active_self());

    // Free: the next quest of the order stays the same, nothing is counted.
    slot().Change_Popup_Open();
    // The free change chooses again with the same count, which gives entry 1 once more.
    hub().Change_Try_by_Ads();
    EXPECT_EQ(data().CLEAR_QUEST, Q::FIXED_START + 1);
    EXPECT_EQ(medals(), 5);
    EXPECT_EQ(data().NOW_Subquest_A_ID, Q::FIXED_A[1]);
}

// The change popup opened while the battle stands (a restart's countdown) is not on the stack: a
// change made there closes the change popup, not the panel opened before beneath it, or the popup
// stayed up for another paid change.
TEST_F(QuestTest, AChangeMadeWhileTheBattleStandsClosesTheChangePopupOnly) {
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "for uranium" : "free");
        // The missile panel has to be opened while the battle runs to get onto the stack. The
        // battle is stopped only afterwards, so the change popup comes up outside the stack.
        scene->director->GS = GS_RUNNING;
        give(Q::FIRST_QUEST);
        hub().Open_Misile_Popup();
        ASSERT_EQ(hub().top_popup(), &hub().Misile_Upgrade_Popup->game_object());
        scene->director->GS = GS_STOPPED;
        slot().Change_Popup_Open();
        ASSERT_TRUE(hub().Quest_Change_Popup->active_self());
        // The price is handed over in both rounds, so the free round would show it if uranium were
        // taken by mistake.
        data().MEDAL_Change(UI_Master::QUEST_CHANGE_PRICE);
        const engine::BigInteger before = medals();
        if (paid)
            hub().Change_Try_by_Uranum();
        else
            hub().Change_Try_by_Ads();
        EXPECT_FALSE(hub().Quest_Change_Popup->active_self());
        EXPECT_TRUE(hub().Misile_Upgrade_Popup->game_object().active_self()) << "the panel beneath stays";
        // A close that simply took the top of the stack would have removed this panel and left the
        // change popup standing.
        EXPECT_EQ(hub().top_popup(), &hub().Misile_Upgrade_Popup->game_object());
        EXPECT_EQ(medals(), paid ? before - UI_Master::QUEST_CHANGE_PRICE : before);
        // Takes the missile panel down again, so the paid round builds its stack from nothing.
        hub().Popup_Close_All();
    }
}
