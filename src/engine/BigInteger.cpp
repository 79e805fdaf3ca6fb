#include "engine/BigInteger.h"

#include <cmath>
#include <limits>

namespace engine {

std::optional<BigInteger> BigInteger::parse(std::string_view text) {
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') i = 1;
    if (i == text.size()) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    mpz_class v;
    if (v.set_str(std::string(text), 10) != 0) return std::nullopt;
    return BigInteger(std::move(v));
}

BigInteger BigInteger::parse_or(std::string_view text, const BigInteger& fallback) {
    auto v = parse(text);
    return v ? *v : fallback;
}

BigInteger BigInteger::from_float(float f) {
    if (std::isnan(f)) return BigInteger(0);
    if (f >= 2147483647.0f) return BigInteger(std::numeric_limits<std::int32_t>::max());
    if (f <= -2147483648.0f) return BigInteger(std::numeric_limits<std::int32_t>::min());
    return BigInteger(static_cast<std::int32_t>(f));
}

BigInteger BigInteger::pow10(unsigned exponent) {
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 10, exponent);
    return BigInteger(std::move(v));
}

std::int32_t BigInteger::to_int32() const {
    if (m_v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (m_v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(m_v.get_si());
}

std::int64_t BigInteger::to_int64() const {
    static const mpz_class kMax(std::to_string(std::numeric_limits<std::int64_t>::max()));
    static const mpz_class kMin(std::to_string(std::numeric_limits<std::int64_t>::min()));
    if (m_v > kMax) return std::numeric_limits<std::int64_t>::max();
    if (m_v < kMin) return std::numeric_limits<std::int64_t>::min();
    return std::stoll(m_v.get_str(10));
}

std::size_t BigInteger::digit_count() const {
    if (is_zero()) return 1;
    return m_v.get_str(10).size() - (sign() < 0 ? 1 : 0);
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
    if (o.is_zero()) {
        m_v = 0;
        return *this;
    }
    mpz_tdiv_q(m_v.get_mpz_t(), m_v.get_mpz_t(), o.m_v.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
    if (o.is_zero()) {
        m_v = 0;
        return *this;
    }
    mpz_tdiv_r(m_v.get_mpz_t(), m_v.get_mpz_t(), o.m_v.get_mpz_t());
    return *this;
}

}  // namespace engine
