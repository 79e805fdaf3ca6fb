#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/World.h"

namespace engine {
namespace {
Vec3 rotate_z(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
float safe_div(float a, float b) { return b == 0 ? 0 : a / b; }
std::uint32_t s_shows = 0;
}  // namespace


// A transform's place in the world: where its origin is, its rotation and its lossy scale.
// Found in one walk from the root down, so deep objects cost as many steps as they have parents.
struct Transform::WorldFrame {
    Vec3 position;
    float rotation;
    Vec3 scale;

    Vec3 apply(Vec3 local) const {
        return position + rotate_z({local.x * scale.x, local.y * scale.y, local.z * scale.z}, rotation);
    }
};

Transform::WorldFrame Transform::world_frame() const {
    const Transform* p = frame_parent();
    if (!p) return {m_local_position, m_local_rotation, m_local_scale};
    const WorldFrame up = p->world_frame();
    return {up.apply(m_local_position), up.rotation + m_local_rotation,
            {up.scale.x * m_local_scale.x, up.scale.y * m_local_scale.y, up.scale.z * m_local_scale.z}};
}

Vec3 Transform::parented_position() const { return frame_parent()->world_frame().apply(m_local_position); }

void Transform::set_parented_position(Vec3 world) {
    set_local_position(frame_parent()->inverse_transform_point(world));
}

float Transform::parented_rotation() const { return frame_parent()->world_frame().rotation + m_local_rotation; }

void Transform::set_rotation(float degrees) {
    const Transform* p = frame_parent();
    set_local_rotation(p ? degrees - p->rotation() : degrees);
}

Vec3 Transform::lossy_scale() const { return world_frame().scale; }

Vec3 Transform::transform_point(Vec3 local) const { return world_frame().apply(local); }

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    const WorldFrame f = world_frame();
    Vec3 d = rotate_z(world - f.position, -f.rotation);
    return {safe_div(d.x, f.scale.x), safe_div(d.y, f.scale.y), safe_div(d.z, f.scale.z)};
}

void Transform::refresh_identity() {
    const bool identity = m_local_position.x == 0 && m_local_position.y == 0 && m_local_position.z == 0 &&
                          m_local_rotation == 0 && m_local_scale.x == 1 && m_local_scale.y == 1 &&
                          m_local_scale.z == 1;
    if (identity == m_identity) return;
    m_identity = identity;
    refresh_children_frames();
}

void Transform::refresh_frame() {
    const Transform* p = parent();
    m_frame = !p ? nullptr : p->m_identity ? p->m_frame : p;
    m_changes += kReshaped;
    reshaped();
    refresh_children_frames();
}

void Transform::refresh_children_frames() {
    for (GameObject* child : m_owner.children()) child->transform().refresh_frame();
}

GameObject::GameObject(World& world, std::string name_) : m_world(world), name(std::move(name_)), m_transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Behaviour> b) {
    Behaviour& ref = *b;
    ref.m_object = this;
    ref.m_object_active = &m_active_in_hierarchy;
    m_behaviours.push_back(std::move(b));
    behaviours_changed();
    if (ref.m_has_on_trigger_enter) m_trigger_listeners.push_back(&ref);
    m_world.register_behaviour(ref);
    if (m_awoken) {
        ref.m_awoken = true;
        ref.awake();
        if (m_active_in_hierarchy && ref.m_enabled) notify_live(ref);
    }
}

void GameObject::wake() {
    if (m_awoken || m_destroyed) return;
    m_awoken = true;
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        Behaviour& b = *m_behaviours[i];
        if (!b.m_awoken) {
            b.m_awoken = true;
            b.awake();
        }
        if (m_active_in_hierarchy && b.m_enabled) notify_live(b);
    }
}

// The start of being live and its end, for a behaviour whose object is woken: pooled objects are
// shown and hidden on every hit, so the walks below have these written into them. Each says
// whether it ran a hook, the only thing that can change the object under the walk.
[[gnu::always_inline]] inline bool GameObject::go_live(Behaviour& b) {
    b.m_live_notified = true;
    if (!b.m_started) [[unlikely]] m_world.queue_start(b);
    if (b.m_listed) m_world.behaviour_live(b, &m_transform);
    if (!b.m_enable_hook) return false;
    b.m_enable_hook(b);
    return true;
}

