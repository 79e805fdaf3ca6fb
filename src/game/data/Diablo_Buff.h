#pragma once
// What a Diablo artifact's buff is worth at a level: base + growth × level, or, for the
// compounding option, the base grown by the factor once per level. The bonus recount and the
// Diablo screens both take it from here, so what a row shows is what the battle counts.
#include <cmath>

#include "game/data/Now_Data.h"
#include "game/data/Option_Target.h"

class Diablo_Buff {
public:
    static bool Compounding(int type) {
        static const int geometric = Option_Target::ID_of(Now_Data::GEOMETRIC_OPTION);
        return type == geometric;
    }
    static float Value(int type, float base, float plus, int LV) {
        if (!Compounding(type)) return base + plus * static_cast<float>(LV);
        float grown = base;
        for (int k = 0; k < LV && std::isfinite(grown); ++k) grown *= Now_Data::GEOMETRIC_FACTOR;
        return grown;
    }
};
