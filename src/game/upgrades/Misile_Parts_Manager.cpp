#include "game/upgrades/Misile_Parts_Manager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"

static_assert(Misile_Parts_Manager::TOP_TIER <= Misile_DB::TIER_STEP_COUNT,
              "every tier below the top has a parts requirement in the rarity table");

void Misile_Parts_Manager::AnyMisile_PossibleCheck() {
    UI_Master* ui = UI_Master::me;
    if (!ui || !ui->Misile_Alram) return;
    ui->Misile_Alram->set_active(false);
    const Now_Data* data = Now_Data::me;
    const Misile_DB* db = Misile_DB::me;
    if (!data || !db) return;

    // The save arrays come from the scene and the requirements from the tables: walk only what both have.
    const std::size_t missiles =
        std::min({data->Misile_TIER.size(), data->Misile_Parts.size(), db->misile_DB.size()});
    for (std::size_t id = 0; id < missiles; ++id) {
        const int tier = data->Misile_TIER[id];
        if (tier <= LOCKED_TIER || tier >= TOP_TIER) continue;
        const int rare = db->misile_DB[id].Rare;
        if (rare < 0 || static_cast<std::size_t>(rare) >= db->RARE_misile_DB.size()) continue;
        const auto& need = db->RARE_misile_DB[static_cast<std::size_t>(rare)].Need_Parts;
        if (static_cast<std::size_t>(tier) >= need.size()) continue;
        if (data->Misile_Parts[id] >= need[static_cast<std::size_t>(tier)]) {
            ui->Misile_Alram->set_active(true);
            return;
        }
    }
}
