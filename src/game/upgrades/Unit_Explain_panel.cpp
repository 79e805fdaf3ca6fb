/*
 * Runs the unit list, the detail area of the selected unit and its tier-up. Unit_ID is the
 * selection they share: Setting_ID stores it and redraws the details from Now_Data and Unit_DB. A
 * tier-up passes from TierUp_Upgrade, which checks the level, to Tierup_Check, which prices,
 * charges and saves it and then calls Setting_ID again. level and tier read Now_Data without a
 * null check, so ready() has to come first.
 */
#include "game/upgrades/Unit_Explain_panel.h"

#include <cstddef>
#include <string>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/ScreenChange_by_ratio.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "game/upgrades/Rows_In_Order.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
void warn(const char* key) {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(key));
}
// An index outside the list reads as 0, so a unit without an entry counts as level 0 or tier 0.
int entry(const std::vector<int>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0;
}
}  // namespace

bool Unit_Explain_panel::ready() const {
    return Unit_DB::me && Now_Data::me && Unit_ID >= 0 &&
           static_cast<std::size_t>(Unit_ID) < Unit_DB::me->unit_DB.size() &&
           static_cast<std::size_t>(Unit_ID) < Now_Data::me->Now_Unit_LV.size();
}

int Unit_Explain_panel::level() const { return entry(Now_Data::me->Now_Unit_LV, Unit_ID); }

int Unit_Explain_panel::tier() const { return entry(Now_Data::me->Now_Unit_Tier, Unit_ID); }

int Unit_Explain_panel::tier_bonus(int tier) {
    int sum = 0;
    // Adds the steps of the tiers already gained: tier 3 sums entries 0, 1 and 2, and tier 0 gives
    // 0. The second condition stops at the table's end if the tier is higher than that.
    for (int j = 0; j < tier && static_cast<std::size_t>(j) < Unit_DB::Tier_Buff.size(); ++j)
        sum += Unit_DB::Tier_Buff[static_cast<std::size_t>(j)];
    return sum;
}

BigInteger Unit_Explain_panel::tier_price(int ID, int tier) {
    // The tier passed in is the one being left, so there is no price at the top. The 0 returned
    // then means that nothing is for sale, not that the rise is free.
    if (tier < 0 || tier >= TOP_TIER) return BigInteger(0);
    // Worked in 64 bits: a late unit at a high tier must not wrap into a small or negative price.
    const long long base = Unit_DB::TierPrice[static_cast<std::size_t>(tier)];
    return BigInteger(base * (static_cast<long long>(ID) + TIER_UNIT_STEP) * TIER_SCALE / TIER_DIVISOR);
}

// ---- opening and the list -----------------------------------------------------------------------

void Unit_Explain_panel::Setting() {
    Set_BTNs(true);
    // Passing the stored selection back redraws it without replaying the highlight, since the id
    // does not change.
    Setting_ID(Unit_ID);
    UI_Master::Popup_Self(game_object());
    const Now_Data* data = Now_Data::me;
    // The level must equal SNAP_LV, not just reach it, so the list stops scrolling by itself once
    // that unit has risen further.
    if (data && entry(data->Now_Unit_LV, SNAP_UNIT) == SNAP_LV && is_live()) start_routine(Snap());
}

void Unit_Explain_panel::Set_BTNs(bool OPEN) {
    if (Now_Data::me) Set_Rows_In_Order(unit_upgrade_BTNs, &Unit_Upgrade_BTN::Unit_ID, Now_Data::me->Now_Unit_LV, OPEN);
}

void Unit_Explain_panel::MinimapSnap() {
    // Each active row overwrites the one before, so this ends as the last active row in list
    // order, or null if there is none.
    Last_Unit = nullptr;
    for (Unit_Upgrade_BTN* row : unit_upgrade_BTNs)
        if (row && row->game_object().active_self()) Last_Unit = &row->game_object();
    offset_B = SNAP_OFFSET;
    if (Menu_Panel) Menu_Panel->spring_to(offset_B, SNAP_STRENGTH);
}

