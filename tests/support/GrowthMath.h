#pragma once
// The growth tables written out the slow way, for tests that recompute a curve on their own.
#include "engine/BigInteger.h"

namespace test_support {

// Entry i of a geometric table: 100, then times ratio / 100 with the fraction cut at every step.
inline engine::BigInteger geometric(int ratio, int i) {
    engine::BigInteger r(100);
    for (int k = 0; k < i; ++k) r = r * ratio / 100;
    return r;
}

// Entry i of the smooth table: 1 + 2 + ... + i.
inline long long smooth(long long i) { return i * (i + 1) / 2; }

}  // namespace test_support
