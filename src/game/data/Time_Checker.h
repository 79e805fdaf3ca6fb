#pragma once
// Times kept across restarts: a date-time is stored as text in the encrypted store under a key,
// and later compared with the current time (seconds since, days since, seconds since a scene's
// last visit). Also the display texts of remaining times. All static.
//
// The current time is the time keeper's latest answer, asked for afresh by every operation here;
// without a keeper in the scene it is the device clock. A stored text that is not a date-time this
// class wrote (damaged, edited) counts as no stored time.
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

class Time_Checker {
  public:
    // What Time_LOAD and DAY_LOAD give when no time is stored under the key, or the current time
    // could not be read. No real difference takes this value: those stop one above it.
    static constexpr int NO_TIME = std::numeric_limits<int>::min();
    // Get_Scene_Visit_Time gives NO_VISIT unless more than VISIT_THRESHOLD seconds have passed.
    static constexpr int VISIT_THRESHOLD = 0;
    static constexpr int NO_VISIT = 0;
    // AD_Check writes its extra line when more than this many seconds have passed.
    static constexpr int AD_CHECK_THRESHOLD = 60;

    // Display of remaining times: above an hour three numbers, above a minute two, else one.
    static constexpr float HOUR_THRESHOLD = 3600.0f;
    static constexpr float MINUTE_THRESHOLD = 60.0f;
    static constexpr int HOUR_LENGTH = 3600;
    static constexpr float MINUTE_LENGTH = 60.0f;
    static constexpr int MINUTE_BASE = 60;
    static constexpr const char* LONG_FORMAT = "%d:%02d:%02d";
    static constexpr const char* MIDDLE_FORMAT = "%d:%02d";
    static constexpr const char* SHORT_FORMAT = "%d";
    static constexpr const char* LONG_FORMAT_NOT = "%dh %02dm %02ds";
    static constexpr const char* MIDDLE_FORMAT_NOT = "%dm %02ds";
    static constexpr const char* SHORT_FORMAT_NOT = "%.1fs";
    // Show_INT counts whole display units, starting from SHOW_INT_START.
    static constexpr float SHOW_INT_UNIT = 60.0f;
    static constexpr int SHOW_INT_START = 1;

    // The last date-time text handled, the stored date-time last read, the last difference.
    static inline std::string dateTime;
    static inline engine::DateTime date{};
    static inline std::chrono::milliseconds delta{0};

    // The key of a scene's last-visit time.
    static std::string scene_key(int scene_number);

    static void SCENE_Final_Time_Save(int scene_number);
    // On the first visit (or when the stored time is unreadable) stores and returns the current time.
    static engine::DateTime SCENE_Final_Time_Load(int scene_number);
    // Whole seconds since the scene's last visit, or NO_VISIT when not above VISIT_THRESHOLD (a
    // first visit, or a clock set back).
    static int Get_Scene_Visit_Time(int scene_number);
    // Diagnostic lines only.
    static void AD_Check(int scene_number);

    // Stores the current time under KEY; stores nothing when the time keeper could not read it.
    static void Time_Save(std::string_view KEY);
    // Whole seconds (toward zero) from the time under KEY to now; negative when the clock was set
    // back. TIME_Change_Ignore changes nothing.
    static int Time_LOAD(std::string_view KEY, bool TIME_Change_Ignore);
    // Calendar days from the local date of the time under KEY to today's: above 0 exactly when a
    // new day has begun since.
    static int DAY_LOAD(std::string_view KEY);
    static void Time_Remove(std::string_view KEY);

    static std::string ShowTime_Label(float Left_time);
    static std::string ShowTime_Label_noT(float Left_time);
    static int Show_INT(float Left_time);

  private:
    // The current time by the rule above; nothing when the keeper's source failed.
    static std::optional<engine::DateTime> read_now();
    // read_now(), falling back to the device clock.
    static engine::DateTime now_or_device();
    // The date-time stored under key, or nothing when none is stored or it does not read back.
    static std::optional<engine::DateTime> stored(std::string_view key);
    // Seconds since the scene's last visit, as Get_Scene_Visit_Time and AD_Check measure them.
    static int visit_seconds(int scene_number);
    // A difference as whole seconds toward zero, kept within (NO_TIME, INT_MAX].
    static int whole_seconds(std::chrono::milliseconds span);
};