[[gnu::always_inline]] inline bool GameObject::go_unlive(Behaviour& b) {
    b.m_live_notified = false;
    if (b.m_listed) m_world.behaviour_unlive(b);
    // Stopping a routine ends its frame, whose locals' destructors are the game's code too.
    const bool stopped = b.m_routines_running != 0;
    m_world.stop_all_routines(b);
    if (!b.m_disable_hook) return stopped;
    b.m_disable_hook(b);
    return true;
}

void GameObject::notify_live(Behaviour& b) {
    if (b.m_live_notified || !m_awoken) return;
    unsettle();
    go_live(b);
}

void GameObject::notify_unlive(Behaviour& b) {
    if (b.m_live_notified) go_unlive(b);
}

void GameObject::change_active(bool active) {
    m_active_self = active;
    if (m_parent) m_parent->m_children_shown += active ? 1 : -1;
    if (active) m_shown_order = ++s_shows;
    // The hierarchy change is written in here too: a pooled object is shown and hidden by itself
    // on every hit, and this spares it a second call.
    const bool now = active && (!m_parent || m_parent->m_active_in_hierarchy);
    if (now != m_active_in_hierarchy) apply_hierarchy(now);
}

void GameObject::show_again() {
    if (shown_again_unchanged()) {
        // Nothing to walk, but it was shown again all the same: it stacks over what came before.
        if (m_active_self && !m_destroyed) m_shown_order = ++s_shows;
        return;
    }
    set_active(false);
    set_active(true);
}

bool GameObject::shown_again_unchanged_now() const {
    // Hidden by itself, it would change; a destroyed one stays as it is either way. What is
    // hidden by a parent only has its own flag flipped and back.
    if (m_destroyed) return true;
    if (!m_active_self) return false;
    const bool parent_shown = !m_parent || m_parent->m_active_in_hierarchy;
    if (m_active_in_hierarchy != parent_shown) return false;
    return !m_active_in_hierarchy || rests_while_shown_again();
}

// This shown object and what it shows would go and come back with nothing to tell anyone: each
// live behaviour started, with no enable or disable hook and no routine that the hide would stop
// (its place in a hook list it would take back as it left it), each that is not live staying so,
// and each child's flag already what its own and this one's make it.
bool GameObject::rests_while_shown_again() const {
    for (const auto& owned : m_behaviours) {
        const Behaviour& b = *owned;
        if (b.m_live_notified) {
            if (!b.m_enabled || !b.m_started || b.m_enable_hook || b.m_disable_hook || b.m_routines_running != 0)
                return false;
        } else if (b.m_enabled && m_awoken) {
            return false;
        }
    }
    for (const GameObject* c : m_children) {
        if (c->m_active_in_hierarchy != c->m_active_self) return false;
        if (c->m_active_in_hierarchy && !c->m_rests && !c->rests_while_shown_again()) return false;
    }
    m_rests = true;
    return true;
}

// Each behaviour that the change makes live, or no longer live, in order. A hook may flip this
// object again or add a behaviour: after each one the walk reads both afresh, and only then, since
// nothing else it does can change them. Where the last walk left every behaviour plain and nothing
// changed since, each one needs the same, and is not asked.
template <bool Shown>
[[gnu::always_inline]] inline void GameObject::walk_behaviours() {
    const bool known = m_walk_known;
    m_walk_known = false;
    const std::uint32_t changes = ++m_walk_changes;
    if (known) {
        const std::size_t rest = walk_known<Shown>(changes);
        if (rest == 0) {
            m_walk_known = true;
            return;
        }
        if (m_active_in_hierarchy == Shown) walk_asking<Shown>(rest);
        return;
    }
    walk_asking<Shown>(0);
    if (m_walk_changes == changes && plain_after<Shown>()) m_walk_known = true;
}

