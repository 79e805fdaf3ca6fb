#pragma once
// The P-stone bonus as the reward screens apply it: an amount times the whole part of
// (BASE + the bonus's percentage points), over DIVISOR. Boxes, sub-quests and achievement claims
// share it, so the same bonus raises each of their rewards alike.
#include <cmath>

#include "engine/BigInteger.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"

class Hellstone_Bonus {
public:
    static constexpr float BASE = 100.0f;
    static constexpr int DIVISOR = HUNDRED_SIZE;

    static engine::BigInteger apply(const engine::BigInteger& amount) {
        const float bonus = Now_Data::me ? Now_Data::me->Hellsteon_Bonus : 0.0f;
        return amount * static_cast<long long>(std::floor(BASE + bonus)) / DIVISOR;
    }
};
