// Reading the save back at start-up, and the timed buffs' saving.
#include <array>
#include <utility>

#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"

using engine::BigInteger;

namespace {
BigInteger load_big(std::string_view key, const BigInteger& fallback) {
    return BigInteger::parse_or(Security::GetString(key, ""), fallback);
}

// The masks first: each booking takes the saved mask out of the saved held value. A loaded amount
// is no gain, so the lifetime counters the bookings raise are put back as they were saved.
void load_currencies(Now_Data& d) {
    d.PASWORD_KI_A = Security::GetInt(SaveKeys::PASWORD_KI_A, d.PASWORD_KI_A);
    d.PASWORD_KI_B = Security::GetInt(SaveKeys::PASWORD_KI_B, d.PASWORD_KI_B);
    d.PASWORD_KI_C = Security::GetInt(SaveKeys::PASWORD_KI_C, d.PASWORD_KI_C);
    d.PASWORD_KI_D = Security::GetInt(SaveKeys::PASWORD_KI_D, d.PASWORD_KI_D);
    const std::array<std::pair<BigInteger*, std::string_view>, 3> lifetime{{
        {&d.ALL_MINERAL, SaveKeys::ALL_MINERAL},
        {&d.ALL_GAS, SaveKeys::ALL_GAS},
        {&d.ALL_P_STONE, SaveKeys::ALL_P_STONE},
    }};
    std::array<BigInteger, lifetime.size()> saved;
    for (std::size_t i = 0; i < lifetime.size(); ++i) saved[i] = load_big(lifetime[i].second, *lifetime[i].first);
    // A currency never saved is booked as nothing.
    d.GoldChange(load_big(SaveKeys::GOLD, BigInteger(0)));
    d.CRYSTAL_Change(load_big(SaveKeys::CRYSTAL, BigInteger(0)));
    d.MEDAL_Change(load_big(SaveKeys::MEDAL, BigInteger(0)));
    d.P_STONE_Change(load_big(SaveKeys::P_STONE, BigInteger(0)));
    for (std::size_t i = 0; i < lifetime.size(); ++i) {
        *lifetime[i].first = saved[i];
        Security::SetString(lifetime[i].second, saved[i].to_string());
    }
    d.PASWORD_Event_Candy = Security::GetInt(SaveKeys::PASWORD_Event_Candy, d.PASWORD_Event_Candy);
    d.EVENT_Candy_Change(Security::GetInt(SaveKeys::Event_Candy, 0));
}

void load_progress(Now_Data& d) {
    d.LV = Security::GetInt(SaveKeys::LV, Stage_Levels::START_LV);
    d.BEST_LV = Security::GetInt(SaveKeys::BEST_LV, Stage_Levels::START_LV);
    // A level below the first one would index the stage rows from before their start.
    if (d.LV < Stage_Levels::START_LV) d.LV = Stage_Levels::START_LV;
    d.NOW_STAGE = Stage_Levels::Stage_Index(d.LV);
    d.NOW_Theme = Stage_Levels::Theme_of_Stage(d.NOW_STAGE);
    d.DIABLO_LAPTIME = Security::GetFloat(SaveKeys::DIABLO_LAPTIME, d.DIABLO_LAPTIME);
}

void load_collections(Now_Data& d) {
    for (std::size_t kind = 0; kind < d.BOX_Count.size(); ++kind)
        d.BOX_Count[kind] = Security::GetInt(SaveKeys::indexed(SaveKeys::BOX_Count, kind), d.BOX_Count[kind]);
    for (std::size_t p = 0; p < d.portal_Parts.size(); ++p) {
        auto& counts = d.portal_Parts[p].PORTAL_Parts_count;
        for (std::size_t j = 0; j < counts.size(); ++j)
            counts[j] = Security::GetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, p, j), counts[j]);
    }
}

// The kill counters are saved as decimal text and read back as big integers, whatever their size.
void load_kills(Now_Data& d) {
    d.NOW_KILL = load_big(SaveKeys::NOW_KILL, d.NOW_KILL);
    d.ALL_KILL = load_big(SaveKeys::ALL_KILL, d.ALL_KILL);
    d.NOW_BOSSKILL = load_big(SaveKeys::NOW_BOSSKILL, d.NOW_BOSSKILL);
    d.ALL_BOSSKILL = load_big(SaveKeys::ALL_BOSSKILL, d.ALL_BOSSKILL);
}
}  // namespace

void Now_Data::DATALOAD() {
    load_currencies(*this);
    load_progress(*this);
    load_collections(*this);
    load_kills(*this);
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
