#pragma once
// What an object shows: a sprite by name, a tint and a draw order. The headless engine draws
// nothing; the state is what the game and its tests read back.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Vec.h"

namespace engine {

class SpriteRenderer : public Behaviour {
public:
    std::string sprite;
    Color color{};
    int sorting_order = 0;
    bool flip_x = false;
};

// The orthographic camera of a scene; it draws to the whole screen of the world's device.
class Camera : public Behaviour {
public:
    // Half the height of the view, in world units.
    float orthographic_size = 5;
    // The world point under a screen point (pixels from the bottom left corner), on the camera's
    // own depth.
    Vec3 screen_to_world(Vec3 screen) const;
};

}  // namespace engine
