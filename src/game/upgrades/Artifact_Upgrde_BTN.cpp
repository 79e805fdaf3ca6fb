/*
 * Turns the saved level of one normal artifact into a row's texts, price and buttons, and carries
 * out a level-up paid in crystal. Setting and a successful level-up both redraw through
 * Price_Update, which works out price and affordability afresh from Now_Data. Where the texts are
 * redrawn too, Text_Update comes first, because it shows the upgrade button that Price_Update may
 * then have to hide. A level of 0 stands for an artifact not owned, and also for a missing save
 * state or an ID out of range.
 */
#include "game/upgrades/Artifact_Upgrde_BTN.h"

#include <algorithm>
#include <cstddef>

#include "game/battle/Fight_Master.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Constants.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Artifact_Panel.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
const Artifact_Data* record(int id) {
    const Artifact_DB* db = Artifact_DB::me;
    if (!db || id < 0 || static_cast<std::size_t>(id) >= db->artifact_DB.size()) return nullptr;
    return &db->artifact_DB[static_cast<std::size_t>(id)];
}
void set_text(ui::Label* l, const std::string& text) {
    if (l) l->text = text;
}

// The sign before the value depends on the option's display kind; a missing database or an unknown
// option falls back to the plain form.
const char* row_a_format(int type) {
    const Status_Data* option = Misile_DB::me ? Misile_DB::me->Option_of(type) : nullptr;
    switch (option ? option->Display : Option_Display::Plain) {
        case Option_Display::Prefixed: return Artifact_Upgrde_BTN::ROW_A_PREFIXED;
        case Option_Display::Tier_Scaled: return Artifact_Upgrde_BTN::ROW_A_SCALED;
        default: return Artifact_Upgrde_BTN::ROW_A_PLAIN;
    }
}
}  // namespace

int Artifact_Upgrde_BTN::level() const {
    const Now_Data* d = Now_Data::me;
    return d && Artifact_ID >= 0 && static_cast<std::size_t>(Artifact_ID) < d->Now_Artifact_LV.size()
               ? d->Now_Artifact_LV[static_cast<std::size_t>(Artifact_ID)]
               : 0;
}

int Artifact_Upgrde_BTN::max_level() const {
    const Artifact_Data* a = record(Artifact_ID);
    return a ? a->MAX_LV : 0;
}

BigInteger Artifact_Upgrde_BTN::Price_of(int ID, int LV) { return Artifact_DB::Price_by_LV(ID, LV) * BigInteger(LV_BASE); }

std::string Artifact_Upgrde_BTN::Name(int ID) { return ui::Localization::get(NAME_KEY + std::to_string(ID)); }

std::string Artifact_Upgrde_BTN::Buff_Line(int ID, bool first, int LV, bool popup) {
    const Artifact_Data* a = record(ID);
    if (!a) return {};
    const int type = first ? a->BUFF_A_Type : a->BUFF_B_Type;
    if (type == NO_OPTION_ID) return {};
    // The growth is multiplied by the full level, so level 1 already includes one step: base 5
    // with growth 2 gives 5 + 2 * 3 = 11 at level 3.
    const float value = first ? a->BUFF_A_Value + a->BUFF_A_Value_PLUS * static_cast<float>(LV)
                              : a->BUFF_B_Value + a->BUFF_B_Value_PLUS * static_cast<float>(LV);
    const char* format = popup ? (first ? POPUP_A_FORMAT : POPUP_B_FORMAT) : (first ? row_a_format(type) : ROW_B_FORMAT);
    return buff_text(format, type, value);
}

void Artifact_Upgrde_BTN::Setting(bool OPEN) {
    Clean();
    if (OPEN) {
        Text_Update();
        engine::set_shown(Highlight_EF, false);
    }
    Price_Update(false);
}

void Artifact_Upgrde_BTN::Text_Update() {
    const int L = level();
    if (L <= 0) {
        show_locked();
        engine::set_shown(Upgrade_BTN, false);
        return;
    }
    show_owned(L, Name(Artifact_ID), Buff_Line(Artifact_ID, true, L, false), Buff_Line(Artifact_ID, false, L, false));
    const Sprite_DB* sprites = Sprite_DB::me;
    // A level above 0 has already shown that Artifact_ID is not negative, so just the upper bound
    // of the sprite list is left to check.
    if (main_sprite && sprites && static_cast<std::size_t>(Artifact_ID) < sprites->Artifact_Sprite.size())
        main_sprite->sprite_name = sprites->Artifact_Sprite[static_cast<std::size_t>(Artifact_ID)];
    engine::set_shown(Upgrade_BTN, true);
}

void Artifact_Upgrde_BTN::Price_Update(bool /*TEN*/) {
    const int L = level();
    if (L <= 0) return;
    // At the top level no price is worked out; the sign takes the button's place.
    if (L >= max_level()) {
        engine::set_shown(MAXLV_btn, true);
        engine::set_shown(Upgrade_BTN, false);
        return;
    }
    Price_Upgrade = Price_of(Artifact_ID, L);
    set_text(Upgrade_label, Now_Data::INT_to_ABC(Price_Upgrade));
    if (Upgrade_sprite)
        Upgrade_sprite->sprite_name =
            Now_Data::me && Now_Data::me->CRYSTAL_Possible(Price_Upgrade) ? AFFORDABLE_SPRITE : UNAFFORDABLE_SPRITE;
    engine::set_shown(Upgrade_BTN, true);
    engine::set_shown(MAXLV_btn, false);
}

void Artifact_Upgrde_BTN::Upgrade_Size(int count, BigInteger& price) {
    Now_Data* d = Now_Data::me;
    // The checks refuse a jump past the top instead of shortening it: at level 95 of 100, a count
    // of 10 gives 105 and nothing is bought, while a count of 5 still passes.
    const int L = level();
    // A press that comes after the row last showed its price must not pay an old one, nor carry an
    // unowned or finished artifact on.
    if (!d || L <= 0 || L + count > max_level()) return;
    price = levels_price(L, count, [this](int lv) { return Price_of(Artifact_ID, lv); });
    if (!d->CRYSTAL_Possible(price)) {
        if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(NOT_ENOUGH_KEY));
        return;
    }
    const bool one = count == ONE_SIZE;
    if (SoundManager::me) {
        if (one)
            SoundManager::me->Artifact_Upgrade();
        else
            SoundManager::me->Congretu();
    }
    // Indexing without a bounds check is sound here because level() returns 0 for an ID outside
    // the list, and that has already returned above.
    const auto i = static_cast<std::size_t>(Artifact_ID);
    d->Now_Artifact_LV[i] += count;
    Security::SetInt(SaveKeys::indexed(SaveKeys::Now_Artifact_LV, i), d->Now_Artifact_LV[i]);
    // The price was fixed from the old level before the level was raised, so the payment matches
    // what was tested for affordability.
    d->CRYSTAL_Change(-price);
    if (UI_Master::me && UI_Master::me->artifact_Panel) UI_Master::me->artifact_Panel->Set_BTNs(false);
    if (one) engine::show_again(Highlight_EF);
    Text_Update();
    Price_Update(!one);
    if (Fight_Master::me) Fight_Master::me->All_setting();
}
