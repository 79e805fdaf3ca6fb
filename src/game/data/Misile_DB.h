#pragma once
// Holder of the missile, rarity, launcher-part, skill and option-name tables; turns option names
// into option IDs, builds each skill's level table and computes the cannon's missile damage and
// the missile level and tier prices. Lives in the game scene for the program's life; read
// through `me`. Loads before Unit_DB, whose buff columns are option names.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "game/data/Constants.h"
#include "game/data/Curve_Bonuses.h"
#include "game/data/LevelClamp.h"
#include "game/data/Misile_Data.h"
#include "game/data/Rare_Data.h"
#include "game/data/Skill_Data_BASIC.h"
#include "game/data/Skill_Data_Table.h"
#include "game/data/Status_Data.h"

class Misile_DB : public engine::Behaviour {
public:
    static Misile_DB* me;

    std::string DB_file = "tables/missiles.json";
    std::string DB_file_string;
    std::vector<Misile_Data> misile_DB;  // index = missile ID
    std::string RARE_DB_file = "tables/rarity.json";
    std::string RARE_DB_file_string;
    std::vector<Rare_Data> RARE_misile_DB;  // RARITY_COUNT entries
    std::string Bazuka_Parts_DB_file = "tables/launcher_parts.json";
    std::string Bazuka_Parts_DB_file_string;
    std::vector<Misile_Data> Bazuka_Parts_DB;
    std::string Skill_DB_file = "tables/skills.json";
    std::string Skill_DB_file_string;
    std::string Status_DB_file = "tables/options.json";
    std::string Status_DB_file_string;
    std::vector<Skill_Data_Table> skill_DB;  // index = skill ID
    std::vector<Skill_Data_BASIC> skill_DB_Basic;
    std::vector<Status_Data> status_data;
    // Per-tier factor of the tier-scaled option: entry t for a missile of tier t.
    static const std::array<int, 21> M_Value;
    std::string Imsi_load;
    std::vector<std::string> Imsi_load_part;
    std::string Missile_DMG_Plus = "+";
    engine::BigInteger Imsi;      // last unit share of DMG_by_LV
    engine::BigInteger Multiply;  // last bonus sum of DMG_by_LV
    std::string Missile_Price_Basic = "20";

    static constexpr int RARITY_COUNT = 6;
    static constexpr int TIER_STEP_COUNT = 20;
    // The missile level's class interval: each multiple is a class-up, whose price jumps and
    // which the missile's own screen hands out; nothing else may step over it.
    static constexpr int CLASS_INTERVAL = 10;
    // Bound on a skill's levels, so that a table typo cannot ask for a billion of them.
    static constexpr int SKILL_LEVEL_LIMIT = 1000;

    ~Misile_DB() override;
    // Registers (the first holder keeps `me`) and loads the tables.
    void awake() override;
    void on_destroy() override;

    // Loads the five files and builds the skill level tables; throws game::TableError.
    void Setting();

    int OPTION_TYPE_to_ID(std::string_view value) const;
    // The option table's row of an option ID; null for the no-option ID and any ID it lacks.
    const Status_Data* Option_of(int ID) const;
    // Whether the option table has this exact name.
    bool Has_Option(std::string_view value) const;

    engine::BigInteger DMG_by_LV(int ID, int LV) { return DMG_by_LV(ID, LV, Curve_Bonuses::current()); }
    engine::BigInteger DMG_by_LV(int ID, int LV, const Curve_Bonuses& now);
    engine::BigInteger Price_by_LV(int ID, int LV) { return Price_by_LV(ID, LV, Curve_Bonuses::current()); }
    engine::BigInteger Price_by_LV(int ID, int LV, const Curve_Bonuses& now);
    engine::BigInteger TIER_Price_by_LV(int ID, int Tier_LV);

private:
    void load_options();
    void load_missiles();
    void load_rarities();
    void load_launcher_parts();
    void load_skills();
    game::LevelClamp m_level_clamp{"Misile_DB level"};
    game::LevelClamp m_tier_clamp{"Misile_DB tier"};
};
