// Turning counters into rewards: the achievement check that lights the badges, and the count of
// complete portal-part sets the portal bonuses are built from.
#include <algorithm>

#include "engine/GameObject.h"
#include "game/data/Arch_DB.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"

using engine::BigInteger;
using G = Quest_Goal_Type;

std::optional<BigInteger> Now_Data::goal_counter(Quest_Goal_Type goal) const {
    switch (goal) {
        case G::ALL_TAP: return ALL_TAP;
        case G::ALL_MINERAL: return ALL_MINERAL;
        case G::ALL_GAS: return ALL_GAS;
        case G::ALL_P_STONE: return ALL_P_STONE;
        case G::ARTIFACT_COUNT: return BigInteger(Artifact_COUNT);
        case G::BEST_LV: return BigInteger(BEST_LV);
        case G::ALL_PLAYTIME: return ALL_PLAYTIME;
        case G::ALL_MISSILE_COUNT:
            // Counted afresh each time: owning a missile is its tier, there is no stored count.
            return BigInteger(static_cast<long long>(
                std::count_if(Misile_TIER.begin(), Misile_TIER.end(), [](int tier) { return tier > LOCKED_TIER; })));
        case G::ALL_KILL: return ALL_KILL;
        case G::ALL_BOSSKILL: return ALL_BOSSKILL;
        case G::ALL_DUNGEON_CLEAR: return ALL_DUNGEON_CLEAR;
        case G::ALL_SKILL_USE: return ALL_SKILL_USE;
        case G::ALL_FAIRY: return ALL_FAIRY;
        case G::ALL_DROPPORT: return ALL_DROPPORT;
        case G::ALL_PROMOTE: return BigInteger(ALL_PROMOTE);
        case G::ALL_HIDDEN: return BigInteger(ALL_HIDDEN);
        default: return std::nullopt;
    }
}

void Now_Data::Check_Possible(Quest_Goal_Type target_goal) {
    UI_Master* ui = UI_Master::me;
    // A lit badge already sends the player to the achievements; the popup hides it again when it
    // closes with nothing left to claim, and checking resumes from there.
    if (ui && ui->Arch_Alram && ui->Arch_Alram->active_self()) return;

    // A goal type without an achievement re-tests the achievement of the previous check; before
    // any check there is nothing to test (the first achievement is no goal's).
    if (auto row = Arch_DB::row_of(target_goal)) {
        Arch_Type_ID = static_cast<int>(*row);
        now_value = *goal_counter(target_goal);
    }
    const Arch_DB* db = Arch_DB::me;
    if (Arch_Type_ID <= 0 || !db) return;

    // A claimed level past the achievement's last level is complete, whether the limit or the
    // table ends it first; a level from a damaged save outside the list counts the same.
    const auto row = static_cast<std::size_t>(Arch_Type_ID);
    if (row >= Archievement_LV.size() || Archievement_LV[row] < 0) return;
    const auto level = static_cast<std::size_t>(Archievement_LV[row]);
    if (level >= db->level_count(row)) return;
    const auto target = BigInteger::parse(db->arch_DB[row].Arch[level].TARGET_VALUE);
    if (!target) return;
    goal_value = *target;

    Get_Reward_Possible = now_value >= goal_value;
    if (Get_Reward_Possible && ui) {
        engine::set_shown(ui->PAUSE_Alram, true);
        engine::set_shown(ui->Arch_Alram, true);
    }
}

void Now_Data::Portal_BEST_Count() {
    Total_PotalSet_LV = PORTAL_SET_CEILING;
    for (auto& colour : portal_Parts) {
        colour.BEST_LEVEL = PORTAL_SET_CEILING;
        for (int count : colour.PORTAL_Parts_count) colour.BEST_LEVEL = std::min(colour.BEST_LEVEL, count);
        Total_PotalSet_LV = std::min(Total_PotalSet_LV, colour.BEST_LEVEL);
    }
}

float Now_Data::Portal_PER(float ef_value, int parts, int best_level, int total_sets) {
    const float S = ef_value * static_cast<float>(parts);
    const auto sets = static_cast<float>(best_level * PORTAL_SET_MULTIPLIER);
    if (total_sets > OWNED_ABOVE) return S * sets * static_cast<float>(total_sets) * ALL_PORTAL_SETS_FACTOR;
    if (best_level > OWNED_ABOVE) return S * sets;
    return S;
}
