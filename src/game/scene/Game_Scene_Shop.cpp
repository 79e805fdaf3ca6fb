// The currency shop's part of the game scene: four pages of item rows with their tab buttons, the
// box buy window over them, and the speed offer's two packages.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/World.h"
#include "game/rewards/Box_buy_window.h"
#include "game/rewards/Shop_Item_BTN.h"
#include "game/rewards/Shop_Panel.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

using scene_parts::button;
using scene_parts::label;
using scene_parts::make;

namespace {
// The rows of each page: uranium, packages, boosters and gold, boxes.
const std::vector<int> PAGES[Shop_Panel::TABS] = {
    {11, 12, 13, 14, 15, 16, 21, 22}, {17, 18, 19, 20, 23}, {5, 6, 7, 8, 9, 10}, {0, 1, 2, 3, 4}};
// Tab buttons run to the right, so the fourth one sits at x = 3.
constexpr float TAB_SPACING = 1.0f;

// Makes one shop line on the given page. The id must be a valid index into NEED_COINS, as it is
// used there without a check, so a new id in PAGES needs a price entry too.
Shop_Item_BTN& row(engine::World& w, engine::GameObject& parent, int id) {
    auto& o = make(w, "Shop_Item_BTN_" + std::to_string(id), &parent);
    Shop_Item_BTN& r = o.add<Shop_Item_BTN>();
    r.Item_ID = id;
    const int coins = Shop_Item_BTN::NEED_COINS[static_cast<std::size_t>(id)];
    // The coin price alone decides the kind of purchase: a price of 0 makes IAP false and leaves
    // needCoin at its default, while any positive price sets both.
    r.IAP = coins > 0;
    if (r.IAP) r.needCoin = coins;
    r.name_Label = &label(w, "name_Label", &o);
    r.word_Label = &label(w, "word_Label", &o);
    r.Price_Label = &label(w, "Price_Label", &o);
    r.Btn_BUY = &button(w, "Shop_BUY_BTN_" + std::to_string(id), &o, [&r] { r.Buy_Try(); });
    return r;
}

// Builds each possible piece of the window once, and keeps a pointer to each so that its content
// can be changed for the box on offer without making new objects.
Box_buy_window& buy_window(engine::World& w, engine::GameObject& root, UI_Master& h) {
    auto& o = make(w, "Box_buy_window", &root, false);
    Box_buy_window& b = o.add<Box_buy_window>();
    b.Box_Name = &label(w, "Box_Name", &o);
    b.target_box_sprite = &make(w, "target_box_sprite", &o).add<ui::Sprite>();
    b.URANIUM_BTN = &button(w, "URANIUM_BTN", &o, [&b] { b.Buy(); });
    b.Uranium_Label = &label(w, "Uranium_Label", b.URANIUM_BTN);
    // Both pay buttons call the same Buy, so the handler does not say which was pressed; the
    // window has to know the currency from its own state.
    b.IAP_BTN = &button(w, "IAP_BTN", &o, [&b] { b.Buy(); });
    // The price is a child of its button, so hiding the button hides the price with it. The
    // Hellstone, option and reward labels hang on their holders for the same reason.
    b.IAP_Price = &label(w, "IAP_Price", b.IAP_BTN);
    b.Hellstone_obj = &make(w, "Hellstone_obj", &o);
    b.Hellstone_Label = &label(w, "Hellstone_Label", b.Hellstone_obj);
    b.Option_A = &make(w, "Option_A", &o);
    b.Option_A_Sprite = &make(w, "Option_A_Sprite", b.Option_A).add<ui::Sprite>();
    b.Option_A_Label = &label(w, "Option_A_Label", b.Option_A);
    b.Option_B = &make(w, "Option_B", &o);
    b.Option_B_Sprite = &make(w, "Option_B_Sprite", b.Option_B).add<ui::Sprite>();
    b.Option_B_Label = &label(w, "Option_B_Label", b.Option_B);
    b.Total_Label = &label(w, "Total_Label", &o);
    b.GET_Uranium_obj = &make(w, "GET_Uranium_obj", &o);
    b.GET_Uranium_Label = &label(w, "GET_Uranium_Label", b.GET_Uranium_obj);
    b.GET_Box_obj = &make(w, "GET_Box_obj", &o);
    b.GET_Box_Sprite = &make(w, "GET_Box_Sprite", b.GET_Box_obj).add<ui::Sprite>();
    b.GET_Box_Label = &label(w, "GET_Box_Label", b.GET_Box_obj);
    b.Bazuka_Pack = scene_parts::hidden_set(w, "Bazuka_Pack", &o, 4);
    b.Bazuka_Label = &label(w, "Bazuka_Label", &o);
    b.Booster_OBJ = &make(w, "Booster_OBJ", &o);
    scene_parts::close_button(w, "Box_buy_window_Close_BTN", o);
    return b;
}
}  // namespace

