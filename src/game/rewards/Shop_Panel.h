#pragma once
// The currency shop: four tabbed pages of item rows bought with uranium. The screen hub opens it
// from the shop tab and its category openers and holds it as `shop_Panel`; closing it over a
// dungeon result hands the screen back to the result.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace ui {
class Button;
}
class Box_buy_window;
class Shop_Item_BTN;

class Shop_Panel : public engine::Behaviour {
public:
    static constexpr int TAB_A = 0, TAB_B = 1, TAB_C = 2, TAB_D = 3, TABS = 4;

    std::array<engine::GameObject*, TABS> Tap_BTNs{};
    std::array<engine::GameObject*, TABS> Drag_Menu{};
    engine::GameObject* Guide_Icon = nullptr;
    Box_buy_window* box_buy_window = nullptr;
    std::vector<Shop_Item_BTN*> Shop_Item_BTNs;
    // The page showing; kept between openings.
    int Selected_tap = TAB_A;
    ui::Button* closeBt = nullptr;

    // The close button runs CloseClick.
    void awake() override;
    // The hand-back to a dungeon result under the shop.
    void on_disable() override;

    // Sets every row up afresh, opens the panel on the popup stack and shows the page selected.
    void Setting();
    void Clean();
    void Open_Tap();
    void Tap_A();
    // Pages B and D each hide a uranium gift.
    void Tap_B();
    void Tap_C();
    void Tap_D();
    void CloseClick();

private:
    void tap(int index);
    void show_page();
};
