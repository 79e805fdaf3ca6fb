// The director's side of the allied units: bringing a unit that has joined into the battle, and
// the battle view that widens as the army grows.
#include <cstddef>

#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/ScreenChange_by_ratio.h"
#include "game/shell/UI_Master.h"

engine::Routine Fight_Master::Unit_Open() {
    const unsigned field = m_field_generation;
    Unit_View_Size();
    for (std::size_t i = 0; i < Units.size(); ++i) {
        Unit_Setting(static_cast<int>(i));
        co_await engine::wait_seconds(UNIT_OPENING_DELAY);
        // A field closed meanwhile (a loss, a reset, a dungeon whose body fights alone) keeps
        // the rest of its units out until its own set-up opens them.
        if (field != m_field_generation) co_return;
    }
}

void Fight_Master::Unit_Setting(int ID) {
    Now_Data* data = Now_Data::me;
    if (!data || ID < 0 || static_cast<std::size_t>(ID) >= data->Now_Unit_LV.size()) return;
    const auto id = static_cast<std::size_t>(ID);
    const int level = data->Now_Unit_LV[id];
    if (level != Now_Data::LOCKED_LEVEL && id < Units.size() && Units[id]) {
        Character& unit = *Units[id];
        // A unit already fighting takes its new level's stats at once, without a second entry.
        if (!unit.game_object().active_self())
            unit.Birth_Unit(ID);
        else
            unit.Status_Setting();
        // Dungeon C's scrolling field keeps its units on the move.
        if (stage_type != Stage_Type::Dungeon_C) unit.GO_IDLE();
    }
    Security::SetInt(SaveKeys::indexed(SaveKeys::Now_Unit_LV, id), level);
}

void Fight_Master::Unit_View_Size() {
    const Now_Data* data = Now_Data::me;
    ScreenChange_by_ratio* layout = UI_Master::me ? UI_Master::me->screenChange_by_ratio : nullptr;
    if (!data || !layout) return;
    for (const Army_View& step : ARMY_VIEWS) {
        const auto id = static_cast<std::size_t>(step.unit_id);
        if (id < data->Now_Unit_LV.size() && data->Now_Unit_LV[id] != Now_Data::LOCKED_LEVEL) {
            layout->Main_size = ScreenChange_by_ratio::PRESETS[step.preset].size;
            break;
        }
    }
    layout->Setting();
}
