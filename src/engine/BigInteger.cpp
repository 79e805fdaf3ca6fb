/*
 * Does the work the header's inline operators hand over when an operand or result leaves 64 bits,
 * along with remainders and conversions to text and numbers. The slow operators compute on GMP
 * copies and pass the result to assign, which picks the form to keep. A GMP number is therefore
 * held only for a value outside 64 bits, and comparison, saturation and the zero test depend on
 * that.
 */
#include "engine/BigInteger.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

void BigInteger::assign(mpz_class v) {
    if (mpz_fits_slong_p(v.get_mpz_t())) {
        m_small = v.get_si();
        m_big.reset();
        return;
    }
    m_small = 0;
    if (m_big)
        *m_big = std::move(v);
    else
        m_big = std::make_unique<mpz_class>(std::move(v));
}

// At least one side must be big. When only b is, the operands are compared the other way round and
// the sign is turned back.
int BigInteger::compare_big(const BigInteger& a, const BigInteger& b) {
    if (a.m_big && b.m_big) return cmp(*a.m_big, *b.m_big);
    if (a.m_big) return mpz_cmp_si(a.m_big->get_mpz_t(), static_cast<long>(b.m_small));
    return -mpz_cmp_si(b.m_big->get_mpz_t(), static_cast<long>(a.m_small));
}

std::optional<BigInteger> BigInteger::parse(std::string_view text) {
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') i = 1;
    if (i == text.size()) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    long long small = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), small);
    // The characters were checked above, so going past this line means the number overflows 64
    // bits: 9223372036854775808 goes on to GMP.
    if (ec == std::errc() && end == text.data() + text.size()) return BigInteger(small);
    mpz_class v;
    if (v.set_str(std::string(text), 10) != 0) return std::nullopt;
    return BigInteger(std::move(v));
}

BigInteger BigInteger::parse_or(std::string_view text, const BigInteger& fallback) {
    auto v = parse(text);
    return v ? *v : fallback;
}

BigInteger BigInteger::pow10(unsigned exponent) {
    // 10^19 is in the table but exceeds the signed 64-bit maximum, about 9.22 * 10^18, so the
    // small form ends at 18.
    if (exponent <= 18) return BigInteger(static_cast<long long>(pow10_u64(exponent)));
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 10, exponent);
    return BigInteger(std::move(v));
}

double BigInteger::to_double() const {
    // Within 2^53 the plain conversion is exact; beyond it GMP's (which cuts toward zero) answers,
    // so a value converts the same whichever form it is held in.
    constexpr long long kExact = 1LL << 53;
    if (!m_big && m_small <= kExact && m_small >= -kExact) return static_cast<double>(m_small);
    return to_mpz().get_d();
}

std::int32_t BigInteger::to_int32() const {
    // A big value lies beyond the int32 range as well, so its sign alone picks the limit.
    if (m_big) return sgn(*m_big) > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    if (m_small > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (m_small < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(m_small);
}

std::int64_t BigInteger::saturated_int64() const {
    return sgn(*m_big) > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

void BigInteger::write_text(std::string& out) const {
    if (m_big) {
        out = m_big->get_str(10);
        return;
    }
    // The longest text, that of the most negative value, takes 20 characters: 19 digits and a
    // sign.
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, m_small);
    out.assign(digits, end);
}

std::size_t BigInteger::big_digit_count() const { return m_big->get_str(10).size() - (sign() < 0 ? 1 : 0); }

BigInteger& BigInteger::add_slow(const BigInteger& o) {
    assign(to_mpz() + o.to_mpz());
    return *this;
}

BigInteger& BigInteger::subtract_slow(const BigInteger& o) {
    assign(to_mpz() - o.to_mpz());
    return *this;
}

BigInteger& BigInteger::multiply_slow(const BigInteger& o) {
    assign(to_mpz() * o.to_mpz());
    return *this;
}

BigInteger& BigInteger::divide_slow(const BigInteger& o) {
    // Tested before GMP is called, which raises a division-by-zero error.
    if (o.is_zero()) {
        *this = BigInteger(0);
        return *this;
    }
    // Two small values also get here when INT64_MIN is divided by -1: the quotient, 2^63, needs
    // the big form.
    mpz_class q = to_mpz();
    const mpz_class d = o.to_mpz();
    mpz_tdiv_q(q.get_mpz_t(), q.get_mpz_t(), d.get_mpz_t());
    assign(std::move(q));
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
    if (o.is_zero()) {
        *this = BigInteger(0);
        return *this;
    }
    if (!m_big && !o.m_big) {
        // The remainder takes the dividend's sign, as GMP's truncating one does; by -1 it is 0.
        m_small = o.m_small == -1 ? 0 : m_small % o.m_small;
        return *this;
    }
    // A small dividend can meet a big divisor here: 5 % 10^20 gives 5, which assign puts back in
    // the small form.
    mpz_class r = to_mpz();
    const mpz_class d = o.to_mpz();
    mpz_tdiv_r(r.get_mpz_t(), r.get_mpz_t(), d.get_mpz_t());
    assign(std::move(r));
    return *this;
}

}  // namespace engine
