// The new game: the save state back to what a new player's holds, group by group.
//
// Every value is stored the moment it is set, all inside the one call, so the writes land in the
// same frame's commit: a kill during the reset leaves the old game or the new one, never a mix.
#include <algorithm>
#include <string_view>

#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/data/Now_Data_Fields.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/rewards/Sub_Quest_UI.h"

using engine::BigInteger;

namespace {
// Kept by a new game: the achievement upgrade and the last Diablo level stay the player's, and
// the event shop's daily marks follow the day, not the game.
constexpr std::string_view KEPT[] = {SaveKeys::LAST_DIABLO, SaveKeys::Archievemnet_Upgrade_LV,
                                     SaveKeys::EventShopItem_Used};

bool kept(std::string_view key) { return std::find(std::begin(KEPT), std::end(KEPT), key) != std::end(KEPT); }

template <class T>
void store(std::string_view key, std::size_t i, T value) {
    if constexpr (std::is_same_v<T, float>)
        Security::SetFloat(SaveKeys::indexed(key, i), value);
    else
        Security::SetInt(SaveKeys::indexed(key, i), value);
}

template <class T>
void set_all(std::string_view key, std::vector<T>& values, T value) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = value;
        store(key, i, value);
    }
}
}  // namespace

BigInteger Now_Data::Start_Amount(std::string_view currency_key) const {
    const char* amount = currency_key == SaveKeys::MEDAL && VIP_Version ? VIP_MEDAL_DEFAULT : CURRENCY_DEFAULT;
    return BigInteger::parse_or(amount, BigInteger(0));
}

void Now_Data::Start_Equip() {
    std::fill(EQUIP_MISILEs.begin(), EQUIP_MISILEs.end(), EMPTY_EQUIP_SLOT);
    if (!EQUIP_MISILEs.empty()) EQUIP_MISILEs.front() = static_cast<int>(ALWAYS_OWNED_MISSILE);
}

int Now_Data::Bought_Sub_Quests() {
    return std::max(START_SUB_QUESTS, Security::GetInt(SaveKeys::sub_quest_count, START_SUB_QUESTS));
}

void Now_Data::New_Game() {
    using namespace Now_Data_Fields;

    LV = BEST_LV = Stage_Levels::START_LV;
    Security::SetInt(SaveKeys::LV, LV);
    Security::SetInt(SaveKeys::BEST_LV, BEST_LV);
    // Not stored: the load derives both from the level, and the restart shows the stage's theme.
    NOW_STAGE = Stage_Levels::Stage_Index(LV);
    NOW_Theme = Stage_Levels::Theme_of_Stage(NOW_STAGE);

    for (const auto& [key, member] : INTS) {
        if (kept(key)) continue;
        this->*member = 0;
        Security::SetInt(key, 0);
    }
    LV_Misile = START_LV_MISILE;
    Security::SetInt(SaveKeys::LV_Misile, LV_Misile);
    NOW_DUNGEON_CHAPTER = START_SUB_QUESTS;
    Security::SetInt(SaveKeys::NOW_DUNGEON_CHAPTER, NOW_DUNGEON_CHAPTER);

    for (const auto& [key, member] : INT_ARRAYS)
        if (!kept(key)) set_all(key, this->*member, 0);
    if (ALWAYS_OWNED_MISSILE < Misile_TIER.size()) {
        Misile_TIER[ALWAYS_OWNED_MISSILE] = FIRST_OWNED_TIER;
        store(SaveKeys::Misile_TIER, ALWAYS_OWNED_MISSILE, FIRST_OWNED_TIER);
    }
    Start_Equip();
    for (std::size_t i = 0; i < EQUIP_MISILEs.size(); ++i) store(SaveKeys::EQUIP_MISILEs, i, EQUIP_MISILEs[i]);
    for (const auto& [key, member] : FLOAT_ARRAYS) set_all(key, this->*member, NEW_GAME_WORK_CHECK);
    for (std::size_t p = 0; p < portal_Parts.size(); ++p) {
        auto& counts = portal_Parts[p].PORTAL_Parts_count;
        for (std::size_t j = 0; j < counts.size(); ++j) {
            counts[j] = 0;
            Security::SetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, p, j), 0);
        }
    }
    Portal_BEST_Count();

    // A new player holds no quest until the first battle hands out the first one. The slots stay
    // the bought ones: more that a launcher opened go with the launcher, as at the next start.
    sub_quest_count = Bought_Sub_Quests();
    NOW_Subquest_A_ID = NOW_Subquest_B_ID = Sub_Quest_UI::NO_QUEST;
    Security::SetInt(SaveKeys::NOW_Subquest_A_ID, NOW_Subquest_A_ID);
    Security::SetInt(SaveKeys::NOW_Subquest_B_ID, NOW_Subquest_B_ID);
    IAIP_Items.clear();
    Security::SetInt(SaveKeys::IAIP_Items, 0);
    DIABLO_LAPTIME = NEW_GAME_LAPTIME;
    Security::SetFloat(SaveKeys::DIABLO_LAPTIME, DIABLO_LAPTIME);

    Arch_Star = 0;
    Security::SetInt(SaveKeys::Arch_Star, 0);
    auto clear = [this](const auto& counters) {
        for (const auto& [key, member] : counters) {
            this->*member = 0;
            Security::SetString(key, (this->*member).to_string());
        }
    };
    clear(LIFETIME_COUNTERS);
    clear(CURRENT_COUNTERS);

    // Last, once the levels and counters are back: the bookings test the badges and achievements
    // against them. Each held value is its mask plus the start amount, so the real amount comes out
    // as that amount whatever the mask; the change then renews the mask and stores the pair.
    PASWORD_KI_A = PASWORD_KI_B = PASWORD_KI_C = PASWORD_KI_D = NEW_GAME_MASK;
    const std::pair<BigInteger*, std::string_view> held[] = {
        {&GOLD, SaveKeys::GOLD}, {&CRYSTAL, SaveKeys::CRYSTAL}, {&MEDAL, SaveKeys::MEDAL}, {&P_STONE, SaveKeys::P_STONE}};
    for (const auto& [value, key] : held) *value = BigInteger(NEW_GAME_MASK) + Start_Amount(key);
    GoldChange(0);
    CRYSTAL_Change(0);
    MEDAL_Change(0);
    P_STONE_Change(0);

    Status_Chogihwa();
    All_Buff_Counting();
}
