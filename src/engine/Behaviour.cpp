/*
 * Switches a behaviour on or off and starts or stops its routines through its object and world;
 * while it has no object, switching only sets the flag and stopping does nothing.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {



void Behaviour::set_enabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    if (!m_object) return;
    m_object->behaviours_changed();
    // Under a hidden object the flag is enough: no hook is due.
    if (!m_object->active_in_hierarchy()) return;
    if (on)
        m_object->notify_live(*this);
    else
        m_object->notify_unlive(*this);
}

RoutineId Behaviour::start_routine(Routine routine) {
    if (!is_live()) {
        Log::warning("routine refused: '" + (m_object ? m_object->name : std::string("?")) + "' is not shown");
        return {};
    }
    return world().start_routine(*this, std::move(routine));
}

void Behaviour::stop_routine(RoutineId id) {
    if (m_object) world().stop_routine(id);
}

void Behaviour::stop_all_routines() {
    if (m_object) world().stop_all_routines(*this);
}

}  // namespace engine
