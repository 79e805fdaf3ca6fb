#include "engine/BoxRun.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace engine;

// Runs of every length around the four tested at once, on a small lattice so that many boxes
// share only an edge or a corner with the one looked for (which counts as touching): each
// touching box is named once, in order, and no other.
TEST(BoxRun, NamesEveryTouchingBoxInOrderWhateverTheRunsLength) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> at(0, 4), size(0, 2);
    for (std::uint32_t n = 0; n <= 13; ++n)
        for (int trial = 0; trial < 30; ++trial) {
            std::vector<float> lo_x(n), lo_y(n), hi_x(n), hi_y(n);
            for (std::uint32_t j = 0; j < n; ++j) {
                lo_x[j] = float(at(rng)), lo_y[j] = float(at(rng));
                hi_x[j] = lo_x[j] + float(size(rng)), hi_y[j] = lo_y[j] + float(size(rng));
            }
            const float x = float(at(rng)), y = float(at(rng));
            const float box[4] = {x, y, x + float(size(rng)), y + float(size(rng))};
            std::vector<std::uint32_t> expected, named;
            for (std::uint32_t j = 0; j < n; ++j)
                if (lo_x[j] <= box[2] && box[0] <= hi_x[j] && lo_y[j] <= box[3] && box[1] <= hi_y[j])
                    expected.push_back(j);
            const BoxRun run{lo_x.data(), lo_y.data(), hi_x.data(), hi_y.data()};
            for_each_touching(box, run, n, [&](std::uint32_t j) { named.push_back(j); });
            ASSERT_EQ(named, expected) << "a run of " << n << ", trial " << trial;
        }
}
