#pragma once
// A clock the test sets and moves by hand, installed for the test's length in place of the
// device clock.
#include <chrono>

#include "engine/Clock.h"

namespace test_support {

class ManualClock final : public engine::Clock {
  public:
    // Starts at 2025-06-15 12:00:00.000 local time, UTC+09:00.
    ManualClock() : ManualClock(at(2025, 6, 15, 12, 0, 0)) {}
    explicit ManualClock(engine::DateTime start) : m_now(start), m_previous(engine::Clock::installed()) {
        engine::Clock::install(this);
    }
    ~ManualClock() override { engine::Clock::install(m_previous); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    engine::DateTime now() const override { return m_now; }
    void set(engine::DateTime t) { m_now = t; }
    void advance(std::chrono::milliseconds by) { m_now.utc += by; }

    // A local wall-clock reading at an offset (minutes east of UTC).
    static engine::DateTime at(int y, unsigned mo, unsigned d, int h, int mi, int s,
                               int offset_minutes = 9 * 60) {
        using namespace std::chrono;
        const local_days date{year{y} / month{mo} / day{d}};
        return engine::DateTime::from_local(
            local_time<milliseconds>{date + hours{h} + minutes{mi} + seconds{s}}, minutes{offset_minutes});
    }

  private:
    engine::DateTime m_now;
    const engine::Clock* m_previous;
};

}  // namespace test_support
