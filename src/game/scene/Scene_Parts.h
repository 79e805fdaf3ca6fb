#pragma once
// Small makers shared by the files that build the game scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Upgrade_Row.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace scene_parts {

// A new object under parent, shown or hidden as the scene starts.
inline engine::GameObject& make(engine::World& w, std::string name, engine::GameObject* parent, bool shown = true) {
    engine::GameObject& o = w.create(std::move(name), parent);
    if (!shown) o.set_active(false);
    return o;
}

inline ui::Label& label(engine::World& w, std::string name, engine::GameObject* parent, bool shown = true) {
    return make(w, std::move(name), parent, shown).add<ui::Label>();
}

// n hidden objects named name_0, name_1, ...
inline std::vector<engine::GameObject*> hidden_set(engine::World& w, const std::string& name, engine::GameObject* parent,
                                                   int n) {
    std::vector<engine::GameObject*> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(&make(w, name + "_" + std::to_string(i), parent, false));
    return out;
}

inline engine::Transform* point(engine::World& w, std::string name, engine::GameObject* parent, engine::Vec3 at) {
    engine::GameObject& o = make(w, std::move(name), parent);
    o.transform().set_position(at);
    return &o.transform();
}

// Makes an object a button that runs action when pressed.
inline engine::GameObject& bind(engine::GameObject& o, std::function<void()> action) {
    o.add<ui::Button>().on_click = std::move(action);
    return o;
}

inline engine::GameObject& button(engine::World& w, std::string name, engine::GameObject* parent,
                                  std::function<void()> action, bool shown = true) {
    return bind(make(w, std::move(name), parent, shown), std::move(action));
}

// A panel's close button: it closes the panel through the hub, also one shown while the battle
// stood still, which never got on the popup stack and so is not the top popup.
inline engine::GameObject& close_button(engine::World& w, std::string name, engine::GameObject& panel) {
    return button(w, std::move(name), &panel, [&panel] { UI_Master::Close_Self(panel); });
}

inline ui::Sprite& sprite(engine::World& w, std::string name, engine::GameObject* parent, bool shown = true) {
    return make(w, std::move(name), parent, shown).add<ui::Sprite>();
}

// A level-up button of an upgrade row: its picture on the button's object, its price label inside.
inline engine::GameObject& size_button(engine::World& w, const std::string& name, engine::GameObject& row, bool shown,
                                       ui::Sprite*& picture, ui::Label*& price, std::function<void()> action) {
    engine::GameObject& b = bind(make(w, name, &row, shown), std::move(action));
    picture = &b.add<ui::Sprite>();
    price = &label(w, name + "_label", &b);
    return b;
}

// The ten and hundred buttons of an upgrade row, hidden until a level-up offers them.
inline void bigger_size_buttons(engine::World& w, const std::string& name, engine::GameObject& row, Upgrade_Row& r) {
    r.Upgrade_BTN_TEN = &size_button(w, name + "_Upgrade_BTN_TEN", row, false, r.Upgrade_sprite_TEN, r.Upgrade_label_TEN,
                                     [&r] { r.Upgrade_TEN(); });
    r.Upgrade_BTN_TENTEN = &size_button(w, name + "_Upgrade_BTN_TENTEN", row, false, r.Upgrade_sprite_TENTEN,
                                        r.Upgrade_label_TENTEN, [&r] { r.Upgrade_TENTEN(); });
}

}  // namespace scene_parts
