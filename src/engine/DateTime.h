#pragma once
// A moment as a clock reports it: the instant on the UTC time line and the local clock's offset
// from UTC at that instant. Elapsed time is taken between instants, so a summer-time change or a
// trip across time zones moves no time; calendar questions are asked of the local date.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

    Instant utc{};
    std::chrono::minutes offset{0};

    // The moment whose local wall-clock reading at that offset is `local`.
    static DateTime from_local(std::chrono::local_time<std::chrono::milliseconds> local,
                               std::chrono::minutes offset);

    std::chrono::local_time<std::chrono::milliseconds> local() const;
    std::chrono::year_month_day local_date() const;
    // 1 for the first of January.
    int day_of_year() const;

    // Local time, milliseconds and offset in the ISO 8601 form "2025-01-31T23:59:59.250+09:00".
    std::string to_text() const;
    // Reads that form back, and nothing else: a text with another shape, an impossible date or time
    // or an offset beyond +/-18 h gives nothing.
    static std::optional<DateTime> parse(std::string_view text);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// How long after b the moment a is (negative when a comes first).
inline std::chrono::milliseconds operator-(const DateTime& a, const DateTime& b) {
    return a.utc - b.utc;
}

}  // namespace engine
