// The currency shop: every row's grant for its price, paid once; the one-time packs; refusals that
// pay nothing; the pages and their gifts; the box buy window; the hand-back to a dungeon result.
#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Box_buy_window.h"
#include "game/rewards/Box_Mini_Explain.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Shop_Item_BTN.h"
#include "game/rewards/Shop_Panel.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

using B = Shop_Item_BTN;

namespace {
// Runs the shop in the small scene with a balance large enough for the prices paid here. The
// accessors go through the scene each time instead of keeping references, because a reload
// replaces the objects behind them.
class ShopTest : public test_support::SceneFixture {
protected:
    ShopTest() {
        // The popup stack takes popups while the battle runs, and the shop and its buy window are
        // opened through that stack.
        scene->director->GS = GS_RUNNING;
        data().MEDAL_Change(1000000);
    }
    UI_Master& hub() { return *scene->hub; }
    Now_Data& data() { return *scene->save_state; }
    Shop_Panel& shop() { return *hub().shop_Panel; }
    Box_buy_window& window() { return *shop().box_buy_window; }
    B& row(int id) { return *shop().Shop_Item_BTNs[static_cast<std::size_t>(id)]; }
    // The balances are held with an offset added, so the real amount is the field less its
    // PASWORD_KI value. Comparing the raw field with a price or an expected balance would give
    // wrong results.
    engine::BigInteger medal() { return data().MEDAL - data().PASWORD_KI_C; }
    engine::BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    void open() { hub().Open_Shop_Panel(); }
};
}  // namespace

TEST_F(ShopTest, TheRowsAreInIdOrderWithTheirPackagesMarked) {
    ASSERT_EQ(shop().Shop_Item_BTNs.size(), static_cast<std::size_t>(B::ITEMS));
    for (int id = 0; id < B::ITEMS; ++id) {
        EXPECT_EQ(row(id).Item_ID, id);
        // The marked ids are 11 to 20 and 23, so 21 and 22 between them must come out unmarked.
        EXPECT_EQ(row(id).IAP, (id >= 11 && id <= 20) || id == 23) << id;
    }
}

// Buys every listed row on the same save, one after another, and measures both sides of the trade:
// the rise of the item's count and the fall of the balance.
TEST_F(ShopTest, EveryPlainRowPaysItsPriceOnceAndGrantsItsItem) {
    open();
    struct Case {
        int id;
        std::function<long long()> measure;
        long long gain;
    };
    // Makes a getter for one box kind. It reads the count when called, not when made, so the same
    // function serves before and after the purchase. Rows 0 to 4 sell kinds 2 to 6, the row id
    // plus 2.
    auto box = [this](int kind) { return [this, kind] { return static_cast<long long>(data().BOX_Count[static_cast<std::size_t>(kind)]); }; };
    const std::vector<Case> cases = {
        {0, box(2), 1}, {1, box(3), 1}, {2, box(4), 1}, {3, box(5), 1}, {4, box(6), 1},
        {B::LOCKON_ROW_L, [this] { return static_cast<long long>(data().Booster_LOCKON); }, 20},
        {B::LOCKON_ROW_S, [this] { return static_cast<long long>(data().Booster_LOCKON); }, 5},
        {B::MINE_ROW_S, [this] { return static_cast<long long>(data().Booster_MINERAL_MINE); }, 5},
        {B::MINE_ROW_L, [this] { return static_cast<long long>(data().Booster_MINERAL_MINE); }, 20},
    };
    for (const auto& [id, measure, gain] : cases) {
        // Both amounts are taken anew for each row, since earlier rows have already changed the
        // balance and, for the boosters, the same count: LOCKON_ROW_L adds 20 and LOCKON_ROW_S
        // then adds 5 more.
        const long long before = measure();
        const engine::BigInteger paid = medal();
        // REAL_BUY pays and grants at once, without the buy window or the delay that Buy_Try puts
        // in front of it.
        row(id).REAL_BUY();
        EXPECT_EQ(measure(), before + gain) << id;
        EXPECT_EQ(paid - medal(), engine::BigInteger(B::ITEM_TABLE[static_cast<std::size_t>(id)].price)) << id;
    }
    // Compared after the whole loop, so the saved numbers have to include the last purchase of
    // each kind. The -1 fallback would show a key that was not written.
    EXPECT_EQ(Security::GetInt(SaveKeys::Booster_LOCKON, -1), data().Booster_LOCKON);
    EXPECT_EQ(Security::GetInt(SaveKeys::Booster_MINERAL_MINE, -1), data().Booster_MINERAL_MINE);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::BOX_Count, 6), -1), data().BOX_Count[6]);
}

