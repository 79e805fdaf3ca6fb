/*
 * Redraws one unit's row and carries its level-ups through to the saved levels, the gold and the
 * battle. A press runs checks, a fresh price, pay, one raise_one_level per level and
 * finish_upgrade. That order matters: pay clears ALL_CHECK_NEED, the raises may set it and
 * finish_upgrade reads it. The level is read from Now_Data each time, not kept in the row, so
 * texts and prices are worked out again after a change. The battle and the detail area are
 * refreshed last, each skipped when absent.
 */
#include "game/upgrades/Unit_Upgrade_BTN.h"

#include <cstddef>
#include <string>

#include "engine/Random.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Curve_Bonuses.h"
#include "game/data/Now_Data.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
Unit_Explain_panel* panel() { return UI_Master::me ? UI_Master::me->unit_Explain_panel : nullptr; }

void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
void set_sprite(ui::Sprite* sprite, const char* name) {
    if (sprite) sprite->sprite_name = name;
}
void show(ui::Label* label, bool shown) {
    if (label) label->game_object().set_active(shown);
}
std::string caption(const char* format, const std::string& value) { return ui::Localization::format(format, {value}); }

void warn(const char* key) {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(key));
}

// An index outside the list reads as locked, so callers need no range check of their own.
int at(const std::vector<int>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : Now_Data::LOCKED_LEVEL;
}
}  // namespace

// ---- what the row stands for ------------------------------------------------------------------

bool Unit_Upgrade_BTN::ready() const {
    // The entry methods start with this test because the helpers below use Unit_DB::me and its
    // rows unchecked. The tier list is not covered, which is why tiers are read through at().
    return Unit_DB::me && Now_Data::me && Unit_ID >= 0 &&
           static_cast<std::size_t>(Unit_ID) < Unit_DB::me->unit_DB.size() &&
           static_cast<std::size_t>(Unit_ID) < Now_Data::me->Now_Unit_LV.size();
}

int Unit_Upgrade_BTN::level() const { return Now_Data::me ? at(Now_Data::me->Now_Unit_LV, Unit_ID) : 0; }

bool Unit_Upgrade_BTN::has_super_form() const {
    return Unit_DB::me && Unit_ID >= 0 && static_cast<std::size_t>(Unit_ID + SUPER_OFFSET) < Unit_DB::me->unit_DB.size();
}

int Unit_Upgrade_BTN::max_level() const { return Unit_DB::me->LV_Point[SUPER_BASE_ENTRY] * MAX_LV_MULTIPLE; }

int Unit_Upgrade_BTN::top_level() const {
    return has_super_form() ? max_level() : Unit_DB::me->LV_Point[CAP_ENTRY];
}

// With the cap at 200, ten levels fit from 189 (199) but not from 190 (200). At 200 itself the
// limit is still the cap, so the first super level is bought singly. The top_level test matters
// for a unit above the cap without a super form, whose limit would otherwise be the super maximum.
bool Unit_Upgrade_BTN::fits(int count) const {
    const int lv = level();
    const int cap = Unit_DB::me->LV_Point[CAP_ENTRY];
    const int limit = lv > cap ? max_level() : cap;
    return lv + count < limit && lv + count <= top_level();
}

BigInteger Unit_Upgrade_BTN::size_price(int count) const {
    // One snapshot of the bonuses for every level the size crosses.
    const Curve_Bonuses now = Curve_Bonuses::current();
    // Each level is priced as the step that leaves it: ten levels from 20 sum the prices at 20 to
    // 29. Callers check fits first, which keeps the super base itself out of the range, so its
    // special case in Price_Update is not needed here.
    return levels_price(level(), count, [this, &now](int L) { return Unit_DB::me->Price_by_LV(Unit_ID, L, now); });
}

