#include "engine/World.h"

#include <algorithm>

#include "engine/FrameRun.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/PreferenceStore.h"
#include "engine/Registry.h"
#include "engine/Tween.h"

namespace engine {

struct World::RoutineEntry {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    std::uint64_t id = 0;
    std::uint64_t armed_frame = 0, armed_pass = 0;
    double resume_at = 0;
    bool running = false;
    bool dead = false;
};

namespace {
World* g_current = nullptr;
std::uint64_t g_pass = 0;  // counts routine passes, so a wait never completes in the pass that set it
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::error("routine ended by an unknown exception");
    }
}

World::World() : m_tweens(std::make_unique<TweenManager>()), m_physics(std::make_unique<Physics2D>()) {
    m_previous_current = g_current;
    g_current = this;
}

World::~World() {
    destroy_all();
    if (g_current == this) g_current = m_previous_current;
}

World* World::current() { return g_current; }

void World::drop_older_sounds() {
    // Dropping the older half at once keeps the cost of a play constant on average.
    m_played.erase(m_played.begin(), m_played.end() - static_cast<std::ptrdiff_t>(kPlayedSoundsKept));
}

GameObject& World::create(std::string name, GameObject* parent) {
    m_objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& obj = *m_objects.back();
    obj.m_scene = parent && !m_building ? parent->m_scene : m_building;
    if (parent) obj.set_parent(parent, false);
    return obj;
}

void World::wake_all() {
    for (std::size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->wake();
}

GameObject* World::find(std::string_view name) const {
    for (const auto& o : m_objects)
        if (!o->m_destroyed && o->name == name) return o.get();
    return nullptr;
}

void World::register_behaviour(Behaviour& b) { b.m_seq = m_next_behaviour_seq++; }

namespace {
// Marks the world as destroying for one scope; scopes nest.
struct DestroyScope {
    explicit DestroyScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~DestroyScope() { --m_depth; }
    int& m_depth;
};
}  // namespace

void World::destroy(GameObject& obj) {
    if (obj.m_destroyed) return;
    DestroyScope scope(m_destroying);
    if (m_in_frame) {
        obj.set_active(false);
        m_pending_destroy.push_back(&obj);
    } else {
        destroy_now(obj);
        sweep_destroyed();
    }
}

void World::destroy_now(GameObject& obj) {
    if (obj.m_destroyed) return;
    DestroyScope scope(m_destroying);
    while (!obj.m_children.empty()) destroy_now(*obj.m_children.back());
    obj.set_active(false);
    obj.m_destroyed = true;
    for (auto& b : obj.m_behaviours) {
        stop_all_routines(*b);
        if (b->m_awoken) b->on_destroy();
        m_tweens->kill(b.get());
    }
    m_tweens->kill(&obj.transform());
    if (obj.m_parent) std::erase(obj.m_parent->m_children, &obj);
    obj.m_parent = nullptr;
    obj.m_transform.refresh_frame();
    m_objects_dirty = true;
}

void World::sweep_destroyed() {
    for (GameObject* o : m_pending_destroy) destroy_now(*o);
    m_pending_destroy.clear();
    if (!m_objects_dirty) return;
    auto gone = [](const Behaviour* b) { return b->game_object().m_destroyed; };
    std::erase_if(m_start_queue, gone);
    std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return o->m_destroyed; });
    sweep_routines();
    m_objects_dirty = false;
}

void World::destroy_scene(const Scene& scene) {
    DestroyScope scope(m_destroying);
    auto own_root = [&](const GameObject& o) { return !o.m_destroyed && !o.m_parent && o.m_scene == &scene; };
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (own_root(*m_objects[i])) m_objects[i]->set_active(false);
    for (std::size_t i = m_objects.size(); i-- > 0;)
        if (own_root(*m_objects[i])) destroy_now(*m_objects[i]);
    m_objects_dirty = true;
    if (!m_in_frame) sweep_destroyed();
}

