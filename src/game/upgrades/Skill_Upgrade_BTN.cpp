/*
 * Shows one skill and sells its levels. Text_Update and Price_Update read the level from Now_Data
 * and the skill's table from Misile_DB; Upgrade_Size checks, raises, saves and charges, then calls
 * both again so that the row shows the new level. These three start with ready(), because
 * max_level and size_price index the tables without a check of their own.
 */
#include "game/upgrades/Skill_Upgrade_BTN.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "game/upgrades/Misile_Popup.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
std::string get(const char* key, int id) { return ui::Localization::get(key + std::to_string(id)); }
std::string fmt(const char* format, const std::string& value) { return ui::Localization::format(format, {value}); }
void warn(const char* key) {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(key));
}
// A missing save state or an id outside the level list counts as locked, so the caller may ask
// about another skill without checking its id first.
int level_of(int id) {
    const Now_Data* d = Now_Data::me;
    return d && id >= 0 && static_cast<std::size_t>(id) < d->Active_Skill_LV.size()
               ? d->Active_Skill_LV[static_cast<std::size_t>(id)]
               : Now_Data::LOCKED_LEVEL;
}
// A bonus the save state has no entry for counts as 0, which leaves the effect time at its base.
float at(const std::vector<float>& v, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < v.size() ? v[static_cast<std::size_t>(id)] : 0.0f;
}
}  // namespace

bool Skill_Upgrade_BTN::ready() const {
    // The last condition asks for at least one level entry. Without it max_level would be -1 and
    // the row lookups that follow would leave the table.
    return Now_Data::me && Misile_DB::me && Skill_ID >= 0 &&
           static_cast<std::size_t>(Skill_ID) < Misile_DB::me->skill_DB.size() &&
           static_cast<std::size_t>(Skill_ID) < Misile_DB::me->skill_DB_Basic.size() &&
           static_cast<std::size_t>(Skill_ID) < Now_Data::me->Active_Skill_LV.size() &&
           !Misile_DB::me->skill_DB[static_cast<std::size_t>(Skill_ID)].Skill_LV.empty();
}

int Skill_Upgrade_BTN::level() const { return level_of(Skill_ID); }

int Skill_Upgrade_BTN::max_level() const {
    // Entries start at level 0, so a table of 11 entries ends at level 10.
    return static_cast<int>(Misile_DB::me->skill_DB[static_cast<std::size_t>(Skill_ID)].Skill_LV.size()) - 1;
}

bool Skill_Upgrade_BTN::predecessor_learnt() const {
    // Skill 0 has nothing before it and is open from the start; the test also keeps the id -1 from
    // being looked up.
    return Skill_ID == 0 || level_of(Skill_ID - 1) > Now_Data::LOCKED_LEVEL;
}

BigInteger Skill_Upgrade_BTN::size_price(int count) const {
    // The price of level L's row is what it costs to leave level L.
    const auto& rows = Misile_DB::me->skill_DB[static_cast<std::size_t>(Skill_ID)].Skill_LV;
    const int lv = level();
    // A level below the table (a damaged save) prices nothing, and no size prices past its end.
    if (lv < 0) return BigInteger(0);
    // With 11 entries and level 8, a count of 10 is cut to 3: the entries 8, 9 and 10.
    const int priced = std::min(count, static_cast<int>(rows.size()) - lv);
    return levels_price(lv, priced, [&rows](int L) {
        return BigInteger::parse_or(rows[static_cast<std::size_t>(L)].Price, BigInteger(0));
    });
}

// ---- texts and price ---------------------------------------------------------------------------

