/*
 * Raises and stores one kind's box count, refreshes the hub, then optionally opens a box.
 */
#include "game/rewards/Box_Grant.h"

#include <cstddef>

#include "engine/Log.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/shell/UI_Master.h"

bool Box_Grant::Give(int kind, int count, bool open) {
    Now_Data* data = Now_Data::me;
    if (!data || kind < 0 || static_cast<std::size_t>(kind) >= data->BOX_Count.size()) {
        engine::Log::warning("no box kind " + std::to_string(kind) + " to grant");
        return false;
    }
    const auto k = static_cast<std::size_t>(kind);
    data->BOX_Count[k] += count;
    Security::SetInt(SaveKeys::indexed(SaveKeys::BOX_Count, k), data->BOX_Count[k]);
    UI_Master* hub = UI_Master::me;
    if (hub) hub->Box_Checking();
    // Comes after the count is raised, because Setting takes the opened box back out of it. True
    // is returned even when no panel exists to open it.
    if (open && hub && hub->box_Open_Panel) hub->box_Open_Panel->Setting(kind, true);
    return true;
}
