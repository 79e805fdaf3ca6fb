// The reward screens' part of the game scene: the hidden-gift popup and the time-attack panel.
#include <string>

#include "engine/World.h"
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
    for (int k = 0; k < Time_attack_Panel::TIERS; ++k) {
        const std::string tier = std::to_string(k);
        auto& cell = make(w, "reward_Icon_" + tier, &time);
        Reward_Icon& icon = cell.add<Reward_Icon>();
        icon.Target_sprite = &make(w, "Target_sprite", &cell).add<ui::Sprite>();
        icon.Count_Label = &label(w, "Count_Label", &cell);
        const auto i = static_cast<std::size_t>(k);
        t.reward_Icons[i] = &icon;
        t.Lock_img[i] = &make(w, "Lock_img_" + tier, &time, false);
        t.goaltime_labels[i] = &label(w, "goaltime_label_" + tier, &time);
    }
    button(w, "Retry_BTN", &time, [&t] { t.Retry(); });
    button(w, "Time_attack_Close_BTN", &time, [&h] { h.Close_Popup(); });
    h.time_attack_Panel = &t;
}