void Skill_Upgrade_BTN::Text_Update() {
    if (!ready()) return;
    const Now_Data& data = *Now_Data::me;
    const int lv = level();
    // A locked row ends here with placeholders, so neither the name nor the effect is given away
    // before the skill is learnt.
    if (lv == Now_Data::LOCKED_LEVEL) {
        engine::set_shown(LOCK_BG, true);
        if (Skill_LV_label) Skill_LV_label->game_object().set_active(false);
        set_text(Skill_Name_label, LOCKED_TEXT);
        set_text(Skill_Word_label, LOCKED_TEXT);
        return;
    }
    engine::set_shown(LOCK_BG, false);
    set_text(Skill_LV_label, fmt(LV_FORMAT, std::to_string(lv)));
    // The locked branch hid this label, so it has to be shown again once the skill has a level.
    if (Skill_LV_label) Skill_LV_label->game_object().set_active(true);
    set_text(Skill_Name_label, get(NAME_KEY, Skill_ID));

    const auto id = static_cast<std::size_t>(Skill_ID);
    const auto& rows = Misile_DB::me->skill_DB[id].Skill_LV;
    // A saved level past the table falls back to the last entry: level 12 with 11 entries reads
    // entry 10.
    const int value = rows[static_cast<std::size_t>(lv < static_cast<int>(rows.size()) ? lv : max_level())].Value;
    // A percentage: the base of 100 plus the skill's own and the common bonus. Bonuses of 20 and 5
    // give 125.
    const float time_share = TIME_BASE + at(data.SKILL_Effectivetime, Skill_ID) + data.ALL_SKILL_Effectivetime;
    std::string word;
    if (Skill_ID == SHARE_LAYOUT_SKILL) {
        // This layout leaves time_share out, so effect-time bonuses do not change its text.
        word = get(SHARE_WORD_KEY, Skill_ID) + fmt(VALUE_FORMAT, std::to_string(value * HUNDRED_SIZE)) +
               get(UNIT_KEY, Skill_ID);
    } else if (Skill_ID == TIME_LAYOUT_SKILL) {
        // A base time of 30 at a share of 125 gives 30 * 125 / 100 = 37.5 seconds. The level's
        // value is written separately after it, without the time bonus.
        const float seconds = Misile_DB::me->skill_DB_Basic[id].Remain_Time * time_share / TIME_DIVISOR;
        word = get(WORD_KEY, Skill_ID) + fmt(TIME_FORMAT, Misile_Option_Text::Number(seconds)) +
               get(TIME_UNIT_KEY, Skill_ID) + fmt(VALUE_FORMAT, std::to_string(value)) + get(UNIT_KEY, Skill_ID);
    } else {
        // Here the time share scales the value itself: 125 * 8 * 0.01 = 10 for a value of 8.
        const float amount = time_share * static_cast<float>(value) * VALUE_FACTOR;
        word = get(WORD_KEY, Skill_ID) + fmt(VALUE_FORMAT, Misile_Option_Text::Number(amount)) + get(UNIT_KEY, Skill_ID);
    }
    set_text(Skill_Word_label, word);
}

void Skill_Upgrade_BTN::Price_Update(bool /*TEN*/) {
    if (!ready()) return;
    const int lv = level();
    // At the top level the button goes and Price_Upgrade keeps its former value, as there is no
    // next level to price.
    if (lv >= max_level()) {
        engine::set_shown(Upgrade_BTN, false);
        return;
    }
    Price_Upgrade = size_price(ONE_SIZE);
    set_text(Upgrade_label, Now_Data::INT_to_ABC(Price_Upgrade));
    const bool offered = predecessor_learnt();
    if (Upgrade_sprite)
        Upgrade_sprite->sprite_name = !offered                                   ? UPGRADE_LOCKED
                                      : Now_Data::me->Gold_Possible(Price_Upgrade) ? UPGRADE_AFFORDABLE
                                                                                   : UPGRADE_TOO_DEAR;
    engine::set_shown(Upgrade_BTN, offered);
}

// ---- level-ups ---------------------------------------------------------------------------------

void Skill_Upgrade_BTN::Upgrade_Size(int count, BigInteger& price) {
    if (!ready()) return;
    if (!predecessor_learnt()) {
        warn(NEED_BEFORE_KEY);
        return;
    }
    // The table's last level is the top: no size may carry the skill past it.
    if (level() + count > max_level()) {
        warn(MAX_KEY);
        return;
    }
    price = size_price(count);
    if (!Now_Data::me->Gold_Possible(price)) {
        warn(NOT_ENOUGH_KEY);
        return;
    }
    if (SoundManager::me) SoundManager::me->Skill_Upgrade();
    Now_Data& data = *Now_Data::me;
    const auto id = static_cast<std::size_t>(Skill_ID);
    // Holds the level after the raise, which is the number saved. It equals count only if the
    // skill stood at level 0, and the test at the end relies on that to spot a newly learnt skill.
    const int lv = data.Active_Skill_LV[id] += count;
    Security::SetInt(SaveKeys::indexed(SaveKeys::Active_Skill_LV, id), lv);
    // The charge has to come before Price_Update below: if price refers to Price_Upgrade, that
    // call replaces it with the next level's price.
    data.GoldChange(-price);
    if (UI_Master* hub = UI_Master::me; hub && hub->Misile_Upgrade_Popup) hub->Misile_Upgrade_Popup->Setting();
    engine::show_again(Highlight);
    Text_Update();
    Price_Update(true);
    // The first level learns the skill: its battle button comes in with its saved cool-down.
    if (lv == count && UI_Master::me && id < UI_Master::me->skill_Use_BTNs.size() && UI_Master::me->skill_Use_BTNs[id])
        UI_Master::me->skill_Use_BTNs[id]->Setting();
}
