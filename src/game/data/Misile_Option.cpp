/*
 * Copies one slot's option out of a missile row, tells from which tier the slot counts, and works
 * out what a tier adds to the base amount.
 */
#include "game/data/Misile_Option.h"

#include "game/data/LevelClamp.h"
#include "game/data/Misile_DB.h"

Misile_Option Misile_Option::of(const Misile_Data& row, Option_Slot slot) {
    // The enum's order must match that of COLUMNS, since the slot is the index.
    const Columns& c = COLUMNS[static_cast<std::size_t>(slot)];
    return {row.*c.id, row.*c.value, row.*c.plus};
}

int Misile_Option::Unlock_Tier(Option_Slot slot) {
    switch (slot) {
        case Option_Slot::EQUIP_C: return EQUIP_C_UNLOCK_TIER;
        case Option_Slot::BOX_B: return BOX_B_UNLOCK_TIER;
        case Option_Slot::BOX_C: return BOX_C_UNLOCK_TIER;
        default: return 0;
    }
}

bool Misile_Option::Open(Option_Slot slot, int tier) {
    const int unlock = Unlock_Tier(slot);
    return unlock <= 0 || tier >= unlock;
}

float Misile_Option::Growth(Option_Display display, int tier) const {
    if (display != Option_Display::Tier_Scaled) return Plus * static_cast<float>(tier);
    // Saved tiers are not trusted to stay inside the table; the preview also asks for tier + 1.
    static game::LevelClamp clamp{"option tier table"};
    // With Plus 2 at tier 5 the factor is 600, giving 2 × 600 / 100 = 12, where plain growth gives
    // 10.
    const int factor = Misile_DB::M_Value[clamp(tier, Misile_DB::M_Value.size())];
    return Plus * static_cast<float>(factor) / K;
}
