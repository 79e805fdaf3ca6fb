#pragma once
// The portal-parts museum of the pause menu: a row per portal colour with its parts, set level and
// bonuses, and the set level all colours reach together with its bonus. The screen hub holds it as
// `museum_Popup`; it only displays, the save state's bonus count applies the bonuses.
#include <array>

#include "engine/Behaviour.h"
#include "game/rewards/PortalParts_Info.h"

namespace ui {
class Label;
}

class Museum_Popup : public engine::Behaviour {
public:
    // Row a shows colour a + COLOUR_OFFSET.
    static constexpr int COLOUR_OFFSET = 0;
    static constexpr const char* TOTAL_SET_KEY = "Museum_Total_Set";      // title, set level
    static constexpr const char* TOTAL_TITLE_KEY = "Museum_Total_Title";
    static constexpr const char* TOTAL_BONUS_KEY = "Museum_Total_Bonus";  // word, multiplier, word, sets
    static constexpr const char* ALL_COLOURS_KEY = "Museum_All_Colours";
    static constexpr const char* SETS_WORD_KEY = "Museum_Sets";

    std::array<PortalParts_Info*, PortalParts_Info::COLOURS> portalParts_Info{};
    ui::Label* Total_set_label = nullptr;
    ui::Label* Total_set_bonus_label = nullptr;

    // Called by the hub's opener: brings the set levels up to date, fills every row and the totals,
    // opens on the popup stack and puts out the portal-parts badge (the pause badge with it, unless
    // the achievements still light it).
    void Setting();
};
