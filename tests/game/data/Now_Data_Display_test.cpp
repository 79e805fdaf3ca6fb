#include <gtest/gtest.h>

#include <string>

#include "game/data/Now_Data.h"

using engine::BigInteger;

namespace {
BigInteger big(const std::string& digits) { return *BigInteger::parse(digits); }
BigInteger pow10(unsigned e) { return BigInteger::pow10(e); }
}  // namespace

TEST(BigNumberDisplay, ShortTextsWithSuffixes) {
    struct Case {
        BigInteger target;
        std::string text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-5, "-5"},
        {-pow10(9), "-1000000000"},  // below the threshold: in full, sign included
        {1000, "1.00A"},             // the threshold itself takes the suffix path
        {1234, "1.23A"},
        {999999, "999.99A"},
        {pow10(6), "1.00B"},
        {big("12345678"), "12.34B"},
        {pow10(90), "1.00d"},     // the last one-letter suffix
        {pow10(93), "1.00AA"},    // the first two-letter one
        {pow10(243), "1.00BY"},   // the last suffix
        {pow10(246), "1000.00BY"},  // past the table: no further suffix, the head keeps the digits
        {pow10(300) * 7, "7" + std::string(57, '0') + ".00BY"},
    };
    for (const auto& c : cases) EXPECT_EQ(Now_Data::INT_to_ABC(c.target), c.text) << c.target;
}

TEST(BigNumberDisplay, RatiosForFillBars) {
    const BigInteger a40 = big("1234567890123456789012345678901234567890");
    const BigInteger b40 = big("2469135780246913578024691357802469135780");
    struct Case {
        const char* what;
        BigInteger A, B;
        float ratio;
    };
    const Case cases[] = {
        {"equal", 5, 5, 1.0f},
        {"greater", 7, 5, 1.0f},
        {"zero divisor counts as one", 1, 0, 1.0f},
        {"zero over zero", 0, 0, 0.0f},
        {"negative divisor counts as one", 3, -4, 1.0f},
        {"negative dividend counts as zero", -3, 10, 0.0f},
        {"a third", 1, 3, 1.0f / 3.0f},
        {"1 against 10^20 is empty", 1, pow10(20), 0.0f},
        {"divisor exactly the gap limit longer", big("12345678"), pow10(15), 12345678.0f / 1e15f},
        {"leading digits of two 40-digit numbers", a40, b40, 0.5f},
        {"just below a 40-digit divisor", b40 - 1, b40, 1.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Now_Data::Divide_to_Float(c.A, c.B), c.ratio) << c.what;
    // Any pair stays on the bar.
    for (const auto& [A, B] : {std::pair{pow10(30) - 1, pow10(30)}, std::pair{pow10(17), pow10(25)}}) {
        float r = Now_Data::Divide_to_Float(A, B);
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 1.0f);
    }
}

// Numbers within 64 bits are divided without their texts: the same pair scaled past 64 bits
// (which keeps the leading digits the ratio is read from) must fill the bar exactly as far.
TEST(BigNumberDisplay, RatiosWithin64BitsMatchThoseOfTheirDigits) {
    const std::pair<BigInteger, BigInteger> pairs[] = {
        {big("123456789012345678"), big("987654321098765432")},
        {big("999999999999999"), big("1000000000000000")},   // a divisor of exactly 16 digits
        {big("12345"), big("1234567890123456789")},           // cut to nothing: the gap decides
        {big("4611686018427387903"), big("9223372036854775807")},  // the largest 64-bit values
        {big("9007199254740993"), big("9007199254740995")},   // beyond a double's whole numbers
    };
    for (const auto& [A, B] : pairs) {
        const float direct = Now_Data::Divide_to_Float(A, B);
        EXPECT_EQ(direct, Now_Data::Divide_to_Float(A * pow10(20), B * pow10(20))) << A << " / " << B;
    }
    EXPECT_EQ(Now_Data::Divide_to_Float(big("123456789012345678"), big("987654321098765432")),
              static_cast<float>(12345678.0 / 98765432.0));
}
