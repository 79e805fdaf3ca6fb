// The event-candy shop: each item's grant for its candy, the daily marks, the buff rows' times,
// and every refusal taking no candy.
#include <gtest/gtest.h>

#include <numeric>

#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Time_Checker.h"
#include "game/rewards/Event_Shop_Icon.h"
#include "game/rewards/Event_Shop_Panel.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
// These tests buy event-shop items through their row buttons and compare the save state before and
// after. Most open or refresh the shop with Setting(), press a buy button, then check candy, the
// granted goods and the warning. Several also read the stored value back through Security, so a
// grant that changes only memory fails. Balances are compared as differences because the save
// state keeps them offset by a second field.
class EventShopTest : public test_support::SceneFixture {
protected:
    Now_Data& data() { return *scene->save_state; }
    Event_Shop_Panel& shop() { return *scene->hub->event_Shop_Panel; }
    Event_Shop_Icon& row(int id) { return *shop().event_Shop_Icons[static_cast<std::size_t>(id)]; }
    // The real balance is the difference of the two fields: 150 with an offset of 50 would mean
    // 100 candy. Reading Event_Candy alone would give a wrong amount.
    int candy() { return data().Event_Candy - data().PASWORD_Event_Candy; }
    void give_candy(int n) { data().EVENT_Candy_Change(n); }
    bool buy(int id) { return w().find("Event_Shop_BUY_BTN_" + std::to_string(id))->get<ui::Button>()->click(); }
    // Adding up every colour and part lets a test check how many parts were granted without
    // knowing which ones were drawn.
    int parts() {
        int n = 0;
        for (const auto& c : data().portal_Parts) n += std::accumulate(c.PORTAL_Parts_count.begin(), c.PORTAL_Parts_count.end(), 0);
        return n;
    }
};
}  // namespace

TEST_F(EventShopTest, TheOpenerShowsTheRowsAndTheCandyAndExactlyThePriceBuys) {
    // Giving exactly the price tests the boundary: the purchase must succeed and leave 0 candy.
    give_candy(row(Event_Shop_Icon::P_STONE_ITEM).Price);
    ASSERT_TRUE(w().find("Event_Shop_BTN")->get<ui::Button>()->click());
    EXPECT_TRUE(shop().game_object().active_self());
    EXPECT_EQ(shop().Event_Candy_label->text, std::to_string(candy()) + " " + ui::Localization::get("Candy"));
    EXPECT_EQ(row(3).Price_Label->text, std::to_string(Event_Shop_Icon::PRICES[3]));
    EXPECT_EQ(row(3).name_Label->text, ui::Localization::get("Event_Shop_Item_Name_3"));

    const engine::BigInteger stones = data().P_STONE - data().PASWORD_KI_D;
    buy(Event_Shop_Icon::P_STONE_ITEM);
    EXPECT_EQ(candy(), 0);
    // No Setting() call comes between, so the purchase itself has to refresh the candy label.
    EXPECT_EQ(shop().Event_Candy_label->text, "0 " + ui::Localization::get("Candy"));
    EXPECT_EQ(data().P_STONE - data().PASWORD_KI_D, stones + Event_Shop_Icon::P_STONE_AMOUNT);
}

TEST_F(EventShopTest, DailyItemsSellOnceADayTheThirdBoxAsLongAsCandyLasts) {
    give_candy(1000);
    struct Case {
        int item, kind, count;
        bool daily;
    };
    // The first two boxes may be bought once a day, while the third has no daily limit and grants
    // BOX_3_COUNT at a time. The daily flag selects the expected result in the checks below.
    for (const auto& [item, kind, count, daily] :
         {Case{Event_Shop_Icon::BOX_ITEM_1, Event_Shop_Icon::BOX_1_KIND, 1, true},
          Case{Event_Shop_Icon::BOX_ITEM_2, Event_Shop_Icon::BOX_2_KIND, 1, true},
          Case{Event_Shop_Icon::BOX_ITEM_3, Event_Shop_Icon::BOX_3_KIND, Event_Shop_Icon::BOX_3_COUNT, false}}) {
        const auto k = static_cast<std::size_t>(kind);
        const int boxes = data().BOX_Count[k];
        shop().Setting();
        buy(item);
        EXPECT_EQ(data().BOX_Count[k], boxes + count) << item;
        // The fallback is -1, which no box count can equal, so a key that was never written fails
        // the check.
        EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::BOX_Count, k), -1), boxes + count);
        EXPECT_TRUE(scene->hub->Box_BTN->active_self());
        // Opening the shop again redraws the row, so its Not_Today mark reflects the purchase just
        // made.
        shop().Setting();
        EXPECT_EQ(row(item).Not_Today->active_self(), daily) << item;
        EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::EventShopItem_Used, static_cast<std::size_t>(item)),
                                  Event_Shop_Icon::NOT_BOUGHT),
                  daily ? Event_Shop_Icon::BOUGHT_TODAY : Event_Shop_Icon::NOT_BOUGHT);
        const int left = candy();
        buy(item);
        // A second purchase on the same day must leave the candy alone for a daily box, while the
        // third box charges its price again.
        EXPECT_EQ(candy(), daily ? left : left - row(item).Price) << item;
        // For a daily box the total stays at boxes + 1 * count. The third box reaches boxes + 2 *
        // count.
        EXPECT_EQ(data().BOX_Count[k], boxes + (daily ? 1 : 2) * count) << item;
    }
    // The day changed: the reset clears the mark, and the item sells again.
    data().EventShopItem_Used[Event_Shop_Icon::BOX_ITEM_1] = Event_Shop_Icon::NOT_BOUGHT;
    // Only the mark in memory was cleared, so the refreshed row has to follow that field.
    shop().Setting();
    EXPECT_FALSE(row(Event_Shop_Icon::BOX_ITEM_1).Not_Today->active_self());
    const int left = candy();
    buy(Event_Shop_Icon::BOX_ITEM_1);
    EXPECT_EQ(candy(), left - row(Event_Shop_Icon::BOX_ITEM_1).Price);
}

