#include "engine/Random.h"

#include <random>

namespace engine {

void Random::seed(std::uint64_t seed) { generator().seed(seed); }

int Random::range(int low, int high) {
    if (high <= low) return low;
    std::uniform_int_distribution<long long> d(low, static_cast<long long>(high) - 1);
    return static_cast<int>(d(generator()));
}

float Random::range(float low, float high) {
    if (!(high > low)) return low;
    // Inclusive upper end: draw on a fine integer grid so high itself is reachable.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
    float t = static_cast<float>(d(generator())) / static_cast<float>(kSteps);
    return low + (high - low) * t;
}

float Random::value() { return range(0.0f, 1.0f); }

}  // namespace engine
