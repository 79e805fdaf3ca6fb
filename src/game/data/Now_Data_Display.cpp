// Big numbers as short texts with a letter suffix, and ratios of big numbers for fill bars.
#include <algorithm>
#include <charconv>
#include <string>

#include "game/data/Now_Data.h"

using engine::BigInteger;

static_assert(Now_Data::DISPLAY_THRESHOLD >= Now_Data::GROUP_DIVISOR,
              "a number shown with a suffix must have at least one whole group to drop");
namespace {
constexpr int ten_to(int digits) { return digits == 0 ? 1 : 10 * ten_to(digits - 1); }
}  // namespace
static_assert(ten_to(Now_Data::GROUP_DIGITS) == Now_Data::GROUP_DIVISOR,
              "the groups are read off the decimal text, so the divisor is a power of ten");
static_assert(Now_Data::FRACTION_DIGITS <= Now_Data::GROUP_DIGITS,
              "the fraction digits must come from the group that was dropped");
static_assert(Now_Data::KEPT_DIGITS + Now_Data::GAP_LIMIT <= Now_Data::EXACT_DIGITS,
              "a long divisor leaves at least the kept digits of the dividend");

std::string Now_Data::INT_to_ABC(const BigInteger& target) {
    std::string full = target.to_string();
    if (target < BigInteger(DISPLAY_THRESHOLD)) return full;

    // Dividing by the group divisor until the rest is below it drops whole groups of digits from
    // the end, so the head is read off the text instead of dividing the number again and again.
    // Past the last suffix no more groups are dropped: the head keeps the remaining digits and the
    // number stays readable instead of pointing past the table.
    const std::size_t groups =
        std::min((full.size() - 1) / GROUP_DIGITS, word_Type.size() - 1 - static_cast<std::size_t>(FIRST_SUFFIX));
    const std::size_t head = full.size() - groups * GROUP_DIGITS;
    std::string fraction = full.substr(head, FRACTION_DIGITS);
    fraction.resize(FRACTION_DIGITS, '0');
    return full.substr(0, head) + "." + fraction + word_Type[FIRST_SUFFIX + groups];
}

namespace {
// A whole number of at least zero within 64 bits, its digits worked out without its text: a
// hit-point bar is redrawn on every hit.
class SmallDigits {
public:
    explicit SmallDigits(const BigInteger& v)
        : m_value(static_cast<unsigned long long>(v.to_int64())), m_size(v.digit_count()) {}
    std::size_t size() const { return m_size; }
    // The number its first `length` digits make, as the nearest double.
    double leading(std::size_t length) const {
        return static_cast<double>(m_value / BigInteger::pow10_u64(static_cast<unsigned>(m_size - length)));
    }

private:
    unsigned long long m_value;
    std::size_t m_size;
};

// Any whole number of at least zero, its digits read off its decimal text.
class TextDigits {
public:
    explicit TextDigits(const BigInteger& v) : m_text(v.to_string()) {}
    std::size_t size() const { return m_text.size(); }
    double leading(std::size_t length) const {
        double v = 0;
        std::from_chars(m_text.data(), m_text.data() + length, v);
        return v;
    }

private:
    std::string m_text;
};

// A / B for B > A >= 0, from as many leading digits as a double divides well. Both readers give
// the same leading numbers, so a pair fills a bar alike whichever reads it.
template <class Digits>
float ratio_below_one(const Digits& dA, const Digits& dB) {
    double result;
    if (dB.size() < Now_Data::EXACT_DIGITS) {
        result = dA.leading(dA.size()) / dB.leading(dB.size());
    } else {
        // Here B has at least as many digits as A.
        if (dB.size() - dA.size() > Now_Data::GAP_LIMIT) return Now_Data::EMPTY_BAR;
        // Both lose the same number of trailing digits; never more than A has.
        std::size_t cut = dA.size() > Now_Data::KEPT_DIGITS ? dA.size() - Now_Data::KEPT_DIGITS : 0;
        result = dA.leading(dA.size() - cut) / dB.leading(dB.size() - cut);
    }
    return result < Now_Data::BAR_FLOOR ? Now_Data::BAR_FLOOR : static_cast<float>(result);
}
}  // namespace

float Now_Data::Divide_Long_to_Float(const BigInteger& a, const BigInteger& b) {
    const BigInteger one(1), zero(0);
    const BigInteger& B = b <= zero ? one : b;
    const BigInteger& A = a < zero ? zero : a;
    if (A >= B) return FULL_BAR;
    if (A.fits_int64() && B.fits_int64()) return ratio_below_one(SmallDigits(A), SmallDigits(B));
    return ratio_below_one(TextDigits(A), TextDigits(B));
}
