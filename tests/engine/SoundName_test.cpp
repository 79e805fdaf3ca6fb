#include "engine/SoundName.h"

#include <gtest/gtest.h>

#include <string>

using engine::same_text;

// Texts are compared a word at a time, the last word overlapping: a difference in any place of
// any length must be seen, and no byte past the end may count (the texts sit inside longer ones).
TEST(SameText, SeesEveryDifferenceAtEveryLengthAndNothingPastTheEnd) {
    const std::string base = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (std::size_t n = 0; n <= 20; ++n) {
        const std::string a = base.substr(0, n) + "#", b = base.substr(0, n) + "$";
        EXPECT_TRUE(same_text(std::string_view(a).substr(0, n), std::string_view(b).substr(0, n))) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string c = a;
            c[at] = '!';
            EXPECT_FALSE(same_text(std::string_view(a).substr(0, n), std::string_view(c).substr(0, n)))
                << "length " << n << ", difference at " << at;
        }
        EXPECT_FALSE(same_text(std::string_view(a).substr(0, n), a)) << "lengths differ: " << n;
    }
}