BigInteger Unit_Upgrade_BTN::dps_at(int LV) const {
    Unit_DB& db = *Unit_DB::me;
    const float speed = db.unit_DB[static_cast<std::size_t>(Unit_ID)].ATK_SPEED;
    // The fraction is cut, so 1.57 gives 15; with a DPS_FACTOR of 10, a damage of 300 then shows
    // 300 x 10 / 15 = 200. An interval cut to zero must return early, or the division would fail.
    const int interval = static_cast<int>(speed * ATK_SPEED_SCALE);
    if (speed < ATK_SPEED_THRESHOLD || interval <= 0) return BigInteger(0);
    return db.DMG_by_LV(Unit_ID, LV) * BigInteger(DPS_FACTOR) / BigInteger(interval);
}

// ---- texts and prices ----------------------------------------------------------------------

void Unit_Upgrade_BTN::Text_Update() {
    if (!ready()) return;
    const Unit_DB& db = *Unit_DB::me;
    const int lv = level();
    const auto& points = db.LV_Point;
    const int cap = points[CAP_ENTRY], base = points[SUPER_BASE_ENTRY];

    if (lv == Now_Data::LOCKED_LEVEL) {
        engine::set_shown(LOCK_BG, true);
        show(Unit_LV_label, false);
        show(Unit_Tier_label, false);
        set_text(Unit_Name_label, LOCKED_NAME);
        set_text(Unit_DPS_label, ui::Localization::get(LOCKED_DPS_KEY));
        set_text(Upgrade_or_Join_Label, ui::Localization::get(JOIN_KEY));
        // Units join in table order: only the next one is offered.
        const bool offered = Unit_ID == 0 || at(Now_Data::me->Now_Unit_LV, Unit_ID - 1) > Now_Data::LOCKED_LEVEL;
        engine::set_shown(Upgrade_BTN, offered);
        if (offered) Price_Update(false);
    } else {
        engine::set_shown(LOCK_BG, false);
        set_text(Unit_LV_label, caption(LV_FORMAT, std::to_string(lv)));
        if (Unit_LV_label) engine::show_again(&Unit_LV_label->game_object());
        const int tier = at(Now_Data::me->Now_Unit_Tier, Unit_ID);
        set_text(Unit_Tier_label, caption(TIER_FORMAT, std::to_string(tier)));
        show(Unit_Tier_label, tier > 0);
        set_text(Unit_Name_label, ui::Localization::get(NAME_KEY + std::to_string(Unit_ID)));
        if (Unit_Type_ICON) switch (db.unit_DB[static_cast<std::size_t>(Unit_ID)].unit_TYPE) {
                case Unit_Type::Human: Unit_Type_ICON->sprite_name = TYPE_HUMAN; break;
                case Unit_Type::Mechanic: Unit_Type_ICON->sprite_name = TYPE_MECHANIC; break;
                case Unit_Type::Air: Unit_Type_ICON->sprite_name = TYPE_AIR; break;
            }
        // A level the table cannot go past (a unit without a super form at its cap) gains nothing.
        const int shown_lv = lv < top_level() ? lv : top_level();
        DPS = dps_at(shown_lv);
        NEXT_DPS = shown_lv < top_level() ? dps_at(shown_lv + 1) : DPS;
        set_text(Unit_DPS_label, caption(DPS_FORMAT, Now_Data::INT_to_ABC(DPS)));
        set_text(Upgrade_or_Join_Label, caption(GAIN_FORMAT, Now_Data::INT_to_ABC(NEXT_DPS - DPS)));
    }

    Super_Upgrade = lv > cap;
    for (std::size_t i = 0; i < Unlock_Buff_Icons.size() && i < points.size(); ++i) {
        // Super mode counts the same points again from the base: with a base of 200, point 25
        // needs level 225, so its icon, lit since level 25, goes dark at 201.
        const int needed = Super_Upgrade ? points[i] + base : points[i];
        set_sprite(Unlock_Buff_Icons[i], lv >= needed ? BUFF_REACHED : BUFF_UNREACHED);
    }

    if (lv != Now_Data::LOCKED_LEVEL) {
        // Shown before the price refresh, because at the top level Price_Update hides the button
        // again and replaces the gain text with the maximum text.
        engine::set_shown(Upgrade_BTN, true);
        Price_Update(false);
    }
}

