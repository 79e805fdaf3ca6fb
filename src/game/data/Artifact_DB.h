#pragma once
// Holder of the normal and the special artifact tables and of the artifact prices: the draw
// price table by owned count and the level-up price by level. Lives in the game scene for the
// program's life; the derived bonuses and the artifact screens read it through `me`. Loads after
// Misile_DB, whose option names its buff columns use.
#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "game/data/Artifact_Data.h"

class Misile_DB;

class Artifact_DB : public engine::Behaviour {
public:
    static Artifact_DB* me;

    Misile_DB* misile_db = nullptr;  // set in the scene; Misile_DB::me when left empty
    std::string DB_file = "tables/artifacts.json";
    std::string DB_file_string;
    std::vector<Artifact_Data> artifact_DB;  // index = artifact ID
    std::string diablo_artifact_DB_file = "tables/diablo_artifacts.json";
    std::string diablo_artifact_DB_file_string;
    std::vector<Artifact_Data> diablo_artifact_DB;  // index = special artifact ID
    // Entry n: the base price of a draw while n normal artifacts are owned, and the base price of
    // raising an artifact from level n. It steepens twice, so early levels stay cheap.
    static const std::array<int, 48> GET_ARTIFACT_PRICE;
    std::string Imsi_load;
    std::vector<std::string> Imsi_load_part;

    // Past the table the price goes on from its last entry with the last stretch's slope.
    static constexpr int PRICE_LAST_ENTRY = 47;   // e
    static constexpr int PRICE_CONTINUE_FROM = 47;  // f
    static constexpr int PRICE_STEP = 20;
    // Artifacts of one level differ a little in price by ID.
    static constexpr int ID_MODULUS = 7;

    ~Artifact_DB() override;
    // Registers (the first holder keeps `me`) and loads the tables.
    void awake() override;
    void on_destroy() override;

    // Loads both files; throws game::TableError on a bad file.
    void Setting();

    // The price base of raising artifact ID from level LV (0 or more; a level below 0 counts as
    // 0). The screens multiply it by LV_BASE.
    static engine::BigInteger Price_by_LV(int ID, int LV);

private:
    void load(const std::string& name, std::string& kept, std::vector<Artifact_Data>& into, const Misile_DB& names,
              std::size_t most);
};
