#pragma once
// A game object: name, tag, layer, transform and behaviours. Objects are made by a World (or a
// Scene inside it), which owns them; "shown"/"hidden" in the game are set_active(true/false).
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vec.h"
#include "engine/Watched.h"

namespace engine {

class GameObject;
struct TweenJob;

// The frame and step hooks of a class T that steps its behaviours in runs, through
// T::update_run and T::fixed_update_run.
template <class T>
void run_frames(Behaviour& first, FrameRun& rest) {
    T::update_run(static_cast<T&>(first), rest);
}
template <class T>
void run_fixed_steps(Behaviour& first, FrameRun& rest) {
    T::fixed_update_run(static_cast<T&>(first), rest);
}
template <class T>
constexpr bool has_frame_run = requires(T& t, FrameRun& rest) { T::update_run(t, rest); };
template <class T>
constexpr bool has_fixed_run = requires(T& t, FrameRun& rest) { T::fixed_update_run(t, rest); };
// Only listed behaviours are walked: a class stepped in runs still overrides its hook. Its run is
// its own, so that no subclass steps in a run of its base in place of its hook.
template <class T>
constexpr RunHooks run_hooks_of() {
    using Run = void (*)(T&, FrameRun&);
    RunHooks hooks;
    if constexpr (has_frame_run<T>) {
        static_assert(std::is_same_v<decltype(&T::update_run), Run> &&
                      !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>);
        hooks.frame = &run_frames<T>;
    }
    if constexpr (has_fixed_run<T>) {
        static_assert(std::is_same_v<decltype(&T::fixed_update_run), Run> &&
                      !std::is_same_v<decltype(&T::fixed_update), void (Behaviour::*)()>);
        hooks.fixed = &run_fixed_steps<T>;
    }
    return hooks;
}
template <class T>
inline constexpr RunHooks kRunHooks = run_hooks_of<T>();

namespace transform_detail {
inline float g_unkept_place[2];  // written, never read; the engine runs on one thread
}

// Position, rotation about z (degrees) and scale, relative to the parent's transform.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    Vec3 local_position() const { return m_local_position; }
    void set_local_position(Vec3 p) {
        m_local_position = p;
        ++m_changes;
        std::memcpy(m_place_note, &p, 2 * sizeof(float));
        // Movers set their place every frame and are seldom at the origin: away from it, a
        // transform that was not the identity still is not, whatever its turn and scale.
        if (!m_identity && !at_origin(p)) return;
        refresh_identity();
    }
    // The same as setting the whole place with its y and z as they are, for a place that is away
    // from the origin before and after: such a place is never the identity's, nothing to look at.
    void set_local_x_off_origin(float x) {
        assert(!m_identity && (x != 0 || m_local_position.y != 0 || m_local_position.z != 0));
        m_local_position.x = x;
        ++m_changes;
        *m_place_note = x;
    }
    float local_rotation() const { return m_local_rotation; }
    void set_local_rotation(float degrees) {
        m_local_rotation = degrees;
        m_changes += kReshaped;
        reshaped();
        refresh_identity();
    }
    Vec3 local_scale() const { return m_local_scale; }
    void set_local_scale(Vec3 s) {
        m_local_scale = s;
        m_changes += kReshaped;
        reshaped();
        refresh_identity();
    }

    // World-space values, through every parent. Most battle objects sit under plain containers,
    // so the case where world and local agree is answered here without a call.
    Vec3 position() const { return frame_parent() ? parented_position() : m_local_position; }
    void set_position(Vec3 world) {
        if (frame_parent())
            set_parented_position(world);
        else
            set_local_position(world);
    }
    float rotation() const { return frame_parent() ? parented_rotation() : m_local_rotation; }
    void set_rotation(float degrees);
    Vec3 lossy_scale() const;

    // A point in this transform's space mapped to the world, and back.
    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

