#pragma once
// A line of text on screen. The headless engine draws nothing: the text and tint are what the
// game writes and what tests read back.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Vec.h"

namespace ui {

// Aligned to a cache line, so that its text and tint come in one line: a hit rewrites the tint
// of the next damage number of the pool, out of the cache.
class alignas(64) Label : public engine::Behaviour {
public:
    std::string text;
    engine::Color color{};
};

// A held count as the screens show it: "x" and the number.
inline std::string count_text(long long count) {
    std::string s = "x";  // appended, not "x" + ..., which one compiler warns about wrongly
    s += std::to_string(count);
    return s;
}

}  // namespace ui
