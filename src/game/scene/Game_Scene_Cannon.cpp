// The cannon's part of the game scene: its launcher pictures, the body's sprite parts, the points
// big and small missiles start from, the steam-pack gauge, the markers of its effects and buffs,
// the battle field's tap control, and the hub's skill buttons.
#include <functional>
#include <string>
#include <utility>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/battle/Character.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/battle/Sprite_Animator.h"
#include "game/data/Now_Data.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

using scene_parts::bind;
using scene_parts::button;
using scene_parts::hidden_set;
using scene_parts::label;
using scene_parts::make;
using scene_parts::point;

namespace {
// Both offsets are added to CANNON_POSITION (-3, 0), so big shots get the point (-2.4, 0.3) and
// small shots (-2.6, 0.8).
constexpr engine::Vec3 BIGSHOT_OFFSET{0.6f, 0.3f, 0};
constexpr engine::Vec3 SMALLSHOT_OFFSET{0.4f, 0.8f, 0};
// The tap control covers the whole battle field around the cannon.
constexpr engine::Vec3 TAP_AREA_CENTRE{2.0f, 0.0f, 0};
// These are half extents measured from the centre: with the centre at x = 2 the area runs from x =
// -8 to 12 and from y = -6 to 6, which takes in the cannon at x = -3 and the enemy spawn points at
// x = 6 and 7.
constexpr float TAP_AREA_HALF_WIDTH = 10.0f, TAP_AREA_HALF_HEIGHT = 6.0f;

// Makes an object that starts hidden and hands back its address, ready to be stored in a field and
// switched on later.
engine::GameObject* marker(engine::World& w, const std::string& name, engine::GameObject* parent) {
    return &make(w, name, parent, false);
}

// The cannon's fields of one booster popup: its level, wording and experience, and the use and
// advertisement buttons with the count of items owned.
struct Booster_Popup_Fields {
    // The members are references to the cannon's own pointer fields, so booster_popup fills
    // Main_Player directly. The braced lists at the calls are matched by position, and the three
    // labels share one type: swapping two of them would still compile and put texts in the wrong
    // place.
    engine::GameObject*& popup;
    ui::Label *&lv, *&wording, *&exp;
    ui::Slider*& slider;
    engine::GameObject*& use;
    ui::Label*& count;
    engine::GameObject*& ad;
};

// The popup is made first because the other parts hang under f.popup, and the use button before
// its count label, which hangs under f.use. The name is a prefix: "Autoshot" gives
// "Autoshot_Popup" and "Autoshot_Booster_BTN". The advertisement button starts hidden, unlike the
// use button.
void booster_popup(engine::World& w, const std::string& name, engine::GameObject* parent, const Booster_Popup_Fields& f,
                   std::function<void()> use, std::function<void()> ad) {
    f.popup = &make(w, name + "_Popup", parent, false);
    f.lv = &label(w, name + "_LV_label", f.popup);
    f.wording = &label(w, name + "_Wording_label", f.popup);
    f.exp = &label(w, name + "_count_label", f.popup);
    f.slider = &make(w, name + "_count_Slider", f.popup).add<ui::Slider>();
    f.use = &button(w, name + "_Booster_BTN", f.popup, std::move(use));
    f.count = &label(w, name + "_Booster_count_label", f.use);
    f.ad = &button(w, name + "_Booster_BTN_AD", f.popup, std::move(ad), false);
}
}  // namespace

