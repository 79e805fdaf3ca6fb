#pragma once
// The game scene on a save as a player meets it on a screen: through the first loading screen,
// then started and played by the player's own presses. Once the game quits, finish() saves what
// the quit saves and takes the scene down. The caller owns the world and the save.
#include <memory>

#include "game/scene/Game_Scene.h"
#include "game/scene/Loading_Scenes.h"

namespace engine {
class World;
}

class Player_Session {
public:
    explicit Player_Session(engine::World& world);
    ~Player_Session();
    Player_Session(const Player_Session&) = delete;
    Player_Session& operator=(const Player_Session&) = delete;

    // Saves the counters and buff times a quit saves, then destroys the scene; safe to call twice.
    void finish();
    Game_Scene& scene() { return m_scene; }

private:
    engine::World& m_world;
    Game_Scene m_scene;
    Loading_Scenes m_loading;
    bool m_finished = false;
};
