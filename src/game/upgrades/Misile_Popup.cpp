/*
 * Sells missile levels for gold and deals launcher parts as levels are gained. Both purchase
 * operations price their levels and go through buy, which checks top level and gold, makes one
 * free roll, then raises the level one step at a time through Misile_CLASS_CHECK. The last step
 * refreshes the popup and saves the level; a level that completes a class opens the cards. Level,
 * parts and launcher live in Now_Data, so each refresh reads them from there again.
 */
#include "game/upgrades/Misile_Popup.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/Random.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Curve_Bonuses.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/data/Unit_DB.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/BazukaParts_Component_Icon.h"
#include "game/upgrades/Bazuka_SetIcon.h"
#include "game/upgrades/Misile_Classup_panel.h"
#include "game/upgrades/Skill_Popup.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
void warn(const std::string& text) {
    if (UI_Master::me) UI_Master::me->Warning(text);
}
void good(const std::string& text) {
    if (UI_Master::me) UI_Master::me->Good_MSG(text);
}
std::string lv_text(int LV) { return ui::Localization::format(Misile_Popup::LV_FORMAT, {std::to_string(LV)}); }
// Without player data the price counts as too dear, so the button never looks payable by default.
const char* affordable(const BigInteger& price) {
    return Now_Data::me && Now_Data::me->Gold_Possible(price) ? Misile_Popup::UPGRADE_AFFORDABLE
                                                              : Misile_Popup::UPGRADE_TOO_DEAR;
}
// The price helpers and top_level use these singletons without a check of their own, so the
// refresh and both purchase operations must pass this test first.
bool ready() { return Now_Data::me && Misile_DB::me && Unit_DB::me; }
void refresh_after_upgrade() {
    if (Fight_Master::me) Fight_Master::me->All_setting();
}
}  // namespace

// ---- prices -----------------------------------------------------------------------------------

int Misile_Popup::top_level() {
    // Past the damage table a level would cost gold and give nothing; past the price table the
    // price would stand still. The last entry both tables share is the top.
    const Unit_DB& db = *Unit_DB::me;
    // Levels index the tables from 0, so 400 damage rows against 500 price rows give a top of 399.
    // An empty table gives 0, which leaves nothing to buy.
    const std::size_t rows = std::min(db.JEGOP_table.size(), db.JEGOP_TEN_table.size());
    return rows == 0 ? 0 : static_cast<int>(rows) - 1;
}

BigInteger Misile_Popup::levels_price(int from, int count) {
    // Each level crossed costs what buying it alone would: the level milestones count per level.
    Curve_Bonuses at = Curve_Bonuses::current();
    BigInteger sum(0);
    // Only the missile level moves in the bonuses; the rest stay as they are now. Three levels
    // from 20 add the prices at 20, 21 and 22, the level being left each time. A count of 0 gives
    // a price of 0.
    for (int L = from; L < from + count; ++L) {
        at.LV_Misile = L;
        sum += Misile_DB::me->Price_by_LV(MISSILE_ID, L, at);
    }
    return sum;
}

// ---- set-up and refresh -----------------------------------------------------------------------

void Misile_Popup::Setting() {
    // The plain refresh does not touch the ten-size button, so an offer left from an earlier visit
    // has to be hidden separately afterwards.
    Misile_UI_Update(false);
    engine::set_shown(Upgrade_BTN_TEN, false);
    engine::set_shown(misile_Classup_panel_Manager, false);
    // The comparison is strict: stage level 50 still shows the "yet" object and 51 shows the
    // button. Missing player data counts as not past.
    const bool past = Now_Data::me && Now_Data::me->LV > DROP_PORT_LV;
    engine::set_shown(Drop_Port_BTN, past);
    engine::set_shown(Drop_Port_YET, !past);
}