TEST_F(EventShopTest, ABuffRunsForItsTimeAndIsNotSoldAgainWhileItRuns) {
    give_candy(1000);
    Main_Player& cannon = *scene->cannon;
    // Pointers to members let one loop body check both buffs, although each has its own time,
    // running flag and sprite.
    struct Case {
        int item;
        float Now_Data::*time;
        bool Main_Player::*running;
        engine::GameObject* sprite;
        float duration;
    };
    for (const auto& [item, time, running, sprite, duration] :
         {Case{Event_Shop_Icon::COOLTIME_BUFF, &Now_Data::Cooltime_Buff_Time, &Main_Player::Cooltime_Buff_ING,
               cannon.Cooltime_Buff_sprite, Event_Shop_Icon::COOLTIME_BUFF_TIME},
          Case{Event_Shop_Icon::MINERAL_CART_BUFF, &Now_Data::Mineral_CART_Buff_Time, &Main_Player::Mineral_CART_ING,
               cannon.Mineral_CART_sprite, Event_Shop_Icon::MINERAL_CART_BUFF_TIME}}) {
        shop().Setting();
        w().frame(1.0 / 60);
        EXPECT_EQ(row(item).rest_time_Label->text, "") << "nothing while the buff is off";
        buy(item);
        // This is read before any frame has run, so the time left must still be the full duration.
        EXPECT_FLOAT_EQ(data().*time, duration);
        EXPECT_TRUE(cannon.*running);
        if (sprite) EXPECT_TRUE(sprite->active_self());
        w().frame(1.0 / 60);
        // The label is compared with the time left after the frame, not with the full duration,
        // since the buff may already have begun to run down.
        EXPECT_EQ(row(item).rest_time_Label->text, Time_Checker::ShowTime_Label(data().*time));
        const int left = candy();
        buy(item);
        EXPECT_EQ(candy(), left) << "refused before any candy is taken";
        EXPECT_TRUE(scene->hub->Warining_OBJ->active_self());
    }
}

TEST_F(EventShopTest, PortalPartsComeSingleOrDoubledByTheSecondPartChance) {
    give_candy(1000);
    shop().Setting();
    // A chance of 0 rules out second parts, so the total is exactly one part per draw. It also
    // relies on the save starting with no parts.
    data().Portal_Parts_Drop_Per = 0;
    buy(Event_Shop_Icon::PORTAL_PARTS_ITEM);
    EXPECT_EQ(parts(), Event_Shop_Icon::PORTAL_PARTS_DRAWS);
    // A chance above the highest roll makes every draw give two parts. The second purchase adds 2
    // * PORTAL_PARTS_DRAWS to the first one's single set, which makes three times the draws.
    data().Portal_Parts_Drop_Per = Event_Shop_Icon::DROP_ROLL_MAX + 1;
    buy(Event_Shop_Icon::PORTAL_PARTS_ITEM);
    EXPECT_EQ(parts(), 3 * Event_Shop_Icon::PORTAL_PARTS_DRAWS) << "every part doubled";
    for (std::size_t c = 0; c < data().portal_Parts.size(); ++c)
        for (std::size_t p = 0; p < data().portal_Parts[c].PORTAL_Parts_count.size(); ++p)
            EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, c, p), 0),
                      data().portal_Parts[c].PORTAL_Parts_count[p]);
}

TEST_F(EventShopTest, WithTooLittleCandyNothingIsPaidOrGranted) {
    // One candy short of the price is the closest case that must still be refused.
    give_candy(row(Event_Shop_Icon::BOX_ITEM_2).Price - 1);
    shop().Setting();
    // The whole array is copied, so a box of any kind granted by mistake would show up.
    const auto boxes = data().BOX_Count;
    const int left = candy();
    buy(Event_Shop_Icon::BOX_ITEM_2);
    EXPECT_EQ(candy(), left);
    EXPECT_EQ(data().BOX_Count, boxes);
    // A refused purchase must not set the daily mark, or the player would lose the item for that
    // day without having received it.
    EXPECT_FALSE(Event_Shop_Icon::Bought_Today(Event_Shop_Icon::BOX_ITEM_2));
    EXPECT_TRUE(scene->hub->Warining_OBJ->active_self());
}
