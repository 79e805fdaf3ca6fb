#pragma once
// A line of text on screen. The headless engine draws nothing: the text and tint are what the
// game writes and what tests read back.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Vec.h"

namespace ui {

class Label : public engine::Behaviour {
public:
    std::string text;
    engine::Color color{};
};

}  // namespace ui