// TEN is passed as true only after a purchase. With false, an offer already on screen and its
// running wait are left alone, so taking a part does not cut the offer short.
void Misile_Popup::Misile_UI_Update(bool TEN) {
    if (!ready()) return;
    const Now_Data& data = *Now_Data::me;
    const int lv = data.LV_Misile;

    set_text(Bazuka_NAME_label, ui::Localization::get(BAZUKA_NAME_KEY + std::to_string(data.Bazuka_ID)));
    // An id outside the sprite list leaves the previous picture in place.
    if (Bazuka_sprite && Sprite_DB::me && data.Bazuka_ID >= 0 &&
        static_cast<std::size_t>(data.Bazuka_ID) < Sprite_DB::me->Bazuka_Sprite.size())
        Bazuka_sprite->sprite_name = Sprite_DB::me->Bazuka_Sprite[static_cast<std::size_t>(data.Bazuka_ID)];
    set_text(Misile_LV_label, lv_text(lv));
    set_text(Misile_DMG_Value_label,
             ui::Localization::format(DMG_FORMAT, {ui::Localization::get(DMG_CAPTION_KEY),
                                                   Now_Data::INT_to_ABC(Misile_DB::me->DMG_by_LV(MISSILE_ID, lv))}));
    for (BazukaParts_Component_Icon* icon : bazuka_Parts_Icons)
        if (icon) icon->Setting();

    // At the top level there is no next price, so the button hides and the price field keeps its
    // last value.
    const bool below_top = lv < top_level();
    engine::set_shown(Upgrade_BTN, below_top);
    if (below_top) {
        Price_Upgrade = Misile_DB::me->Price_by_LV(MISSILE_ID, lv);
        set_text(Misile_Upgrade_Price_label, Now_Data::INT_to_ABC(Price_Upgrade));
        if (Misile_Upgrade_Sprite) Misile_Upgrade_Sprite->sprite_name = affordable(Price_Upgrade);
    }

    if (TEN) {
        const bool fits = lv + TEN_SIZE < top_level();
        engine::set_shown(Upgrade_BTN_TEN, fits);
        if (fits) {
            Price_Upgrade_TEN = levels_price(lv, TEN_SIZE);
            set_text(Misile_Upgrade_Price_label_TEN, Now_Data::INT_to_ABC(Price_Upgrade_TEN));
            if (Misile_Upgrade_Sprite_TEN) Misile_Upgrade_Sprite_TEN->sprite_name = affordable(Price_Upgrade_TEN);
            // Each level-up offers the ten size for the whole wait again.
            if (is_live()) {
                // The wait of the previous level-up must end first, or it would hide the button
                // before the new wait is over. This stops every routine of this behaviour, which
                // matters if another one is ever added.
                stop_all_routines();
                start_routine(Wait_Upgrade());
            }
        }
    }

    // The remainder is the progress inside the current class. With an interval of 5, level 13
    // fills three gauges and level 15 empties them all, because a new class has begun.
    const int filled = lv % CLASS_INTERVAL;
    for (std::size_t i = 0; i < Gages.size(); ++i)
        if (Gages[i]) Gages[i]->sprite_name = static_cast<int>(i) < filled ? GAGE_FILLED : GAGE_EMPTY;
    // The remainder restarts at each evolution, so the mark changes back once the threshold is
    // reached. Levels below the first evolution follow the same rule, level 0 included.
    set_text(Misile_Evolution_Icon_Label, lv % EVOLUTION_INTERVAL < EVOLUTION_THRESHOLD ? EVOLVED_MARK : GROWING_MARK);
    if (skill_popup) skill_popup->Setting(true);
}

// Hides the offer only; the price and the level stay untouched. Runs to its end unless a newer
// level-up or the engine stops it.
engine::Routine Misile_Popup::Wait_Upgrade() {
    co_await engine::wait_seconds(WAIT_UPGRADE_TIME);
    engine::set_shown(Upgrade_BTN_TEN, false);
}

// ---- level-ups --------------------------------------------------------------------------------

void Misile_Popup::Misile_Upgrade() {
    if (!ready()) return;
    // Priced afresh: the level may have moved since the popup was last refreshed.
    Price_Upgrade = levels_price(Now_Data::me->LV_Misile, 1);
    buy(1, Price_Upgrade, false);
}

// All ten levels or none: buy refuses the whole purchase when the top is too near or the gold
// falls short, and never sells a smaller batch.
void Misile_Popup::Misile_Upgrade_TEN() {
    if (!ready()) return;
    Price_Upgrade_TEN = levels_price(Now_Data::me->LV_Misile, TEN_SIZE);
    buy(TEN_SIZE, Price_Upgrade_TEN, true);
}

// price refers to Price_Upgrade or Price_Upgrade_TEN, which the refresh in the last step
// overwrites with the next price. The gold must therefore be taken before the levels are raised.
// Callers must have passed ready().
void Misile_Popup::buy(int count, BigInteger& price, bool free_message_is_warning) {
    Now_Data& data = *Now_Data::me;
    // The buttons hide before the top, but the tutorial and the shortcuts press the operation
    // itself: a purchase that would pass the top is refused.
    if (data.LV_Misile + count > top_level()) {
        warn(ui::Localization::get(MAX_KEY));
        return;
    }
    if (!data.Gold_Possible(price)) {
        warn(ui::Localization::get(NOT_ENOUGH_KEY));
        return;
    }
    // One roll decides the whole purchase, so a lucky ten-size buy is free for all its levels. The
    // gold check above applies to a free purchase too. A chance of 0 can never win, as no draw is
    // below 0.
    if (engine::Random::range(FREE_ROLL_MIN, FREE_ROLL_MAX) < data.Price_Free_Misile) {
        const std::string text = ui::Localization::get(FREE_KEY);
        if (free_message_is_warning) warn(text);
        else good(text);
    } else {
        data.GoldChange(-price);
    }
    // Stepping singly lets every level meet the milestone tests. With a class interval of 25,
    // going from 20 to 30 still triggers the class-up at 25, which adding the count at once would
    // skip.
    for (int step = 1; step <= count; ++step) {
        ++data.LV_Misile;
        Misile_CLASS_CHECK(step == count);
    }
}

