#pragma once
// One missile button of the collection: a cell of the grid (pressing it selects the missile, its
// quick button tiers it up) or, with for_EQUIP_CHANGE, a slot button of the slot chooser
// (pressing it puts the selected missile into that slot). Owned by the collection screen.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace ui {
class Label;
class Slider;
class Sprite;
}

class Mislie_BTN : public engine::Behaviour {
public:
    static constexpr const char* PARTS_FORMAT = "{0}/{1}";
    static constexpr const char* TIER_FORMAT = "T{0}";
    // The rarity frame: the pattern with the rarity plus the offset.
    static constexpr const char* FRAME_PREFIX = "misile_frame_";
    static constexpr int FRAME_OFFSET = 1;
    static constexpr const char* NOT_AFFORDABLE_KEY = "Misile_Tierup_Not_Affordable";
    static constexpr const char* TOP_TIER_KEY = "Misile_Top_Tier";

    int Misile_ID = 0;
    // Parts needed for the next tier.
    int Need_Parts = 0;
    bool for_EQUIP_CHANGE = false;

    ui::Sprite* Misile_sprite = nullptr;
    ui::Sprite* BG_sprite = nullptr;
    ui::Label* Parts_label = nullptr;
    ui::Slider* Parts_Slider = nullptr;
    ui::Label* LV_label = nullptr;
    engine::GameObject* Equiped_ICON = nullptr;

    void Setting(int ID);
    // The button's press.
    void Click();
    // The quick tier-up: the tier-price table's price and the cell's parts, without the preview.
    void Tierup();
};
