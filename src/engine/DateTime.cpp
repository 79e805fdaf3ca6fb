/*
 * Converts between a UTC instant with its offset, the local calendar and a fixed-width text. Local
 * time is always derived as UTC plus offset, and from_local takes the offset off again. The date
 * questions and to_text start from that local time, while parse checks shape, digits and ranges in
 * turn before it builds a moment through from_local.
 */
#include "engine/DateTime.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
using namespace std::chrono;

constexpr std::size_t kTextLength = 29;  // "YYYY-MM-DDThh:mm:ss.fff+hh:mm"
constexpr int kMaxOffsetHours = 18;

// The whole number in text[at, at + n) when it is all digits.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t n) {
    // There is no bounds check here: the caller must make sure the text reaches at + n, as parse
    // does by testing the length first.
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}
}  // namespace

DateTime DateTime::from_local(local_time<milliseconds> local, minutes offset) {
    // 08:00 at +09:00 is stored as 23:00 UTC of the day before.
    return DateTime{Instant{local.time_since_epoch() - offset}, offset};
}

local_time<milliseconds> DateTime::local() const {
    return local_time<milliseconds>{utc.time_since_epoch() + offset};
}

year_month_day DateTime::local_date() const {
    // floor goes back to the earlier midnight even for times before 1970, whose counts are
    // negative and which a plain duration_cast would round forward.
    return year_month_day{floor<days>(local())};
}

int DateTime::day_of_year() const {
    const local_days day = floor<days>(local());
    const local_days new_year{year_month_day{day}.year() / January / 1};
    // For the first of February the difference is 31 days, giving 32.
    return static_cast<int>((day - new_year).count()) + 1;
}

std::string DateTime::to_text() const {
    const local_days day = floor<days>(local());
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> tod{local() - day};
    // The sign is printed apart from the digits, so -30 minutes reads "-00:30", which a signed
    // hour of zero could not show.
    const auto off = std::abs(offset.count());
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%03d%c%02d:%02d",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(tod.hours().count()),
                  static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()),
                  static_cast<int>(tod.subseconds().count()), offset.count() < 0 ? '-' : '+',
                  static_cast<int>(off / 60), static_cast<int>(off % 60));
    return buf;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    if (text.size() != kTextLength) return std::nullopt;
    for (auto [at, c] : {std::pair<std::size_t, char>{4, '-'},
                         {7, '-'},
                         {10, 'T'},
                         {13, ':'},
                         {16, ':'},
                         {19, '.'},
                         {26, ':'}})
        if (text[at] != c) return std::nullopt;
    if (text[23] != '+' && text[23] != '-') return std::nullopt;
    const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    const auto ms = digits(text, 20, 3), oh = digits(text, 24, 2), om = digits(text, 27, 2);
    if (!y || !mo || !d || !h || !mi || !s || !ms || !oh || !om) return std::nullopt;
    const year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // ok() knows the length of each month, leap years included, so 30 February is refused here. A
    // leap second, written as 60, is refused too.
    if (!ymd.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    // 18:00 itself passes; 18:01 does not.
    if (*oh > kMaxOffsetHours || *om > 59 || (*oh == kMaxOffsetHours && *om > 0)) return std::nullopt;
    // The sign covers hours and minutes together: "-05:30" becomes -330 minutes.
    const minutes offset = (text[23] == '-' ? -1 : 1) * minutes{*oh * 60 + *om};
    const local_time<milliseconds> local =
        local_days{ymd} + hours{*h} + minutes{*mi} + seconds{*s} + milliseconds{*ms};
    return from_local(local, offset);
}

}  // namespace engine