engine::Routine Unit_Explain_panel::Snap() {
    // Puts the scroll off to the end of the frame, after the rows have been switched on or off by
    // Set_BTNs.
    co_await engine::end_of_frame();
    MinimapSnap();
}

// ---- the detail area ----------------------------------------------------------------------------

void Unit_Explain_panel::Setting_ID(int ID) {
    // Must be compared before the assignment below; afterwards the ids would always match and the
    // highlight would never play.
    if (ID != Unit_ID) engine::show_again(Select_Highlight);
    Unit_ID = ID;
    // The selection is kept even when it cannot be drawn yet, so a later Setting can pick it up.
    if (!ready()) return;
    const Unit_DB& db = *Unit_DB::me;
    const int lv = level(), t = tier();

    set_text(label_NAME, ui::Localization::get(Unit_Upgrade_BTN::NAME_KEY + std::to_string(ID)));
    set_text(label_LV, ui::Localization::format(LV_FORMAT, {std::to_string(lv)}));
    if (Rank_sprite) {
        Rank_sprite->sprite_name = RANK_SPRITE + std::to_string(t);
        Rank_sprite->color = RANK_COLOR;
        Rank_sprite->width = Rank_sprite->height = RANK_SPRITE_SIZE;
    }
    if (Rank_sprite_BG) {
        // Groups tiers into frames and holds the highest ones at the last. If a band were 5 tiers
        // wide and there were 4 bands, tier 12 would give band 2, and tier 20 would give 4, cut to
        // 3.
        const int band = t / BAND_WIDTH < BANDS ? t / BAND_WIDTH : BANDS - 1;
        Rank_sprite_BG->sprite_name = RANK_BG_SPRITE + std::to_string(band);
    }
    TIER_CHECK();

    // In super mode the lines are the super form's, at levels shifted by the super base.
    const auto& points = db.LV_Point;
    // At exactly the cap level the normal form's lines are still shown; the super form begins one
    // level later.
    const bool super = lv > points[Unit_Upgrade_BTN::CAP_ENTRY];
    // With a super base of 1000, for example, the line for level 25 would ask for level 1025.
    const int shift = super ? points[Unit_Upgrade_BTN::SUPER_BASE_ENTRY] : 0;
    const std::size_t row_id = static_cast<std::size_t>(super ? ID + Unit_Upgrade_BTN::SUPER_OFFSET : ID);
    // If the table has no row for the super form, the unit's own row is used, so the lookup stays
    // in range.
    const Unit_Data& row = db.unit_DB[row_id < db.unit_DB.size() ? row_id : static_cast<std::size_t>(ID)];
    // The same index reads the level points and the row's BUFF_ID and BUFF_Value, so a row needs a
    // buff for each line shown.
    for (std::size_t i = 0; i < label_each_LV.size() && i < points.size(); ++i) {
        const int needed = points[i] + shift;
        const bool reached = lv >= needed;
        ui::Label* lv_label = label_each_LV[i];
        // The word list may be shorter than the level list; a null label is skipped both for the
        // text and for the colour.
        ui::Label* word = i < label_each_word.size() ? label_each_word[i] : nullptr;
        set_text(lv_label, ui::Localization::format(LV_FORMAT, {std::to_string(needed)}));
        set_text(word, ui::Localization::format(
                           BUFF_LINE_FORMAT,
                           {Misile_Option_Text::Name(row.BUFF_ID[i]), Misile_Option_Text::Number(row.BUFF_Value[i]),
                            ui::Localization::get(Misile_Option_Text::UNIT_KEY + std::to_string(row.BUFF_ID[i]))}));
        if (lv_label) lv_label->color = reached ? REACHED_COLOR : UNREACHED_LV_COLOR;
        if (word) word->color = reached ? REACHED_COLOR : UNREACHED_WORD_COLOR;
    }

    const bool can_rise = t < TOP_TIER;
    engine::set_shown(TierUp_BTN, can_rise);
    // At the top tier the price is left as it was, and the button that would use it is hidden.
    if (can_rise) {
        Price_Tierup = tier_price(ID, t);
        set_text(label_Tierup_Price, Now_Data::INT_to_ABC(Price_Tierup));
    }
}