TEST_F(ShopTest, TheOneTimePacksPayOnceAndAreRefusedBeforePayingAfter) {
    open();
    for (int id : {B::ONCE_PACK_A, B::ONCE_PACK_B}) {
        const auto& item = B::ITEM_TABLE[static_cast<std::size_t>(id)];
        const engine::BigInteger before = medal();
        row(id).REAL_BUY();
        // A pack takes its price and gives its value in the same coin, so the balance moves by the
        // value less the price.
        EXPECT_EQ(medal(), before - item.price + item.value) << id;
        EXPECT_FALSE(row(id).Btn_BUY->active_self());
        // This calls the purchase directly although the button is hidden, so the refusal has to
        // come from the purchase itself and not from the missing button.
        row(id).REAL_BUY();
        EXPECT_EQ(medal(), before - item.price + item.value) << "nothing paid the second time";
        EXPECT_EQ(Security::GetInt(B::Once_Key(id), -1), B::BOUGHT);
    }
    // After the reload the button's state has to come from what was saved under Once_Key. The
    // check of MINE_ROW_S below makes sure that Setting does not simply hide every row's button.
    scene->reload();
    scene->hub->shop_Panel->Setting();
    EXPECT_FALSE(scene->hub->shop_Panel->Shop_Item_BTNs[B::ONCE_PACK_A]->Btn_BUY->active_self())
        << "still bought after a restart";
    EXPECT_TRUE(scene->hub->shop_Panel->Shop_Item_BTNs[B::MINE_ROW_S]->Btn_BUY->active_self());
}

TEST_F(ShopTest, TheOneTimePacksWaitWithTheirButtonHiddenThenBuy) {
    open();
    const engine::BigInteger before = medal();
    // Buy_Try hides the button at once and leaves the balance alone until the delay has passed, so
    // a second tap cannot start another purchase meanwhile.
    row(B::ONCE_PACK_B).Buy_Try();
    EXPECT_FALSE(row(B::ONCE_PACK_B).Btn_BUY->active_self());
    EXPECT_EQ(medal(), before);
    // The extra tenth carries the clock past WAIT_DELAY, so the delayed purchase has gone through
    // by the next check.
    run(B::WAIT_DELAY + 0.1);
    // 200 is the net gain: this pack's value less its own price.
    EXPECT_EQ(medal(), before + 200);
}

TEST_F(ShopTest, PackagesCostTheirCoinsOutOfTheUraniumAndARowCostingMoreIsRefused) {
    open();
    const engine::BigInteger before = medal();
    row(12).REAL_BUY();  // a uranium package: pays its coins, gives its uranium
    // The package costs 200 and gives 260, so the balance ends 60 higher.
    EXPECT_EQ(medal(), before - 200 + 260);
    row(B::BOOSTER_PACKAGE).REAL_BUY();
    EXPECT_EQ(data().Booster_LOCKON, B::BOOSTER_PACKAGE_CHARGES);
    EXPECT_EQ(data().Booster_MINERAL_MINE, B::BOOSTER_PACKAGE_CHARGES);

    // MEDAL_Change adds a signed amount: taking off the whole balance and adding 100 leaves
    // exactly 100, whatever the purchases above left.
    data().MEDAL_Change(-medal() + 100);
    row(B::BAZUKA_QUEST_PACKAGE).REAL_BUY();
    EXPECT_EQ(medal(), 100) << "2000 coins with 100 held: nothing paid";
    // A refusal must leave out the grant as well as the payment; the launcher still counts as not
    // owned.
    EXPECT_EQ(data().Bazuka_Possible[4], 0);
    EXPECT_TRUE(hub().Warining_OBJ->active_self());
    // Takes the remaining 100, so that a plain box row is tried with nothing at all in hand and
    // must be refused too.
    data().MEDAL_Change(-engine::BigInteger(100));
    row(0).REAL_BUY();
    EXPECT_EQ(medal(), 0);
    EXPECT_EQ(data().BOX_Count[2], 0);
}

