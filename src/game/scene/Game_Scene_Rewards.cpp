// The reward screens' part of the game scene: the hidden-gift popup, the time-attack panel, the
// box-opening panel with the main screen's box button, and the event-candy shop.
#include <string>

#include "engine/World.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Event_Shop_Icon.h"
#include "game/rewards/Event_Shop_Panel.h"
#include "game/rewards/Reward_Icon.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

using scene_parts::button;
using scene_parts::label;
using scene_parts::make;

namespace {
// Shared by the box panel and the time-attack panel, so a change to the cell's children shows up
// in both. The caller keeps the returned component in its own slot.
Reward_Icon& reward_cell(engine::World& w, const std::string& name, engine::GameObject* parent) {
    auto& cell = make(w, name, parent);
    Reward_Icon& icon = cell.add<Reward_Icon>();
    icon.Target_sprite = &make(w, "Target_sprite", &cell).add<ui::Sprite>();
    icon.Count_Label = &label(w, "Count_Label", &cell);
    return icon;
}

// The panel moves itself in and shakes; its cells are revealed one by one after the shake.
Box_Open_Panel& box_open_panel(engine::World& w, engine::GameObject& root, UI_Master& h) {
    auto& o = make(w, "Box_Open_Panel", &root, false);
    Box_Open_Panel& b = o.add<Box_Open_Panel>();
    b.ThisTransform = &o.transform();
    b.box_Sprite = &make(w, "box_Sprite", &o).add<ui::Sprite>();
    b.First_Boxshot = &make(w, "First_Boxshot", &o);
    // The cells are children of this hidden holder, so none can be seen until the holder is shown,
    // whatever their own state.
    b.Reward_Panel = &make(w, "Reward_Panel", &o, false);
    for (int i = 0; i < Box_Open_Panel::CELLS; ++i)
        b.reward_Icon[static_cast<std::size_t>(i)] = &reward_cell(w, "reward_Icon_" + std::to_string(i), b.Reward_Panel);
    b.Quit_BTN = &button(w, "Box_Quit_BTN", &o, [&b] { b.Close(); });
    // The box button belongs to the main screen and already exists; it is only given its action
    // here. The hub must hold it by now, because the pointer is dereferenced without a test.
    scene_parts::bind(*h.Box_BTN, [&h] { h.OPEN_BOX(); });
    return b;
}

Event_Shop_Panel& event_shop(engine::World& w, engine::GameObject& root, UI_Master& h) {
    auto& o = make(w, "Event_Shop_Panel", &root, false);
    Event_Shop_Panel& p = o.add<Event_Shop_Panel>();
    p.Event_Candy_label = &label(w, "Event_Candy_label", &o);
    for (int id = 0; id < Event_Shop_Icon::ITEMS; ++id) {
        auto& row_object = make(w, "Event_Shop_Icon_" + std::to_string(id), &o);
        Event_Shop_Icon& row = row_object.add<Event_Shop_Icon>();
        // One number serves as item id, price index and position in event_Shop_Icons. Since rows
        // are pushed from id 0 upward, entry 3 is item 3 at PRICES[3]; reordering the loop would
        // break that match.
        row.Item_ID = id;
        row.Price = Event_Shop_Icon::PRICES[static_cast<std::size_t>(id)];
        row.name_Label = &label(w, "name_Label", &row_object);
        row.word_Label = &label(w, "word_Label", &row_object);
        row.Price_Label = &label(w, "Price_Label", &row_object);
        row.rest_time_Label = &label(w, "rest_time_Label", &row_object);
        // The handler refers to this row's component, not to the loop's local name, so each button
        // buys its own item.
        row.Btn_BUY = &button(w, "Event_Shop_BUY_BTN_" + std::to_string(id), &row_object, [&row] { row.BUY(); });
        row.Not_Today = &make(w, "Not_Today", &row_object, false);
        p.event_Shop_Icons.push_back(&row);
    }
    scene_parts::close_button(w, "Event_Shop_Close_BTN", o);
    // The entry button calls the panel's Setting directly, without going through a hub method as
    // the bottom tabs do.
    button(w, "Event_Shop_BTN", h.MainIcon_Set, [&p] { p.Setting(); });
    return p;
}
}  // namespace

// Has to run before make_area_panels, which dereferences the gift popup and time-attack panel set
// here. The gift popup gets its close button there.
void Game_Scene::make_reward_panels(engine::World& w, engine::GameObject& root) {
    UI_Master& h = *hub;

    auto& gift = make(w, "Uranium_Gift_Popup", &root, false);
    Uranium_Gift_Popup& g = gift.add<Uranium_Gift_Popup>();
    g.Word_Label = &label(w, "Word_Label", &gift);
    g.Reward_Label = &label(w, "Reward_Label", &gift);
    h.uranium_Gift_Popup = &g;

    auto& time = make(w, "Time_attack_Panel", &root, false);
    Time_attack_Panel& t = time.add<Time_attack_Panel>();
    t.Goal_Label = &label(w, "Goal_Label", &time);
    t.Time_Label = &label(w, "Time_Label", &time);
    t.Time_Slider = &make(w, "Time_Slider", &time).add<ui::Slider>();
    // The three arrays are filled under one index, so cell, lock and goal time at i describe the
    // same tier. Each lock starts hidden.
    for (int k = 0; k < Time_attack_Panel::TIERS; ++k) {
        const std::string tier = std::to_string(k);
        const auto i = static_cast<std::size_t>(k);
        t.reward_Icons[i] = &reward_cell(w, "reward_Icon_" + tier, &time);
        t.Lock_img[i] = &make(w, "Lock_img_" + tier, &time, false);
        t.goaltime_labels[i] = &label(w, "goaltime_label_" + tier, &time);
    }
    button(w, "Retry_BTN", &time, [&t] { t.Retry(); });
    scene_parts::close_button(w, "Time_attack_Close_BTN", time);
    h.time_attack_Panel = &t;

    // Also gives the main screen's box button its action, so this is more than building a panel.
    h.box_Open_Panel = &box_open_panel(w, root, h);
    h.event_Shop_Panel = &event_shop(w, root, h);
}
