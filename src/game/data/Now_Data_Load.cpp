// Reading the save back at start-up. Every read falls back to the value the field already holds
// (the object's default or the scene's), unless a default of its own is named here.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/data/Now_Data_Fields.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/Language_Popup.h"
#include "game/shell/UI_Master.h"

using engine::BigInteger;

namespace {
constexpr std::size_t SUB_QUEST_SLOTS = 2;

BigInteger load_big(std::string_view key, const BigInteger& fallback) {
    return BigInteger::parse_or(Security::GetString(key, ""), fallback);
}

// The stored int, or nothing when the entry is missing or unreadable.
std::optional<int> stored_int(std::string_view key) {
    const std::string text = Security::GetString(key, "");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void load_fields(Now_Data& d) {
    using namespace Now_Data_Fields;
    for (const auto& [key, member] : INTS) d.*member = Security::GetInt(key, d.*member);
    for (const auto& [key, member] : INT_ARRAYS) {
        auto& values = d.*member;
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = Security::GetInt(SaveKeys::indexed(key, i), values[i]);
    }
    for (const auto& [key, member] : BUFFS) d.*member = Security::GetFloat(key, d.*member);
    for (const auto& [key, member] : FLOAT_ARRAYS) {
        auto& values = d.*member;
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = Security::GetFloat(SaveKeys::indexed(key, i), values[i]);
    }
    for (std::size_t p = 0; p < d.portal_Parts.size(); ++p) {
        auto& counts = d.portal_Parts[p].PORTAL_Parts_count;
        for (std::size_t j = 0; j < counts.size(); ++j)
            counts[j] = Security::GetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, p, j), counts[j]);
    }
    d.DIABLO_LAPTIME = Security::GetFloat(SaveKeys::DIABLO_LAPTIME, d.DIABLO_LAPTIME);
    d.NOW_Subquest_A_ID = Security::GetInt(SaveKeys::NOW_Subquest_A_ID, Sub_Quest_UI::NO_QUEST);
    d.NOW_Subquest_B_ID = Security::GetInt(SaveKeys::NOW_Subquest_B_ID, Sub_Quest_UI::NO_QUEST);
}

// A loaded value out of its range is put back to the nearest sound one, logged and saved, so the
// next start neither logs nor repairs it again.
void repaired(std::string_view key, int& value, int sound) {
    engine::Log::warning("the saved " + std::string(key) + " " + std::to_string(value) + " is out of range: " +
                         std::to_string(sound));
    value = sound;
    Security::SetInt(key, sound);
}

void load_progress(Now_Data& d) {
    d.LV = Security::GetInt(SaveKeys::LV, Stage_Levels::START_LV);
    d.BEST_LV = Security::GetInt(SaveKeys::BEST_LV, Stage_Levels::START_LV);
    // A level below the first one would index the stage rows from before their start; above the
    // table the stage goes on without end, so a high level is sound. The best level is one played.
    if (d.LV < Stage_Levels::START_LV) repaired(SaveKeys::LV, d.LV, Stage_Levels::START_LV);
    if (d.BEST_LV < d.LV) repaired(SaveKeys::BEST_LV, d.BEST_LV, d.LV);
    d.NOW_STAGE = Stage_Levels::Stage_Index(d.LV);
    d.NOW_Theme = Stage_Levels::Theme_of_Stage(d.NOW_STAGE);
}

// Older saves could hold the first missile unowned and a Diablo artifact below the parts collected
// for it; both are raised and saved. Arrays of unequal length are compared where both have entries.
void repair(Now_Data& d) {
    auto& tiers = d.Misile_TIER;
    if (Now_Data::ALWAYS_OWNED_MISSILE < tiers.size() && tiers[Now_Data::ALWAYS_OWNED_MISSILE] == Now_Data::UNOWNED_TIER) {
        tiers[Now_Data::ALWAYS_OWNED_MISSILE] = Now_Data::FIRST_OWNED_TIER;
        Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_TIER, Now_Data::ALWAYS_OWNED_MISSILE), Now_Data::FIRST_OWNED_TIER);
    }
    const std::size_t n = std::min(d.Diablo_Artifact_LV.size(), d.Diablo_Artifact_Parts_count.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (d.Diablo_Artifact_LV[i] >= d.Diablo_Artifact_Parts_count[i]) continue;
        d.Diablo_Artifact_LV[i] = d.Diablo_Artifact_Parts_count[i];
        Security::SetInt(SaveKeys::indexed(SaveKeys::Diablo_Artifact_LV, i), d.Diablo_Artifact_LV[i]);
    }
}