// Follows a launcher package through ownership, equipping and saving, then through the refresh
// that takes it off the shelf.
TEST_F(ShopTest, ABazookaPackageIsOwnedEquippedAndNotOfferedAgain) {
    open();
    row(B::BAZUKA_PACKAGE_A).REAL_BUY();
    EXPECT_EQ(data().Bazuka_Possible[B::BAZUKA_A.bazuka], 1);
    EXPECT_EQ(data().Bazuka_ID, B::BAZUKA_A.bazuka);
    EXPECT_EQ(Security::GetInt(SaveKeys::Bazuka_ID, -1), B::BAZUKA_A.bazuka);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Bazuka_Possible, B::BAZUKA_A.bazuka), -1), 1);
    // The package also carries a box, which stays in the count here instead of being opened on the
    // spot.
    EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(B::BAZUKA_A.box_kind)], 1) << "the small scene opens no box";
    // Setting refreshes the rows from what is owned. Package B holds another launcher, so its
    // button has to stay.
    shop().Setting();
    EXPECT_FALSE(row(B::BAZUKA_PACKAGE_A).Btn_BUY->active_self());
    EXPECT_TRUE(row(B::BAZUKA_PACKAGE_B).Btn_BUY->active_self());
}

namespace {
// The same small scene with the data tables loaded, for the rows whose grant depends on them: the
// gold amount and the quests.
class ShopTablesTest : public test_support::SceneFixture {
protected:
    ShopTablesTest() : SceneFixture(small_with_tables()) { scene->save_state->MEDAL_Change(100000); }
};
}  // namespace

TEST_F(ShopTablesTest, TheGoldRowFollowsTheLevel) {
    Now_Data& data = *scene->save_state;
    B& gold_row = *scene->hub->shop_Panel->Shop_Item_BTNs[B::GOLD_ROW];
    // Starting from 0 makes level 10 prove that the row gives something, and level 50 that it
    // gives more than level 10 did.
    engine::BigInteger last = 0;
    for (int level : {10, 50}) {
        data.LV = level;
        // LV is written straight into the save, so Setting has to run again to work out Get_Value
        // and the label for the new level.
        scene->hub->shop_Panel->Setting();
        EXPECT_GT(gold_row.Get_Value, last) << level;
        EXPECT_NE(gold_row.word_Label->text.find(Now_Data::INT_to_ABC(gold_row.Get_Value)), std::string::npos);
        const engine::BigInteger before = data.GOLD - data.PASWORD_KI_A;
        gold_row.REAL_BUY();
        EXPECT_EQ(data.GOLD - data.PASWORD_KI_A, before + gold_row.Get_Value);
        last = gold_row.Get_Value;
        // Clears the popups between the two levels, so the second round starts from the same state
        // as the first.
        scene->hub->Popup_Close_All();
    }
}

TEST_F(ShopTest, PagesShowOneAtATimeAndPagesBAndDOfferTheirGiftOnce) {
    open();
    // Pairs each tab's handler with the page it should show. B comes before D because the gift
    // checks below rely on it: B's gift comes up first and D's has to wait.
    for (auto [tap, index] : {std::pair{&Shop_Panel::Tap_B, Shop_Panel::TAB_B}, {&Shop_Panel::Tap_D, Shop_Panel::TAB_D},
                              {&Shop_Panel::Tap_C, Shop_Panel::TAB_C}, {&Shop_Panel::Tap_A, Shop_Panel::TAB_A}}) {
        (shop().*tap)();
        // Looks at all the pages, not just the chosen one, so a page left on from the tap before
        // is caught.
        for (int t = 0; t < Shop_Panel::TABS; ++t)
            EXPECT_EQ(shop().Drag_Menu[static_cast<std::size_t>(t)]->active_self(), t == index);
        EXPECT_EQ(shop().Guide_Icon->transform().position(),
                  shop().Tap_BTNs[static_cast<std::size_t>(index)]->transform().position());
    }
    // Page B's gift came up first and was found as it closed; page D's waited behind it.
    auto& gift = *hub().uranium_Gift_Popup;
    // Closing marks the gift on show as found. D's was still waiting, so it is not used up, and
    // the next Tap_D has to offer it.
    hub().Popup_Close_All();
    EXPECT_EQ(data().HIDDEN[Uranium_Gift_Popup::GIFT_SHOP_TAB_B], Uranium_Gift_Popup::FOUND);
    open();
    shop().Tap_D();
    EXPECT_TRUE(gift.game_object().active_self());
    EXPECT_EQ(gift.URANIUM_ID, Uranium_Gift_Popup::GIFT_SHOP_TAB_D);
    hub().Popup_Close_All();
    open();
    shop().Tap_D();
    // Both gifts have been found by now, so neither tap may bring the popup back. Ending on B also
    // sets up the last check, that the shop reopens on the page chosen last.
    shop().Tap_B();
    EXPECT_FALSE(gift.game_object().active_self()) << "each found once, offered no more";
    hub().Popup_Close_All();
    open();
    EXPECT_TRUE(shop().Drag_Menu[Shop_Panel::TAB_B]->active_self()) << "the page last chosen is kept";
}

