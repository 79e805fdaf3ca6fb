#pragma once
// Holder of the achievement table (each achievement a list of levels, each level a goal and a
// reward) and the sub-quest table (a flat list of single goals). Lives in the game scene for the
// program's life; the goal check, the achievement screen and the sub-quest panels read it through
// `me`.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "game/data/Arch_Data.h"
#include "game/data/Arch_Datasss.h"
#include "game/data/Now_Data.h"
#include "game/data/Quest_Goal_Type.h"

class Arch_DB : public engine::Behaviour {
public:
    static Arch_DB* me;

    std::string DB_file = "tables/achievements.json";
    std::string DB_file_string;
    std::vector<Arch_Datasss> arch_DB;  // index = achievement number; ACHIEVEMENT_COUNT entries
    std::string Sub_DB_file = "tables/subquests.json";
    std::string Sub_DB_file_string;
    std::vector<Arch_Data> SUB_arch_DB;  // index = sub-quest ID
    std::string Imsi_load;
    std::vector<std::string> Imsi_load_part;

    // One achievement per level counter of the save state.
    static constexpr std::size_t ACHIEVEMENT_COUNT = Now_Data::ACHIEVEMENTS;
    // Levels an achievement can be claimed up to; one whose claimed level reaches it is complete.
    static constexpr std::size_t LEVEL_LIMIT = 5;
    // The reward words of the tables, as the screens that pay them compare them.
    static constexpr std::string_view REWARD_BOX = "BOX";
    static constexpr std::string_view REWARD_P_STONE = "P_STONE";
    static constexpr std::string_view REWARD_MEDAL = "MEDAL";
    static constexpr std::string_view REWARD_STAR = "STAR";

    ~Arch_DB() override;
    // Registers (the first holder keeps `me`) and loads the tables.
    void awake() override;
    void on_destroy() override;

    // Loads both files; throws game::TableError on a bad file.
    void Setting();

    // The goal type a goal name of the tables stands for (the member's own name); NONE for any
    // other text.
    static Quest_Goal_Type Get_Goal_Type(std::string_view target);

    // The achievement that counts a goal type; nothing for NONE and the sub-quest goal types.
    static std::optional<std::size_t> row_of(Quest_Goal_Type goal);
    // Levels of an achievement that can be claimed: the level limit, or fewer when the table gives
    // the achievement fewer levels; zero for a number outside the table.
    std::size_t level_count(std::size_t row) const;

private:
    void load_achievements();
    void load_subquests();
};
