#pragma once
// Arbitrary-precision integer for hit points, damage, currencies, prices and lifetime counters.
// A thin value type over GMP; division truncates toward zero, as the game's curves expect.
#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(long long v) : m_v(static_cast<long>(v)) {}  // NOLINT: numbers mix freely with literals
    BigInteger(int v) : m_v(static_cast<long>(v)) {}         // NOLINT
    explicit BigInteger(mpz_class v) : m_v(std::move(v)) {}

    // Decimal digits with an optional leading '-'; anything else (blank, '+', spaces, dots) is refused.
    static std::optional<BigInteger> parse(std::string_view text);
    // parse(), or the fallback when the text is not a whole number.
    static BigInteger parse_or(std::string_view text, const BigInteger& fallback);
    // The float cut toward zero to a 32-bit int (saturating; NaN gives 0), the way the curves
    // turn a float factor into a whole number before multiplying.
    static BigInteger from_float(float f);
    static BigInteger pow10(unsigned exponent);

    std::string to_string() const { return m_v.get_str(10); }
    double to_double() const { return m_v.get_d(); }
    // Saturates at the int32 / int64 limits.
    std::int32_t to_int32() const;
    std::int64_t to_int64() const;
    int sign() const { return sgn(m_v); }
    bool is_zero() const { return sign() == 0; }
    // Number of decimal digits of the magnitude (1 for zero).
    std::size_t digit_count() const;
    const mpz_class& raw() const { return m_v; }

    BigInteger operator-() const { return BigInteger(mpz_class(-m_v)); }
    BigInteger& operator+=(const BigInteger& o) { m_v += o.m_v; return *this; }
    BigInteger& operator-=(const BigInteger& o) { m_v -= o.m_v; return *this; }
    BigInteger& operator*=(const BigInteger& o) { m_v *= o.m_v; return *this; }
    // Truncating division; dividing by zero gives zero instead of stopping the game.
    BigInteger& operator/=(const BigInteger& o);
    BigInteger& operator%=(const BigInteger& o);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.m_v, b.m_v) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        int c = cmp(a.m_v, b.m_v);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater
                                                           : std::strong_ordering::equal;
    }
    friend std::ostream& operator<<(std::ostream& os, const BigInteger& b) { return os << b.to_string(); }

private:
    mpz_class m_v{0};
};

}  // namespace engine