void Unit_Upgrade_BTN::Price_Update(bool TEN) {
    if (!ready()) return;
    const Now_Data& data = *Now_Data::me;
    const int lv = level();
    const int cap = Unit_DB::me->LV_Point[CAP_ENTRY], base = Unit_DB::me->LV_Point[SUPER_BASE_ENTRY];
    const bool super = lv > cap;

    set_sprite(MAIN_BG, lv == Now_Data::LOCKED_LEVEL ? BG_LOCKED : super ? BG_SUPER : BG_NORMAL);
    REAL_Unit_ID = super ? Unit_ID + SUPER_OFFSET : Unit_ID;

    // At the top Price_Upgrade keeps its last value, so Upgrade_One tests the level before it uses
    // the price.
    if (lv >= top_level()) {
        set_text(Upgrade_or_Join_Label, ui::Localization::get(MAX_KEY));
        engine::set_shown(Upgrade_BTN, false);
    } else {
        // At the super base the next level is the super form's first.
        Price_Upgrade = Unit_DB::me->Price_by_LV(Unit_ID, lv == base ? base + 1 : lv);
        set_text(Upgrade_label, Now_Data::INT_to_ABC(Price_Upgrade));
        if (Upgrade_sprite) {
            Upgrade_sprite->sprite_name = data.Gold_Possible(Price_Upgrade) ? UPGRADE_AFFORDABLE : UPGRADE_TOO_DEAR;
            Upgrade_sprite->color = super ? SUPER_TINT : NORMAL_TINT;
        }
    }
    if (!TEN) return;

    refresh_size(TEN_SIZE, Price_Upgrade_TEN, Upgrade_label_TEN, Upgrade_sprite_TEN, Upgrade_BTN_TEN);
    refresh_size(TENTEN_SIZE, Price_Upgrade_TENTEN, Upgrade_label_TENTEN, Upgrade_sprite_TENTEN, Upgrade_BTN_TENTEN);
    // Each level-up offers the bigger sizes for the whole wait again.
    Unit_Explain_panel* screen = panel();
    if (screen && screen->game_object().active_in_hierarchy() && is_live()) {
        // Stopping first keeps an older wait from hiding the buttons early: after a second
        // level-up 2 seconds later they go at 5 seconds, not 3. This stops the row's other
        // routines too. Without an active screen no wait starts, and the buttons stay until the
        // next Clean.
        stop_all_routines();
        start_routine(Wait_Upgrade());
    }
}

void Unit_Upgrade_BTN::refresh_size(int count, BigInteger& price, ui::Label* label, ui::Sprite* sprite,
                                    engine::GameObject* button) {
    // A size that does not fit leaves its old price in the field; Upgrade_Size works the price out
    // again before paying.
    const bool offered = fits(count);
    if (offered) {
        price = size_price(count);
        set_text(label, Now_Data::INT_to_ABC(price));
        set_sprite(sprite, Now_Data::me->Gold_Possible(price) ? UPGRADE_AFFORDABLE : UPGRADE_TOO_DEAR);
    }
    engine::set_shown(button, offered);
}

// ---- level-ups ------------------------------------------------------------------------------

void Unit_Upgrade_BTN::Upgrade_One() {
    if (!ready()) return;
    if (Unit_ID > 0 && at(Now_Data::me->Now_Unit_LV, Unit_ID - 1) == Now_Data::LOCKED_LEVEL) {
        warn(NEED_BEFORE_KEY);
        return;
    }
    if (level() >= top_level()) {
        warn(LIMIT_KEY);
        return;
    }
    // Priced afresh: the level may have moved since the row was last set up, or it never was.
    Price_Update(false);
    if (!Now_Data::me->Gold_Possible(Price_Upgrade)) {
        warn(NOT_ENOUGH_KEY);
        return;
    }
    pay(Price_Upgrade);
    raise_one_level();
    // The purchase touches other rows too: their affordability pictures, and whether the next
    // unit's row is shown.
    if (Unit_Explain_panel* screen = panel()) screen->Set_BTNs(false);
    if (level() == ONE_SIZE) {
        // A new unit widens the battle view, and the screen makes way so that it is seen landing:
        // the screen itself, also when a popup lies above it on the stack.
        if (Fight_Master::me) Fight_Master::me->Unit_View_Size();
        UI_Master* hub = UI_Master::me;
        Unit_Explain_panel* screen = panel();
        if (hub && screen && hub->on_stack(screen->game_object()))
            UI_Master::Close_Self(screen->game_object());
        else if (hub)
            hub->Close_Popup();
    }
    finish_upgrade();
}

