#pragma once
// Keeps the two-piece background strip endless: as the strip scrolls left, the piece that has gone
// out of sight behind is moved ahead of the other. Sits on the strip; other code scrolls it.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Map_Looping : public engine::Behaviour {
public:
    // One piece's width in world units; the pieces stand side by side at this height and depth.
    static constexpr float PIECE_LENGTH = 20.48f;
    static constexpr float PIECE_Y = 0.0f;
    static constexpr float PIECE_Z = 10.0f;
    // The second piece starts one length ahead of the first; the first is the one moved first.
    static constexpr int START_COUNT = 1;
    static constexpr int START_TARGET = 0;
    static constexpr int AHEAD_OFFSET = 1;

    std::array<engine::GameObject*, 2> Maps{};
    engine::Transform* ThisTransform = nullptr;
    int Count = START_COUNT;
    int change_Target = START_TARGET;

    void on_enable() override;
    // Moves at most one piece a frame, so a fast scroll makes them leapfrog in turn.
    void update() override;
};
