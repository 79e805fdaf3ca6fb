#include "engine/SoundName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Two strings are read a word at a time even when shorter than one: the letters a string held
// before it was cut short, still in its room past the end, must not count, whether the string
// keeps its letters in place or on the heap.
TEST(SameText, TwoStringsCutShortCompareOnlyTheirOwnLetters) {
    const std::string base = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (const std::size_t room : {std::size_t{15}, std::size_t{40}}) {
        for (std::size_t n = 0; n <= 20; ++n) {
            // Each first filled with other letters to its room, then cut to the same n letters.
            auto cut = [&](char fill) {
                std::string s(room, fill);
                s.replace(0, std::min(n, room), base, 0, n);
                s.resize(n);
                return s;
            };
            const std::string a = cut('#'), b = cut('$');
            EXPECT_TRUE(same_text(a, b)) << "room " << room << ", length " << n;
            for (std::size_t at = 0; at < n; ++at) {
                std::string c = cut('$');
                c[at] = '!';
                EXPECT_FALSE(same_text(a, c)) << "room " << room << ", length " << n << ", difference at " << at;
            }
            EXPECT_FALSE(same_text(a, base.substr(0, n + 1))) << "lengths differ: " << n;
        }
    }
}

// A name is a number into the kept texts: it must read back its own text however many texts were
// kept after it (the table moves as it grows), one text must be one name, and none reads empty.
TEST(SoundName, ReadsBackItsTextAfterManyMoreAreKept) {
    const engine::SoundName hit("hit"), none;
    std::vector<engine::SoundName> more;
    for (int i = 0; i < 5000; ++i) more.emplace_back("name_" + std::to_string(i));
    EXPECT_EQ(hit, "hit");
    EXPECT_EQ(hit, engine::SoundName(std::string("hi") + "t"));
    EXPECT_FALSE(hit == more.front());
    EXPECT_EQ(more[1234], "name_1234");
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(engine::SoundName("").empty());
    EXPECT_EQ(std::string(more.back()), "name_4999");
}

// A play asks its last name whether it still names the text it holds now, read a word at a time
// from the kept text: the text must be the name's to the letter and the length, the empty name's
// too, whatever letters the other held past its end before it was cut short.
TEST(SoundName, NamesItsOwnTextAndNoOther) {
    const std::string base = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (const std::size_t room : {std::size_t{15}, std::size_t{40}}) {
        for (std::size_t n = 0; n <= 20; ++n) {
            const engine::SoundName name(base.substr(0, n));
            std::string now(room, '#');
            now.replace(0, std::min(n, room), base, 0, n);
            now.resize(n);
            EXPECT_TRUE(name.names(now)) << "room " << room << ", length " << n;
            for (std::size_t at = 0; at < n; ++at) {
                std::string other = now;
                other[at] = '!';
                EXPECT_FALSE(name.names(other)) << "room " << room << ", length " << n << ", difference at " << at;
            }
            EXPECT_FALSE(name.names(base.substr(0, n + 1))) << "lengths differ: " << n;
            if (n > 0) EXPECT_FALSE(name.names(base.substr(0, n - 1))) << "lengths differ: " << n;
        }
    }
    EXPECT_TRUE(engine::SoundName().names(""));
}
