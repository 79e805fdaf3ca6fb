#include "engine/BigInteger.h"

#include <gtest/gtest.h>

using engine::BigInteger;

TEST(BigInteger, ParseAcceptsOnlyDecimalDigits) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"0", true},   {"-12", true}, {"123456789012345678901234567890", true},
                 {"", false},   {"-", false},  {"+1", false},
                 {" 1", false}, {"1.5", false}, {"1e3", false}, {"12a", false}};
    for (const auto& c : cases) EXPECT_EQ(BigInteger::parse(c.text).has_value(), c.ok) << c.text;
    EXPECT_EQ(BigInteger::parse("123456789012345678901234567890")->to_string(),
              "123456789012345678901234567890");
}

TEST(BigInteger, DivisionTruncatesTowardZero) {
    EXPECT_EQ(BigInteger(7) / BigInteger(2), BigInteger(3));
    EXPECT_EQ(BigInteger(-7) / BigInteger(2), BigInteger(-3));
    EXPECT_EQ(BigInteger(7) / BigInteger(-2), BigInteger(-3));
    EXPECT_EQ(BigInteger(-7) % BigInteger(2), BigInteger(-1));
    EXPECT_EQ(BigInteger(5) / BigInteger(0), BigInteger(0));
}

TEST(BigInteger, FromFloatCutsToInt32) {
    EXPECT_EQ(BigInteger::from_float(2.9f), BigInteger(2));
    EXPECT_EQ(BigInteger::from_float(-2.9f), BigInteger(-2));
    EXPECT_EQ(BigInteger::from_float(1e20f), BigInteger(2147483647));
    EXPECT_EQ(BigInteger::from_float(-1e20f), BigInteger(-2147483647 - 1));
    EXPECT_EQ(BigInteger::from_float(std::numeric_limits<float>::quiet_NaN()), BigInteger(0));
}

TEST(BigInteger, ArithmeticAndOrderingOnHugeValues) {
    BigInteger a = BigInteger::pow10(40);
    BigInteger b = a * a + BigInteger(1);
    EXPECT_GT(b, a);
    EXPECT_EQ((b - BigInteger(1)) / a, a);
    EXPECT_EQ(b.digit_count(), 81u);
    EXPECT_EQ(BigInteger(-5).digit_count(), 1u);
    EXPECT_EQ(a.to_int32(), 2147483647);
}
