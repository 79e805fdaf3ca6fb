#include "engine/PairGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

using namespace engine;

namespace {
struct Boxes {
    std::vector<float> lo_x, lo_y, hi_x, hi_y;
    void add(float x, float y, float w, float h) {
        lo_x.push_back(x), lo_y.push_back(y), hi_x.push_back(x + w), hi_y.push_back(y + h);
    }
    BoxRun run() const { return {lo_x.data(), lo_y.data(), hi_x.data(), hi_y.data()}; }
    std::vector<std::uint32_t> touching(const float box[4], std::uint32_t begin) const {
        std::vector<std::uint32_t> found;
        for (std::uint32_t i = begin; i < lo_x.size(); ++i)
            if (lo_x[i] <= box[2] && box[0] <= hi_x[i] && lo_y[i] <= box[3] && box[1] <= hi_y[i]) found.push_back(i);
        return found;
    }
};

// Boxes on a half-unit lattice, so that many share only an edge or a corner with the one looked
// for, and the corners of those looked for: on it, half a step off it, or far outside.
struct Lattice {
    std::mt19937 rng;
    std::uniform_int_distribution<int> at{-2, 12}, size{0, 4}, far{-40, 40};
    explicit Lattice(unsigned seed) : rng(seed) {}
    void fill(Boxes& b, int n) {
        for (int i = 0; i < n; ++i)
            b.add(0.5f * float(at(rng)), 0.5f * float(at(rng)), 0.5f * float(size(rng)), 0.5f * float(size(rng)));
    }
    std::pair<float, float> corner(bool outside, int q) {
        const float x = outside ? float(far(rng)) : 0.5f * float(at(rng)) - 0.25f * float(q % 2);
        const float y = outside ? float(far(rng)) : 0.5f * float(at(rng));
        return {x, y};
    }
    float steps() { return float(size(rng)); }
};

// The filed boxes of b from `begin` on that `box` touches; those too big for the grid are the caller's.
std::vector<std::uint32_t> grid_touching(const Boxes& b, const PairGrid& grid, const float box[4], std::uint32_t begin) {
    std::vector<std::uint32_t> found;
    for (std::uint32_t k : b.touching(box, begin))
        if (!std::binary_search(grid.big().begin(), grid.big().end(), k)) found.push_back(k);
    return found;
}
}  // namespace

// A grid that stands as filed settles for the boxes that looked in, and settles again when a
// larger one looks in: whatever it has settled for, each query names exactly the filed boxes it
// touches, once each (those too big for it aside). The boxes lie on a lattice, so that many share only an edge or a corner with
// the one looked for, and queries come from inside, around and far outside the filed span.
TEST(PairGrid, AStandingGridNamesEveryTouchingBoxOnceHoweverItSettled) {
    Lattice lattice(11);
    for (int trial = 0; trial < 20; ++trial) {
        Boxes b;
        b.add(0, 0, 1, 1);  // not filed: the first filed box is not the first of the run
        lattice.fill(b, 1 + trial * 7);
        PairGrid grid;
        grid.file(b.run(), 1, static_cast<std::uint32_t>(b.lo_x.size()));
        // Small boxes look in first, then ever larger ones, with steps of standing between.
        for (int round = 0; round < 12; ++round) {
            grid.stood();
            const float largest = 0.5f * float(round / 2);
            for (int q = 0; q < 40; ++q) {
                const auto [x, y] = lattice.corner(q % 10 == 0, q);
                const float w = std::min(largest, 0.5f * lattice.steps()), h = std::min(largest, 0.25f * lattice.steps());
                const float box[4] = {x, y, x + w, y + h};
                std::vector<std::uint32_t> named;
                grid.query(box, [&](std::uint32_t k) { named.push_back(k); });
                std::sort(named.begin(), named.end());
                ASSERT_EQ(named, grid_touching(b, grid, box, 1)) << "trial " << trial << ", round " << round << ", query " << q;
            }
        }
    }
}

// Looking a whole side up names, for each of its boxes, exactly the filed boxes it touches: four
// at a time while the grid is settled, and one by one once a larger box has unsettled it partway.
// The side's boxes lie on the same lattice, some far away, some of them larger, in runs whose
// length is not always a whole number of fours.
TEST(PairGrid, LookingUpAWholeSideNamesWhatEachOfItsBoxesTouches) {
    Lattice lattice(5);
    std::uniform_int_distribution<int> coin(0, 9);
    for (int trial = 0; trial < 20; ++trial) {
        Boxes filed;
        lattice.fill(filed, 1 + trial * 5);
        PairGrid grid;
        grid.file(filed.run(), 0, static_cast<std::uint32_t>(filed.lo_x.size()));
        for (int round = 0; round < 6; ++round) {
            grid.stood();
            Boxes side;
            const int m = 3 + trial + round;
            for (int q = 0; q < m; ++q) {
                const bool outside = coin(lattice.rng) == 0, large = round >= 3 && coin(lattice.rng) == 0;
                const auto [x, y] = lattice.corner(outside, q);
                const float grow = large ? 3.0f : 0.5f;
                const float w = grow * lattice.steps() * 0.5f, h = grow * lattice.steps() * 0.25f;
                side.add(x, y, w, h);
            }
            // Named from a base, as a caller whose side lies further on in its own run does.
            constexpr std::uint32_t base = 100;
            std::vector<BoxPair> out(std::size_t(m) * grid.filed());
            out.resize(grid.query_all(side.run(), static_cast<std::uint32_t>(m), base, out.data()));
            std::vector<std::pair<std::uint32_t, std::uint32_t>> named, expected;
            for (const BoxPair& p : out) named.emplace_back(p.a, p.b);
            for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(m); ++q) {
                const float box[4] = {side.lo_x[q], side.lo_y[q], side.hi_x[q], side.hi_y[q]};
                for (std::uint32_t k : grid_touching(filed, grid, box, 0)) expected.emplace_back(base + q, k);
            }
            std::sort(named.begin(), named.end());
            ASSERT_EQ(named, expected) << "trial " << trial << ", round " << round;
        }
    }
}
