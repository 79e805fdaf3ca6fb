#pragma once
// Where the game asks the date and time of day: the device's own clock, unless a test or a tool
// installed another (a clock it sets by hand). Nothing here is the frame loop's time, which only
// moves with the frames the world is given.
#include "engine/DateTime.h"

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;

    // The installed clock, else the device clock.
    static const Clock& current();
    // nullptr goes back to the device clock. The clock is not owned and must outlive its install.
    static void install(const Clock* clock);
    static const Clock* installed();
};

// The device's clock in its current time zone, to the millisecond.
class DeviceClock final : public Clock {
  public:
    DateTime now() const override;
};

}  // namespace engine
