#pragma once
// A run of axis-aligned boxes kept side by side (one list for each side), so that one box is
// tested against many at once.
#include <cstdint>
#include <cstring>

namespace engine {

// Four floats worked on at once, and the outcome of comparing them (all bits set where true).
using Four = float __attribute__((vector_size(16)));
using FourMasks = std::int32_t __attribute__((vector_size(16)));

struct BoxRun {
    const float *lo_x, *lo_y, *hi_x, *hi_y;
    BoxRun from(std::uint32_t at) const { return {lo_x + at, lo_y + at, hi_x + at, hi_y + at}; }
};

// Calls touched(j) for each j < n, in order, whose box shares a point with `box` (min x, min y,
// max x, max y). Most boxes of a run miss: four are tested at once, and four misses are passed
// over with one branch.
template <class Touched>
inline void for_each_touching(const float box[4], const BoxRun& run, std::uint32_t n, Touched&& touched) {
    const float x0 = box[0], y0 = box[1], x1 = box[2], y1 = box[3];
    const auto four = [](const float* at) {
        Four v;
        std::memcpy(&v, at, sizeof v);
        return v;
    };
    const Four fx0 = {x0, x0, x0, x0}, fy0 = {y0, y0, y0, y0}, fx1 = {x1, x1, x1, x1}, fy1 = {y1, y1, y1, y1};
    std::uint32_t j = 0;
    for (; j + 4 <= n; j += 4) {
        const FourMasks hit = (four(run.lo_x + j) <= fx1) & (fx0 <= four(run.hi_x + j)) & (four(run.lo_y + j) <= fy1) &
                          (fy0 <= four(run.hi_y + j));
        std::uint64_t halves[2];
        std::memcpy(halves, &hit, sizeof halves);
        if ((halves[0] | halves[1]) == 0) continue;
        for (int k = 0; k < 4; ++k)
            if (hit[k]) touched(j + static_cast<std::uint32_t>(k));
    }
    for (; j < n; ++j)
        if ((run.lo_x[j] <= x1) & (x0 <= run.hi_x[j]) & (run.lo_y[j] <= y1) & (y0 <= run.hi_y[j])) touched(j);
}

}  // namespace engine
