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
// A whole number's decimal digits, read off its text only when it does not fit 64 bits: a
// hit-point bar is redrawn on every hit.
class Digits {
public:
    explicit Digits(const BigInteger& v) : m_small(v.fits_int64()) {
        if (m_small) {
            m_value = v.to_int64();
            m_size = v.digit_count();
        } else {
            m_text = v.to_string();
            m_size = m_text.size();
        }
    }
    std::size_t size() const { return m_size; }
    // The number its first `length` digits make, as the nearest double.
    double leading(std::size_t length) const {
        if (m_small) {
            long long v = m_value;
            for (std::size_t cut = m_size - length; cut > 0; --cut) v /= 10;
            return static_cast<double>(v);
        }
        double v = 0;
        std::from_chars(m_text.data(), m_text.data() + length, v);
        return v;
    }

private:
    bool m_small;
    long long m_value = 0;
    std::string m_text;
    std::size_t m_size = 0;
};
}  // namespace

float Now_Data::Divide_to_Float(const BigInteger& a, const BigInteger& b) {
    const BigInteger one(1), zero(0);
    const BigInteger& B = b <= zero ? one : b;
    const BigInteger& A = a < zero ? zero : a;
    if (A >= B) return FULL_BAR;

    const Digits dA(A), dB(B);
    double result;
    if (dB.size() < EXACT_DIGITS) {
        result = dA.leading(dA.size()) / dB.leading(dB.size());
    } else {
        // Here B > A >= 0, so B has at least as many digits as A.
        if (dB.size() - dA.size() > GAP_LIMIT) return EMPTY_BAR;
        // Both lose the same number of trailing digits; never more than A has.
        std::size_t cut = dA.size() > KEPT_DIGITS ? dA.size() - KEPT_DIGITS : 0;
        result = dA.leading(dA.size() - cut) / dB.leading(dB.size() - cut);
    }
    return result < BAR_FLOOR ? BAR_FLOOR : static_cast<float>(result);
}