void Unit_Explain_panel::TIER_CHECK() {
    if (!ready()) return;
    const int t = tier();
    // The bonus shown is the total over the tiers gained, not the step of the latest one.
    set_text(label_Tier_Buff, ui::Localization::format(TIER_BUFF_FORMAT, {ui::Localization::get(TIER_BUFF_KEY),
                                                                           std::to_string(tier_bonus(t))}));
    if (t > 0) engine::show_again(Tier_tip);
    else engine::set_shown(Tier_tip, false);
}

// ---- tier-up ------------------------------------------------------------------------------------

void Unit_Explain_panel::TierUp_Upgrade() {
    if (!ready()) return;
    const int t = tier();
    if (t >= TOP_TIER) {
        warn(TOP_TIER_KEY);
        return;
    }
    const auto& points = Unit_DB::me->LV_Point;
    // The tier being left decides: below TIER_SWITCH the early entry is enough, from there on the
    // unit must have reached the super base.
    const int needed = t < TIER_SWITCH ? points[EARLY_TIER_ENTRY] : points[Unit_Upgrade_BTN::SUPER_BASE_ENTRY];
    if (level() < needed) {
        warn(TIER_NEED_LV_KEY);
        return;
    }
    Tierup_Check();
}

void Unit_Explain_panel::Tierup_Check() {
    // The top tier has to be caught here because tier_price answers 0 for it, which would let the
    // tier rise for nothing.
    if (!ready() || tier() >= TOP_TIER) return;
    Now_Data& data = *Now_Data::me;
    // Priced afresh: the shown price may be another unit's, or an older tier's.
    Price_Tierup = tier_price(Unit_ID, tier());
    // Neither the tier nor the stones have changed up to this point, so a refusal has nothing to
    // undo.
    if (!data.P_STONE_Possible(Price_Tierup)) {
        warn(NOT_ENOUGH_KEY);
        return;
    }
    if (SoundManager::me) SoundManager::me->Congretu();
    const auto id = static_cast<std::size_t>(Unit_ID);
    // The increment comes first, so t is the new tier and the same number is saved.
    const int t = ++data.Now_Unit_Tier[id];
    Security::SetInt(SaveKeys::indexed(SaveKeys::Now_Unit_Tier, id), t);
    data.P_STONE_Change(-Price_Tierup);
    // A unit's row sits at the index of its id, as Set_Rows_In_Order numbers them. It is refreshed
    // after the tier and the stones have changed, so it can draw the new state.
    if (id < unit_upgrade_BTNs.size() && unit_upgrade_BTNs[id]) unit_upgrade_BTNs[id]->Setting(true);
    // Counted before the quest check, so that this tier-up is already part of the total when the
    // check runs.
    ++data.ALL_PROMOTE;
    data.Check_Possible(Quest_Goal_Type::ALL_PROMOTE);
    Security::SetInt(SaveKeys::ALL_PROMOTE, data.ALL_PROMOTE);
    // The unit fighting now takes its new tier at once, not only at its next entry.
    if (Fight_Master::me) Fight_Master::me->Unit_Setting(Unit_ID);
    // Redraws the details with the new tier and the next price, or without the button if the top
    // is reached. The id is the same, so the selection highlight does not replay.
    Setting_ID(Unit_ID);
}

// ---- developer shortcut ---------------------------------------------------------------------------

void Unit_Explain_panel::All_Unlock() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    for (std::size_t i = 0; i < data->Now_Unit_LV.size(); ++i) {
        // Replaces whatever level the unit had, even a higher one. The change is made in memory;
        // this method does not write it to the save keys.
        data->Now_Unit_LV[i] = ALL_UNLOCK_LV;
        if (Fight_Master::me) {
            Fight_Master::me->All_setting();
            // Comes after the unit's level is set, so the unit is set up with the new level and
            // not the old one.
            Fight_Master::me->Unit_Setting(static_cast<int>(i));
        }
    }
    if (UI_Master::me) UI_Master::me->Close_Popup();
    // Every unit is on the field: the widest battle view.
    if (Fight_Master::me) Fight_Master::me->Unit_View_Size();
}
