// Saves that write several values at once: the timed buffs, what is left unsaved at quitting, and
// the developer's new game.
#include <array>
#include <string_view>
#include <utility>

#include "game/data/Now_Data.h"
#include "game/data/Now_Data_Fields.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"

using engine::BigInteger;

void Now_Data::Buff_Time_Save(float Value) {
    using Now_Data_Fields::BUFFS;
    for (const auto& [key, member] : BUFFS) Security::SetFloat(key, this->*member);
    if (!(Value > BUFF_ELAPSED_THRESHOLD)) return;
    for (const auto& [key, member] : BUFFS) {
        float& time = this->*member;
        time -= Value;
        if (time < BUFF_FLOOR) time = BUFF_EMPTY;
        Security::SetFloat(key, time);
    }
}

void Now_Data::Save_On_Quit() {
    const std::array<std::pair<const BigInteger*, std::string_view>, 6> counters{{
        {&NOW_KILL, SaveKeys::NOW_KILL},
        {&ALL_KILL, SaveKeys::ALL_KILL},
        {&NOW_BOSSKILL, SaveKeys::NOW_BOSSKILL},
        {&ALL_BOSSKILL, SaveKeys::ALL_BOSSKILL},
        {&NOW_TAP, SaveKeys::NOW_TAP},
        {&ALL_TAP, SaveKeys::ALL_TAP},
    }};
    for (const auto& [value, key] : counters) Security::SetString(key, value->to_string());
    Buff_Time_Save(BUFF_ELAPSED_THRESHOLD);
}

void Now_Data::RESET_DATA() {
    // Each currency is booked the difference to the reset amount, so a new game starts from it
    // whatever was held, under fresh masks, with its label refreshed and saved.
    GoldChange(BigInteger(RESET_AMOUNT) - (GOLD - PASWORD_KI_A));
    CRYSTAL_Change(BigInteger(RESET_AMOUNT) - (CRYSTAL - PASWORD_KI_B));
    MEDAL_Change(BigInteger(RESET_AMOUNT) - (MEDAL - PASWORD_KI_C));
    P_STONE_Change(BigInteger(RESET_AMOUNT) - (P_STONE - PASWORD_KI_D));
    // Saved too, or the next start would bring the old game back.
    LV = Stage_Levels::START_LV;
    Security::SetInt(SaveKeys::LV, LV);
    LV_Misile = START_LV_MISILE;
    Security::SetInt(SaveKeys::LV_Misile, LV_Misile);
    const BigInteger start = BigInteger::parse_or(RESET_COUNTER, BigInteger(0));
    auto clear = [this, &start](const auto& counters) {
        for (const auto& [key, member] : counters) {
            this->*member = start;
            Security::SetString(key, start.to_string());
        }
    };
    clear(Now_Data_Fields::LIFETIME_COUNTERS);
    clear(Now_Data_Fields::CURRENT_COUNTERS);
}
