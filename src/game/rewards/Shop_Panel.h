#pragma once
// The currency shop: four tabbed pages of goods. The screen hub opens it from the shop tab and
// its category openers and holds it as `shop_Panel`; so far it opens and switches its tab.
#include "engine/Behaviour.h"

class Shop_Panel : public engine::Behaviour {
public:
    static constexpr int TAB_A = 0, TAB_B = 1, TAB_C = 2, TAB_D = 3;
    // The page showing.
    int Selected_tap = TAB_A;

    void Tap_A() { Selected_tap = TAB_A; }
    void Tap_B() { Selected_tap = TAB_B; }
    void Tap_C() { Selected_tap = TAB_C; }
    void Tap_D() { Selected_tap = TAB_D; }
    // Opens the panel on the popup stack.
    void Setting();
};