struct Currency {
    std::string_view key;
    std::string_view mask_key;
    int Now_Data::*mask;
    void (Now_Data::*change)(const BigInteger&);
};

// A held value and its mask mean something only together. A new game has neither and starts from
// the default; a pair with one side missing or unreadable, or a held value below its mask (copied
// from another entry, say), would book a made-up amount, so the currency is read as zero and the
// damage logged. Gives the held value to book, with `mask` set to its saved mask; nothing for a
// new game.
std::optional<BigInteger> saved_held(std::string_view key, std::string_view mask_key, int& mask) {
    const auto held = BigInteger::parse(Security::GetString(key, ""));
    const auto saved_mask = stored_int(mask_key);
    if (!held && !saved_mask) return std::nullopt;
    if (held && saved_mask && *held >= *saved_mask) {
        mask = *saved_mask;
        return held;
    }
    engine::Log::warning("the saved " + std::string(key) + " and its mask do not belong together: read as 0");
    return BigInteger(0);
}

// Each saved held value is booked through its change operation: it takes the saved mask out and
// puts a fresh one in, so the real amount is the one saved (a damaged pair books nothing, leaving
// the field's real amount: zero in a fresh save state). A loaded amount is no gain: the mineral
// cart does not double it and the lifetime counters the bookings raise are put back as they were
// saved. The starter grant is a gain and counts.
void book_currencies(Now_Data& d) {
    const std::array<Currency, 4> currencies{{
        {SaveKeys::GOLD, SaveKeys::PASWORD_KI_A, &Now_Data::PASWORD_KI_A, &Now_Data::GoldChange},
        {SaveKeys::CRYSTAL, SaveKeys::PASWORD_KI_B, &Now_Data::PASWORD_KI_B, &Now_Data::CRYSTAL_Change},
        {SaveKeys::MEDAL, SaveKeys::PASWORD_KI_C, &Now_Data::PASWORD_KI_C, &Now_Data::MEDAL_Change},
        {SaveKeys::P_STONE, SaveKeys::PASWORD_KI_D, &Now_Data::PASWORD_KI_D, &Now_Data::P_STONE_Change},
    }};
    const std::array<Now_Data_Fields::Field<BigInteger>, 3> gains{{
        {SaveKeys::ALL_MINERAL, &Now_Data::ALL_MINERAL},
        {SaveKeys::ALL_GAS, &Now_Data::ALL_GAS},
        {SaveKeys::ALL_P_STONE, &Now_Data::ALL_P_STONE},
    }};
    std::array<BigInteger, gains.size()> saved;
    for (std::size_t i = 0; i < gains.size(); ++i) saved[i] = load_big(gains[i].key, d.*gains[i].member);

    Main_Player* cannon = Main_Player::me;
    const bool cart = cannon && cannon->Mineral_CART_ING;
    if (cannon) cannon->Mineral_CART_ING = false;

    for (const Currency& c : currencies) {
        const auto held = saved_held(c.key, c.mask_key, d.*c.mask);
        (d.*c.change)(held ? *held : d.Start_Amount(c.key));
    }
    for (std::size_t i = 0; i < gains.size(); ++i) {
        d.*gains[i].member = saved[i];
        Security::SetString(gains[i].key, saved[i].to_string());
    }

    // The marker is stored before the payment, so a start cut short after it never pays twice.
    if (d.GOLD - d.PASWORD_KI_A < Now_Data::STARTER_GRANT_GOLD_BELOW &&
        Security::GetInt(SaveKeys::Starter_Grant, Now_Data::STARTER_GRANT_NOT_GIVEN) < Now_Data::STARTER_GRANT_GIVEN) {
        Security::SetInt(SaveKeys::Starter_Grant, Now_Data::STARTER_GRANT_GIVEN);
        d.GoldChange(Now_Data::STARTER_GOLD);
        d.CRYSTAL_Change(Now_Data::STARTER_CRYSTAL);
    }
    if (cannon) cannon->Mineral_CART_ING = cart;

    const auto candy = saved_held(SaveKeys::Event_Candy, SaveKeys::PASWORD_Event_Candy, d.PASWORD_Event_Candy);
    d.EVENT_Candy_Change(candy ? candy->to_int32() : 0);
}

