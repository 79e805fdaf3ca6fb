/*
 * Checks that a time and its text form turn into each other without loss, that malformed or
 * impossible texts are refused, and that the device clock reports the zone's offset. Times are
 * built from local calendar fields and an offset in minutes, nine hours east unless another is
 * given.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "support/ManualClock.h"

using engine::DateTime;
using std::chrono::milliseconds;
using test_support::ManualClock;

TEST(DateTime, WritesLocalTimeWithItsOffsetAndReadsItBackExactly) {
    struct Case {
        DateTime time;
        const char* text;
        int day_of_year;
    };
    auto with_ms = [](DateTime t, int ms) {
        t.utc += milliseconds{ms};
        return t;
    };
    // The minus of -03:30 covers the minutes too, giving -210. Day 366 needs a leap year, 29
    // February is 31 + 29 = 60, and the 1969 case lies before the epoch, where counts are
    // negative.
    const Case cases[] = {
        {with_ms(ManualClock::at(2025, 1, 31, 23, 59, 59), 250), "2025-01-31T23:59:59.250+09:00", 31},
        {ManualClock::at(2024, 12, 31, 0, 0, 0, -(3 * 60 + 30)), "2024-12-31T00:00:00.000-03:30", 366},
        {ManualClock::at(2024, 2, 29, 12, 5, 7, 0), "2024-02-29T12:05:07.000+00:00", 60},
        {ManualClock::at(1969, 12, 31, 23, 59, 59, 0), "1969-12-31T23:59:59.000+00:00", 365},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.to_text(), c.text);
        EXPECT_EQ(c.time.day_of_year(), c.day_of_year) << c.text;
        const std::optional<DateTime> back = DateTime::parse(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(*back, c.time) << c.text;
    }
    // One instant read at two offsets: no time between them, two different calendar days.
    const DateTime seoul = ManualClock::at(2025, 1, 1, 8, 0, 0, 9 * 60);
    // 08:00 at nine hours east is 23:00 UTC on the day before.
    const DateTime london = ManualClock::at(2024, 12, 31, 23, 0, 0, 0);
    EXPECT_EQ(seoul - london, milliseconds{0});
    EXPECT_NE(seoul.local_date(), london.local_date());
}

TEST(DateTime, ReadsNothingFromATextOfAnotherShapeOrAnImpossibleTime) {
    for (const char* text :
         {"", "garbage", "2025-01-31T23:59:59", "2025-01-31T23:59:59.250+09:00 ",
          "2025-01-31 23:59:59.250+09:00", "2025-01-31T23:59:59.250Z09:00", "2025-02-29T12:00:00.000+09:00",
          "2025-13-01T12:00:00.000+09:00", "2025-00-10T12:00:00.000+09:00", "2025-01-31T24:00:00.000+09:00",
          "2025-01-31T23:60:00.000+09:00", "2025-01-31T23:59:60.000+09:00", "2025-01-31T23:59:59.250+18:01",
          "2025-01-31T23:59:59.250+09:60", "-025-01-31T23:59:59.250+09:00", "2025-01-31T23:59:59.2x0+09:00"})
        EXPECT_FALSE(DateTime::parse(text).has_value()) << '"' << text << '"';
}

TEST(DateTime, DeviceClockCarriesTheZonesOffsetEastOfUtc) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may overwrite or free the text that getenv points to.
    const std::string saved = old ? old : "";
    // POSIX zone strings count west of UTC: "ZZZ-9" is nine hours east.
    for (auto [zone, minutes] : {std::pair{"ZZZ-9", 9 * 60}, std::pair{"ZZZ3:30", -(3 * 60 + 30)}}) {
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again.
        tzset();
        EXPECT_EQ(engine::DeviceClock().now().offset.count(), minutes) << zone;
    }
    // An unset TZ means the system's zone and an empty one does not, so the two are restored
    // differently.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
