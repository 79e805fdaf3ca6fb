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
double leading_value(const std::string& digits, std::size_t length) {
    double v = 0;
    std::from_chars(digits.data(), digits.data() + length, v);
    return v;
}
}  // namespace

float Now_Data::Divide_to_Float(BigInteger A, BigInteger B) {
    if (B <= BigInteger(0)) B = BigInteger(1);
    if (A < BigInteger(0)) A = BigInteger(0);
    if (A >= B) return FULL_BAR;

    const std::string sA = A.to_string(), sB = B.to_string();
    double result;
    if (sB.size() < EXACT_DIGITS) {
        result = leading_value(sA, sA.size()) / leading_value(sB, sB.size());
    } else {
        // Here B > A >= 0, so sB is at least as long as sA.
        if (sB.size() - sA.size() > GAP_LIMIT) return EMPTY_BAR;
        // Both texts lose the same number of trailing digits; never more than sA has.
        std::size_t cut = sA.size() > KEPT_DIGITS ? sA.size() - KEPT_DIGITS : 0;
        result = leading_value(sA, sA.size() - cut) / leading_value(sB, sB.size() - cut);
    }
    return result < BAR_FLOOR ? BAR_FLOOR : static_cast<float>(result);
}
