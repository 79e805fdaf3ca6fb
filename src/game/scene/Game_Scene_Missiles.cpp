// The missile screens' part of the game scene: the new-missile card and the tier-up preview.
#include <string>

#include "engine/World.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/NEW_Misile.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

using scene_parts::button;
using scene_parts::label;
using scene_parts::make;

namespace {
// A missile card: picture on its holder, name, rarity, description and the six option rows.
NEW_Misile& missile_card(engine::World& w, const std::string& name, engine::GameObject& parent) {
    auto& o = make(w, name, &parent, false);
    NEW_Misile& c = o.add<NEW_Misile>();
    auto& holder = make(w, name + "_Picture_Holder", &o);
    c.Misile_sprite = &make(w, name + "_Misile_sprite", &holder).add<ui::Sprite>();
    const auto line = [&](const char* part) { return &label(w, name + "_" + part, &o); };
    c.label_Name = line("label_Name");
    c.Rare_Label = line("Rare_Label");
    c.MISSILE_WORD = line("MISSILE_WORD");
    c.Buff_A_label = line("Buff_A_label");
    c.Buff_A_value_label = line("Buff_A_value_label");
    c.Buff_B_label = line("Buff_B_label");
    c.Buff_B_value_label = line("Buff_B_value_label");
    c.Buff_C_label = line("Buff_C_label");
    c.Buff_C_value_label = line("Buff_C_value_label");
    c.P_Buff_A_label = line("P_Buff_A_label");
    c.P_Buff_A_value_label = line("P_Buff_A_value_label");
    c.P_Buff_B_label = line("P_Buff_B_label");
    c.P_Buff_B_value_label = line("P_Buff_B_value_label");
    c.P_Buff_C_label = line("P_Buff_C_label");
    c.P_Buff_C_value_label = line("P_Buff_C_value_label");
    c.NEW_obj = &make(w, name + "_NEW_obj", &o, false);
    return c;
}
}  // namespace

void Game_Scene::make_missile_screens(engine::World& w) {
    UI_Master& h = *hub;
    engine::GameObject& root = h.game_object();
    Misile_Parts_Manager& collection = *h.misile_Parts_Manager;
    collection.Need_P_Stone_Label = &label(w, "Need_P_Stone_Label", &collection.game_object());

    // Closing the card lets the box opening hand over the next queued missile.
    h.new_misile = &missile_card(w, "NEW_Misile", root);
    button(w, "NEW_Misile_Close_BTN", &h.new_misile->game_object(), [&h] { h.Close_Popup(); });

    NEW_Misile& preview = missile_card(w, "Upgrade_Missile_Popup", root);
    preview.Price_Label = &label(w, "Upgrade_Missile_Popup_Price_Label", &preview.game_object());
    h.Upgrade_Missile_Popup = &preview;
    button(w, "Upgrade_Missile_Popup_Close_BTN", &preview.game_object(), [&h] { h.Close_Popup(); });
}
