// The artifact panel's part of the game scene: its two tabs and lists, the draw button and its
// station animation, and the result popup; a row in the Diablo list per Diablo artifact.
#include <string>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/data/Now_Data.h"
#include "game/upgrades/Artifact_Upgrde_BTN.h"
#include "game/upgrades/Artifact_Upgrde_BTN_Diablo.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

using scene_parts::button;
using scene_parts::hidden_set;
using scene_parts::label;
using scene_parts::make;
using scene_parts::sprite;
using scene_parts::size_button;

namespace {
constexpr float ROW_SPACING = 1.2f;
constexpr int CRYSTAL_ICONS = 5;

// What a normal and a Diablo row share: picture, texts, level-up button, top-level sign, highlight.
template <class Row>
Row& row_base(engine::World& w, const std::string& name, engine::GameObject& list, bool upgrade_shown) {
    auto& o = make(w, name, &list, false);
    Row& r = o.add<Row>();
    r.Main_BG = &o.add<ui::Sprite>();
    r.main_sprite = &sprite(w, name + "_main_sprite", &o);
    r.Artifact_LV_label = &label(w, name + "_Artifact_LV_label", &o);
    r.Artifact_Name_label = &label(w, name + "_Artifact_Name_label", &o);
    r.Artifact_Word_A_label = &label(w, name + "_Artifact_Word_A_label", &o);
    r.Artifact_Word_B_label = &label(w, name + "_Artifact_Word_B_label", &o);
    r.Upgrade_BTN = &size_button(w, name + "_Upgrade_BTN", o, upgrade_shown, r.Upgrade_sprite, r.Upgrade_label,
                                 [&r] { r.Upgrade_One(); });
    r.MAXLV_btn = &make(w, name + "_MAXLV_btn", &o, false);
    r.Highlight_EF = &make(w, name + "_Highlight_EF", &o, false);
    return r;
}

Artifact_Upgrde_BTN& artifact_row(engine::World& w, const std::string& name, engine::GameObject& list) {
    Artifact_Upgrde_BTN& r = row_base<Artifact_Upgrde_BTN>(w, name, list, true);
    scene_parts::bigger_size_buttons(w, name, r.game_object(), r);
    return r;
}

// A Diablo row shows the parts sign in place of its level-up button while parts are missing.
Artifact_Upgrde_BTN_Diablo& diablo_row(engine::World& w, const std::string& name, engine::GameObject& list) {
    Artifact_Upgrde_BTN_Diablo& r = row_base<Artifact_Upgrde_BTN_Diablo>(w, name, list, false);
    r.Parts_Count_BTN = &make(w, name + "_Parts_Count_BTN", &r.game_object(), false);
    r.Parts_count_label = &label(w, name + "_Parts_count_label", r.Parts_Count_BTN);
    return r;
}
}  // namespace

void Game_Scene::make_artifact_panel(engine::World& w) {
    UI_Master& h = *hub;
    Artifact_Panel& p = *h.artifact_Panel;
    engine::GameObject& o = p.game_object();

    p.Normal_Artifact_Scroll = &make(w, "Normal_Artifact_Scroll", &o);
    for (int i = 0; i < m_sizes.artifact_rows; ++i) {
        Artifact_Upgrde_BTN& r = artifact_row(w, "Artifact_Upgrde_BTN_" + std::to_string(i), *p.Normal_Artifact_Scroll);
        r.transform().set_position({0, -ROW_SPACING * static_cast<float>(i), 0});
        p.artifact_Upgrde_BTNs.push_back(&r);
    }
    p.Diablo_Artifact_Scroll = &make(w, "Diablo_Artifact_Scroll", &o, false);
    for (std::size_t i = 0; i < Now_Data::DIABLO_ARTIFACTS; ++i) {
        Artifact_Upgrde_BTN_Diablo& r =
            diablo_row(w, "Artifact_Upgrde_BTN_Diablo_" + std::to_string(i), *p.Diablo_Artifact_Scroll);
        r.transform().set_position({0, -ROW_SPACING * static_cast<float>(i), 0});
        p.artifact_Upgrde_BTNs_Diablo.push_back(&r);
    }
    p.NO_Artifact = &make(w, "NO_Artifact", &o, false);
    p.NO_Diablo_Artifact = &make(w, "NO_Diablo_Artifact", &o, false);
    button(w, "Tap_Artifact_BTN", &o, [&p] { p.Tap_Artifact(); });
    button(w, "Tap_Diablor_Artifact_BTN", &o, [&p] { p.Tap_Diablor_Artifact(); });
    p.Get_Artifact_BTN = &button(w, "Get_Artifact_BTN", &o, [&p] { p.Get_Artifact(); });
    p.Artifact_Get_BTN_sprite = &p.Get_Artifact_BTN->add<ui::Sprite>();
    p.Get_Artifact_Price_label = &label(w, "Get_Artifact_Price_label", p.Get_Artifact_BTN);
    p.Diablo_remain_Label = &label(w, "Diablo_remain_Label", &o);
    p.Highlight_EF = &make(w, "Artifact_Panel_Highlight_EF", &o);

    // The draw's station: crystal icons run into it, it shakes, opens and shows the artifact.
    p.Gas_Icon = hidden_set(w, "Gas_Icon", &o, CRYSTAL_ICONS);
    p.Gas_station_Icon = &make(w, "Gas_station_Icon", &o);
    p.Gas_station_Open_Icon = &make(w, "Gas_station_Open_Icon", &o, false);
    p.Final_sprite = &make(w, "Final_sprite", &o, false).add<engine::SpriteRenderer>();
    p.ING_BG = &make(w, "ING_BG", &o, false);

    // The result popup sits beside the panel: a Diablo artifact found in a box shows in it while
    // the panel is closed.
    p.Get_Artifact_popup = &make(w, "Get_Artifact_popup", &h.game_object(), false);
    p.Get_Artifact_sprite = &sprite(w, "Get_Artifact_sprite", p.Get_Artifact_popup);
    p.Get_Artifact_Name_label = &label(w, "Get_Artifact_Name_label", p.Get_Artifact_popup);
    p.Get_Artifact_Word_label = &label(w, "Get_Artifact_Word_label", p.Get_Artifact_popup);
    button(w, "Get_Artifact_popup_Close_BTN", p.Get_Artifact_popup, [&p] { p.Close_Popup(); });
}
