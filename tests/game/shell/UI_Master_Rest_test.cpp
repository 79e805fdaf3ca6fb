// The offline reward: gold for the time away, capped, never for a clock set back; the buffs run
// down by the time away; one take per popup; the box ladder; the daily marks cleared on a new day;
// and nothing at all while the time source has not answered.
#include <gtest/gtest.h>

#include <chrono>

#include "game/battle/Fight_Master.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/U_time_leader.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Event_Shop_Icon.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "support/ManualClock.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

using namespace std::chrono_literals;

namespace {
// Each test writes what an earlier session would have left to the store, then starts the game.
// hub() and data() look their objects up through scene on each call, so they follow a reload; a
// reference taken before one must not be used after it.
class RestTest : public test_support::SceneFixture {
protected:
    RestTest() : SceneFixture(small_with_tables()) {}
    UI_Master& hub() { return *scene->hub; }
    Now_Data& data() { return *scene->save_state; }
    // The game starts again with its last visit that long ago.
    void start_again(std::chrono::seconds away) {
        engine::DateTime mark = clock.now();
        // A negative away puts the mark in the future, which is how a clock set back looks at the
        // next start: -24h gives a mark one day ahead of now.
        mark.utc -= away;
        Security::SetString(SaveKeys::REST_TIME, mark.to_text());
        scene->reload();
        // The hub judges the time away only after its first wait, so the run goes just past it.
        run(UI_Master::REST_FIRST_WAIT + 0.1);
    }
    engine::BigInteger pay_for(int seconds) {
        // The quotient in the brackets is formed first, then the gold for one unit is multiplied
        // by it. The level comes from the loaded state, so call this after the start whose pay is
        // checked.
        return Monster_DB::me->Monster_Gold_by_LV(UI_Master::REST_GOLD_MONSTER, data().LV, UI_Master::REST_GOLD_BOSS) *
               (seconds / UI_Master::REST_UNIT);
    }
    // GOLD is held with PASWORD_KI_A added, so the amount the player owns is the difference.
    engine::BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    bool popup_shows() { return hub().Rest_Mineral_Popup->active_self(); }
    // Outlives the reloads, so an advance() made between two starts is seen by the second one.
    test_support::ManualClock clock;
};
}  // namespace

TEST_F(RestTest, TheTimeAwayPaysOncePerPopupCappedAndNeverNegative) {
    // Stored rather than set in data(), because every start_again() loads the state anew.
    Security::SetInt(SaveKeys::LV, 50);
    struct Case {
        std::chrono::seconds away;
        int paid_for;  // seconds; 0: no popup
    };
    // Zero and negative times pay nothing. Twice the cap and a whole year both come out as exactly
    // REST_MAX_TIME.
    for (const auto& [away, paid_for] :
         {Case{0s, 0}, Case{1h, 3600}, Case{-24h, 0}, Case{2 * std::chrono::seconds(UI_Master::REST_MAX_TIME), UI_Master::REST_MAX_TIME},
          Case{24h * 365, UI_Master::REST_MAX_TIME}}) {
        start_again(away);
        EXPECT_EQ(hub().LastTime, paid_for) << away.count();
        EXPECT_EQ(popup_shows(), paid_for > 0) << away.count();
        if (!paid_for) continue;
        EXPECT_EQ(hub().REST_Mineral_Value, pay_for(paid_for));
        EXPECT_EQ(hub().REST_Mineral_Value_Label->text, Now_Data::INT_to_ABC(pay_for(paid_for)));
        // Read after the start and before the click, so gold paid in earlier cases does not count.
        const engine::BigInteger before = gold();
        ASSERT_TRUE(w().find("REST_MINERAL_GET_BTN")->get<ui::Button>()->click());
        EXPECT_FALSE(popup_shows());
        EXPECT_EQ(gold(), before + pay_for(paid_for));
        hub().Rest_Mineral_Popup->set_active(true);  // shown again, taken again: nothing more
        // Calling the handler directly goes past the button, so the refusal of a second payment
        // has to come from the hub's own state and not from a hidden popup.
        hub().REST_MINERAL_GET();
        EXPECT_EQ(gold(), before + pay_for(paid_for)) << away.count();
    }
}