void Unit_Upgrade_BTN::Upgrade_Size(int count, BigInteger& price) {
    if (!ready()) return;
    // The bigger sizes are offered only to a joined unit and within the limit; a press that comes
    // after the level moved elsewhere must not carry the unit past it, nor pay an old price.
    if (level() == Now_Data::LOCKED_LEVEL) return;
    if (!fits(count)) {
        warn(LIMIT_KEY);
        return;
    }
    price = size_price(count);
    if (!Now_Data::me->Gold_Possible(price)) {
        warn(NOT_ENOUGH_KEY);
        return;
    }
    pay(price);
    // Raised one at a time so that a level point inside the jump is not missed: from 20 by ten,
    // point 25 is met on the fifth step.
    for (int step = 0; step < count; ++step) raise_one_level();
    if (Unit_Explain_panel* screen = panel()) screen->Set_BTNs(false);
    finish_upgrade();
}

void Unit_Upgrade_BTN::pay(const BigInteger& price) {
    Now_Data& data = *Now_Data::me;
    // The draw is a whole number, so a chance of 5 makes the draws 0 to 4 free. Callers have
    // already checked the gold against the price, so even a free level-up needs the gold in hand.
    if (static_cast<float>(engine::Random::range(FREE_ROLL_MIN, FREE_ROLL_MAX)) < data.Price_Free_Unit) {
        // The message plays the success sound.
        if (UI_Master::me) UI_Master::me->Good_MSG(ui::Localization::get(FREE_KEY));
    } else {
        data.GoldChange(-price);
    }
    // Cleared once per purchase, before the raises; clearing it at each level would lose a point
    // met early in a jump.
    ALL_CHECK_NEED = false;
    if (SoundManager::me) SoundManager::me->Unit_Upgrade();
}

void Unit_Upgrade_BTN::raise_one_level() {
    Now_Data& data = *Now_Data::me;
    const auto id = static_cast<std::size_t>(Unit_ID);
    const int lv = ++data.Now_Unit_LV[id];
    const auto& points = Unit_DB::me->LV_Point;
    // Above the cap the count starts over from the super base: with both at 200, level 225 meets
    // point 25, while level 200 still meets point 200.
    const int reached = lv > points[CAP_ENTRY] ? lv - points[SUPER_BASE_ENTRY] : lv;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (reached != points[i]) continue;
        ALL_CHECK_NEED = true;
        if (SoundManager::me) SoundManager::me->Unit_Upgrade_Unlock_Ability();
        // The screen's highlight moves onto the buff line just reached and plays again.
        Unit_Explain_panel* screen = panel();
        if (!screen || !screen->Unlock_Highlight) continue;
        // Without a label for this point the highlight still plays, at the place it already had.
        if (i < screen->label_each_word.size() && screen->label_each_word[i])
            screen->Unlock_Highlight->transform().set_position(screen->label_each_word[i]->transform().position());
        engine::show_again(screen->Unlock_Highlight);
    }
}

void Unit_Upgrade_BTN::finish_upgrade() {
    // Text_Update refreshes only the one-level price; the call after it adds the bigger sizes and
    // starts their wait.
    Text_Update();
    Price_Update(true);
    if (Fight_Master* fm = Fight_Master::me) {
        // The recount first, so that the unit takes its new level with the bonuses just reached;
        // the unit's own set-up stores its level on every path.
        if (ALL_CHECK_NEED) fm->All_setting();
        fm->Unit_Setting(Unit_ID);
    }
    if (Unit_Explain_panel* screen = panel()) screen->Setting_ID(Unit_ID);
}
