// The missile screens' part of the game scene: the missile collection with its grid, detail card
// and slot chooser, the new-missile card and the tier-up preview.
#include <string>

#include "engine/World.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "game/data/Now_Data.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/Mislie_BTN.h"
#include "game/upgrades/NEW_Misile.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

using scene_parts::bind;
using scene_parts::button;
using scene_parts::label;
using scene_parts::make;
using scene_parts::sprite;

namespace {
constexpr float CELL_SPACING = 1.1f;
// Cells fill the grid from left to right and then downwards, five to a row.
constexpr int GRID_COLUMNS = 5;

// A missile button: picture on its holder, rarity frame, parts count and bar, tier, equipped mark.
Mislie_BTN& missile_button(engine::World& w, const std::string& name, engine::GameObject& parent, bool slot) {
    auto& o = make(w, name, &parent);
    Mislie_BTN& b = o.add<Mislie_BTN>();
    // Tells the two uses of this button apart: false for a cell of the collection grid, true for a
    // slot in the equip chooser. Both send their tap to the same Click method, so this flag is
    // what it has to go by.
    b.for_EQUIP_CHANGE = slot;
    bind(o, [&b] { b.Click(); });
    b.BG_sprite = &o.add<ui::Sprite>();
    auto& holder = make(w, name + "_Picture_Holder", &o);
    b.Misile_sprite = &sprite(w, name + "_Misile_sprite", &holder);
    b.Parts_label = &label(w, name + "_Parts_label", &o);
    b.Parts_Slider = &make(w, name + "_Parts_Slider", &o).add<ui::Slider>();
    b.LV_label = &label(w, name + "_LV_label", &o);
    b.Equiped_ICON = &make(w, name + "_Equiped_ICON", &o, false);
    return b;
}

// A missile card: picture on its holder, name, rarity, description and the six option rows.
NEW_Misile& missile_card(engine::World& w, const std::string& name, engine::GameObject& parent) {
    // Cards start hidden. The same builder serves the new-missile card and the tier-up preview, so
    // a field added here appears on both.
    auto& o = make(w, name, &parent, false);
    NEW_Misile& c = o.add<NEW_Misile>();
    auto& holder = make(w, name + "_Picture_Holder", &o);
    c.Misile_sprite = &make(w, name + "_Misile_sprite", &holder).add<ui::Sprite>();
    // Puts the card's name in front of each label's name, which keeps the two cards apart:
    // NEW_Misile_label_Name and Upgrade_Missile_Popup_label_Name. The lambda captures by reference
    // and is not stored, so it does not outlive what it captures.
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

// Has to run after make_hub, since it dereferences both hub and the hub's misile_Parts_Manager,
// which make_hub_panels creates. The manager's object is the collection screen itself, while the
// two cards go on the hub's root and so do not depend on that screen being open.
void Game_Scene::make_missile_screens(engine::World& w) {
    UI_Master& h = *hub;
    engine::GameObject& root = h.game_object();
    Misile_Parts_Manager& m = *h.misile_Parts_Manager;
    engine::GameObject& screen = m.game_object();

    auto& grid = make(w, "Misile_Grid", &screen);
    // Creates a fixed set of cells, as many as the scene's sizes ask for. They get no missile
    // here: a cell is known by its index in misile_BTN.
    for (int i = 0; i < m_sizes.missile_cells; ++i) {
        const std::string name = "Mislie_BTN_" + std::to_string(i);
        Mislie_BTN& cell = missile_button(w, name, grid, false);
        // The remainder gives the column and the whole-number quotient the row. Cell 7 lies in
        // column 2 of row 1, at x 2.2 and y -1.1.
        cell.transform().set_position({CELL_SPACING * static_cast<float>(i % GRID_COLUMNS),
                                       -CELL_SPACING * static_cast<float>(i / GRID_COLUMNS), 0});
        // A second tap target inside the cell, with an action separate from the cell's own Click.
        // The equip slots further down do not get one.
        button(w, name + "_Tierup_BTN", &cell.game_object(), [&cell] { cell.Tierup(); });
        m.misile_BTN.push_back(&cell);
    }
    // One highlight for the whole grid, hung on the screen rather than on a cell, so marking
    // another missile means moving it.
    m.Selected_Highlight = &make(w, "Misile_Selected_Highlight", &screen);

    auto& card = make(w, "Misile_Info_Card", &screen);
    m.Misile_Info_Card = &card;
    auto& holder = make(w, "Misile_Info_Picture_Holder", &card);
    m.Misile_sprite = &sprite(w, "Misile_Info_Misile_sprite", &holder);
    // The prefix is made a std::string first because two plain C strings cannot be joined with +.
    const auto line = [&](const char* part) { return &label(w, std::string("Misile_Info_") + part, &card); };
    m.label_Name = line("label_Name");
    m.MISSILE_WORD = line("MISSILE_WORD");
    m.Rare_Label = line("Rare_Label");
    m.Buff_A_label = line("Buff_A_label");
    m.Buff_A_value_label = line("Buff_A_value_label");
    m.Buff_B_label = line("Buff_B_label");
    m.Buff_B_value_label = line("Buff_B_value_label");
    m.Buff_C_label = line("Buff_C_label");
    m.Buff_C_value_label = line("Buff_C_value_label");
    // Where the pop-up cards have P_Buff rows, this card has three rows for set bonuses.
    m.Buff_SET_A_label = line("Buff_SET_A_label");
    m.Buff_SET_A_value_label = line("Buff_SET_A_value_label");
    m.Buff_SET_B_label = line("Buff_SET_B_label");
    m.Buff_SET_B_value_label = line("Buff_SET_B_value_label");
    m.Buff_SET_C_label = line("Buff_SET_C_label");
    m.Buff_SET_C_value_label = line("Buff_SET_C_value_label");
    // This tap calls Show_Upgrade and not Upgrade; the upgrade itself is started by the confirm
    // button of the preview card below. The price label and stone picture are children of this
    // button and are made after it.
    m.Upgrade_BTN = &button(w, "Misile_Upgrade_BTN", &card, [&m] { m.Show_Upgrade(); });
    m.Need_P_Stone_Label = &label(w, "Need_P_Stone_Label", m.Upgrade_BTN);
    m.Need_P_stone_sprite = &sprite(w, "Need_P_stone_sprite", m.Upgrade_BTN);
    m.Equip_BTN = &button(w, "Misile_Equip_BTN", &card, [&m] { m.Equip(); });

    m.Equips_Panel = &make(w, "Equips_Panel", &screen, false);
    for (std::size_t slot = 0; slot < Now_Data::EQUIP_SLOTS; ++slot) {
        Mislie_BTN& b = missile_button(w, "EQUIP_misile_BTN_" + std::to_string(slot), *m.Equips_Panel, true);
        // The equip slots stand in one row, so slot 3 is at x 3.3. The slot number is also the
        // index in EQUIP_misile_BTN.
        b.transform().set_position({CELL_SPACING * static_cast<float>(slot), 0, 0});
        m.EQUIP_misile_BTN.push_back(&b);
    }
    // Closing goes through the manager's own method and not close_button, so the manager takes
    // part when a slot change is given up.
    button(w, "Equips_Panel_Close_BTN", m.Equips_Panel, [&m] { m.Close_Equip_Change(); });
    scene_parts::close_button(w, "Misile_Parts_Manager_Close_BTN", screen);

    // Closing the card lets the box opening hand over the next queued missile.
    h.new_misile = &missile_card(w, "NEW_Misile", root);
    // The capture binds to the card component itself, so the action does not look up the hub's
    // pointer at the tap. Inside the action the name card hides the outer card, which is the info
    // card's object.
    button(w, "NEW_Misile_Close_BTN", &h.new_misile->game_object(), [&card = *h.new_misile] { card.Close(); });

    NEW_Misile& preview = missile_card(w, "Upgrade_Missile_Popup", root);
    // Just the preview gets a price label; the new-missile card is built without one.
    preview.Price_Label = &label(w, "Upgrade_Missile_Popup_Price_Label", &preview.game_object());
    h.Upgrade_Missile_Popup = &preview;
    // Confirming goes to the manager, which does the upgrade, while the close button next to it
    // just calls Close on the preview.
    button(w, "Upgrade_Missile_Popup_Confirm_BTN", &preview.game_object(), [&m] { m.Upgrade(); });
    button(w, "Upgrade_Missile_Popup_Close_BTN", &preview.game_object(), [&preview] { preview.Close(); });
}
