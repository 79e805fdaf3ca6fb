#pragma once
// The scenes before the game scene, built in code. The app's first loading scene shows a loading
// screen that, after its wait, replaces itself with the game scene. The transition scene shows
// the scene-change overlay, which loads the game scene beside itself in the background and, once
// the battle director is made, fades out and unloads its own scene.
#include <array>

#include "engine/Scene.h"
#include "game/shell/Scene_Change.h"

namespace engine {
class World;
}

class Loading_Scenes {
public:
    static constexpr const char* FIRST_SCENE = "Loading";
    static constexpr const char* CHANGE_SCENE = Scene_Change::OWN_SCENE;
    // Names of the objects the builds make, for whoever looks them up.
    static constexpr const char* LOADING_SCREEN = "Loading Screen";
    static constexpr const char* LOADING_MARKER = "Loading Marker";
    static constexpr const char* OVERLAY = "Scene Change";
    static constexpr std::array<const char*, 3> ANIMATIONS{"Loading_Cannon", "Loading_Fairy", "Loading_Missile"};
    static constexpr float ANIMATION_LENGTH = 1.0f;

    explicit Loading_Scenes(engine::World& world);
    Loading_Scenes(const Loading_Scenes&) = delete;
    Loading_Scenes& operator=(const Loading_Scenes&) = delete;

    engine::Scene& first() { return m_first; }
    engine::Scene& change() { return m_change; }

private:
    static void build_first(engine::World& w);
    static void build_change(engine::World& w);
    engine::Scene m_first, m_change;
};
