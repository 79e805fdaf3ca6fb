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
}  // namespace

// A grid that stands as filed settles for the boxes that looked in, and settles again when a
// larger one looks in: whatever it has settled for, each query names exactly the filed boxes it
// touches, once each (those too big for it aside). The boxes lie on a lattice, so that many share only an edge or a corner with
// the one looked for, and queries come from inside, around and far outside the filed span.
TEST(PairGrid, AStandingGridNamesEveryTouchingBoxOnceHoweverItSettled) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> at(-2, 12), size(0, 4);
    std::uniform_int_distribution<int> far(-40, 40);
    for (int trial = 0; trial < 20; ++trial) {
        Boxes b;
        b.add(0, 0, 1, 1);  // not filed: the first filed box is not the first of the run
        const int n = 1 + trial * 7;
        for (int i = 0; i < n; ++i)
            b.add(0.5f * float(at(rng)), 0.5f * float(at(rng)), 0.5f * float(size(rng)), 0.5f * float(size(rng)));
        PairGrid grid;
        grid.file(b.run(), 1, static_cast<std::uint32_t>(b.lo_x.size()));
        // Small boxes look in first, then ever larger ones, with steps of standing between.
        for (int round = 0; round < 12; ++round) {
            grid.stood();
            const float largest = 0.5f * float(round / 2);
            for (int q = 0; q < 40; ++q) {
                const bool outside = q % 10 == 0;
                const float x = outside ? float(far(rng)) : 0.5f * float(at(rng)) - 0.25f * float(q % 2);
                const float y = outside ? float(far(rng)) : 0.5f * float(at(rng));
                const float w = std::min(largest, 0.5f * float(size(rng))), h = std::min(largest, 0.25f * float(size(rng)));
                const float box[4] = {x, y, x + w, y + h};
                std::vector<std::uint32_t> named;
                grid.query(box, [&](std::uint32_t k) { named.push_back(k); });
                std::sort(named.begin(), named.end());
                std::vector<std::uint32_t> expected;  // those too big for the grid are the caller's
                for (std::uint32_t k : b.touching(box, 1))
                    if (!std::binary_search(grid.big().begin(), grid.big().end(), k)) expected.push_back(k);
                ASSERT_EQ(named, expected) << "trial " << trial << ", round " << round << ", query " << q;
            }
        }
    }
}

// Looking a whole side up names, for each of its boxes, exactly the filed boxes it touches: four
// at a time while the grid is settled, and one by one once a larger box has unsettled it partway.
// The side's boxes lie on the same lattice, some far away, some of them larger, in runs whose
// length is not always a whole number of fours.
TEST(PairGrid, LookingUpAWholeSideNamesWhatEachOfItsBoxesTouches) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> at(-2, 12), size(0, 4), far(-40, 40), coin(0, 9);
    for (int trial = 0; trial < 20; ++trial) {
        Boxes filed;
        const int n = 1 + trial * 5;
        for (int i = 0; i < n; ++i)
            filed.add(0.5f * float(at(rng)), 0.5f * float(at(rng)), 0.5f * float(size(rng)), 0.5f * float(size(rng)));
        PairGrid grid;
        grid.file(filed.run(), 0, static_cast<std::uint32_t>(filed.lo_x.size()));
        for (int round = 0; round < 6; ++round) {
            grid.stood();
            Boxes side;
            const int m = 3 + trial + round;
            for (int q = 0; q < m; ++q) {
                const bool outside = coin(rng) == 0, large = round >= 3 && coin(rng) == 0;
                const float x = outside ? float(far(rng)) : 0.5f * float(at(rng)) - 0.25f * float(q % 2);
                const float y = outside ? float(far(rng)) : 0.5f * float(at(rng));
                const float grow = large ? 3.0f : 0.5f;
                side.add(x, y, grow * float(size(rng)) * 0.5f, grow * float(size(rng)) * 0.25f);
            }
            // Named from a base, as a caller whose side lies further on in its own run does.
            constexpr std::uint32_t base = 100;
            std::vector<BoxPair> out(std::size_t(m) * grid.filed());
            out.resize(grid.query_all(side.run(), static_cast<std::uint32_t>(m), base, out.data()));
            std::vector<std::pair<std::uint32_t, std::uint32_t>> named, expected;
            for (const BoxPair& p : out) named.emplace_back(p.a, p.b);
            for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(m); ++q) {
                const float box[4] = {side.lo_x[q], side.lo_y[q], side.hi_x[q], side.hi_y[q]};
                for (std::uint32_t k : filed.touching(box, 0))
                    if (!std::binary_search(grid.big().begin(), grid.big().end(), k)) expected.emplace_back(base + q, k);
            }
            std::sort(named.begin(), named.end());
            ASSERT_EQ(named, expected) << "trial " << trial << ", round " << round;
        }
    }
}
