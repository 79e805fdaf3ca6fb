#pragma once
// Arbitrary-precision integer for hit points, damage, currencies, prices and lifetime counters.
// Division truncates toward zero, as the game's curves expect. Most values the battle handles fit
// 64 bits: those are kept as a plain integer and worked on without GMP (no allocation, no call);
// a result that does not fit moves to a GMP integer, and one that fits again moves back.
#include <gmpxx.h>

#include "engine/FloatToInt.h"

#include <bit>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(long long v) : m_small(v) {}  // NOLINT: numbers mix freely with literals
    BigInteger(int v) : m_small(v) {}        // NOLINT
    explicit BigInteger(mpz_class v) { assign(std::move(v)); }
    BigInteger(const BigInteger& o) : m_small(o.m_small) {
        if (o.m_big) m_big = std::make_unique<mpz_class>(*o.m_big);
    }
    BigInteger(BigInteger&& o) noexcept : m_small(o.m_small), m_big(std::move(o.m_big)) { o.m_small = 0; }
    BigInteger& operator=(const BigInteger& o) {
        if (this == &o) return *this;
        m_small = o.m_small;
        if (!o.m_big)
            m_big.reset();
        else if (m_big)
            *m_big = *o.m_big;
        else
            m_big = std::make_unique<mpz_class>(*o.m_big);
        return *this;
    }
    // A plain number, in the small form whatever was held: a hit sets its damage so, and a
    // number made first to be moved in would cost as much again.
    BigInteger& operator=(long long v) {
        m_small = v;
        m_big.reset();
        return *this;
    }
    BigInteger& operator=(BigInteger&& o) noexcept {
        m_small = o.m_small;
        m_big = std::move(o.m_big);
        o.m_small = 0;
        return *this;
    }

    // Decimal digits with an optional leading '-'; anything else (blank, '+', spaces, dots) is refused.
    static std::optional<BigInteger> parse(std::string_view text);
    // parse(), or the fallback when the text is not a whole number.
    static BigInteger parse_or(std::string_view text, const BigInteger& fallback);
    // The float cut toward zero to a 32-bit int (saturating; NaN gives 0), the way the curves
    // turn a float factor into a whole number before multiplying.
    static BigInteger from_float(float f) { return BigInteger(truncate_to_int32(f)); }
    static BigInteger pow10(unsigned exponent);
    // 10^exponent for the exponents whose power fits 64 bits (0 to 19).
    static constexpr std::uint64_t pow10_u64(unsigned exponent) { return kPow10[exponent]; }

    std::string to_string() const { return m_big ? m_big->get_str(10) : std::to_string(m_small); }
    // The same text written over `out`, in the room it already has: a damage number is rewritten
    // on every hit.
    void write_text(std::string& out) const;
    double to_double() const;
    // Saturates at the int32 / int64 limits.
    std::int32_t to_int32() const;
    std::int64_t to_int64() const { return m_big ? saturated_int64() : m_small; }
    int sign() const { return m_big ? sgn(*m_big) : (m_small > 0) - (m_small < 0); }
    bool is_zero() const { return !m_big && m_small == 0; }
    // Within 64 bits, where to_int64() is exact.
    bool fits_int64() const { return !m_big; }
    // Number of decimal digits of the magnitude (1 for zero).
    std::size_t digit_count() const {
        if (m_big) return big_digit_count();
        // The magnitude as unsigned, so the most negative value has one too. Or-ing in the low bit
        // changes no count (an even number plus one is never a power of ten) and gives zero its digit.
        const unsigned long long v =
            (m_small < 0 ? 0ULL - static_cast<unsigned long long>(m_small) : static_cast<unsigned long long>(m_small)) | 1;
        // Counted from the bit width (1233 / 4096 is just under log10 2), then one look at the table
        // settles the one power of ten that can fall inside a width: bars ask this on every hit.
        const auto guess = static_cast<unsigned>(std::bit_width(v)) * 1233 >> 12;
        return guess + (v >= pow10_u64(guess) ? 1 : 0);
    }
    mpz_class to_mpz() const { return m_big ? *m_big : mpz_class(static_cast<long>(m_small)); }

    BigInteger operator-() const {
        if (!m_big && m_small != INT64_MIN) return BigInteger(static_cast<long long>(-m_small));
        return BigInteger(mpz_class(-to_mpz()));
    }
    [[gnu::always_inline]] BigInteger& operator+=(const BigInteger& o) {
        long long r;
        if (!m_big && !o.m_big && !__builtin_add_overflow(m_small, o.m_small, &r)) {
            m_small = r;
            return *this;
        }
        return add_slow(o);
    }
    [[gnu::always_inline]] BigInteger& operator-=(const BigInteger& o) {
        long long r;
        if (!m_big && !o.m_big && !__builtin_sub_overflow(m_small, o.m_small, &r)) {
            m_small = r;
            return *this;
        }
        return subtract_slow(o);
    }
    [[gnu::always_inline]] BigInteger& operator*=(const BigInteger& o) {
        long long r;
        if (!m_big && !o.m_big && !__builtin_mul_overflow(m_small, o.m_small, &r)) {
            m_small = r;
            return *this;
        }
        return multiply_slow(o);
    }
    // Truncating division; dividing by zero gives zero instead of stopping the game. Inline for
    // two small values (C++ division truncates toward zero too): every hit scales its damage.
    [[gnu::always_inline]] BigInteger& operator/=(const BigInteger& o) {
        if (!m_big && !o.m_big && o.m_small != 0 && !(m_small == INT64_MIN && o.m_small == -1)) {
            m_small /= o.m_small;
            return *this;
        }
        return divide_slow(o);
    }
    BigInteger& operator%=(const BigInteger& o);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        const int c = compare(a, b);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater
                                                           : std::strong_ordering::equal;
    }
    friend std::ostream& operator<<(std::ostream& os, const BigInteger& b) { return os << b.to_string(); }

private:
    static_assert(sizeof(long) == sizeof(long long), "GMP's long must hold the small form");
    static constexpr std::uint64_t kPow10[20] = {
        1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
        1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
        100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
        1000000000000000000ULL, 10000000000000000000ULL};
    static int compare(const BigInteger& a, const BigInteger& b) {
        if (!a.m_big && !b.m_big) return (a.m_small > b.m_small) - (a.m_small < b.m_small);
        return compare_big(a, b);
    }
    static int compare_big(const BigInteger& a, const BigInteger& b);
    std::int64_t saturated_int64() const;
    // The whole numbers' own operations, for an operand or a result outside 64 bits: out of line,
    // so that the plain case is inlined where a hit subtracts its damage.
    BigInteger& add_slow(const BigInteger& o);
    BigInteger& subtract_slow(const BigInteger& o);
    BigInteger& multiply_slow(const BigInteger& o);
    BigInteger& divide_slow(const BigInteger& o);
    std::size_t big_digit_count() const;
    // Takes a GMP result, in the small form when it fits.
    void assign(mpz_class v);

    long long m_small = 0;              // the value, while m_big is empty
    std::unique_ptr<mpz_class> m_big;   // set only for values outside 64 bits
};

}  // namespace engine
