#pragma once
// Holder of the allied-unit table and of the power tables that every balance curve shares;
// computes a unit's damage and level-up price. Lives in the game scene for the program's life;
// read through `me`. Loads after Misile_DB (unit buffs are option names).
#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "game/data/Constants.h"
#include "game/data/Curve_Bonuses.h"
#include "game/data/LevelClamp.h"
#include "game/data/Unit_Data.h"

class Misile_DB;

class Unit_DB : public engine::Behaviour {
public:
    static Unit_DB* me;

    Misile_DB* misile_DB = nullptr;  // set in the scene; Misile_DB::me when left empty
    std::string DB_file = "tables/units.json";
    std::string DB_file_string;
    std::vector<Unit_Data> unit_DB;

    std::vector<std::string> fibo_table;
    std::vector<std::string> smooth_ONE_table;
    std::vector<std::string> smooth_Double_table;
    std::vector<std::string> smooth_Triple_table;
    std::vector<std::string> smooth_Fourth_table;
    std::vector<std::string> Double_table;
    std::vector<std::string> JEGOP_table;
    std::vector<std::string> JEGOP_TEN_table;
    std::vector<std::string> JEGOP_SASIP_PER_table;

    // Levels at which a unit's buffs unlock and its price jumps; the last one is where a unit
    // continues as its super form.
    std::array<int, UNIT_LEVEL_POINTS> LV_Point{10, 25, 50, 100, 200, 300, 500, 750, 1000};
    std::vector<int> TechUpgradeLV;
    static const std::array<int, 24> TierPrice;
    static const std::array<int, 25> Tier_Buff;
    std::string Imsi_load;
    std::vector<std::string> Imsi_load_part;
    float Multiply_A = 0;
    float Multiply_B = 0;

    // Position in LV_Point past which a unit continues as row ID + CONTINUATION_OFFSET.
    static constexpr std::size_t CONTINUATION_POSITION = 8;
    static constexpr int CONTINUATION_OFFSET = 9;
    static constexpr int JEGOP_LENGTH = 2100;
    static constexpr int JEGOP_TEN_LENGTH = 5000;
    static constexpr int JEGOP_SASIP_PER_LENGTH = 21;
    static constexpr int DOUBLE_LENGTH = 64;
    static constexpr int TECH_UPGRADE_LENGTH = 22;

    ~Unit_DB() override;
    // Registers (the first holder keeps `me`), loads the unit table and builds the power tables.
    void awake() override;
    void on_destroy() override;

    // Throws game::TableError on a bad file.
    void Setting();
    void NUMBER_Setting();
    void Fibo_count();
    void Smooth_One_count();
    void Smooth_Double_count();
    void Smooth_Triple_count();
    void Smooth_Fourth_count();
    void Double_count();
    void JEGOP_count();
    void TechUpgradeLV_count();

    engine::BigInteger DMG_by_LV(int ID, int LV) { return DMG_by_LV(ID, LV, Curve_Bonuses::current()); }
    engine::BigInteger DMG_by_LV(int ID, int LV, const Curve_Bonuses& now);
    engine::BigInteger Price_by_LV(int ID, int LV) { return Price_by_LV(ID, LV, Curve_Bonuses::current()); }
    engine::BigInteger Price_by_LV(int ID, int LV, const Curve_Bonuses& now);

private:
    void continue_past_last_point(int& ID, int& LV) const;
    game::LevelClamp m_level_clamp{"Unit_DB level"};
    game::LevelClamp m_tier_clamp{"Unit_DB tier"};
};