    GameObject& game_object() const { return m_owner; }
    Transform* parent() const;
    // Moves on at each set of a local value and each new frame parent: what was worked out from a
    // transform that has no frame parent holds while this reads the same.
    std::uint32_t changes() const { return static_cast<std::uint32_t>(m_changes); }
    // The changes in the low half; the high half moves on only at each set of the turn or scale
    // and each new frame parent, so what was worked out from those holds while it reads the same.
    std::uint64_t stamp() const { return m_changes; }
    // Whether world and local values agree: every parent sits at the origin, unturned, at scale 1
    // (as the containers the scene files its pooled objects under do), or there is none.
    bool world_is_local() const { return frame_parent() == nullptr; }
    // Exactly p == 0 on each axis (either zero's sign), without a branch or a float compare each:
    // where a place is set there, the transform looks at itself again.
    static bool at_origin(Vec3 p) {
        return ((std::bit_cast<std::uint32_t>(p.x) | std::bit_cast<std::uint32_t>(p.y) |
                 std::bit_cast<std::uint32_t>(p.z)) << 1) == 0;
    }

    // A keeper that reads this transform's place every step keeps it in a dense table of its own
    // instead of reading here: each set of the place copies its x and y to `place` (two floats),
    // and each set of the turn or scale and each new frame parent clears the byte at `shape`, which
    // tells the keeper to look here again. One keeper at a time; nullptr for both lets it go.
    void keep_noted(float* place, std::uint8_t* shape) {
        m_place_note = place ? place : transform_detail::g_unkept_place;
        m_shape_note = shape;
    }
    const float* place_note() const { return m_place_note == transform_detail::g_unkept_place ? nullptr : m_place_note; }

private:
    struct WorldFrame;
    WorldFrame world_frame() const;
    // The nearest parent that moves, turns or scales its children; parents that do none of that
    // are passed over, so objects under plain containers cost what loose ones do.
    const Transform* frame_parent() const;
    Vec3 parented_position() const;
    void set_parented_position(Vec3 world);
    float parented_rotation() const;
    // Out of line: movers pass it by (see set_local_position), so it stays off their path.
    void refresh_identity();
    // What a keeper worked out from the turn, scale or frame parent no longer holds.
    void reshaped() {
        if (m_shape_note) *m_shape_note = 0;
    }
    // The frame parent is kept rather than looked for: it changes only when a parent changes or an
    // ancestor starts or stops moving its children, while movers ask for it on every step.
    friend class GameObject;
    friend class World;
    void refresh_frame();
    void refresh_children_frames();

    friend class TweenManager;
    GameObject& m_owner;
    TweenJob* m_shake = nullptr;  // its running shake, which a new shake restarts; cleared as it ends
    const Transform* m_frame = nullptr;  // the frame parent
    Vec3 m_local_position{};
    float m_local_rotation = 0;
    Vec3 m_local_scale{1, 1, 1};
    bool m_identity = true;
    // A set of the turn or scale, or a new frame parent, moves both halves of the stamp on.
    static constexpr std::uint64_t kReshaped = (std::uint64_t{1} << 32) + 1;
    std::uint64_t m_changes = 0;
    // See keep_noted. A place no keeper notes is copied all the same, to a spot nobody reads, so
    // that a mover's set costs no test.
    float* m_place_note = transform_detail::g_unkept_place;
    std::uint8_t* m_shape_note = nullptr;
};

class World;
class Scene;