TEST_F(ShopTest, ClosingOverADungeonResultGivesTheResultItsInfoBack) {
    auto& result = *hub().Dungeon_Clear_Popup;
    // The result is put up by hand with its info showing. Opening the shop over it hides the info,
    // and closing the shop has to turn it on again.
    result.game_object().set_active(true);
    result.Clear_info->set_active(true);
    hub().Open_Uranium_category();
    EXPECT_FALSE(result.Clear_info->active_self());
    ASSERT_TRUE(w().find("Shop_Panel_Close_BTN")->get<ui::Button>()->click());
    EXPECT_FALSE(shop().game_object().active_self());
    EXPECT_TRUE(result.Clear_info->active_self());
}

// The shop closed while the buy window stands over it leaves the stack with it: left there hidden,
// the back press after the window's closed nothing and the shop's tab stayed marked.
TEST_F(ShopTest, TheShopClosedUnderTheBuyWindowLeavesTheStack) {
    open();
    row(1).Buy_Try();
    // The stack now holds the shop with the window above it, so the next click closes a popup that
    // is not on top.
    ASSERT_EQ(hub().top_popup(), &window().game_object());
    ASSERT_TRUE(w().find("Shop_Panel_Close_BTN")->get<ui::Button>()->click());
    EXPECT_FALSE(shop().game_object().active_self());
    EXPECT_TRUE(window().game_object().active_self()) << "the window on top stays";
    ASSERT_TRUE(w().find("Box_buy_window_Close_BTN")->get<ui::Button>()->click());
    EXPECT_FALSE(window().game_object().active_self());
    // With the window closed too, nothing may remain: a shop entry left behind would turn up here
    // as the top popup.
    EXPECT_EQ(hub().top_popup(), nullptr);
    EXPECT_FALSE(hub().SelectedTap_Icon->active_self()) << "no area is open";
}

TEST_F(ShopTest, BoxRowsGoThroughTheBuyWindowWhichBuysTheLatestRow) {
    open();
    row(1).Buy_Try();
    EXPECT_TRUE(window().game_object().active_self());
    EXPECT_EQ(window().target_BTN, &row(1));
    // The second Buy_Try comes while the window still stands for row 1, and has to replace its
    // target.
    row(3).Buy_Try();
    // Rows 1 and 3 sell kinds 3 and 5. Watching both counts shows that the later row was bought
    // and the earlier one was not.
    const int silver = data().BOX_Count[3], platinum = data().BOX_Count[5];
    window().Buy();
    EXPECT_EQ(data().BOX_Count[5], platinum + 1);
    EXPECT_EQ(data().BOX_Count[3], silver);
}

