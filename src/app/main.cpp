// The game program, headless: builds the game scene, presses the start button and runs the world
// for the simulated time asked, then says what it ran.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/data/TableError.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Save_Store.h"
#include "game/shell/UI_Master.h"

int main(int argc, char** argv) {
    double seconds = 10.0;
    std::string save_dir;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--save-dir" && i + 1 < argc) {
            save_dir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--seconds N] [--save-dir DIR]\n", argv[0]);
            return 2;
        }
    }
    try {
        engine::World world;
        Save_Store save(world, Save_Store::resolve_dir(save_dir));
        Game_Scene scene(world);
        scene.load();
        scene.hub->Game_Start();
        // A first play opens the intro comic; a headless run presses its button at once.
        if (Fight_Master::me && Fight_Master::me->GS != GS_RUNNING) scene.hub->GO_GAME();
        world.run_for(seconds);
        // The game clock runs at the engine time scale, so it may differ from the seconds asked.
        std::printf("ran %.2f simulated seconds (%.2f of game time, %llu fixed steps), battle %s\n",
                    world.unscaled_time(), world.time(), static_cast<unsigned long long>(world.fixed_step_count()),
                    Fight_Master::me && Fight_Master::me->GS == GS_RUNNING ? "running" : "not running");
        scene.destroy();
    } catch (const engine::PreferenceStoreError& e) {
        std::fprintf(stderr, "cannot open the save: %s\n", e.what());
        return 1;
    } catch (const game::TableError& e) {
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot start: %s\n", e.what());
        return 1;
    }
    return 0;
}
