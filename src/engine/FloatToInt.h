#pragma once
// Cutting a float toward zero into a 32-bit int, saturating at the int32 limits (NaN gives 0):
// a plain cast of a float out of range is undefined, and game floats (timers, factors) can be.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline std::int32_t truncate_to_int32(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(f);
}

}  // namespace engine
