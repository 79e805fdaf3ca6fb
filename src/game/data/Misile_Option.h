#pragma once
// One option slot of a missile row (or a launcher part's single option) and the amount it gives
// at a tier. The cards and the bonus recount both work amounts out here, so a card never shows a
// number the battle does not use.
#include <array>

#include "game/data/Constants.h"
#include "game/data/Misile_Data.h"
#include "game/data/Status_Data.h"

// The six option slots of a missile, in table order. Launcher parts use only EQUIP_A.
enum class Option_Slot { EQUIP_A, EQUIP_B, EQUIP_C, BOX_A, BOX_B, BOX_C };

struct Misile_Option {
    int ID = NO_OPTION_ID;
    float Value = 0;  // the base amount
    float Plus = 0;   // the amount added per step

    // Divisor of the tier table's factors for tier-scaled options.
    static constexpr float K = 100;
    // The tiers from which the lockable slots open; below them the slot neither counts nor shows.
    static constexpr int EQUIP_C_UNLOCK_TIER = 5;
    static constexpr int BOX_B_UNLOCK_TIER = 10;
    static constexpr int BOX_C_UNLOCK_TIER = 15;

    // A slot's columns in a missile row and in the missile table file.
    struct Columns {
        const char* name;
        int Misile_Data::*id;
        float Misile_Data::*value;
        float Misile_Data::*plus;
    };
    static constexpr std::array<Columns, 6> COLUMNS{{
        {"equip_a", &Misile_Data::EQUIP_Option_A, &Misile_Data::EQUIP_Option_A_Value, &Misile_Data::EQUIP_Option_A_Plus},
        {"equip_b", &Misile_Data::EQUIP_Option_B, &Misile_Data::EQUIP_Option_B_Value, &Misile_Data::EQUIP_Option_B_Plus},
        {"equip_c", &Misile_Data::EQUIP_Option_C, &Misile_Data::EQUIP_Option_C_Value, &Misile_Data::EQUIP_Option_C_Plus},
        {"box_a", &Misile_Data::BOX_Option_A, &Misile_Data::BOX_Option_A_Value, &Misile_Data::BOX_Option_A_Plus},
        {"box_b", &Misile_Data::BOX_Option_B, &Misile_Data::BOX_Option_B_Value, &Misile_Data::BOX_Option_B_Plus},
        {"box_c", &Misile_Data::BOX_Option_C, &Misile_Data::BOX_Option_C_Value, &Misile_Data::BOX_Option_C_Plus},
    }};

    static Misile_Option of(const Misile_Data& row, Option_Slot slot);
    // The tier a slot needs before it counts; 0 for the slots that are never locked.
    static int Unlock_Tier(Option_Slot slot);
    // Whether the slot counts and shows at this tier. Only lockable slots lock, so a wild saved
    // tier below zero does not lock the others.
    static bool Open(Option_Slot slot, int tier);

    // Value + Plus × tier.
    float Linear(int tier) const { return Value + Growth(Option_Display::Plain, tier); }
    // Value + Plus × M_Value[tier] / K; a tier outside the tier table reads its nearest entry.
    float Tier_Scaled(int tier) const { return Value + Growth(Option_Display::Tier_Scaled, tier); }
    float At(Option_Display display, int tier) const { return Value + Growth(display, tier); }
    // The part of the amount that the tier adds to Value.
    float Growth(Option_Display display, int tier) const;
};