void World::destroy_all() {
    DestroyScope scope(m_destroying);
    // Hide the roots first so every disable hook still sees a whole scene, then destroy.
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (!m_objects[i]->m_parent) m_objects[i]->set_active(false);
    for (std::size_t i = m_objects.size(); i-- > 0;)
        if (!m_objects[i]->m_destroyed && !m_objects[i]->m_parent) destroy_now(*m_objects[i]);
    m_pending_destroy.clear();
    m_objects_dirty = true;
    sweep_destroyed();
    m_tap_targets.clear();
    m_input.clear();
    Registry::clear_all();
}

// ---- frame loop -------------------------------------------------------------------------------

void World::frame(double dt) {
    if (dt < 0) dt = 0;
    m_in_frame = true;
    ++m_frame;
    m_unscaled_delta = dt;
    m_delta = dt * m_time_scale;
    m_time += m_delta;
    m_unscaled_time += dt;
    run_starts();

    // 1. fixed steps from the scaled time, at most max_catch_up_steps of them
    m_accumulator += m_delta;
    int steps = 0;
    while (m_accumulator + 1e-9 >= kFixedStep) {
        if (steps >= max_catch_up_steps) {
            m_accumulator = 0;  // a frame this slow drops the rest instead of spiralling
            break;
        }
        fixed_step();
        m_accumulator -= kFixedStep;
        ++steps;
    }
    // 2. queued input (a press of the last frame is over)
    m_pointer.primary_pressed = false;
    run_input();
    // 3. frame hooks (what became live since the frame began starts first, hook or not)
    run_starts();
    walk_hooks<&RunHooks::frame, &Behaviour::update>(m_frame_hooks);
    // 4. routines due this frame
    resume_routines(false);
    // 5. tweens, then their completions
    m_tweens->update(static_cast<float>(m_delta), static_cast<float>(m_unscaled_delta));
    // 6. end-of-frame routines
    resume_routines(true);
    sweep_routines();
    sweep_destroyed();
    m_keys_down = 0;
    m_in_frame = false;
    // 7. the writes of the frames since the last commit land together, when due
    if (m_prefs && (m_commit_forced || m_unscaled_time - m_last_commit + 1e-9 >= kCommitPeriod))
        commit_preferences();
    // 8. work that had to wait until nothing of this frame runs any more; what waits for the next
    // frame's end moves up behind it
    m_in_after_frame = true;
    while (!m_after_frame.empty()) {
        auto batch = std::move(m_after_frame);
        m_after_frame.clear();
        for (auto& a : batch) a();
    }
    m_in_after_frame = false;
    m_after_frame = std::move(m_after_next_frame);
    m_after_next_frame.clear();
}

bool World::save_now() {
    if (m_in_frame) {
        m_commit_forced = true;
        return !m_save_failing;
    }
    return commit_preferences();
}

bool World::commit_preferences() {
    m_commit_forced = false;
    if (!m_prefs || m_prefs->pending() == 0) return !m_save_failing || !m_prefs;
    m_last_commit = m_unscaled_time;
    try {
        m_prefs->commit();
    } catch (const PreferenceStoreError& e) {
        if (!m_save_failing) {
            m_save_failing = true;
            m_save_error = e.what();
            Log::error("saving failed, the changes are kept and tried again: " + m_save_error);
            if (m_save_listener) m_save_listener(m_save_error);
        }
        return false;
    }
    if (m_save_failing) {
        m_save_failing = false;
        m_save_error.clear();
        Log::warning("saving works again, nothing was lost");
        if (m_save_listener) m_save_listener(m_save_error);
    }
    return true;
}

void World::set_save_listener(const void* owner, std::function<void(const std::string&)> listener) {
    m_save_listener_owner = owner;
    m_save_listener = std::move(listener);
}

void World::clear_save_listener(const void* owner) {
    if (m_save_listener_owner != owner) return;
    m_save_listener_owner = nullptr;
    m_save_listener = nullptr;
}

