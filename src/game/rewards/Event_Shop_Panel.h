#pragma once
// The event-candy shop: a popup with one row per item bought for event candy and the candy count.
// One per game scene, held by the screen hub as `event_Shop_Panel`.
#include <vector>

#include "engine/Behaviour.h"

namespace ui {
class Label;
}
class Event_Shop_Icon;

class Event_Shop_Panel : public engine::Behaviour {
public:
    std::vector<Event_Shop_Icon*> event_Shop_Icons;
    ui::Label* Event_Candy_label = nullptr;

    // Opens the panel on the popup stack and sets every row up afresh.
    void Setting();
    // The candy count shown, after a purchase too.
    void Candy_Label_Update();
};
