#pragma once
// Holder of the dungeon table (the dungeons of a chapter, one per map building) and of the
// lap-time reward table. Lives in the game scene for the program's life; the dungeon set-up of the
// battle and the dungeon, reward and time-attack screens read it through `me`.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/data/Dungeon_Data.h"
#include "game/data/Dungeon_REWARD_Data.h"
#include "game/data/Now_Data.h"

class Dungeon_DB : public engine::Behaviour {
public:
    static Dungeon_DB* me;

    std::string DB_file = "tables/dungeons.json";
    std::string DB_file_string;
    std::vector<Dungeon_Data> dungeon_DB;
    std::string DB_file_for_REWARD = "tables/dungeon_rewards.json";
    std::string DB_file_for_REWARD_string;
    std::vector<Dungeon_REWARD_Data> dungeon_DB_for_REWARD;
    std::string Imsi_load;
    std::vector<std::string> Imsi_load_part;

    // Dungeon_TYPE: 0 is a dungeon without a mode; the modes A to E follow from FIRST_DUNGEON_TYPE.
    static constexpr int NO_DUNGEON_TYPE = 0;
    static constexpr int FIRST_DUNGEON_TYPE = 1;
    static constexpr int DUNGEON_MODES = 5;
    // The hell-stone dungeon is no row of the table: the map selects it by this number, and it
    // plays the fifth mode without the give-up button.
    static constexpr int P_STONE_DUNGEON = 100;
    // Chapters count from this number (the save state's start value).
    static constexpr int FIRST_CHAPTER = Now_Data::START_SUB_QUESTS;
    // Building_TYPE: a map building, or this marker for one drawn at random.
    static constexpr int RANDOM_BUILDING = static_cast<int>(Now_Data::BUILDINGS);

    ~Dungeon_DB() override;
    // Registers (the first holder keeps `me`) and loads the tables.
    void awake() override;
    void on_destroy() override;

    // Loads both files; throws game::TableError on a bad file.
    void Setting();

private:
    void load_dungeons();
    void load_rewards();
};