void World::run_for(double seconds, double frame_dt) {
    if (frame_dt <= 0) return;
    double left = seconds;
    while (left > 1e-9) {
        double dt = std::min(frame_dt, left);
        frame(dt);
        left -= dt;
    }
}

void World::run_starts() {
    // A start may show further objects: they join the queue and start in this same pass. One that
    // was hidden again before its turn waits for its next show, which queues it again.
    for (std::size_t i = 0; i < m_start_queue.size(); ++i) {
        Behaviour* b = m_start_queue[i];
        if (b->m_live_notified && !b->m_started) {
            b->m_started = true;
            b->start();
        }
    }
    m_start_queue.clear();
}

template <FrameRunHook RunHooks::*Run, void (Behaviour::*Hook)()>
void World::walk_hooks(HookList<Behaviour>& hooks) {
    hooks.for_each([&hooks](Behaviour* b) {
        // Listed means live: a behaviour leaves the list as it stops being live. Only a start,
        // which may hide its own object, can end that.
        if (!b->m_started && !started_and_live(b)) [[unlikely]]
            return;
        if (b->m_runs && b->m_runs->*Run) {
            FrameRun rest(hooks, b->m_runs);
            (b->m_runs->*Run)(*b, rest);
        } else {
            (b->*Hook)();
        }
    });
}

bool World::started_and_live(Behaviour* b) {
    if (!b || !b->m_live_notified) return false;
    if (!b->m_started) {
        b->m_started = true;
        b->start();  // may hide its own object
    }
    return b->m_live_notified;
}

void World::fixed_step() {
    m_in_fixed_step = true;
    walk_hooks<&RunHooks::fixed, &Behaviour::fixed_update>(m_fixed_hooks);
    m_physics->step(static_cast<float>(kFixedStep));
    m_in_fixed_step = false;
    ++m_fixed_steps;
}

void World::queue_tap(Vec3 p) {
    queue_input([this, p] {
        for (std::size_t i = m_tap_targets.size(); i-- > 0;) {
            TapTarget* t = m_tap_targets[i];
            if (t->is_live() && t->contains(p)) {
                if (t->on_tap) t->on_tap(p);
                return;
            }
        }
    });
}

void World::queue_input(std::function<void()> action) { m_input.push_back(std::move(action)); }

void World::queue_press(Vec3 screen_point) {
    queue_input([this, screen_point] {
        m_pointer.screen_position = screen_point;
        m_pointer.primary_pressed = true;
    });
}

void World::after_frame(std::function<void()> action) {
    if (m_in_frame)
        m_after_frame.push_back(std::move(action));
    else
        action();
}

void World::after_next_frame(std::function<void()> action) {
    // Outside a frame (and its end) the next frame's end is the first one to come.
    (m_in_frame || m_in_after_frame ? m_after_next_frame : m_after_frame).push_back(std::move(action));
}

void World::run_input() {
    m_keys_down = m_keys_queued;
    m_keys_queued = 0;
    if (m_input.empty()) return;  // most frames, with nothing to hand over
    auto batch = std::move(m_input);
    m_input.clear();
    for (auto& a : batch) a();
}

// ---- routines ---------------------------------------------------------------------------------

RoutineId World::start_routine(Behaviour& owner, Routine routine) {
    auto handle = routine.release();
    if (!handle) return {};
    auto e = std::make_unique<RoutineEntry>();
    e->handle = handle;
    e->owner = &owner;
    ++owner.m_routines_running;
    if (owner.m_object) {
        owner.m_object->unsettle();
        owner.m_object->behaviours_changed();
    }
    e->id = m_next_routine_id++;
    RoutineEntry& ref = *e;
    m_routines.push_back(std::move(e));
    RoutineId id{ref.id};
    resume(ref);
    return id;
}

bool World::resume(RoutineEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.dead || e.handle.done()) {
        mark_ended(e);
        e.handle.destroy();
        e.handle = {};
        return false;
    }
    arm_wait(e);
    return true;
}

