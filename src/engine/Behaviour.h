#pragma once
// A behaviour is one component of a game object: the game's classes derive from it and override
// the hooks they need. Hooks run only while the behaviour is enabled and its object is active in
// the hierarchy ("shown"); the object and the world own the behaviour.
#include <cstdint>
#include <string_view>

#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
class FrameRun;
class Behaviour;

// A step or frame hook that steps a whole run of behaviours of one class (see FrameRun).
using FrameRunHook = void (*)(Behaviour& first, FrameRun& rest);
// The run hooks of one class that steps its behaviours in runs, either left empty: one for each
// such class, so that its address tells a behaviour's class.
struct RunHooks {
    FrameRunHook frame = nullptr, fixed = nullptr;
};

class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // Once, when the scene wakes the object (shown or hidden): register `me`, read tables.
    virtual void awake() {}
    // Each time the behaviour becomes live (object shown, or behaviour enabled), inside that call.
    virtual void on_enable() {}
    virtual void on_disable() {}
    // Once, at the start of the first frame in which the behaviour is live.
    virtual void start() {}
    virtual void fixed_update() {}
    virtual void update() {}
    // A trigger collider of this object started to overlap `other`.
    virtual void on_trigger_enter(Collider2D& other) {}
    // A clip of this object's animator reached a timed event.
    virtual void on_animation_event(std::string_view event) {}
    // The object is being destroyed with its scene.
    virtual void on_destroy() {}

    GameObject& game_object() const { return *m_object; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return m_enabled; }
    void set_enabled(bool on);
    // Enabled and its object active in the hierarchy. Asked of every collider and body on every
    // step, so it reads the object's flag through a pointer set when the behaviour is attached.
    bool is_live() const { return m_enabled && m_object_active && *m_object_active; }

    // Runs the routine at once up to its first wait. Refused (and logged) while not live.
    RoutineId start_routine(Routine routine);
    void stop_routine(RoutineId id);
    void stop_all_routines();

private:
    friend class GameObject;
    friend class World;
    friend class FrameRun;
    GameObject* m_object = nullptr;
    const bool* m_object_active = nullptr;  // the object's active-in-hierarchy flag
    // The class's own enable and disable hooks, called without a look in the class's table, or
    // nullptr where it has none: pooled objects are hidden and shown on every hit, and most of
    // their behaviours have nothing to do then. Kept beside the flags and the routine count,
    // which a show or a hide reads with them.
    using Hook = void (*)(Behaviour&);
    Hook m_enable_hook = nullptr, m_disable_hook = nullptr;
    bool m_enabled = true;
    // Enable hook has run without a matching disable: keeps enable/disable strictly paired.
    bool m_live_notified = false;
    bool m_awoken = false;
    bool m_started = false;
    // Whether the concrete class overrides the step and frame hooks: the world calls only those.
    bool m_has_fixed_update = false, m_has_update = false;
    // Either of them: whether becoming live or leaving touches the world's hook lists at all.
    bool m_listed = false;
    // And for the trigger hook: a contact tells only the behaviours of its objects that listen.
    bool m_has_on_trigger_enter = true;
    std::uint32_t m_routines_running = 0;  // its routines not ended yet
    std::uint64_t m_seq = 0;  // creation rank in its world, for the hook lists' order
    std::uint32_t m_fixed_place = 0, m_frame_place = 0;  // where it sat last in the world's hook lists
    // Set for a class that steps its behaviours in runs; the world calls them in place of update()
    // and fixed_update().
    const RunHooks* m_runs = nullptr;
};

}  // namespace engine
