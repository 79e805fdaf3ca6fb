// The missile popup's part of the game scene: the level-up buttons and their labels, the class
// gauge, the class-up popup with its cards, the part icons, the launcher change popup, the
// drop-port button and the skills section with one row per skill.
#include <string>

#include "engine/World.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/BazukaParts_Component_Icon.h"
#include "game/upgrades/Bazuka_SetIcon.h"
#include "game/upgrades/Misile_Classup_panel.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Skill_Popup.h"
#include "game/upgrades/Skill_Upgrade_BTN.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

using scene_parts::bind;
using scene_parts::button;
using scene_parts::label;
using scene_parts::make;

namespace {
// Basic step of the horizontal rows, scaled where it is used: gauge cells take half of it (0.3),
// launcher icons twice (1.2) and class-up cards three times (1.8). ROW_SPACING is the vertical
// step of the skill rows.
constexpr float ICON_SPACING = 0.6f, ROW_SPACING = 1.0f;

ui::Sprite& sprite(engine::World& w, std::string name, engine::GameObject* parent, bool shown = true) {
    return make(w, std::move(name), parent, shown).add<ui::Sprite>();
}

// Builds the skills section inside the missile popup and leaves its pointer in the hub, from where
// make_missile_popup copies it. Rows are pushed in ID order, so a skill's ID is also its index in
// Skill_Upgrade_BTNs.
void skill_rows(engine::World& w, engine::GameObject& popup, UI_Master& h) {
    auto& o = make(w, "Skill_Popup", &popup);
    Skill_Popup& s = o.add<Skill_Popup>();
    h.skill_Popup = &s;
    for (std::size_t id = 0; id < Now_Data::SKILLS; ++id) {
        // Used as a prefix for the row's children as well, so names stay unique across rows, as in
        // Skill_Upgrade_BTN_2_Highlight.
        const std::string name = "Skill_Upgrade_BTN_" + std::to_string(id);
        // Just the first skill's row starts visible; the others are created but hidden.
        auto& row_object = make(w, name, &o, id == 0);
        // Rows go downwards from the section's origin, so the row for skill 3 lies at y -3.0.
        // Hidden rows keep their place, and showing one later does not move the others.
        row_object.transform().set_local_position({0, -ROW_SPACING * static_cast<float>(id), 0});
        Skill_Upgrade_BTN& row = row_object.add<Skill_Upgrade_BTN>();
        row.Skill_ID = static_cast<int>(id);
        row.LOCK_BG = &make(w, name + "_LOCK_BG", &row_object, false);
        row.Skill_LV_label = &label(w, name + "_Skill_LV_label", &row_object, false);
        row.Skill_Name_label = &label(w, name + "_Skill_Name_label", &row_object);
        row.Skill_Word_label = &label(w, name + "_Skill_Word_label", &row_object);
        row.Highlight = &make(w, name + "_Highlight", &row_object, false);
        engine::GameObject& b = button(w, name + "_Upgrade_BTN", &row_object, [&row] { row.Upgrade_One(); });
        row.Upgrade_BTN = &b;
        // The sprite sits on the button's own object and the text is its child, so hiding the
        // button removes both.
        row.Upgrade_sprite = &b.add<ui::Sprite>();
        row.Upgrade_label = &label(w, name + "_Upgrade_label", &b);
        // Never offered on a skill row.
        row.Upgrade_BTN_TEN = &button(w, name + "_Upgrade_BTN_TEN", &row_object, [&row] { row.Upgrade_TEN(); }, false);
        row.Upgrade_BTN_TENTEN =
            &button(w, name + "_Upgrade_BTN_TENTEN", &row_object, [&row] { row.Upgrade_TENTEN(); }, false);
        s.Skill_Upgrade_BTNs.push_back(&row);
    }
}
}  // namespace