void Misile_Popup::Misile_CLASS_CHECK(bool FIN) {
    if (!ready()) return;
    const int lv = Now_Data::me->LV_Misile;
    // The costly work runs once per purchase, when the level is final; the stored value is then
    // the finished level.
    if (FIN) {
        if (Main_Player::me) Main_Player::me->Status_Setting();
        if (SoundManager::me) SoundManager::me->Missile_Upgrade();
        Misile_UI_Update(true);
        engine::show_again(Level_Highlight);
        Security::SetInt(SaveKeys::LV_Misile, lv);
    }
    if (lv % EVOLUTION_INTERVAL == 0) good(ui::Localization::get(EVOLUTION_KEY));
    if (lv % CLASS_INTERVAL == 0) {
        // The cards are dealt before their panel opens, so it appears with the new parts on it.
        Random_Setting();
        if (UI_Master::me) UI_Master::me->Popup(misile_Classup_panel_Manager);
    }
}

// ---- class-up cards and parts -----------------------------------------------------------------

void Misile_Popup::Random_Setting() {
    // The list starts with every part id and loses each one dealt, which is what keeps the cards
    // different. Afterwards it holds the ids that were not dealt.
    Target_Parts_IDs.clear();
    const std::size_t kinds = Misile_DB::me ? Misile_DB::me->Bazuka_Parts_DB.size() : 0;
    for (std::size_t id = 0; id < kinds; ++id) Target_Parts_IDs.push_back(static_cast<int>(id));
    for (Misile_Classup_panel* card : misile_Classup_panels) {
        if (!card) continue;
        // Fewer part kinds than cards leave the last cards out.
        if (Target_Parts_IDs.empty()) {
            card->game_object().set_active(false);
            continue;
        }
        // The draw excludes its upper bound, so it is always a valid index into the shrinking
        // list.
        const int at = engine::Random::range(0, static_cast<int>(Target_Parts_IDs.size()));
        card->Setting(Target_Parts_IDs[static_cast<std::size_t>(at)]);
        Target_Parts_IDs.erase(Target_Parts_IDs.begin() + at);
        engine::show_again(&card->game_object());
    }
}

// An id without a slot in the saved parts is ignored.
void Misile_Popup::Get_Parts(int ID) {
    Now_Data* data = Now_Data::me;
    if (!data || ID < 0 || static_cast<std::size_t>(ID) >= data->Bazuka_Parts.size()) return;
    int& held = data->Bazuka_Parts[static_cast<std::size_t>(ID)];
    ++held;
    // The draw is a whole number from 0, so a chance of 25 doubles on draws 0 to 24 and a chance
    // of 0 never does.
    if (data->Bazuka_compo_double_Per > static_cast<float>(engine::Random::range(0, PART_ROLL_RANGE))) {
        good(ui::Localization::get(DOUBLE_KEY));
        ++held;
    }
    // Stored after the double roll, so one write covers both parts.
    Security::SetInt(SaveKeys::indexed(SaveKeys::Bazuka_Parts, static_cast<std::size_t>(ID)), held);
    refresh_after_upgrade();
    Misile_UI_Update(false);
}

// ---- launcher change --------------------------------------------------------------------------

void Misile_Popup::Open_Change_Bazuka() {
    Update_Bazuka_popup();
    if (UI_Master::me) {
        UI_Master::me->Popup(Bajuka_Change_Popup);
        if (UI_Master::me->uranium_Gift_Popup)
            UI_Master::me->uranium_Gift_Popup->Setting(Uranium_Gift_Popup::GIFT_BAZUKA_CHANGE);
    }
}

void Misile_Popup::Update_Bazuka_popup() {
    for (Bazuka_SetIcon* icon : Bazuka_SetIcons)
        if (icon) icon->Setting();
    const Now_Data* data = Now_Data::me;
    // The launcher id indexes the icons directly; when it is out of range the equipped marker is
    // left as it was.
    if (!data || !EQUIP_ICON || data->Bazuka_ID < 0 || static_cast<std::size_t>(data->Bazuka_ID) >= Bazuka_SetIcons.size())
        return;
    if (const Bazuka_SetIcon* equipped = Bazuka_SetIcons[static_cast<std::size_t>(data->Bazuka_ID)])
        EQUIP_ICON->transform().set_position(equipped->transform().position());
    engine::show_again(EQUIP_ICON);
}

// ---- developer shortcut -----------------------------------------------------------------------

void Misile_Popup::All_Unlock() {
    Now_Data* data = Now_Data::me;
    if (!data || !UI_Master::me) return;
    const auto& buttons = UI_Master::me->skill_Use_BTNs;
    // Stops at the shorter of the buttons and the saved levels. A null button still has its skill
    // raised and stored; only its redraw is skipped.
    for (std::size_t i = 0; i < buttons.size() && i < data->Active_Skill_LV.size(); ++i) {
        data->Active_Skill_LV[i] += ALL_UNLOCK_STEP;
        Security::SetInt(SaveKeys::indexed(SaveKeys::Active_Skill_LV, i), data->Active_Skill_LV[i]);
        if (buttons[i]) buttons[i]->Setting();
    }
    Misile_UI_Update(false);
}
