#pragma once
// Holder of the stage table, the monster table and the monster group of each theme; computes a
// monster's hit points and gold for a level. Lives in the game scene for the program's life;
// everyone reads it through `me`. Its curves use the power tables of Unit_DB.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "game/data/Constants.h"
#include "game/data/Enemy_Group_Data.h"
#include "game/data/LevelClamp.h"
#include "game/data/Monster_Data.h"
#include "game/data/Stage_Data.h"

class Monster_DB : public engine::Behaviour {
public:
    static Monster_DB* me;

    std::string DB_file = "tables/stages.json";
    std::string DB_file_string;
    std::string Monster_DB_file = "tables/monsters.json";
    std::string Monster_DB_file_string;
    // The groups of each theme are data like the rest, so they ship as a table too.
    std::string Monster_Groups_file = "tables/monster_groups.json";
    std::string Monster_Groups_file_string;

    std::vector<Stage_Data> stage_DB;
    std::vector<Enemy_Group_Data> Monster_Groups;  // index = theme
    std::vector<Monster_Data> monster_DB;          // index = monster ID
    std::vector<int> monster_kill_count;
    std::string Imsi_load;
    std::vector<std::string> Imsi_load_part;

    engine::BigInteger Answer;  // last result of either curve
    engine::BigInteger Bonus;
    engine::BigInteger Basic_HP{20};
    int Graph_Change_Stage = 20;

    ~Monster_DB() override;
    // Registers (the first holder keeps `me`) and loads the tables.
    void awake() override;
    void on_destroy() override;

    // Loads the three files; throws game::TableError on a bad file.
    void Setting();

    // Needs Unit_DB::me with its power tables built.
    engine::BigInteger Monster_HP_by_LV(int ID, int LV, bool Boss, bool Portal);
    engine::BigInteger Monster_Gold_by_LV(int ID, int LV, bool Boss);

    static constexpr int BOSS_CYCLE = 5;
    // The second segment starts from the first one's last entry: both tables hold SCALE_BASE units.
    static constexpr int SECOND_SEGMENT_DIVISOR = SCALE_BASE * SCALE_BASE;
    static constexpr int BOSS_DIVISOR = 1;
    static constexpr int BOSS_STEP = 50;
    static constexpr int GOLD_RATIO = 10;
    static constexpr int GOLD_ADDEND = 1;
    static constexpr int PLACEMENT_MARKER = 1;

private:
    game::LevelClamp m_clamp{"Monster_DB level"};
};
