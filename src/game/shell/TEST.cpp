#include "game/shell/TEST.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"

void TEST::update() {
    time_check += static_cast<float>(world().delta_time()) * speed;
    if (time_check < THRESHOLD) return;
    time_check = RESET;
    LV += LV_STEP;
    // Squared in 64 bits: a level past 46340 would overflow an int.
    const long long lv = LV;
    engine::Log::info(std::to_string(lv * lv));
}
