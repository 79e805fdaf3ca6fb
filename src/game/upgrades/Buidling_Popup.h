#pragma once
// The map building's information popup inside the dungeon screen (`Dungeon_Popup.Building_Intro_Popup`),
// opened by every tap on a building: its name and level, what it does, its work time and reward at
// this level, and an upgrade paid in building points and crystal. Its list holds the map's
// building icons, which the dungeon screen refreshes through it.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"

namespace ui {
class Label;
class Sprite;
}
class Building_Icon;

class Buidling_Popup : public engine::Behaviour {
public:
    static constexpr engine::Color BUILT_TINT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color NOT_BUILT_TINT{0.35f, 0.35f, 0.35f, 1.0f};
    static constexpr const char* LEVEL_FORMAT_KEY = "Building_Level";
    static constexpr const char* WORD_PATTERN = "Building_Word_";
    static constexpr const char* OPTION_A_PATTERN = "Building_Option_A_";
    static constexpr const char* OPTION_B_PATTERN = "Building_Option_B_";
    static constexpr const char* NOT_BUILT_VALUE = "---";
    static constexpr const char* P_STONE_FORMAT_KEY = "Building_P_Stone_Value";
    static constexpr const char* COUNT_FORMAT_KEY = "Building_Count_Value";
    static constexpr const char* NO_CRYSTAL_KEY = "Warning_Not_Enough_Crystal";
    static constexpr const char* NO_POINT_KEY = "Building_No_Point";
    // An upgrade spends this many building points plus the building's level.
    static constexpr int POINT_BASE = 10;

    int Selected_ID = 0;
    // The crystal price of the upgrade; while it is not set, no upgrade is sold.
    engine::BigInteger Upgrade_Price;
    std::vector<Building_Icon*> building_Icons;
    ui::Label* Building_Name_label = nullptr;
    ui::Label* Building_Word_label = nullptr;
    ui::Label* Building_Option_A_label = nullptr;
    ui::Label* Building_Option_B_label = nullptr;
    ui::Label* Building_Option_A_Value_label = nullptr;
    ui::Label* Building_Option_B_Value_label = nullptr;
    ui::Sprite* Building_sprite = nullptr;
    engine::GameObject* Upgrade_BTN = nullptr;
    engine::GameObject* YET_BTN = nullptr;

    // Fills and shows the popup for building ID.
    void Setting(int ID);
    // Bound to the upgrade button.
    void Upgrade();
    // Bound to the not-yet button.
    void NO_POINT();
};