void World::arm_wait(RoutineEntry& e) {
    const WaitRequest& w = e.handle.promise().wait;
    e.armed_frame = m_frame;
    e.armed_pass = g_pass;
    if (w.kind == WaitKind::ScaledSeconds) e.resume_at = m_time + w.seconds;
    if (w.kind == WaitKind::UnscaledSeconds) e.resume_at = m_unscaled_time + w.seconds;
    note_wait(e);
}

void World::note_wait(const RoutineEntry& e) {
    // A time that is not a number is never reached, so it is left out as due() leaves it.
    switch (e.handle.promise().wait.kind) {
        case WaitKind::ScaledSeconds:
            if (e.resume_at < m_waits.scaled) m_waits.scaled = e.resume_at;
            break;
        case WaitKind::UnscaledSeconds:
            if (e.resume_at < m_waits.unscaled) m_waits.unscaled = e.resume_at;
            break;
        case WaitKind::EndOfFrame: m_waits.end_of_frame = true; break;
        default: m_waits.every_pass = true; break;
    }
}

bool World::due(const RoutineEntry& e, bool end_of_frame) const {
    const WaitRequest& w = e.handle.promise().wait;
    if (w.kind == WaitKind::EndOfFrame) return end_of_frame && e.armed_pass < g_pass;
    if (end_of_frame) return false;
    switch (w.kind) {
        case WaitKind::ScaledSeconds: return e.armed_frame < m_frame && m_time + 1e-9 >= e.resume_at;
        case WaitKind::UnscaledSeconds: return e.armed_frame < m_frame && m_unscaled_time + 1e-9 >= e.resume_at;
        case WaitKind::Until: return e.armed_pass < g_pass && (!w.condition || w.condition());
        default: return e.armed_frame < m_frame;
    }
}

// Inline in the frame, so that a pass with nothing due costs no call.
inline void World::resume_routines(bool end_of_frame) {
    ++g_pass;
    const bool any = end_of_frame ? m_waits.end_of_frame
                                  : m_waits.every_pass || m_time + 1e-9 >= m_waits.scaled ||
                                        m_unscaled_time + 1e-9 >= m_waits.unscaled;
    if (any) resume_due(end_of_frame);
}

void World::resume_due(bool end_of_frame) {
    // Each pass starts its part of the waits afresh: what every routine it looks at waits for
    // after it is added again, by its arm if it was resumed, and those started meanwhile add theirs
    // as they arm. Every routine waiting for the end of a frame is due in the end pass.
    if (end_of_frame) {
        m_waits.end_of_frame = false;
    } else {
        m_waits.every_pass = false;
        m_waits.scaled = m_waits.unscaled = kNoWait;
    }
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *m_routines[i];
        if (e.dead || !e.handle) continue;
        if (due(e, end_of_frame))
            resume(e);
        else
            note_wait(e);
    }
}

void World::stop_routine(RoutineId id) {
    for (auto& e : m_routines) {
        if (e->id != id.value || e->dead) continue;
        mark_ended(*e);
        if (!e->running && e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
        return;
    }
}

void World::mark_ended(RoutineEntry& e) {
    if (e.dead) return;
    e.dead = true;
    --e.owner->m_routines_running;
}

void World::stop_routines_of(const Behaviour& owner) {
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        RoutineEntry& e = *m_routines[i];
        if (e.owner != &owner || e.dead) continue;
        mark_ended(e);
        if (!e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void World::sweep_routines() {
    std::erase_if(m_routines, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running; });
}

std::size_t World::routine_count() const {
    return static_cast<std::size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& e) { return !e->dead; }));
}

// ---- taps -------------------------------------------------------------------------------------

void TapTarget::awake() { world().m_tap_targets.push_back(this); }
void TapTarget::on_destroy() { std::erase(world().m_tap_targets, this); }

bool TapTarget::contains(Vec3 p) const {
    Vec3 c = transform().position();
    return p.x >= c.x - half_width && p.x <= c.x + half_width && p.y >= c.y - half_height &&
           p.y <= c.y + half_height;
}

}  // namespace engine
