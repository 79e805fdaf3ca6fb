#pragma once
// One row of the event-candy shop: an item sold for event candy, with its price, its cover when
// bought today, and for the two buffs the time they have left. Made by the scene under the shop's
// panel, which sets every row up when it opens.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace ui {
class Label;
}

class Event_Shop_Icon : public engine::Behaviour {
public:
    // The items, by id.
    static constexpr int COOLTIME_BUFF = 0, MINERAL_CART_BUFF = 1, BOX_ITEM_1 = 2, BOX_ITEM_2 = 3, BOX_ITEM_3 = 4,
                         P_STONE_ITEM = 5, PORTAL_PARTS_ITEM = 6, ITEMS = 7;
    // A daily item's mark: the day-change reset writes NOT_BOUGHT.
    static constexpr int NOT_BOUGHT = 0, BOUGHT_TODAY = 1;
    // Seconds of each buff; a purchase sets the buff to it.
    static constexpr float COOLTIME_BUFF_TIME = 30 * 60.0f;
    static constexpr float MINERAL_CART_BUFF_TIME = 30 * 60.0f;
    // Box kinds of the three box items, and how many the third gives.
    static constexpr int BOX_1_KIND = 2, BOX_2_KIND = 3, BOX_3_KIND = 0, BOX_3_COUNT = 3;
    static constexpr int P_STONE_AMOUNT = 30;
    // The portal-parts bundle: this many draws, each a colour and a part of it; a roll below the
    // second-part chance (percent) doubles the part.
    static constexpr int PORTAL_PARTS_DRAWS = 5;
    static constexpr float DROP_ROLL_MAX = 100.0f;
    // The prices the scene gives the rows, by id.
    static constexpr std::array<int, ITEMS> PRICES{30, 30, 50, 100, 20, 40, 60};

    int Item_ID = 0;
    int Price = 0;
    ui::Label* name_Label = nullptr;
    ui::Label* word_Label = nullptr;
    ui::Label* Price_Label = nullptr;
    ui::Label* rest_time_Label = nullptr;
    engine::GameObject* Btn_BUY = nullptr;
    engine::GameObject* Not_Today = nullptr;

    // The two buff rows show the buff's time left while it runs.
    void update() override;

    void Setting();
    // Refused (a warning, nothing paid) when bought today already, when the candy does not cover
    // the price, or when the item's buff still runs.
    void BUY();

    // True when the item's daily mark says bought; an item without a mark never is.
    static bool Bought_Today(int item);

private:
    void grant();
    void mark_bought();
    void portal_parts();
};
