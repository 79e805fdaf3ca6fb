/*
 * Shows one Diablo artifact as a silhouette, as short of parts, as ready to upgrade or as
 * finished, and performs its level-up. The state comes from the saved level and part count:
 * Text_Update splits owned from unowned, then Price_Update chooses between the parts counter, the
 * priced button and the top-level sign. Upgrade_One pays the price that Price_Update stored, so a
 * redraw has to come before a press. After a purchase the row redraws itself in the same order.
 */
#include "game/upgrades/Artifact_Upgrde_BTN_Diablo.h"

#include <algorithm>

#include "game/battle/Fight_Master.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Constants.h"
#include "game/data/Diablo_Buff.h"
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

namespace {
const Artifact_Data* record(int id) {
    const Artifact_DB* db = Artifact_DB::me;
    if (!db || id < 0 || static_cast<std::size_t>(id) >= db->diablo_artifact_DB.size()) return nullptr;
    return &db->diablo_artifact_DB[static_cast<std::size_t>(id)];
}
// Reads a saved list by artifact ID, giving 0 for an ID outside it, so a list shorter than the
// artifact table reads as unowned or as no parts.
int entry(const std::vector<int>& v, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < v.size() ? v[static_cast<std::size_t>(id)] : 0;
}
void set_text(ui::Label* l, const std::string& text) {
    if (l) l->text = text;
}
}  // namespace

int Artifact_Upgrde_BTN_Diablo::level() const { return Now_Data::me ? entry(Now_Data::me->Diablo_Artifact_LV, Artifact_ID) : 0; }
int Artifact_Upgrde_BTN_Diablo::parts() const {
    return Now_Data::me ? entry(Now_Data::me->Diablo_Artifact_Parts_count, Artifact_ID) : 0;
}
int Artifact_Upgrde_BTN_Diablo::max_level() const {
    const Artifact_Data* a = record(Artifact_ID);
    return a ? a->MAX_LV : 0;
}

engine::BigInteger Artifact_Upgrde_BTN_Diablo::Price_of(int LV) {
    // Level 1 maps to index 0 and costs 10, level 4 maps to index 3 and costs 70. The clamp keeps
    // levels past the table on its last price, so level 12 costs 450, and level 0 reads the first
    // price.
    const auto i = static_cast<std::size_t>(std::clamp(LV - OWNED_LV, 0, static_cast<int>(LEVEL_PRICES.size()) - 1));
    return LEVEL_PRICES[i];
}

std::string Artifact_Upgrde_BTN_Diablo::Name(int ID) { return ui::Localization::get(NAME_KEY + std::to_string(ID)); }

std::string Artifact_Upgrde_BTN_Diablo::Buff_Line(int ID, bool first, int LV) {
    const Artifact_Data* a = record(ID);
    if (!a) return {};
    const int type = first ? a->BUFF_A_Type : a->BUFF_B_Type;
    if (type == NO_OPTION_ID) return {};
    // The option type goes into the calculation as well, so the value is left to
    // Diablo_Buff::Value instead of being summed here.
    const float value = first ? Diablo_Buff::Value(type, a->BUFF_A_Value, a->BUFF_A_Value_PLUS, LV)
                              : Diablo_Buff::Value(type, a->BUFF_B_Value, a->BUFF_B_Value_PLUS, LV);
    return buff_text(LINE_FORMAT, type, value);
}

void Artifact_Upgrde_BTN_Diablo::Setting(bool OPEN) {
    // Price_Update returns early for an unowned artifact, so hiding the button first keeps it off
    // such a row even when OPEN is false and the texts are not redrawn.
    engine::set_shown(Upgrade_BTN, false);
    if (OPEN) {
        Text_Update();
        engine::set_shown(Highlight_EF, false);
    }
    Price_Update(false);
}

