// The layout part of the game scene: the battle's background strip and the side-button row of
// the main screen.
#include <string>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/data/SaveKeys.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/Download_BTN_Flow.h"
#include "game/shell/Map_Looping.h"
#include "game/shell/UI_Master.h"

using scene_parts::button;
using scene_parts::make;

void Game_Scene::make_screen_layout(engine::World& w) {
    auto& strip = make(w, "Map", nullptr);
    map_looping = &strip.add<Map_Looping>();
    map_looping->ThisTransform = &strip.transform();
    for (std::size_t i = 0; i < map_looping->Maps.size(); ++i) {
        auto& piece = make(w, "Map_" + std::to_string(i), &strip);
        piece.add<engine::SpriteRenderer>().sprite = "map_" + std::to_string(i);
        map_looping->Maps[i] = &piece;
    }

    auto& row = make(w, "Download_BTN_Flow", hub->MainIcon_Set);
    Download_BTN_Flow& flow = row.add<Download_BTN_Flow>();
    side_buttons = &flow;
    // Taking an extra button's offer retires the button for good.
    flow.Download_AA = &button(w, "Download_AA", &row, [&flow] { flow.Store_Flag(SaveKeys::Download_A); }).transform();
    flow.Download_BB = &button(w, "Download_BB", &row, [&flow] { flow.Store_Flag(SaveKeys::Download_B); }).transform();
}