// Fills a popup that already exists: the caller has put the Misile_Popup component on its object,
// and this method adds the children and stores them in its fields. It needs hub set.
void Game_Scene::make_missile_popup(engine::World& w, Misile_Popup& p) {
    UI_Master& h = *hub;
    engine::GameObject& o = p.game_object();
    p.Bazuka_NAME_label = &label(w, "Bazuka_NAME_label", &o);
    p.Bazuka_sprite = &sprite(w, "Bazuka_sprite", &o);
    p.Misile_LV_label = &label(w, "Misile_LV_label", &o);
    p.Misile_DMG_Value_label = &label(w, "Misile_DMG_Value_label", &o);
    p.Misile_Evolution_Icon_Label = &label(w, "Misile_Evolution_Icon_Label", &o);
    p.Level_Highlight = &make(w, "Level_Highlight", &o, false);

    engine::GameObject& one = button(w, "Misile_LV_Upgrade_BTN", &o, [&p] { p.Misile_Upgrade(); });
    p.Upgrade_BTN = &one;
    p.Misile_Upgrade_Sprite = &one.add<ui::Sprite>();
    p.Misile_Upgrade_Price_label = &label(w, "Misile_Upgrade_Price_label", &one);
    // The ten-level button starts hidden beside the single one. It has its own sprite and price
    // label, so the two can show different prices and states.
    engine::GameObject& ten = button(w, "Misile_LV_Upgrade_BTN_TEN", &o, [&p] { p.Misile_Upgrade_TEN(); }, false);
    p.Upgrade_BTN_TEN = &ten;
    p.Misile_Upgrade_Sprite_TEN = &ten.add<ui::Sprite>();
    p.Misile_Upgrade_Price_label_TEN = &label(w, "Misile_Upgrade_Price_label_TEN", &ten);

    auto& gauge = make(w, "Gages", &o);
    // The gauge has one cell for each level of a class, CLASS_INTERVAL in total, and entry i of
    // Gages is the i-th cell from the left.
    for (int i = 0; i < Misile_Popup::CLASS_INTERVAL; ++i) {
        ui::Sprite& cell = sprite(w, "Gage_" + std::to_string(i), &gauge);
        // Half steps keep the cells close together: cell 4 stands at 0.6 * 4 / 2 = 1.2. The index
        // is cast before dividing, so odd cells keep their half step.
        cell.transform().set_local_position({ICON_SPACING * static_cast<float>(i) / 2, 0, 0});
        p.Gages.push_back(&cell);
    }

    // The class-up popup waits on the stack until a card is taken.
    auto& classup = make(w, "misile_Classup_panel_Manager", &o, false);
    p.misile_Classup_panel_Manager = &classup;
    for (int i = 0; i < Misile_Popup::CLASSUP_CARDS; ++i) {
        const std::string name = "Misile_Classup_panel_" + std::to_string(i);
        auto& card_object = make(w, name, &classup);
        // Cards are 1.8 apart, which puts card 2 at x 3.6.
        card_object.transform().set_local_position({ICON_SPACING * 3 * static_cast<float>(i), 0, 0});
        Misile_Classup_panel& card = card_object.add<Misile_Classup_panel>();
        card.Parts_IMG = &sprite(w, name + "_Parts_IMG", &card_object);
        card.label_Name = &label(w, name + "_label_Name", &card_object);
        card.label_Word = &label(w, name + "_label_Word", &card_object);
        // The action is bound to the card object itself, so the card as a whole is what is tapped.
        // No close button is added to this popup.
        bind(card_object, [&card] { card.Choose(); });
        p.misile_Classup_panels.push_back(&card);
    }

    auto& parts = make(w, "Bazuka_Parts_Icons", &o);
    for (std::size_t id = 0; id < Now_Data::LAUNCHER_PARTS; ++id) {
        const std::string name = "BazukaParts_Component_Icon_" + std::to_string(id);
        auto& icon_object = make(w, name, &parts);
        icon_object.transform().set_local_position({ICON_SPACING * static_cast<float>(id), 0, 0});
        BazukaParts_Component_Icon& icon = icon_object.add<BazukaParts_Component_Icon>();
        icon.ID = static_cast<int>(id);
        icon.Parts_IMG = &sprite(w, name + "_Parts_IMG", &icon_object);
        // The count label is a child of this badge, so hiding the badge hides the number too. The
        // option label hangs on the icon and is not affected.
        auto& badge = make(w, name + "_Count_Badge", &icon_object, false);
        icon.Parts_count_Label = &label(w, name + "_Parts_count_Label", &badge);
        icon.Option_Label = &label(w, name + "_Option_Label", &icon_object);
        p.bazuka_Parts_Icons.push_back(&icon);
    }

    button(w, "Change_Bazuka_BTN", &o, [&p] { p.Open_Change_Bazuka(); });
    auto& change = make(w, "Bajuka_Change_Popup", &o, false);
    p.Bajuka_Change_Popup = &change;
    for (std::size_t id = 0; id < Now_Data::LAUNCHER_SKINS; ++id) {
        const std::string name = "Bazuka_SetIcon_" + std::to_string(id);
        auto& icon_object = make(w, name, &change);
        icon_object.transform().set_local_position({ICON_SPACING * 2 * static_cast<float>(id), 0, 0});
        Bazuka_SetIcon& icon = icon_object.add<Bazuka_SetIcon>();
        icon.ID = static_cast<int>(id);
        // The background sprite shares the object that takes the tap, while the launcher's picture
        // is a child of it.
        icon.Main_BG = &icon_object.add<ui::Sprite>();
        icon.Bazuka_IMG = &sprite(w, name + "_IMG", &icon_object);
        bind(icon_object, [&icon] { icon.Equip(); });
        p.Bazuka_SetIcons.push_back(&icon);
    }
    // A single mark for all launchers. It belongs to the change popup and not to an icon, so
    // showing it on another launcher means moving it.
    p.EQUIP_ICON = &make(w, "EQUIP_ICON", &change, false);
    scene_parts::close_button(w, "Bajuka_Change_Close_BTN", change);

    // The drop port is the dungeon screen's; its button sits here.
    p.Drop_Port_BTN = &button(w, "Drop_Port_BTN", &o, [&h] {
        // The dungeon popup is looked up at the tap, so this button can be made before or after
        // the dungeon screen. If there is no such popup, the tap does nothing.
        if (h.dungeon_Popup) h.dungeon_Popup->DropPort_Check();
    }, false);
    // Starts shown while the drop-port button starts hidden, so the popup opens in the state where
    // the drop port cannot be used yet.
    p.Drop_Port_YET = &make(w, "Drop_Port_YET", &o);
    p.Skill_6_BG = &make(w, "Skill_6_BG", &o);
    skill_rows(w, o, h);
    // Has to follow skill_rows, which sets the hub's pointer; copied earlier, it would not point
    // at the section just built.
    p.skill_popup = h.skill_Popup;
}