void Artifact_Upgrde_BTN_Diablo::Text_Update() {
    const int L = level();
    const Sprite_DB* sprites = Sprite_DB::me;
    // The picture is set before the ownership test because an unowned artifact shows it too,
    // blacked out by the tint below.
    if (main_sprite && sprites && Artifact_ID >= 0 && static_cast<std::size_t>(Artifact_ID) < sprites->Diablo_Artifact_Sprite.size())
        main_sprite->sprite_name = sprites->Diablo_Artifact_Sprite[static_cast<std::size_t>(Artifact_ID)];
    if (L < OWNED_LV) {
        show_locked();
        engine::set_shown(Upgrade_BTN, false);
        engine::set_shown(Parts_Count_BTN, false);
        if (main_sprite) main_sprite->color = SILHOUETTE_TINT;
        return;
    }
    show_owned(L, Name(Artifact_ID), Buff_Line(Artifact_ID, true, L), Buff_Line(Artifact_ID, false, L));
    if (main_sprite) main_sprite->color = NORMAL_TINT;
    engine::set_shown(Upgrade_BTN, true);
}

void Artifact_Upgrde_BTN_Diablo::Price_Update(bool /*TEN*/) {
    const int L = level();
    if (L < OWNED_LV) return;
    if (L >= max_level()) {
        engine::set_shown(MAXLV_btn, true);
        engine::set_shown(Upgrade_BTN, false);
        engine::set_shown(Parts_Count_BTN, false);
        return;
    }
    engine::set_shown(MAXLV_btn, false);
    // The need grows by one with the level: going from level 3 to 4 takes 4 parts, so with 2
    // collected the label reads "2 / 4".
    Need_Parts_counts = L + 1;
    set_text(Parts_count_label, ui::Localization::format(PARTS_FORMAT, {std::to_string(parts()), std::to_string(Need_Parts_counts)}));
    Price_Upgrade = Price_of(L);
    // Too few parts hide the priced button whatever the P-stones; affordability is looked at once
    // the parts suffice.
    if (parts() < Need_Parts_counts) {
        engine::set_shown(Upgrade_BTN, false);
        engine::set_shown(Parts_Count_BTN, true);
        return;
    }
    set_text(Upgrade_label, Price_Upgrade.to_string());
    if (Upgrade_sprite)
        Upgrade_sprite->sprite_name =
            Now_Data::me && Now_Data::me->P_STONE_Possible(Price_Upgrade) ? AFFORDABLE_SPRITE : UNAFFORDABLE_SPRITE;
    engine::set_shown(Upgrade_BTN, true);
    engine::set_shown(Parts_Count_BTN, false);
}

void Artifact_Upgrde_BTN_Diablo::Upgrade_One() {
    Now_Data* d = Now_Data::me;
    if (!d) return;
    // The button shows only when the parts allow the level; the price is what it can still refuse.
    const int L = level();
    // These are the conditions under which Price_Update shows the button, tested again against the
    // current save. Passing them also proves Artifact_ID is a valid index for the writes below.
    if (L < OWNED_LV || L >= max_level() || parts() < L + 1) return;
    if (!d->P_STONE_Possible(Price_Upgrade)) {
        if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(NOT_ENOUGH_KEY));
        return;
    }
    if (SoundManager::me) SoundManager::me->Artifact_Upgrade();
    const auto i = static_cast<std::size_t>(Artifact_ID);
    // Parts are a threshold in this method: the level rises and P-stones are paid, but the part
    // count is not reduced.
    d->Diablo_Artifact_LV[i] += 1;
    Security::SetInt(SaveKeys::indexed(SaveKeys::Diablo_Artifact_LV, i), d->Diablo_Artifact_LV[i]);
    d->P_STONE_Change(-Price_Upgrade);
    if (UI_Master::me && UI_Master::me->artifact_Panel) UI_Master::me->artifact_Panel->Set_BTNs(false);
    engine::show_again(Highlight_EF);
    Text_Update();
    // Has to follow Text_Update, which shows the button again even at the top level or with too
    // few parts for the next one.
    Price_Update(false);
    if (Fight_Master::me) Fight_Master::me->All_setting();
}