// On lines of its own, with what a show or a hide reads and writes first: a pooled missile is
// hidden and shown on every hit, and its walk then touches one line of it and one of its parent
// (the pool's root) instead of four scattered over both. The transform comes after the names,
// where its place and its count of changes, which movers write on every frame, share a line.
class alignas(64) GameObject {
    World& m_world;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<Behaviour>> m_behaviours;
    bool m_active_self = true;
    bool m_active_in_hierarchy = true;
    bool m_awoken = false;
    bool m_destroyed = false;
    // rests_while_shown_again found it so, and nothing it reads changed since. Set only while
    // shown; each child shown then was found so too.
    mutable bool m_rests = false;
    // The last walk of the behaviours went through to its end and left each of them plain (see
    // plain_after), and nothing a walk reads of them changed since: the next walk, the other way,
    // knows what each one needs without asking. A pooled missile is hidden and shown so on every
    // hit.
    bool m_walk_known = false;
    std::uint32_t m_shown_order = 0;
    // At least the number of children whose own flag is set; a few more after a child shown was
    // taken away by its destruction. While it is nought no child can follow a change of this
    // object, and the walk passes them over: a pooled missile's trail is mostly hidden.
    std::uint32_t m_children_shown = 0;
    // Moves on at each walk of the behaviours and each change to what a walk reads of them
    // (behaviours_changed): a walk that finds it moved after a hook knows that the hook changed
    // something under it.
    std::uint32_t m_walk_changes = 0;

public:
    // The second line starts with the name, which a sound's play reads of its source on every hit:
    // the whole of it, its length and its short text, in one line.
    std::string name;

private:
    std::vector<Behaviour*> m_trigger_listeners;

public:
    Watched<int> layer = 0;  // the physics keeps a copy, and reads it again after a write

private:
    std::vector<GameObject*> m_children;

public:
    std::string tag;

    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    World& world() const { return m_world; }

    // Shows or hides. Enable/disable hooks run inside the call; showing a shown object does nothing;
    // hiding stops every routine of the object's behaviours (and of its children's).
    // Asking for the state it is in costs no call: a missile's set-up asks it of its hidden trail.
    void set_active(bool active) {
        if (m_active_self != active && !m_destroyed) change_active(active);
    }
    // Hides and shows again, so that the object's own show effects play from their start. Where
    // that would change nothing (no hook to run, no routine to stop) it costs no walk: pools hand
    // out their damage numbers and effects this way on every hit.
    void show_again();
    // Whether show_again would leave everything as it is. Known without a call for one found
    // resting and not changed since, which is shown: pools ask this on every hit.
    bool shown_again_unchanged() const { return m_rests || shown_again_unchanged_now(); }
    bool active_self() const { return m_active_self; }
    // Moves on, program-wide, each time an object is shown: of two objects shown in one frame, the
    // later has the larger count (compare as a wrapping difference), so screens opened together
    // can be stacked as they were opened.
    std::uint32_t shown_order() const { return m_shown_order; }
    // Shown and every parent shown.
    bool active_in_hierarchy() const { return m_active_in_hierarchy; }
    bool awoken() const { return m_awoken; }
    // The scene whose build made the object (a child made later goes with its parent's), or
    // nullptr for an object made outside any build.
    const Scene* scene() const { return m_scene; }

