#pragma once
// Holder of the reward box table, one row per box kind. Lives in the game scene for the program's
// life; the box, reward and dungeon result screens read it through `me`.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/data/BoxData.h"

class Box_DB : public engine::Behaviour {
public:
    static Box_DB* me;

    std::string DB_file = "tables/boxes.json";
    std::string DB_file_string;
    std::vector<BoxData> box_DB;  // index = box kind
    std::string Imsi_load;
    std::vector<std::string> Imsi_load_part;

    ~Box_DB() override;
    // Registers (the first holder keeps `me`) and loads the table.
    void awake() override;
    void on_destroy() override;

    // Throws game::TableError on a bad file.
    void Setting();
};
