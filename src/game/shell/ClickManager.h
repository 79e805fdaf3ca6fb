#pragma once
// Turns each press of the pointer's primary button into a packet asking for an object at the
// pressed world point, and sends it (nowhere). It keeps the last packet's bytes and a count.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Camera;
}

class ClickManager : public engine::Behaviour {
public:
    // The camera the screen is seen through.
    engine::Camera* main_camera = nullptr;

    int sent = 0;
    std::vector<std::uint8_t> last_bytes;

    void update() override;
};
