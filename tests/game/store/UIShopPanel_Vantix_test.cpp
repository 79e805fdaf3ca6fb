/*
 * Builds a goods panel by hand from a row template and a two-column grid, then drives it through
 * Open, a frame and Close. The goods come from the shared PlayerDataModel list; the first showing
 * filters them by type and turns each match into a row, and pressing a row hands its goods to the
 * framework's pay page. The remaining tests cover the amount and price texts and the component
 * that hides shop entries by device. The facade, the top-up action and the device name outlive a
 * test, so they are put back afterwards.
 */
#include "game/store/UIShopPanel_Vantix.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/store/AppFaceMgr.h"
#include "game/store/IsShowShop_N.h"
#include "game/store/UIShopItem_Vantix.h"
#include "quenza/AppFace.h"
#include "quenza/FrameworkScreens.h"
#include "quenza/HttpDataManager.h"
#include "quenza/PlayerDataModel.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

using quenza::PlayerDataModel;
using quenza::shopdetail;

namespace {

// A panel as the scene lays it out: the row template inside the grid, the grid inside the panel.
class ShopPanelTest : public test_support::GameFixture {
protected:
    // The root is hidden before wake_all, so the first showing of the panel is the one a test
    // makes with Open.
    ShopPanelTest() {
        quenza::AppFace::Self().AssembleAppFace(AppFaceMgr::Instance());
        // The coin goods stands between gem goods: a panel that did not filter by type would show
        // four rows, with "1,000" as the second.
        PlayerDataModel::GetInstance().ShopList = {
            {1, "100", "gem_01.png", 99, "gem"},    {4, "1000", "coin_01.png", 99, "coin"},
            {2, "1200", "gem_02.png", 499, "gem"},  {3, "1234567", "gem_03.png", 100000, "gem"},
        };
        auto& root = w().create("panel");
        panel = &root.add<UIShopPanel_Vantix>();
        auto& rows = w().create("grid", &root);
        grid = &rows.add<ui::Grid>();
        grid->cell_width = 200;
        grid->columns = 2;
        grid->cell_height = 300;
        panel->grid = grid;
        panel->itemPrefab = &UIShopItem_Vantix::Make(w(), "template", &rows).game_object();
        root.set_active(false);
        w().wake_all();
    }
    ~ShopPanelTest() override {
        quenza::AppFace::Self().reset();
        PlayerDataModel::GetInstance().topUpCoinAndGemAction = nullptr;
    }

    // The template carries a UIShopItem_Vantix too and is a child of the grid until the rows are
    // built, so it has to be left out by address.
    std::vector<UIShopItem_Vantix*> rows() const {
        std::vector<UIShopItem_Vantix*> out;
        for (engine::GameObject* c : grid->game_object().children())
            if (auto* r = c->get<UIShopItem_Vantix>(); r && c != panel->itemPrefab) out.push_back(r);
        return out;
    }

