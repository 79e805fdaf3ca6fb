// Reading the save back at start-up, and the timed buffs' saving.
#include <array>
#include <utility>

#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"

using engine::BigInteger;

namespace {
BigInteger load_big(std::string_view key, const BigInteger& fallback) {
    return BigInteger::parse_or(Security::GetString(key, ""), fallback);
}
}  // namespace

void Now_Data::DATALOAD() {
    ALL_TAP = load_big(SaveKeys::ALL_TAP, ALL_TAP);
    NOW_TAP = load_big(SaveKeys::NOW_TAP, NOW_TAP);
    Missile_Buff_Time = Security::GetFloat(SaveKeys::Missile_Buff_Time, Missile_Buff_Time);
    Mineral_Buff_Time = Security::GetFloat(SaveKeys::Mineral_Buff_Time, Mineral_Buff_Time);
    Cooltime_Buff_Time = Security::GetFloat(SaveKeys::Cooltime_Buff_Time, Cooltime_Buff_Time);
    Mineral_CART_Buff_Time = Security::GetFloat(SaveKeys::Mineral_CART_Buff_Time, Mineral_CART_Buff_Time);
}

void Now_Data::Buff_Time_Save(float Value) {
    const std::array<std::pair<float*, std::string_view>, 4> buffs{{
        {&Mineral_Buff_Time, SaveKeys::Mineral_Buff_Time},
        {&Missile_Buff_Time, SaveKeys::Missile_Buff_Time},
        {&Cooltime_Buff_Time, SaveKeys::Cooltime_Buff_Time},
        {&Mineral_CART_Buff_Time, SaveKeys::Mineral_CART_Buff_Time},
    }};
    for (const auto& [time, key] : buffs) Security::SetFloat(key, *time);
    if (!(Value > BUFF_ELAPSED_THRESHOLD)) return;
    for (const auto& [time, key] : buffs) {
        *time -= Value;
        if (*time < BUFF_FLOOR) *time = BUFF_EMPTY;
        Security::SetFloat(key, *time);
    }
}
