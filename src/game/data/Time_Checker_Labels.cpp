/*
 * Turns a remaining time in seconds into a label, either clock style or with unit letters, or into
 * a minute count that starts at 1. Both label methods share hours_or_minutes above a minute; below
 * it one cuts to whole seconds and the other keeps a decimal.
 */
#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/FloatToInt.h"
#include "game/data/Time_Checker.h"

namespace {
using engine::truncate_to_int32;

template <class... Args>
std::string formatted(const char* format, Args... args) {
    char buf[64];
    // snprintf cuts a text that is too long and still ends it with a zero.
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

struct Formats {
    const char* long_form;
    const char* middle_form;
};

// Hours, minutes and seconds of the three cases; the one-number case is left to the caller.
std::string hours_or_minutes(float t, const Formats& f) {
    const int whole = truncate_to_int32(t);
    // 3725 gives 1, 62 % 60 = 2 and 5, shown as 1:02:05. Exactly 3600 is not above the threshold
    // and shows as 60:00.
    if (t > Time_Checker::HOUR_THRESHOLD)
        return formatted(f.long_form, whole / Time_Checker::HOUR_LENGTH,
                         truncate_to_int32(t / Time_Checker::MINUTE_LENGTH) % Time_Checker::MINUTE_BASE,
                         whole % Time_Checker::MINUTE_BASE);
    return formatted(f.middle_form, truncate_to_int32(t / Time_Checker::MINUTE_LENGTH),
                     whole % Time_Checker::MINUTE_BASE);
}
}  // namespace

std::string Time_Checker::ShowTime_Label(float Left_time) {
    if (Left_time > MINUTE_THRESHOLD) return hours_or_minutes(Left_time, {LONG_FORMAT, MIDDLE_FORMAT});
    return formatted(SHORT_FORMAT, truncate_to_int32(Left_time));
}

std::string Time_Checker::ShowTime_Label_noT(float Left_time) {
    if (Left_time > MINUTE_THRESHOLD)
        return hours_or_minutes(Left_time, {LONG_FORMAT_NOT, MIDDLE_FORMAT_NOT});
    return formatted(SHORT_FORMAT_NOT, static_cast<double>(Left_time));
}

int Time_Checker::Show_INT(float Left_time) {
    // 59 gives 1, 60 gives 2. The sum is made in long long because adding the start to the largest
    // int would overflow.
    const long long units =
        SHOW_INT_START + static_cast<long long>(truncate_to_int32(Left_time / SHOW_INT_UNIT));
    return static_cast<int>(std::min<long long>(units, std::numeric_limits<int>::max()));
}
