#pragma once
// The time keeper: one per run of the game scene, reached through `me`. It asks its time source for
// the current time and keeps the answer in world_date; Time_Checker reads the time through it.
// Readers that must wait for an answer wait on time_Load_ING (a request is open), not on
// Time_reading (an answer is held).
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"

class UTime;

class U_time_leader : public engine::Behaviour {
  public:
    // Real seconds before an open request is checked, and between repeats of it.
    static constexpr double FIRST_WAIT = 1.0;
    static constexpr double RETRY_WAIT = 1.0;
    // Repeats of one unanswered request before the keeper stops asking.
    static constexpr int MAX_RETRIES = 5;

    static U_time_leader* me;

    // The last time received, as local time.
    engine::DateTime world_date{};
    UTime* utime = nullptr;
    // An answer was received and world_date holds it.
    bool Time_reading = false;
    // A request is waiting for its answer.
    bool time_Load_ING = false;

    // A second keeper hides and removes itself; the first registers.
    void awake() override;
    void on_destroy() override;

    // Starts a request for the current time; with the device-clock source the answer is in before
    // this returns.
    void Time_Load();
    void OnTimeReceived(bool success, const std::string& error, engine::DateTime time);
    // Repeats a request that is still open, a few times, on later frames.
    engine::Routine Time_Waiting();

  private:
    void ask();
    std::function<void(bool)> m_on_connection;
};
