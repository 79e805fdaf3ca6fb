#pragma once
// One map building on the dungeon map: its picture, the fill and time of its work, and its ready
// badge; a tap shows the building's popup and, once the work is done, collects the building's
// reward and starts the work again. The countdown itself is the battle director's; the icons
// only show it while the map is open. Placed in the scene, one per building id.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"

namespace ui {
class Label;
class Sprite;
}

class Building_Icon : public engine::Behaviour {
public:
    // Building ids run from the first one over Now_Data::BUILDINGS; the map's picture list holds
    // their pictures at their ids, then the random one, the all-buildings one and the not-built one.
    static constexpr int FIRST_BUILDING_ID = 0;
    static constexpr int RANDOM_PICTURE = 7, ALL_BUILDINGS_PICTURE = 8, NOT_BUILT_PICTURE = 9;
    // What each position (id less the first id) gives.
    enum Position { HUMAN_UNITS, MECHANIC_UNITS, AIR_UNITS, MISSILE_PARTS, GOLD, P_STONES, MISSILE_LEVELS, POSITIONS };
    // The reward count: the first count, one more every REWARD_LEVEL_STEP levels.
    static constexpr int FIRST_COUNT = 1, REWARD_LEVEL_STEP = 5, COUNT_OFFSET = 1;
    // Gold: the gold of one GOLD_MONSTER at the stage level, times (GOLD_G + GOLD_H per count past
    // the first) percent, times GOLD_F.
    static constexpr int GOLD_MONSTER = 0;
    static constexpr float GOLD_F = 1.0f, GOLD_G = 1000.0f, GOLD_H = 500.0f;
    static constexpr int P_STONE_BASE = 10, P_STONE_STEP = 5;
    static constexpr float READY_FILL = 1.0f;
    static constexpr const char* NAME_PATTERN = "Building_Name_";
    static constexpr const char* GOLD_WORD_KEY = "Building_Gold_Word";
    static constexpr const char* P_STONE_WORD_KEY = "Building_P_Stone_Word";
    static constexpr const char* GAIN_FORMAT_KEY = "Building_Gain";
    static constexpr const char* UNIT_FORMAT_KEY = "Building_Unit_Gain";
    static constexpr const char* PARTS_FORMAT_KEY = "Building_Parts_Gain";
    static constexpr const char* MISSILE_LV_FORMAT_KEY = "Building_Missile_LV_Gain";
    static constexpr const char* NO_UNIT_KEY = "Building_No_Unit";
    static constexpr const char* NO_MISSILE_KEY = "Building_No_Missile";
    static constexpr const char* CLASS_UP_KEY = "Building_Class_Up";

    int Building_ID = 0;
    bool Possible = false;
    std::vector<int> Imsi;
    ui::Sprite* Building_Icon_sprite = nullptr;
    ui::Sprite* Cool_Time = nullptr;
    ui::Label* Time_label = nullptr;
    engine::GameObject* Working_ICON = nullptr;
    engine::GameObject* Possible_ICON = nullptr;

    // Refreshes picture and badges (the map's opening).
    void Setting();
    // The work's fill and time while the map shows.
    void fixed_update() override;
    // Bound to the building's button.
    void Touch();

    // The rewards at the building's current level; the popup shows the same amounts.
    static int Reward_Count(int ID);
    static engine::BigInteger Gold_Reward(int n);
    static int P_Stone_Reward(int n);
    static std::string Name(int ID);

private:
    // Pays the reward of count n; false when it could not (the building stays ready).
    bool give_reward(int n);
    bool give_unit_levels(int position, int n);
    bool give_missile_parts(int n);
    bool give_missile_levels(int n);
    void restart_work();
};