void Game_Scene::make_shop(engine::World& w, engine::GameObject& root) {
    UI_Master& h = *hub;
    auto& o = make(w, "Shop_Panel", &root, false);
    Shop_Panel& s = o.add<Shop_Panel>();
    for (int t = 0; t < Shop_Panel::TABS; ++t) {
        const auto i = static_cast<std::size_t>(t);
        // Entry t must match page t, as the same index picks the handler, the button slot, the
        // Drag_Menu slot and the id list.
        static constexpr void (Shop_Panel::*TABS[])() = {&Shop_Panel::Tap_A, &Shop_Panel::Tap_B, &Shop_Panel::Tap_C,
                                                          &Shop_Panel::Tap_D};
        // The member pointer is copied into the handler, so each button keeps its own tab after
        // the loop moves on.
        auto& tab = button(w, "Shop_Tap_BTN_" + std::to_string(t), &o, [&s, tap = TABS[i]] { (s.*tap)(); });
        tab.transform().set_local_position({TAB_SPACING * static_cast<float>(t), 0, 0});
        s.Tap_BTNs[i] = &tab;
        // Pages start hidden, so opening the shop object alone shows no rows until one page is
        // switched on.
        auto& page = make(w, "Drag_Menu_" + std::to_string(t), &o, false);
        s.Drag_Menu[i] = &page;
        // Rows from every page go into one flat list in page order, so item 11 comes first here.
        // The sort below fixes that: the pages cover ids 0 to 23 once each, so afterwards the row
        // at index 11 is item 11. A missing or repeated id would break this.
        for (int id : PAGES[i]) s.Shop_Item_BTNs.push_back(&row(w, page, id));
    }
    s.Guide_Icon = &make(w, "Guide_Icon", &o);
    s.closeBt = &make(w, "Shop_Panel_Close_BTN", &o).add<ui::Button>();
    // The window is a child of the root and not of the shop panel, so it can be shown without the
    // shop being open.
    s.box_buy_window = &buy_window(w, root, h);
    // The rows in id order, as the fairy's saved offers name them.
    std::sort(s.Shop_Item_BTNs.begin(), s.Shop_Item_BTNs.end(),
              [](const Shop_Item_BTN* a, const Shop_Item_BTN* b) { return a->Item_ID < b->Item_ID; });
    h.shop_Panel = &s;

    // The speed offer sells the two bought speeds.
    struct Offer {
        int id;
        int coins;
        engine::GameObject* buy;
    };
    for (const Offer& offer : {Offer{Shop_Item_BTN::SPEED_PACKAGE_ONE, Shop_Item_BTN::SPEED_ONE.coins, h.DOUBLE_BTN},
                               Offer{Shop_Item_BTN::SPEED_PACKAGE_TWO, Shop_Item_BTN::SPEED_TWO.coins, h.Triple_BTN}}) {
        // These packages hang on the speed popup and are not added to Shop_Item_BTNs, which keeps
        // position and id equal in that list.
        auto& package = make(w, "Speed_Package_" + std::to_string(offer.id), h.Speed_Popup);
        Shop_Item_BTN& r = package.add<Shop_Item_BTN>();
        r.Item_ID = offer.id;
        r.IAP = true;
        // The price comes from the speed's own definition, not from NEED_COINS as in the shop
        // rows.
        r.needCoin = offer.coins;
        engine::GameObject* buy = offer.buy;
        // A missing button leaves the package in place without a click action. This click calls
        // REAL_BUY directly, whereas a shop row goes through Buy_Try.
        if (buy) scene_parts::bind(*buy, [&r] { r.REAL_BUY(); });
    }
}