    // Reparents; keep_world keeps the world position (else the local values are kept).
    void set_parent(GameObject* parent, bool keep_world = true);
    GameObject* parent() const { return m_parent; }
    const std::vector<GameObject*>& children() const { return m_children; }
    GameObject* find_child(std::string_view child_name) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // A hook T does not override names the base's own member; the world skips those.
        ref.m_has_fixed_update = !std::is_same_v<decltype(&T::fixed_update), void (Behaviour::*)()>;
        ref.m_has_update = !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
        ref.m_listed = ref.m_has_fixed_update || ref.m_has_update;
        if constexpr (!std::is_same_v<decltype(&T::on_enable), void (Behaviour::*)()>)
            ref.m_enable_hook = &enable_hook<T>;
        if constexpr (!std::is_same_v<decltype(&T::on_disable), void (Behaviour::*)()>)
            ref.m_disable_hook = &disable_hook<T>;
        ref.m_has_on_trigger_enter =
            !std::is_same_v<decltype(&T::on_trigger_enter), void (Behaviour::*)(Collider2D&)>;
        if constexpr (has_frame_run<T> || has_fixed_run<T>) ref.m_runs = &kRunHooks<T>;
        attach(std::move(owned));
        return ref;
    }
    // The first behaviour of that type (or derived from it), or nullptr.
    template <class T>
    T* get() const {
        for (const auto& b : m_behaviours)
            if (auto* t = as<T>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> out;
        for (const auto& b : m_behaviours)
            if (auto* t = as<T>(b.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return m_behaviours; }
    // Those of them, in the same order, whose class has a trigger hook of its own.
    const std::vector<Behaviour*>& trigger_listeners() const { return m_trigger_listeners; }

    // Runs awake on every behaviour once, then the enable hooks if the object is shown. The scene
    // wakes objects in its own order; anything left is woken by World::wake_all.
    void wake();

private:
    friend class World;
    friend class Behaviour;
    // The behaviour as a T, or nullptr. A final class has no subclasses, so its exact type settles
    // it without a search of the class tree (a contact asks this of the other side on every hit).
    template <class T>
    static T* as(Behaviour* b) {
        if constexpr (std::is_final_v<T>) {
            // Names that differ in their first letter are of two types without comparing the rest
            // (the library compares whole names); most behaviours met are of another type.
            const std::type_info& type = typeid(*b);
            if (type.name()[0] != typeid(T).name()[0]) return nullptr;
            return type == typeid(T) ? static_cast<T*>(b) : nullptr;
        }
        else
            return dynamic_cast<T*>(b);
    }
    void attach(std::unique_ptr<Behaviour> b);
    // A behaviour made as a T is a T and nothing derived from it: its own hook, named, is the one
    // the class's table would give.
    template <class T>
    static void enable_hook(Behaviour& b) {
        static_cast<T&>(b).T::on_enable();
    }
    template <class T>
    static void disable_hook(Behaviour& b) {
        static_cast<T&>(b).T::on_disable();
    }
    // Brings the hierarchy flag in line with this object's own flag and its parent's. Asked of
    // every child of an object shown or hidden, most of which stay as they were: that answer
    // costs no call.
    void refresh_hierarchy() {
        const bool now = m_active_self && (!m_parent || m_parent->m_active_in_hierarchy);
        if (now != m_active_in_hierarchy) change_hierarchy(now);
    }
    void change_hierarchy(bool now);
    void change_active(bool active);
    void notify_live(Behaviour& b);
    void notify_unlive(Behaviour& b);
    bool go_live(Behaviour& b);
    bool go_unlive(Behaviour& b);
    void apply_hierarchy(bool now);
    template <bool Shown>
    void walk_behaviours();
    template <bool Shown>
    std::size_t walk_known(std::uint32_t changes);
    template <bool Shown>
    void walk_asking(std::size_t from);
    template <bool Shown>
    bool plain_after() const;
    // A behaviour was enabled or disabled, added, or given a routine: what the last walk found no
    // longer holds, and a walk under way looks again.
    void behaviours_changed() {
        ++m_walk_changes;
        m_walk_known = false;
    }
    bool shown_again_unchanged_now() const;
    bool rests_while_shown_again() const;
    // Something that would not rest came into this object or what it holds (a behaviour gone
    // live, a routine, a child): it and the parents that found their subtree resting look again.
    // A parent that did not, or is hidden, never read below it; what only goes (a routine ended,
    // a child taken away) leaves what rested resting. Kept known, a damage number shown again
    // on every hit costs no walk of its subtree.
    void unsettle() {
        for (GameObject* o = this; o && o->m_rests; o = o->m_parent) o->m_rests = false;
    }
    // Its shown flags changed, which its parent reads whether this rested or not. Only the
    // walk changes them on an object whose parent is shown.
    void unsettle_flags() {
        m_rests = false;
        if (m_parent) m_parent->unsettle();
    }

    Transform m_transform;
    // After the transform, so that the transform keeps its place: what a mover writes on every
    // frame shares one line of it.
    const Scene* m_scene = nullptr;
};

inline Transform* Transform::parent() const {
    GameObject* p = m_owner.parent();
    return p ? &p->transform() : nullptr;
}

inline const Transform* Transform::frame_parent() const { return m_frame; }

inline Transform& Behaviour::transform() const { return m_object->transform(); }
inline World& Behaviour::world() const { return m_object->world(); }

// Shows or hides an object the scene may have left unset.
inline void set_shown(GameObject* obj, bool shown) {
    if (obj) obj->set_active(shown);
}
// Hides and shows again an object the scene may have left unset.
inline void show_again(GameObject* obj) {
    if (obj) obj->show_again();
}

}  // namespace engine