// The walk of behaviours known to be plain, each enabled, started and running no routine, and
// each live as this object was before the change: each goes the other way, with no look at its
// state. A hook that changed anything the walk reads ends it: the place of the behaviour after
// the hook's, from which a walk that asks goes on; 0 when it went through.
template <bool Shown>
[[gnu::always_inline]] inline std::size_t GameObject::walk_known(std::uint32_t changes) {
    const std::unique_ptr<Behaviour>* const first = m_behaviours.data();
    const std::unique_ptr<Behaviour>* const end = first + m_behaviours.size();
    for (const std::unique_ptr<Behaviour>* at = first; at != end; ++at) {
        Behaviour& b = **at;
        b.m_live_notified = Shown;
        if (b.m_listed) {
            if (Shown)
                m_world.behaviour_live(b, &m_transform);
            else
                m_world.behaviour_unlive(b);
        }
        const Behaviour::Hook hook = Shown ? b.m_enable_hook : b.m_disable_hook;
        if (!hook) continue;
        hook(b);
        if (m_walk_changes != changes) return static_cast<std::size_t>(at - first) + 1;
    }
    return 0;
}

template <bool Shown>
[[gnu::always_inline]] inline void GameObject::walk_asking(std::size_t from) {
    const std::unique_ptr<Behaviour>* items = m_behaviours.data();
    for (std::size_t i = from, n = m_behaviours.size(); i < n; ++i) {
        Behaviour& b = *items[i];
        if (Shown ? !b.m_enabled | b.m_live_notified : !b.m_live_notified) continue;
        if (Shown ? go_live(b) : go_unlive(b)) {
            if (m_active_in_hierarchy != Shown) return;
            items = m_behaviours.data();
            n = m_behaviours.size();
        }
    }
}

// Whether every behaviour is plain after a walk that went through: enabled, started, running no
// routine and live as the object now is. Only then is the next walk known, so it is asked after
// a walk that asked: a missile that runs a routine in its flight is asked every time.
template <bool Shown>
bool GameObject::plain_after() const {
    for (const auto& owned : m_behaviours) {
        const Behaviour& b = *owned;
        if (!b.m_enabled || !b.m_started || b.m_routines_running != 0 || b.m_live_notified != Shown) return false;
    }
    return true;
}

void GameObject::change_hierarchy(bool now) { apply_hierarchy(now); }

[[gnu::always_inline]] inline void GameObject::apply_hierarchy(bool now) {
    m_active_in_hierarchy = now;
    unsettle_flags();
    // Only a woken object has live behaviours, and only it gains any here: a hook never runs on
    // one that is not, so nothing can wake it in between.
    if (m_awoken) {
        if (now)
            walk_behaviours<true>();
        else
            walk_behaviours<false>();
    }
    // The hooks above may have flipped this object again; children follow whatever holds now. A
    // child's change may run hooks that change this object's children: only then are they read
    // afresh. A child whose own flag is clear is hidden already, whatever this object does.
    if (m_children_shown == 0) return;
    GameObject* const* children = m_children.data();
    for (std::size_t i = 0, n = m_children.size(); i < n; ++i) {
        GameObject& c = *children[i];
        const bool shown = c.m_active_self && m_active_in_hierarchy;
        if (shown == c.m_active_in_hierarchy) continue;
        c.change_hierarchy(shown);
        children = m_children.data();
        n = m_children.size();
    }
}

void GameObject::set_parent(GameObject* parent, bool keep_world) {
    if (parent == m_parent || parent == this) return;
    for (GameObject* p = parent; p; p = p->m_parent)
        if (p == this) return;  // would make a cycle
    Vec3 world_pos = m_transform.position();
    float world_rot = m_transform.rotation();
    if (m_parent) {
        std::erase(m_parent->m_children, this);
        if (m_active_self) --m_parent->m_children_shown;
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        if (m_active_self) ++parent->m_children_shown;
        parent->unsettle();
    }
    m_transform.refresh_frame();
    if (keep_world) {
        m_transform.set_position(world_pos);
        m_transform.set_rotation(world_rot);
    }
    refresh_hierarchy();
}

GameObject* GameObject::find_child(std::string_view child_name) const {
    for (GameObject* c : m_children)
        if (c->name == child_name) return c;
    return nullptr;
}

}  // namespace engine