// Needs cannon, body and hub to be set already, since it fills in their fields and creates none of
// them.
void Game_Scene::make_cannon(engine::World& w) {
    // The tap handlers below capture c by reference. That refers to the Main_Player itself, not to
    // this local name, so they keep working after the function returns, for as long as the cannon
    // exists.
    Main_Player& c = *cannon;
    engine::GameObject& o = c.game_object();
    // The body stands for the whole battle; only the cannon's shots make it attack.
    body->PS = PS_ALIVE;

    auto& launchers = make(w, "Bazuka", &o);
    c.Main_Bazuka = hidden_set(w, "Main_Bazuka", &launchers, Main_Player::LAUNCHERS);
    c.Second_Bazuka = hidden_set(w, "Second_Bazuka", &launchers, Main_Player::LAUNCHERS);

    auto& parts = make(w, "Player_Body", &body->game_object());
    for (int a = 0; a < CANNON_BODY_PARTS; ++a)
        c.Player_Body.push_back(&make(w, "Player_Body_" + std::to_string(a), &parts).add<engine::SpriteRenderer>());
    // Reserves four empty run frames, replacing whatever the list held. A body without an animator
    // skips this.
    if (body->S_animator) body->S_animator->Move_Sprite.assign(CANNON_RUN_FRAMES, {});
    c.Bigshot_Point = point(w, "Bigshot_Point", &o, CANNON_POSITION + BIGSHOT_OFFSET);
    c.Smallshot_Point = point(w, "Smallshot_Point", &o, CANNON_POSITION + SMALLSHOT_OFFSET);

    auto& gauge = make(w, "SteamPACK_Slider", &o);
    c.SteamPACK_Slider = &gauge.add<ui::Slider>();
    c.SteamPACK_Count_label = &label(w, "SteamPACK_Count_label", &gauge);
    c.SteamPACK_ING_Icon = marker(w, "SteamPACK_ING_Icon", &gauge);
    c.SteamPACK_sprite = marker(w, "SteamPACK_sprite", &o);
    c.ATK_label = &label(w, "ATK_label", &o);

    auto& marks = make(w, "Effect_Markers", &o);
    c.Double_Shot_sprite = marker(w, "Double_Shot_sprite", &marks);
    c.Cloudshot_sprite = marker(w, "Cloudshot_sprite", &marks);
    c.Add_Mineral_sprite = marker(w, "Add_Mineral_sprite", &marks);
    c.Add_SteamPACK_sprite = marker(w, "Add_SteamPACK_sprite", &marks);
    c.FAST_MARINE_sprite = marker(w, "FAST_MARINE_sprite", &marks);
    c.Autoshot_sprite = marker(w, "Autoshot_sprite", &marks);
    // The time labels are siblings of their markers under Effect_Markers, not children, so hiding
    // a marker does not hide its label.
    c.Autoshot_time_label = &label(w, "Autoshot_time_label", &marks);
    c.Mineral_Bonus_sprite = marker(w, "Mineral_Bonus_sprite", &marks);
    c.Mineral_Bonus_time_label = &label(w, "Mineral_Bonus_time_label", &marks);
    c.Cooltime_Buff_sprite = marker(w, "Cooltime_Buff_sprite", &marks);
    c.Cooltime_Buff_time_label = &label(w, "Cooltime_Buff_time_label", &marks);
    c.Mineral_CART_sprite = marker(w, "Mineral_CART_sprite", &marks);
    c.Mineral_CART_time_label = &label(w, "Mineral_CART_time_label", &marks);

    // The booster icons open their popups; the cool-down reset opens its own.
    bind(*c.Autoshot_sprite, [&c] { c.Open_Autoshot_Popup(); });
    bind(*c.Mineral_Bonus_sprite, [&c] { c.Open_Mineral_Bonus_Popup(); });
    auto& popups = make(w, "Cannon_Popups", &o);
    booster_popup(w, "Autoshot", &popups,
                  {c.Autoshot_Popup, c.Autoshot_LV_label, c.Autoshot_Wording_label, c.Autoshot_count_label,
                   c.Autoshot_count_Slider, c.Autoshot_Booster_BTN, c.Autoshot_Booster_count_label,
                   c.Autoshot_Booster_BTN_AD},
                  [&c] { c.Set_AutoShot_by_Booster(); }, [&c] { c.Set_AutoShot_by_AD(); });
    // Object names and field names differ here: the field Mineral_Booster_BTN points to the object
    // named "Mineral_Bonus_Booster_BTN", because the name is built from the prefix.
    booster_popup(w, "Mineral_Bonus", &popups,
                  {c.Mineral_Bonus_Popup, c.Mineral_Bonus_LV_label, c.Mineral_Bonus_Wording_label,
                   c.Mineral_Bonus_count_label, c.Mineral_Bonus_count_Slider, c.Mineral_Booster_BTN,
                   c.Mineral_Booster_count_label, c.Mineral_Booster_BTN_AD},
                  [&c] { c.Set_Mineral_Bonus_by_Booster(); }, [&c] { c.Set_Mineral_by_AD(); });
    // Built by hand because it has no level, gauge or advertisement button, just a label and the
    // button that clears the cool-downs.
    c.Cooltime_Popup = &make(w, "Cooltime_Popup", &popups, false);
    c.cooltime_reset_label = &label(w, "cooltime_reset_label", c.Cooltime_Popup);
    button(w, "Cooltime_Clear_BTN", c.Cooltime_Popup, [&c] { c.All_Cooltiem_Clear(); });

    auto& tap = make(w, "Tap_Area", &o);
    tap.transform().set_position(TAP_AREA_CENTRE);
    tap_area = &tap.add<engine::TapTarget>();
    tap_area->half_width = TAP_AREA_HALF_WIDTH;
    tap_area->half_height = TAP_AREA_HALF_HEIGHT;
    // The tap's position is ignored, so any spot inside the area has the same effect.
    tap_area->on_tap = [&c](engine::Vec3) { c.REAL_TAP(); };

    make_skill_buttons(w);
}

// Skill_ID, the number in the object's name and the place in skill_Use_BTNs all come from s, so
// skill 2 sits at index 2 as long as the hub's list starts empty. Keep the push at the end of the
// loop in step with that. The hub's Skill_Icon_Set must exist beforehand, as it is the parent.
void Game_Scene::make_skill_buttons(engine::World& w) {
    UI_Master& h = *hub;
    for (int s = 0; s < static_cast<int>(Now_Data::SKILLS); ++s) {
        // Shown by the cannon's set-up, locked or not.
        auto& o = make(w, "Skill_Use_BTN_" + std::to_string(s), h.Skill_Icon_Set, false);
        Skill_Use_BTN& b = o.add<Skill_Use_BTN>();
        b.Skill_ID = s;
        // The child names repeat for every skill, so reach these parts through the button's fields
        // rather than by name.
        b.Sec_label = &label(w, "Sec_label", &o, false);
        b.Cool_sprite = &make(w, "Cool_sprite", &o).add<ui::Sprite>();
        b.Flash = marker(w, "Flash", &o);
        b.ING_EF = marker(w, "ING_EF", &o);
        bind(o, [&b] { b.OnClick(); });
        h.skill_Use_BTNs.push_back(&b);
    }
    // This handler captures the scene and reads cannon at the moment of the tap, so it follows the
    // pointer if a rebuild replaces it.
    button(w, "Cooltime_Reset_BTN", h.Skill_Icon_Set, [this] { cannon->OPEN_All_Cooltiem(); });
}
