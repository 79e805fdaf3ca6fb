#include "engine/Twister64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

using engine::Twister64;

// The game's generator must draw exactly what the standard library's 64-bit twister draws: the
// scenarios pin the game's chances to its sequence. Draws and skips of every length are mixed so
// that the state is renewed at every offset, in the plain draws, in the distributions the game
// uses and in long skips.
TEST(Twister64, DrawsWhatTheStandardTwisterDraws) {
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5489}, std::uint64_t{0x5eed1234},
                                     ~std::uint64_t{0}}) {
        SCOPED_TRACE(seed);
        Twister64 own(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 4000; ++i) {
            ASSERT_EQ(own(), standard()) << "draw " << i;
            if (i % 7 == 0) {
                own.discard(static_cast<unsigned long long>(i % 1000));
                standard.discard(static_cast<unsigned long long>(i % 1000));
            }
        }
        std::uniform_int_distribution<long long> whole(-3, 77);
        std::uniform_int_distribution<std::uint32_t> fine(0, 1u << 24);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(whole(own), whole(standard));
            ASSERT_EQ(fine(own), fine(standard));
        }
        own.discard(1000000);
        standard.discard(1000000);
        EXPECT_EQ(own(), standard());
    }
    // Reseeding starts the sequence over, wherever the old one stood.
    Twister64 own(9);
    own.discard(100);
    own.seed(42);
    std::mt19937_64 standard(42);
    EXPECT_EQ(own(), standard());
    EXPECT_EQ(Twister64()(), std::mt19937_64()());
}

// Either width renews a state to the same words, so a machine without the wider vectors draws what
// this one draws; the test above checks the width this machine takes against the standard twister.
TEST(Twister64, RenewsTheSameWordsAtEitherVectorWidth) {
    if (!engine::twister_renewal::has_four()) GTEST_SKIP() << "no wider vectors here";
    std::mt19937_64 fill(3);
    for (int round = 0; round < 20; ++round) {
        std::uint64_t two[312], four[312];
        for (std::uint64_t& w : two) w = round == 0 ? ~std::uint64_t{0} : round == 1 ? 0 : fill();
        std::copy(std::begin(two), std::end(two), std::begin(four));
        for (int pass = 0; pass < 3; ++pass) {
            engine::twister_renewal::by_two(two);
            engine::twister_renewal::by_four(four);
            for (int i = 0; i < 312; ++i)
                ASSERT_EQ(two[i], four[i]) << "round " << round << " pass " << pass << " word " << i;
        }
    }
}
