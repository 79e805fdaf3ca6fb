/*
 * Fills and opens the missile card in its two uses. Setting takes one missile per call from the
 * front of the queue, while Setting_for_Upgrade shows a given missile and leaves the queue alone.
 * Both store the id in Misile_ID before they call fill, which reads it for the name, the rarity
 * and the option lines.
 */
#include "game/upgrades/NEW_Misile.h"

#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Look.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "ui/Label.h"

namespace {
void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void NEW_Misile::fill(Option_Card card) {
    set_text(label_Name, Misile_Look::Name(Misile_ID));
    set_text(Rare_Label, Misile_Look::Rare(Misile_ID));
    Misile_Look::Options(Misile_ID, card,
                         {{{Buff_A_label, Buff_A_value_label},
                           {Buff_B_label, Buff_B_value_label},
                           {Buff_C_label, Buff_C_value_label},
                           {P_Buff_A_label, P_Buff_A_value_label},
                           {P_Buff_B_label, P_Buff_B_value_label},
                           {P_Buff_C_label, P_Buff_C_value_label}}});
}

void NEW_Misile::Setting(bool NEW) {
    if (GET_Misile_IDs.empty()) return;
    engine::set_shown(NEW_obj, NEW);
    Misile_ID = GET_Misile_IDs.front();
    // The head leaves the queue before the card opens: with 4 and 7 queued, this call shows 4 and
    // the next one 7.
    GET_Misile_IDs.erase(GET_Misile_IDs.begin());
    Misile_Look::Picture(Misile_sprite, Misile_ID);
    set_text(MISSILE_WORD, Misile_Look::Word(Misile_ID));
    fill(Option_Card::New_Misile);
    if (SoundManager::me) SoundManager::me->NEW_MISSILE();
    UI_Master::Popup_Self(game_object());
}

void NEW_Misile::Setting_for_Upgrade(int M_ID) {
    Misile_ID = M_ID;
    Misile_Look::Picture(Misile_sprite, Misile_ID);
    const Misile_Parts_Manager* collection = UI_Master::me ? UI_Master::me->misile_Parts_Manager : nullptr;
    // The price is copied as text, so the collection's label must already show this missile's
    // price; without that label the old text stays.
    if (collection && collection->Need_P_Stone_Label) set_text(Price_Label, collection->Need_P_Stone_Label->text);
    fill(Option_Card::Tier_Preview);
    UI_Master::Popup_Self(game_object());
}

void NEW_Misile::Close() { UI_Master::Close_Self(game_object()); }
