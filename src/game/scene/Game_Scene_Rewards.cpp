// The reward screens' part of the game scene: the hidden-gift popup.
#include "engine/World.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"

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
}