TEST_F(RestTest, AClockSetBackLeavesTheMarkWhereItWasSoNothingIsPaidTwice) {
    start_again(-24h);
    EXPECT_EQ(hub().LastTime, 0);
    // A full mark period passes, so the regular update of the mark has had its chance to overwrite
    // it.
    run(UI_Master::REST_MARK_PERIOD + 0.1);
    const auto mark = engine::DateTime::parse(Security::GetString(SaveKeys::REST_TIME, ""));
    ASSERT_TRUE(mark);
    // 23h and not 24h, to leave room for any time the run itself took.
    EXPECT_GT(*mark - clock.now(), 23h) << "the mark stays a day ahead, not at the clock set back";

    // Back on time, the day away before counts once.
    clock.advance(24h + 2h);
    scene->reload();
    run(UI_Master::REST_FIRST_WAIT + 0.1);
    EXPECT_NEAR(hub().LastTime, 2 * 3600, 10);
}

TEST_F(RestTest, WhilePlayingTheMarkFollowsTheClock) {
    start_again(1h);
    hub().REST_MINERAL_GET();
    // These 1800 seconds pass with the game open. The run that follows lets the mark catch up
    // before the reload, so the next start may count at most about one mark period.
    clock.advance(30min);
    run(UI_Master::REST_MARK_PERIOD + 0.1);
    scene->reload();
    run(UI_Master::REST_FIRST_WAIT + 0.1);
    EXPECT_LT(hub().LastTime, UI_Master::REST_MARK_PERIOD + 2) << "play time is not time away";
}

TEST_F(RestTest, TheBuffsLoseTheTimeAwayAndAFirstStartTrustsNone) {
    using K = std::string_view;
    // Pairs each store key with its member, so one loop can check the loaded value and the saved
    // one together.
    const std::pair<K, float Now_Data::*> buffs[] = {{SaveKeys::Missile_Buff_Time, &Now_Data::Missile_Buff_Time},
                                                     {SaveKeys::Mineral_Buff_Time, &Now_Data::Mineral_Buff_Time},
                                                     {SaveKeys::Cooltime_Buff_Time, &Now_Data::Cooltime_Buff_Time},
                                                     {SaveKeys::Mineral_CART_Buff_Time, &Now_Data::Mineral_CART_Buff_Time}};
    for (const auto& [key, member] : buffs) Security::SetFloat(key, 3 * 3600.0f);
    // Shorter than the hour away, to reach the lower bound: 600 - 3600 would be negative and must
    // stop at 0, while the others go from 10800 to 7200.
    Security::SetFloat(SaveKeys::Missile_Buff_Time, 600.0f);
    start_again(1h);
    for (const auto& [key, member] : buffs) {
        const float expected = key == SaveKeys::Missile_Buff_Time ? 0.0f : 2 * 3600.0f;
        EXPECT_FLOAT_EQ(data().*member, expected) << key;
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_FLOAT_EQ(Security::GetFloat(key, -1), expected) << key;
    }

    Security::SetString(SaveKeys::REST_TIME, "");
    scene->reload();
    run(UI_Master::REST_FIRST_WAIT + 0.1);
    EXPECT_FALSE(popup_shows());
    // Replaces whatever was left, both the 0 and the 7200 from above, since without a mark the
    // time away is unknown.
    for (const auto& [key, member] : buffs) EXPECT_EQ(data().*member, UI_Master::REST_NO_RECORD_BUFF) << key;
    EXPECT_TRUE(engine::DateTime::parse(Security::GetString(SaveKeys::REST_TIME, ""))) << "the first visit is on record";
}

TEST_F(RestTest, NothingHappensWhileTheTimeSourceGivesNoTime) {
    Security::SetFloat(SaveKeys::Cooltime_Buff_Time, 3600.0f);
    engine::DateTime mark = clock.now();
    mark.utc -= 1h;
    Security::SetString(SaveKeys::REST_TIME, mark.to_text());
    // Answered at the start, then every request fails: asked again and again, then given up.
    for (bool answered_first : {false, true}) {
        scene->reload();
        U_time_leader& keeper = *scene->time_leader;
        // Has to follow the reload, as the keeper belongs to the scene just loaded.
        keeper.utime = nullptr;
        // In the first pass the request is made again with no source, so not even the first answer
        // stands. In the second the answer from the start is kept and only later requests fail.
        if (!answered_first) keeper.Time_Load();
        // Long enough for the first wait and every retry, with two waits to spare.
        run(UI_Master::REST_FIRST_WAIT + (UI_Master::REST_RETRIES + 2) * UI_Master::REST_RETRY_WAIT);
        EXPECT_FALSE(popup_shows());
        EXPECT_FLOAT_EQ(data().Cooltime_Buff_Time, 3600.0f);
        EXPECT_EQ(Security::GetString(SaveKeys::REST_TIME, ""), mark.to_text()) << "the time away waits for the next start";
    }
}

