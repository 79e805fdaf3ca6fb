#include "engine/BigInteger.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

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

// Values near the 64-bit edges, where a result moves between the plain and the GMP form, checked
// operation by operation against GMP itself.
TEST(BigInteger, AgreesWithGmpAcrossThe64BitEdges) {
    const mpz_class max64("9223372036854775807"), min64("-9223372036854775808");
    std::vector<mpz_class> seeds = {0, 1, -1, 2, -2, 7, -7, 1000, max64, min64, max64 - 1, min64 + 1,
                                    max64 + 1, min64 - 1, max64 * 3, min64 * min64, mpz_class("3037000499"),
                                    mpz_class("3037000500"), mpz_class("-3037000500")};
    std::mt19937_64 rng(7);
    for (int i = 0; i < 40; ++i) seeds.push_back(mpz_class(std::to_string(static_cast<long long>(rng()))));
    auto big = [](const mpz_class& v) { return *BigInteger::parse(v.get_str()); };
    auto tdiv = [](const mpz_class& a, const mpz_class& b, bool rem) {
        mpz_class r;
        if (b == 0) return mpz_class(0);
        rem ? mpz_tdiv_r(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t()) : mpz_tdiv_q(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        return r;
    };
    for (const mpz_class& a : seeds)
        for (const mpz_class& b : seeds) {
            const BigInteger x = big(a), y = big(b);
            SCOPED_TRACE(a.get_str() + " and " + b.get_str());
            EXPECT_EQ((x + y).to_string(), mpz_class(a + b).get_str());
            EXPECT_EQ((x - y).to_string(), mpz_class(a - b).get_str());
            EXPECT_EQ((x * y).to_string(), mpz_class(a * b).get_str());
            EXPECT_EQ((x / y).to_string(), tdiv(a, b, false).get_str());
            EXPECT_EQ((x % y).to_string(), tdiv(a, b, true).get_str());
            EXPECT_EQ(x < y, a < b);
            EXPECT_EQ(x == y, a == b);
            // A result back inside 64 bits equals the same value made directly.
            EXPECT_EQ(x + y - y, x);
        }
    for (const mpz_class& a : seeds) {
        const BigInteger x = big(a);
        EXPECT_EQ((-x).to_string(), mpz_class(-a).get_str());
        EXPECT_EQ(x.to_double(), a.get_d());
        EXPECT_EQ(x.digit_count(), a == 0 ? 1u : mpz_class(abs(a)).get_str().size());
        EXPECT_EQ(x.sign(), sgn(a));
        // A plain number set over any value is that number alone.
        BigInteger z = x;
        z = 42LL;
        EXPECT_EQ(z.to_string(), "42");
        EXPECT_TRUE(z.fits_int64());
        EXPECT_EQ(z, BigInteger(42));
    }
}

// The count is read off the bit width, which leaves one power of ten inside a width to settle:
// every edge between two lengths on both sides, every edge between two widths, and the ends.
TEST(BigInteger, DigitCountsAtEveryEdgeBetweenLengthsAndWidths) {
    auto digits_of = [](long long v) { return std::to_string(v).size() - (v < 0 ? 1 : 0); };
    std::vector<long long> values = {0, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    for (long long power = 1; power > 0; power = power <= std::numeric_limits<long long>::max() / 10 ? power * 10 : 0)
        values.insert(values.end(), {power, power - 1, -power, -(power - 1)});
    for (int bit = 0; bit < 63; ++bit) values.insert(values.end(), {1LL << bit, (1LL << bit) - 1, -(1LL << bit)});
    for (long long v : values) EXPECT_EQ(BigInteger(v).digit_count(), digits_of(v)) << v;
}

// A damage number's label is written over in place: whatever it held before, long or short, it
// must end up with exactly the text to_string() gives, at the 64-bit edges and past them.
TEST(BigInteger, WrittenTextReplacesWhatTheStringHeld) {
    const char* values[] = {"0", "7", "-7", "123456789", "9223372036854775807", "-9223372036854775808",
                            "9223372036854775808", "-9223372036854775809", "123456789012345678901234567890"};
    const std::string before[] = {"", "x", "a much longer text than any number here would be, kept on the heap"};
    for (const char* v : values)
        for (const std::string& held : before) {
            const BigInteger n = *BigInteger::parse(v);
            std::string out = held;
            n.write_text(out);
            EXPECT_EQ(out, n.to_string()) << v << " over \"" << held << '"';
            EXPECT_EQ(out, v);
        }
}