// Counters only count up from zero: a negative one is damage, read as zero.
void load_counter(std::string_view key, BigInteger& counter) {
    counter = load_big(key, counter);
    if (counter >= 0) return;
    engine::Log::warning("the saved " + std::string(key) + " " + counter.to_string() + " is out of range: 0");
    counter = 0;
    Security::SetString(key, counter.to_string());
}

void load_counters(Now_Data& d) {
    using namespace Now_Data_Fields;
    for (const auto& [key, member] : CURRENT_COUNTERS) load_counter(key, d.*member);
    load_counter(SaveKeys::Arch_Star, d.Arch_Star);
    for (const auto& [key, member] : LIFETIME_COUNTERS) load_counter(key, d.*member);
}

// The slots show the loaded run counters, so they are set up after them.
void set_up_quests(Now_Data& d) {
    // A bought quest slot is stored when bought; without reading it back the second slot would keep
    // its quest after a restart but no longer follow its counter. Slots only ever open.
    d.sub_quest_count = std::max(d.sub_quest_count, Now_Data::Bought_Sub_Quests());
    if (UI_Master* ui = UI_Master::me) {
        const std::size_t slots = std::min(SUB_QUEST_SLOTS, ui->sub_quest_ui.size());
        for (std::size_t s = 0; s < slots; ++s)
            if (ui->sub_quest_ui[s]) ui->sub_quest_ui[s]->Setting(false);
    }
    const int items = std::clamp(Security::GetInt(SaveKeys::IAIP_Items, 0), 0, Now_Data::IAIP_ITEMS_MAX);
    d.IAIP_Items.insert(d.IAIP_Items.end(), static_cast<std::size_t>(items), Now_Data::IAIP_ITEM_VALUE);
}

void one_time_steps() {
    if (Security::GetInt(SaveKeys::Save_Format, Now_Data::SAVE_FORMAT_UNMARKED) == Now_Data::SAVE_FORMAT_UNMARKED)
        Security::SetInt(SaveKeys::Save_Format, Now_Data::SAVE_FORMAT_CURRENT);
    // The first start stores and applies the default language; later starts apply the stored one,
    // or the player's choice would be lost at every start.
    Language_Popup::Store_Default_On_First_Start();
    Language_Popup::Apply(Security::GetString(SaveKeys::Language, Now_Data::DEFAULT_LANGUAGE));
}
}  // namespace

void Now_Data::DATALOAD() {
    load_fields(*this);
    load_progress(*this);
    repair(*this);
    // After the levels: the bookings' badge tests look at the first locked skill and unit.
    book_currencies(*this);
    load_counters(*this);
    set_up_quests(*this);
    // Boxes held from the last session wait behind the box button.
    if (UI_Master::me) UI_Master::me->Box_Checking();
    one_time_steps();
    // The bonuses follow from everything read above; the speed step below runs the engine at the
    // rebuilt free speed.
    Status_Chogihwa();
    All_Buff_Counting();
    // Last: the bought speed takes effect as it was saved.
    IAP_GameSpeed = Security::GetFloat(SaveKeys::IAP_GameSpeed, IAP_GameSpeed);
    if (IAP_GameSpeed > IAP_SPEED_THRESHOLD && UI_Master::me) UI_Master::me->Time_Scale_APPLY_IAPP();
}
