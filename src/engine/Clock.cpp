/*
 * Answers with the installed clock while there is one, else with a device clock made on first use.
 */
#include "engine/Clock.h"

#include <ctime>

namespace engine {
namespace {
const Clock* g_installed = nullptr;
}  // namespace

const Clock& Clock::current() {
    static const DeviceClock device;
    return g_installed ? *g_installed : device;
}

void Clock::install(const Clock* clock) {
    g_installed = clock;
}

const Clock* Clock::installed() {
    return g_installed;
}

DateTime DeviceClock::now() const {
    using namespace std::chrono;
    const auto instant = floor<milliseconds>(system_clock::now());
    // The offset is looked up for the same instant that is returned, so the two agree across a
    // summer-time change.
    const std::time_t t = system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{instant, duration_cast<minutes>(seconds{local.tm_gmtoff})};
}

}  // namespace engine
