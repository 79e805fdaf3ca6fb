/*
 * Keeps date-times as text through Security and turns the span from a stored one to now into
 * seconds or days. The current time comes from read_now; scene visits fall back to the device
 * clock when it fails, while the keyed calls give up instead. dateTime, date and delta are shared
 * by all callers and overwritten from call to call, so a value found there belongs to the latest
 * operation that set it.
 */
#include "game/data/Time_Checker.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/U_time_leader.h"

std::string Time_Checker::scene_key(int scene_number) {
    return std::string(SaveKeys::TIME_SCENE_FINAL_VISIT) + std::to_string(scene_number);
}

std::optional<engine::DateTime> Time_Checker::read_now() {
    U_time_leader* keeper = U_time_leader::me;
    if (!keeper) return engine::Clock::current().now();
    // Asked afresh each time: the last answer may be hours old.
    keeper->Time_Load();
    // Time_Load lowers this flag before it asks, so a raised flag means this request was answered,
    // not an earlier one. An answer still outstanding here counts as a failure.
    if (!keeper->Time_reading) return std::nullopt;
    return keeper->world_date;
}

engine::DateTime Time_Checker::now_or_device() {
    if (auto now = read_now()) return *now;
    return engine::Clock::current().now();
}

std::optional<engine::DateTime> Time_Checker::stored(std::string_view key) {
    return engine::DateTime::parse(Security::GetString(key, ""));
}

int Time_Checker::whole_seconds(std::chrono::milliseconds span) {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    // The lower bound sits one above NO_TIME so that a huge negative span cannot be mistaken for a
    // missing time. A span of -1500 ms gives -1.
    return static_cast<int>(std::clamp<long long>(s, NO_TIME + 1LL, std::numeric_limits<int>::max()));
}

void Time_Checker::SCENE_Final_Time_Save(int scene_number) {
    dateTime = now_or_device().to_text();
    Security::SetString(scene_key(scene_number), dateTime);
    engine::Log::info("Scene " + std::to_string(scene_number) + " last visit: " + dateTime);
}

engine::DateTime Time_Checker::SCENE_Final_Time_Load(int scene_number) {
    dateTime = Security::GetString(scene_key(scene_number), "");
    if (auto visit = engine::DateTime::parse(dateTime)) return *visit;
    // First visit, or a stored time that does not read back: this visit becomes the last one.
    SCENE_Final_Time_Save(scene_number);
    // SCENE_Final_Time_Save has just put its text into the shared dateTime, so this parses the
    // value that was stored. It relies on to_text writing what parse can read.
    return *engine::DateTime::parse(dateTime);
}

int Time_Checker::visit_seconds(int scene_number) {
    // The load must come before the clock is read: on a first visit it stores the current time,
    // and the difference then comes out near 0.
    date = SCENE_Final_Time_Load(scene_number);
    delta = now_or_device() - date;
    const int seconds = whole_seconds(delta);
    engine::Log::info("Seconds since the last visit: " + std::to_string(seconds));
    return seconds;
}

int Time_Checker::Get_Scene_Visit_Time(int scene_number) {
    const int seconds = visit_seconds(scene_number);
    return seconds > VISIT_THRESHOLD ? seconds : NO_VISIT;
}

void Time_Checker::AD_Check(int scene_number) {
    // A scene without a readable stored time also gets one here, through visit_seconds.
    if (visit_seconds(scene_number) > AD_CHECK_THRESHOLD)
        engine::Log::info("Long enough since the last visit");
}

void Time_Checker::Time_Save(std::string_view KEY) {
    const auto now = read_now();
    // Leaving early keeps whatever was stored under the key before.
    if (!now) {
        engine::Log::warning("No current time to keep under " + std::string(KEY));
        return;
    }
    dateTime = now->to_text();
    Security::SetString(KEY, dateTime);
}

int Time_Checker::Time_LOAD(std::string_view KEY, bool TIME_Change_Ignore) {
    const auto then = stored(KEY);
    if (!then) {
        engine::Log::info("#" + std::string(KEY) + " holds no time");
        return NO_TIME;
    }
    date = *then;
    const auto now = read_now();
    if (!now) {
        engine::Log::warning("The current time could not be read");
        return NO_TIME;
    }
    delta = *now - date;
    const int seconds = whole_seconds(delta);
    engine::Log::info("Time since " + std::string(KEY) + ": " + std::to_string(delta.count()) + " ms, " +
                      std::to_string(seconds) + " s");
    return seconds;
}

int Time_Checker::DAY_LOAD(std::string_view KEY) {
    const auto then = stored(KEY);
    if (!then) return NO_TIME;
    date = *then;
    const auto now = read_now();
    if (!now) return NO_TIME;
    engine::Log::info("Day of the year: " + std::to_string(now->day_of_year()));
    using std::chrono::local_days;
    // Counts dates, not spans of 24 hours: from 23:59 to 00:01 the next day is 1, from 00:01 to
    // 23:59 the same day is 0. Going through local_days keeps the count right across month and
    // year ends.
    return static_cast<int>((local_days{now->local_date()} - local_days{date.local_date()}).count());
}

void Time_Checker::Time_Remove(std::string_view KEY) {
    Security::SetString(KEY, "");
}