    UIShopPanel_Vantix* panel = nullptr;
    ui::Grid* grid = nullptr;
};

TEST_F(ShopPanelTest, TheFirstShowingListsThePanelsGoodsInTheFrameworksOrder) {
    panel->Open(nullptr);
    w().frame(1.0 / 60);
    const auto made = rows();
    ASSERT_EQ(made.size(), 3u);
    // Prices are held in hundredths, so 99 reads "$0.99" and 100000 reads "$1,000.00". The sprite
    // name is the picture's file name without its extension behind "ShopItem_": "gem_01.png" gives
    // "ShopItem_gem_01".
    const std::vector<std::vector<std::string>> shown{
        {"ShopItem_0", "100", "$0.99", "ShopItem_gem_01"},
        {"ShopItem_1", "1,200", "$4.99", "ShopItem_gem_02"},
        {"ShopItem_2", "1,234,567", "$1,000.00", "ShopItem_gem_03"},
    };
    for (std::size_t i = 0; i < made.size(); ++i) {
        const UIShopItem_Vantix& r = *made[i];
        EXPECT_EQ((std::vector<std::string>{r.game_object().name, r.txtTitle->text, r.txtPrice->text,
                                            r.imgId->sprite_name}),
                  shown[i]);
        EXPECT_TRUE(r.game_object().active_in_hierarchy());
    }
    // Laid out two to a line; the template has left the grid, hidden.
    EXPECT_EQ(made[1]->game_object().transform().local_position().x, 200);
    // Index 2 in two columns falls in column 0 of the second line, one cell height of 300 down; y
    // falls going downwards.
    EXPECT_EQ(made[2]->game_object().transform().local_position().y, -300);
    EXPECT_EQ(panel->itemPrefab->parent(), &panel->game_object());
    EXPECT_FALSE(panel->itemPrefab->active_self());

    // Pressing a row opens the pay page for its goods.
    ASSERT_TRUE(made[1]->game_object().get<ui::Button>()->click());
    // Row 1 is the second gem goods, although it stands third in ShopList: rows count only the
    // goods that passed the filter.
    const auto& pay = quenza::UIMgr::GetUI<quenza::UIPay>();
    ASSERT_TRUE(pay.goods);
    EXPECT_EQ(pay.goods->goodsid, 2);

    // Shown again, the panel builds no second set.
    panel->Close();
    panel->Open(nullptr);
    w().frame(1.0 / 60);
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(ShopPanelTest, APanelWithNoGoodsOfItsTypeBuildsNoRows) {
    // The list is replaced after the fixture built the panel but before Open, so the rows must
    // come from the list as it is at the first showing.
    PlayerDataModel::GetInstance().ShopList = {{4, "1000", "coin_01.png", 99, "coin"}};
    panel->Open(nullptr);
    w().frame(1.0 / 60);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(panel->itemPrefab->active_self());
    // With nothing to build, the template is hidden but keeps its place under the grid; it is
    // moved out only when rows are made.
    EXPECT_EQ(panel->itemPrefab->parent(), &grid->game_object());
}

TEST_F(ShopPanelTest, ClosingHidesThePanelAndCallsItsCloseCallOnlyWhenSet) {
    int called = 0;
    panel->Open([&] { ++called; });
    panel->Close();
    EXPECT_FALSE(panel->game_object().active_self());
    EXPECT_EQ(called, 1);
    // Opening with no callback also drops the one given before: the second Close must leave the
    // count at 1.
    panel->Open(nullptr);
    panel->Close();
    EXPECT_FALSE(panel->game_object().active_self());
    EXPECT_EQ(called, 1);
}

// Text that is not a number, the empty one included, passes through unchanged. INT_MIN is the edge
// case for prices: its positive counterpart does not fit in an int, so the sign cannot be removed
// by negating in that type.
TEST(UIShopItem_Vantix, AmountsAndPricesAreWrittenWithGroupsAndTwoDecimals) {
    const std::vector<std::pair<std::string, std::string>> titles{
        {"100", "100"}, {"1000", "1,000"}, {"123456789", "123,456,789"}, {"-5000", "-5,000"}, {"abc", "abc"}, {"", ""}};
    for (const auto& [coin, text] : titles) EXPECT_EQ(UIShopItem_Vantix::Title_Text(coin), text) << coin;
    const std::vector<std::pair<int, std::string>> prices{
        {499, "$4.99"}, {5, "$0.05"}, {100000, "$1,000.00"}, {0, "$0.00"}, {-150, "$-1.50"}, {INT_MIN, "$-21,474,836.48"}};
    for (const auto& [price, text] : prices) EXPECT_EQ(UIShopItem_Vantix::Price_Text(price), text) << price;
}

// The second frame checks that the decision holds after it was first made, both for an entry left
// showing and for one that hid itself.
TEST(IsShowShop_N, ShopEntriesStayOnlyWhereTheAccountShopExists) {
    for (const auto& [device, shown] : std::vector<std::pair<std::string, bool>>{{"Android", true}, {"Other", false}, {"Apple", false}}) {
        SCOPED_TRACE(device);
        engine::World world;
        quenza::HttpDataManager::CustomDevice = device;
        auto& entry = world.create("shop button");
        entry.add<IsShowShop_N>();
        world.wake_all();
        world.frame(1.0 / 60);
        EXPECT_EQ(entry.active_self(), shown);
        world.frame(1.0 / 60);
        EXPECT_EQ(entry.active_self(), shown);
    }
    quenza::HttpDataManager::CustomDevice.clear();
}

}  // namespace
