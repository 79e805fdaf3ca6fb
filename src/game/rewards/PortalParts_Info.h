#pragma once
// One colour's row of the portal-parts museum: the colour's set level and bonuses, and per part its
// picture and how many are owned. The museum makes four and fills them; the row only displays.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "game/data/Now_Data.h"

namespace ui {
class Label;
class Sprite;
}

class PortalParts_Info : public engine::Behaviour {
public:
    static constexpr int COLOURS = static_cast<int>(Now_Data::PORTAL_COLOURS);
    // Text keys: the colour's name, the bonus its effect raises, the row's formats (the total bonus
    // has one per colour, as the colours word it differently).
    static constexpr const char* COLOUR_NAME_KEY = "Portal_Colour_";
    static constexpr const char* COLOUR_STAT_KEY = "Portal_Colour_Stat_";
    static constexpr const char* SET_NAME_KEY = "Museum_Set_Name";          // colour, set level
    static constexpr const char* SET_BONUS_KEY = "Museum_Set_Bonus";        // stat, multiplier, word, per part
    static constexpr const char* PER_PART_KEY = "Museum_Per_Part";
    static constexpr const char* TOTAL_BONUS_KEY = "Museum_Colour_Total_";  // stat, bonus

    int Portal_Color_ID = 0;
    ui::Label* Set_Name_label = nullptr;
    ui::Label* DMG_Bonus_label = nullptr;
    ui::Label* Total_DMG_Bonus_label = nullptr;
    std::vector<ui::Sprite*> portal_part_sprites;
    std::vector<ui::Label*> portal_part_counts;
    // The colour's bonus as the save state counts it, before the colour's own raise.
    float PER = 0;
    float PORTAL_EF_VALUE = Now_Data::BASE_PORTAL_EF_VALUE;

    // Fills the row from the save state's parts of its colour; set levels must be up to date.
    void Setting();
};