TEST_F(RestTest, TheBoxClimbsItsLadderClaimByClaim) {
    struct Case {
        std::chrono::seconds away;
        int tier, kind;
    };
    // From no box before: 1, 2, 3, then 1 again; a short stay the small box, a long one tier 3.
    for (const auto& [away, tier, kind] : {Case{1h, 1, 0}, Case{1h, 2, 1}, Case{1h, 3, 2}, Case{1h, 1, 0},
                                           Case{10min, 4, 0}, Case{5h, 3, 2}}) {
        start_again(away);
        ASSERT_TRUE(popup_shows()) << away.count();
        EXPECT_EQ(hub().REWARD_BOX_ID, tier);
        const int before = data().BOX_Count[static_cast<std::size_t>(kind)];
        // No kind has this value, so finding kind afterwards proves that this claim opened the
        // box.
        hub().box_Open_Panel->Target_Box_ID = -1;
        hub().REST_MINERAL_GET();
        EXPECT_EQ(hub().box_Open_Panel->Target_Box_ID, kind) << "opened at once";
        // The box is opened within the claim, not kept, so the count ends where it began.
        EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(kind)], before) << tier;
        hub().box_Open_Panel->Close();
        EXPECT_EQ(Security::GetInt(SaveKeys::REWARD_BOX_ID, -1), tier);
    }
    hub().REWARD_BOX_ID = UI_Master::NO_REWARD_BOX;
    const auto boxes = data().BOX_Count;
    hub().BOX_REWARD();
    EXPECT_EQ(data().BOX_Count, boxes) << "no tier, no box";
}

TEST_F(RestTest, ANewDayClearsTheDailyMarksAlsoInTheStore) {
    // Marks go to the store because the start that follows loads them from there.
    const auto mark_all = [this] {
        for (std::size_t i = 0; i < data().EventShopItem_Used.size(); ++i)
            Security::SetInt(SaveKeys::indexed(SaveKeys::EventShopItem_Used, i), Event_Shop_Icon::BOUGHT_TODAY);
    };
    mark_all();
    start_again(1h);
    EXPECT_TRUE(Event_Shop_Icon::Bought_Today(Event_Shop_Icon::BOX_ITEM_1)) << "the first start marks the day only";
    // The visit mark will still lie only an hour back, so the clearing depends on the change of
    // day and not on a long absence.
    clock.advance(24h);
    start_again(1h);
    // Keeps the loop below from passing on an empty list.
    ASSERT_EQ(data().EventShopItem_Used.size(), static_cast<std::size_t>(Event_Shop_Icon::ITEMS));
    for (std::size_t i = 0; i < data().EventShopItem_Used.size(); ++i) {
        EXPECT_EQ(data().EventShopItem_Used[i], Event_Shop_Icon::NOT_BOUGHT) << i;
        EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::EventShopItem_Used, i), -1), Event_Shop_Icon::NOT_BOUGHT);
    }
    mark_all();
    // Relies on the clock standing at least an hour before the end of its day.
    clock.advance(1h);
    start_again(1h);
    EXPECT_TRUE(Event_Shop_Icon::Bought_Today(Event_Shop_Icon::BOX_ITEM_1)) << "the same day: the marks stay";
}

// Shown before the battle ran, the popup is not on the stack: taking the reward closes the popup,
// not the panel the player opened meanwhile over the battle.
TEST_F(RestTest, TakingTheRewardShownBeforeTheBattleRanClosesThePopupOnly) {
    start_again(1h);
    ASSERT_TRUE(popup_shows());
    ASSERT_EQ(hub().top_popup(), nullptr) << "shown before the battle ran";
    // Popup() stacks panels only in this state. Set now, it puts the missile panel on the stack
    // and leaves the reward popup off it.
    scene->director->GS = GS_RUNNING;
    hub().Open_Misile_Popup();
    engine::GameObject& missiles = hub().Misile_Upgrade_Popup->game_object();
    ASSERT_EQ(hub().top_popup(), &missiles);
    ASSERT_TRUE(w().find("REST_MINERAL_GET_BTN")->get<ui::Button>()->click());
    EXPECT_FALSE(popup_shows());
    EXPECT_TRUE(missiles.active_self());
    EXPECT_EQ(hub().top_popup(), &missiles);
}
