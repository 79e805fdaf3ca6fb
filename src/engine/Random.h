#pragma once
// The one seedable random source. Whole numbers are drawn from [low, high), floats from [low, high].
// Tests seed it in their fixture so that every chance in the game is repeatable.
#include <cstdint>

#include "engine/Twister64.h"

namespace engine {

class Random {
public:
    static void seed(std::uint64_t seed);
    // [low, high); returns low when the range is empty.
    static int range(int low, int high);
    // [low, high]; returns low when high <= low.
    static float range(float low, float high);
    // A float in [0, 1].
    static float value();
    // Inline: every hit's shake draws from it.
    static Twister64& generator() {
        static Twister64 gen{0x5eed1234u};
        return gen;
    }
};

}  // namespace engine
