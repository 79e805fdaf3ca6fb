// The upgrade screens' part of the game scene: the units screen, its detail area and its clipped
// list with one row per allied unit.
#include <string>

#include "engine/World.h"
#include "game/data/Unit_Data.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

using scene_parts::bind;
using scene_parts::button;
using scene_parts::label;
using scene_parts::make;
using scene_parts::sprite;
using scene_parts::size_button;

namespace {
constexpr float ROW_SPACING = 1.2f, BUFF_LINE_SPACING = 0.4f;
// The list's window below the detail area: four rows tall.
constexpr engine::Vec3 LIST_POSITION{0, -4.0f, 0};
// Derived from the row step, 4 * 1.2 = 4.8, so the window still shows four rows when ROW_SPACING
// changes.
constexpr float LIST_WIDTH = 6.0f, LIST_HEIGHT = 4 * ROW_SPACING;
}  // namespace

// The hub must exist before this runs, because the screen hangs under its object and is registered
// in it. The button actions hold references to the panel and row components themselves, not to
// locals of this method, so they stay usable after it returns for as long as those components
// live.
void Game_Scene::make_unit_screen(engine::World& w) {
    auto& screen = make(w, "Unit_Explain_panel", &hub->game_object(), false);
    Unit_Explain_panel& p = screen.add<Unit_Explain_panel>();
    hub->unit_Explain_panel = &p;
    p.label_NAME = &label(w, "label_NAME", &screen);
    p.label_LV = &label(w, "label_LV", &screen);
    p.Rank_sprite = &sprite(w, "Rank_sprite", &screen);
    p.Rank_sprite_BG = &sprite(w, "Rank_sprite_BG", &screen);
    p.Tier_tip = &make(w, "Tier_tip", &screen, false);
    // Parented to the tip, which starts hidden, so the buff text appears and disappears together
    // with it.
    p.label_Tier_Buff = &label(w, "label_Tier_Buff", p.Tier_tip);
    button(w, "Tier_Buff_BTN", &screen, [&p] { p.TIER_CHECK(); });
    p.TierUp_BTN = &button(w, "TierUp_BTN", &screen, [&p] { p.TierUp_Upgrade(); });
    p.label_Tierup_Price = &label(w, "label_Tierup_Price", p.TierUp_BTN);
    // One level label and one text label per level point, pushed in the same pass so that index i
    // in both vectors means the same line.
    for (std::size_t i = 0; i < UNIT_LEVEL_POINTS; ++i) {
        const float y = -BUFF_LINE_SPACING * static_cast<float>(i);
        ui::Label& lv = label(w, "label_each_LV_" + std::to_string(i), &screen);
        lv.transform().set_position({-1.0f, y, 0});
        p.label_each_LV.push_back(&lv);
        ui::Label& line = label(w, "label_each_word_" + std::to_string(i), &screen);
        line.transform().set_position({0, y, 0});
        p.label_each_word.push_back(&line);
    }
    p.Select_Highlight = &make(w, "Select_Highlight", &screen, false);
    p.Unlock_Highlight = &make(w, "Unlock_Highlight", &screen, false);
    scene_parts::close_button(w, "Unit_Explain_panel_Close_BTN", screen);

    // The rows scroll inside the list's window.
    auto& window = make(w, "Menu_Panel", &screen);
    window.transform().set_local_position(LIST_POSITION);
    ui::ScrollView& clip = window.add<ui::ScrollView>();
    clip.width = LIST_WIDTH;
    clip.height = LIST_HEIGHT;
    p.Menu_Panel = &clip;
    auto& list = make(w, "Unit_List", &window);
    // The rows hang under this inner object rather than directly under the window, which keeps the
    // clipped content apart from the window that clips it.
    clip.content = &list;
    for (int id = 0; id < m_sizes.units; ++id) {
        const std::string name = "Unit_Upgrade_BTN_" + std::to_string(id);
        // Pressing the row's body selects its unit; the screen reveals the rows as units join.
        engine::GameObject& o = make(w, name, &list, id == 0);
        o.transform().set_local_position({0, -ROW_SPACING * static_cast<float>(id), 0});
        Unit_Upgrade_BTN& row = o.add<Unit_Upgrade_BTN>();
        row.Unit_ID = id;
        // The action reads Unit_ID from the row when pressed; capturing the loop's id by reference
        // instead would leave it dangling.
        bind(o, [&p, &row] { p.Setting_ID(row.Unit_ID); });
        row.MAIN_BG = &o.add<ui::Sprite>();
        row.LOCK_BG = &make(w, name + "_LOCK_BG", &o, false);
        row.Unit_LV_label = &label(w, name + "_Unit_LV_label", &o);
        row.Unit_Tier_label = &label(w, name + "_Unit_Tier_label", &o, false);
        row.Unit_Name_label = &label(w, name + "_Unit_Name_label", &o);
        row.Unit_DPS_label = &label(w, name + "_Unit_DPS_label", &o);
        row.Upgrade_or_Join_Label = &label(w, name + "_Upgrade_or_Join_Label", &o);
        row.Unit_Type_ICON = &sprite(w, name + "_Unit_Type_ICON", &o);
        for (std::size_t i = 0; i < UNIT_LEVEL_POINTS; ++i)
            row.Unlock_Buff_Icons.push_back(&sprite(w, name + "_Unlock_Buff_Icon_" + std::to_string(i), &o));
        // The helper fills Upgrade_sprite and Upgrade_label through its reference parameters, so
        // both are set once this call returns.
        row.Upgrade_BTN = &size_button(w, name + "_Upgrade_BTN", o, true, row.Upgrade_sprite, row.Upgrade_label,
                                       [&row] { row.Upgrade_One(); });
        scene_parts::bigger_size_buttons(w, name, o, row);
        // Rows are added in id order, so on a fresh panel a row's index equals its Unit_ID.
        p.unit_upgrade_BTNs.push_back(&row);
    }
}