TEST_F(ShopTest, TheBuyWindowShowsABoxRowsLinesAndNoPackWidgets) {
    const auto shown = [](engine::GameObject* o) { return o->active_self(); };
    // A launcher package goes first to turn the pack widgets on, so the box rows after it must
    // switch them off again instead of merely finding them off.
    window().Setting(&row(B::BAZUKA_PACKAGE_A));
    EXPECT_TRUE(shown(window().IAP_BTN));
    EXPECT_TRUE(shown(window().Bazuka_Pack[1]));
    EXPECT_EQ(window().IAP_Price->text, "500 uranium");
    EXPECT_FALSE(window().Bazuka_Label->text.empty());

    struct Case {
        int id;
        bool a, b, total;
    };
    // The flags stand for option A, option B and the total line: row 0 shows none of them, row 1
    // all three, row 4 the first option and the total.
    for (const auto& [id, a, b, total] : {Case{0, false, false, false}, Case{1, true, true, true}, Case{4, true, false, true}}) {
        window().Setting(&row(id));
        EXPECT_FALSE(shown(window().IAP_BTN)) << id;
        EXPECT_FALSE(shown(window().GET_Box_obj));
        EXPECT_FALSE(shown(window().Bazuka_Pack[1]));
        EXPECT_TRUE(window().Bazuka_Label->text.empty());
        EXPECT_TRUE(shown(window().URANIUM_BTN));
        // The window turns a row id into a box kind by adding the offset; row 4, the last case, is
        // kind 6.
        EXPECT_EQ(window().Box_ID, id + Box_buy_window::BOX_KIND_OFFSET);
        EXPECT_EQ(window().Uranium_Label->text, std::to_string(B::ITEM_TABLE[static_cast<std::size_t>(id)].price));
        EXPECT_EQ(shown(window().Option_A), a) << id;
        EXPECT_EQ(shown(window().Option_B), b) << id;
        EXPECT_EQ(!window().Total_Label->text.empty(), total) << id;
        EXPECT_FALSE(window().Hellstone_Label->text.empty());
    }
    // Kind 6 is what the window was left showing by the last case, so the two sets of lines can be
    // compared directly.
    auto& explain = w().create("explain").add<Box_Mini_Explain>();
    explain.ID = 6;
    explain.Text = &w().create("text").add<ui::Label>();
    explain.Hellstone_Label = &w().create("stones").add<ui::Label>();
    // The panel is kept off until its ID and both labels are set, then woken and turned on, so it
    // has what it needs when it fills its text.
    explain.game_object().set_active(false);
    explain.game_object().wake();
    explain.game_object().set_active(true);
    EXPECT_EQ(explain.Hellstone_Label->text, window().Hellstone_Label->text) << "the same lines as the window's";
    EXPECT_EQ(explain.Text->text, window().Total_Label->text);
}

TEST_F(ShopTest, TheSpeedOfferSellsTheBoughtSpeedsThatTheSpeedButtonThenSteps) {
    // The speed button needs this level before it does anything with speeds.
    data().BEST_LV = UI_Master::SPEED_OPEN_LEVEL;
    // With no speed owned, this call puts up the offer whose DOUBLE_BTN is clicked below; once one
    // is owned, the same call steps the speed instead.
    hub().Speed_Change();
    const engine::BigInteger before = medal();
    ASSERT_TRUE(hub().DOUBLE_BTN->get<ui::Button>()->click());
    // The offer works like the uranium packages: the coins go out and its uranium comes in with
    // the same purchase.
    EXPECT_EQ(medal(), before - B::SPEED_ONE.coins + B::SPEED_PACKAGE_URANIUM);
    EXPECT_EQ(Security::GetInt(SaveKeys::Possible_Speed, -1), B::SPEED_ONE.tier);
    EXPECT_EQ(data().IAP_GameSpeed, B::SPEED_ONE.speed);
    EXPECT_FALSE(hub().Speed_Popup->active_self());
    hub().Speed_Change();
    EXPECT_EQ(data().IAP_GameSpeed, UI_Master::NO_PAID_SPEED) << "owned: the button steps the tier";
}

TEST_F(ShopTablesTest, TheQuestSlotPackageOpensTheSecondSlotWithAFreshQuest) {
    Now_Data& d = *scene->save_state;
    // At FIXED_START the quests begin their fixed order, so an empty second slot has an entry to
    // take as soon as the package opens it.
    d.CLEAR_QUEST = Sub_Quest_UI::FIXED_START;
    d.NOW_Subquest_B_ID = Sub_Quest_UI::NO_QUEST;
    scene->hub->shop_Panel->Shop_Item_BTNs[B::BAZUKA_QUEST_PACKAGE]->REAL_BUY();
    EXPECT_EQ(d.sub_quest_count, B::QUEST_SLOTS_WITH_PACKAGE);
    EXPECT_EQ(Security::GetInt(SaveKeys::sub_quest_count, -1), B::QUEST_SLOTS_WITH_PACKAGE);
    EXPECT_NE(d.NOW_Subquest_B_ID, Sub_Quest_UI::NO_QUEST);
    // Slots count from 0, so index 1 is the second slot.
    EXPECT_TRUE(scene->hub->sub_quest_ui[1]->game_object().active_self());
}

