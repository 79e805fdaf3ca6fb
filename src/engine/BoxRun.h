#pragma once
// A run of axis-aligned boxes kept side by side (one list for each side), so that one box is
// tested against many at once.
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {

// Four floats worked on at once, and the outcome of comparing them (all bits set where true).
using Four = float __attribute__((vector_size(16)));
using FourMasks = std::int32_t __attribute__((vector_size(16)));

// Two boxes named by their indices, as a search lists them.
struct BoxPair {
    std::uint32_t a, b;
};

struct BoxRun {
    const float *lo_x, *lo_y, *hi_x, *hi_y;
    BoxRun from(std::uint32_t at) const { return {lo_x + at, lo_y + at, hi_x + at, hi_y + at}; }
};

// Four floats from wherever they lie.
inline Four four_at(const float* at) {
    Four v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// Four whole numbers from wherever they lie.
inline FourMasks masks_at(const std::int32_t* at) {
    FourMasks v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// Whether two circles, each given by its centre and radius, share a point: for floats, or for four
// pairs at once, with the same sums in the same order so that both give the same outcome.
template <class T>
inline auto circles_overlap(const T& acx, const T& acy, const T& ar, const T& bcx, const T& bcy, const T& br) {
    const T r = ar + br, dx = acx - bcx, dy = acy - bcy;
    return dx * dx + dy * dy <= r * r;
}

// The lesser (greater) of each lane; where a lane of `a` is undefined, b's. A bound kept with
// these stays defined whatever is folded into it.
inline Four lower(const Four& a, const Four& b) { return a < b ? a : b; }
inline Four upper(const Four& a, const Four& b) { return a > b ? a : b; }

// Whether no lane holds true.
inline bool none(const FourMasks& m) {
    std::uint64_t halves[2];
    std::memcpy(halves, &m, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

// The lanes that hold true, one bit each, lowest lane first.
inline unsigned lanes(const FourMasks& m) {
#if defined(__SSE__)
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(m)));
#else
    return unsigned(m[0] != 0) | unsigned(m[1] != 0) << 1 | unsigned(m[2] != 0) << 2 | unsigned(m[3] != 0) << 3;
#endif
}

// Calls touched(j) for each j < n, in order, whose box shares a point with `box` (min x, min y,
// max x, max y). Most boxes of a run miss: four are tested at once, and eight are first tested
// across only, so that eight beside the box are passed over with one branch and without reading
// their heights.
template <class Touched>
inline void for_each_touching(const float box[4], const BoxRun& run, std::uint32_t n, Touched&& touched) {
    const float x0 = box[0], y0 = box[1], x1 = box[2], y1 = box[3];
    const Four fx0 = {x0, x0, x0, x0}, fy0 = {y0, y0, y0, y0}, fx1 = {x1, x1, x1, x1}, fy1 = {y1, y1, y1, y1};
    const auto across = [&](std::uint32_t j) -> FourMasks {
        return (four_at(run.lo_x + j) <= fx1) & (fx0 <= four_at(run.hi_x + j));
    };
    const auto up = [&](std::uint32_t j) -> FourMasks {
        return (four_at(run.lo_y + j) <= fy1) & (fy0 <= four_at(run.hi_y + j));
    };
    // Each lane set in `hits`, lowest first, names the box that many past j.
    const auto name = [&](unsigned hits, std::uint32_t j) {
        for (; hits != 0; hits &= hits - 1) touched(j + static_cast<std::uint32_t>(std::countr_zero(hits)));
    };
    std::uint32_t j = 0;
    for (; j + 8 <= n; j += 8) {
        const FourMasks low = across(j), high = across(j + 4);
        if (lanes(low | high) == 0) continue;
        const unsigned hits = lanes(low & up(j)) | lanes(high & up(j + 4)) << 4;
        if (hits != 0) name(hits, j);
    }
    if (j + 4 <= n) {
        const unsigned hits = lanes(across(j) & up(j));
        if (hits != 0) name(hits, j);
        j += 4;
    }
    for (; j < n; ++j)
        if ((run.lo_x[j] <= x1) & (x0 <= run.hi_x[j]) & (run.lo_y[j] <= y1) & (y0 <= run.hi_y[j])) touched(j);
}

}  // namespace engine
