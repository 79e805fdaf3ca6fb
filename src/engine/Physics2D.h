#pragma once
// 2D trigger physics: bodies with velocity, gravity scale and impulses (mass 1), and circle or
// box trigger colliders. A trigger enter is reported once when a pair of live colliders on layers
// that collide starts to overlap, and again only after they separated or one was hidden.
// Candidate pairs are not found by testing all pairs: for each pair of layers that meet, a side of
// a few colliders (a goal line, a wall) is tested straight against the other side, and otherwise
// the smaller side is filed in a uniform grid, each collider in the one cell of its lower-left
// corner, that the other side looks into.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BoxRun.h"
#include "engine/PairGrid.h"
#include "engine/Vec.h"
#include "engine/Watched.h"

namespace engine {
class GameObject;
class Transform;
}

namespace engine {

class Collider2D : public Behaviour {
public:
    enum class Shape { Circle, Box };
    // The physics keeps a copy of these between steps, and reads them again after a write.
    Watched<Shape> shape = Shape::Circle;
    Watched<float> radius = 0.5f;                              // circle, in the object's x scale
    Watched<float> half_width = 0.5f, half_height = 0.5f;      // box (axis-aligned), in the object's scale
    Watched<Vec3> offset{};

    // World-space bounds of the collider.
    void bounds(float& min_x, float& min_y, float& max_x, float& max_y) const;
    bool overlaps(const Collider2D& other) const;
    // Only shown colliders are looked at. A hidden one starts afresh: its old pairs are forgotten,
    // so it enters again when shown.
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // A behaviour of this object that the game's contacts look for on every hit, noted by the
    // first look so that later ones search none of the object's behaviours. A behaviour stays
    // with its object for the object's life, so a note holds as long as the collider does.
    Behaviour* contact_note() const { return m_contact_note; }
    void set_contact_note(Behaviour* b) { m_contact_note = b; }

private:
    friend class Physics2D;
    // All that its show and hide read and write, side by side.
    std::uint32_t m_id = 0;
    std::uint32_t m_place = 0;  // its entry in the physics' kept field
    bool m_leaving = false;     // hidden, its entry kept until the next step
    std::size_t m_slot = 0;     // its place in the physics' list of shown colliders
    Behaviour* m_contact_note = nullptr;
};

// A body's motion as the game sets it: read as the plain value (a velocity's parts too) and set
// whole. Setting a new value moves one count on, shared by all bodies, so that the physics passes
// over the bodies it last saw resting for as long as no body's motion was set.
namespace motion_detail {
inline std::uint64_t g_sets = 0;
}

template <class T>
class Motion {
public:
    constexpr Motion(T value) : m_value(value) {}
    Motion(const Motion&) = default;
    Motion& operator=(const Motion& other) { return *this = other.m_value; }
    Motion& operator=(T value) {
        // Stored as given, so that later sums see the same bits; counted only when it reads
        // otherwise, which is all that can change whether the body rests.
        motion_detail::g_sets += !(value == m_value);
        m_value = value;
        return *this;
    }
    constexpr operator T() const { return m_value; }
    static std::uint64_t sets() { return motion_detail::g_sets; }

private:
    friend class Physics2D;
    T m_value;
};

// A velocity's part, read as a float; it is set through the whole velocity.
class VelocityPart {
public:
    constexpr operator float() const { return m_value; }

private:
    friend class Velocity;
    constexpr VelocityPart(float value) : m_value(value) {}
    VelocityPart(const VelocityPart&) = default;
    VelocityPart& operator=(const VelocityPart&) = default;
    float m_value;
};

class Velocity {
public:
    VelocityPart x{0}, y{0}, z{0};
    constexpr Velocity() = default;
    Velocity(const Velocity&) = default;
    Velocity& operator=(const Velocity& other) { return *this = Vec3(other); }
    Velocity& operator=(const Vec3& v) {
        motion_detail::g_sets += !(v == Vec3(*this));
        put(v);
        return *this;
    }
    Velocity& operator+=(const Vec3& v) { return *this = Vec3(*this) + v; }
    constexpr operator Vec3() const { return {x, y, z}; }
    friend bool operator==(const Velocity& a, const Vec3& b) { return Vec3(a) == b; }

private:
    friend class Physics2D;
    void put(const Vec3& v) { x.m_value = v.x, y.m_value = v.y, z.m_value = v.z; }
};

class Rigidbody2D : public Behaviour {
public:
    Velocity velocity;
    Motion<float> gravity_scale = 1.0f;
    // Mass 1: an impulse adds straight to the velocity.
    void add_impulse(Vec3 impulse) { velocity += impulse; }
    // Only shown bodies move.
    void on_enable() override;
    void on_disable() override;

private:
    friend class Physics2D;
    std::size_t m_slot = 0;  // its place in the physics' list of shown bodies
};

class Physics2D {
public:
    static constexpr int kLayers = 32;
    Vec3 gravity{0, -9.81f, 0};

    Physics2D();
    void set_layers_collide(int a, int b, bool collide);
    bool layers_collide(int a, int b) const;

    // Shown colliders and bodies are listed (their hooks keep the lists); a collider's id is new
    // each time it is hidden, so its pairs start afresh.
    void add(Collider2D& c);
    void remove(Collider2D& c);
    // A collider going away with its object: what is kept of it goes at once.
    void forget(Collider2D& c);
    void add(Rigidbody2D& b);
    void remove(Rigidbody2D& b);

    // One fixed step: integrate the live bodies, then report new overlaps.
    void step(float dt);
    void integrate(float dt);
    void detect();
    std::size_t overlapping_pairs() const { return m_last_in_order ? m_last_count : m_pairs.size(); }

    // A set of pair keys (never 0) with open addressing: the overlapping pairs of one step.
    class PairSet {
    public:
        void reset(std::size_t expected);
        void insert(std::uint64_t key);
        bool contains(std::uint64_t key) const;
        std::size_t size() const { return m_size; }

    private:
        std::size_t slot(std::uint64_t key) const {
            return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> 32) & (m_slots.size() - 1);
        }
        std::vector<std::uint64_t> m_slots;
        std::size_t m_size = 0;
    };

private:
    // Colliders are kept in groups by layer, and one more group for those set aside: on a layer
    // outside the table, with no finite place, or not live. A newly shown collider joins its
    // layer at once if it has a place there, else it starts aside and each step looks again; a
    // step also follows a changed layer.
    static constexpr int kAside = kLayers;
    static constexpr int kGroups = kLayers + 1;
public:
    // A collider's outline in its object's space, laid out as a box (min x, min y, max x, max y)
    // so that its box is worked out four sides at once: the offset at both corners, and the half
    // sizes signed. A circle's half sizes are its radius, in the object's x scale.
    struct Outline {
        Four offset, half;
        float offset_z;
        bool circle;
    };
    using Box = Four;

private:
    // A kept collider as the last step saw it: where its transform stands, its outline (as of the
    // last write to a watched field) and what a contact needs. Its box is kept in the side lists.
    // It is stored in three lists by who reads it, each walked densely: the transforms and stamps
    // on every step, what a contact needs for each pair tested, the rest only after a write.
    struct Entry {
        Outline outline;
        Transform* transform;
        std::uint64_t stamp;  // its transform's stamp when the box was worked out
        std::uint32_t id;
        const GameObject* object;
        Collider2D* c;
        std::uint8_t group;
    };
    struct Watch {
        Transform* transform;
        std::uint64_t stamp;
    };
    struct Meet {
        Collider2D* c;
        const GameObject* object;
        std::uint32_t id;
        bool circle;
    };
    struct Held {
        Outline outline;
        std::uint8_t group;
    };
    Entry entry_at(std::uint32_t place) const {
        const Watch& w = m_watch[place];
        const Meet& m = m_meet[place];
        const Held& k = m_held[place];
        return {k.outline, w.transform, w.stamp, m.id, m.object, m.c, k.group};
    }
    void set_entry(std::uint32_t place, const Entry& e) {
        m_watch[place] = {e.transform, e.stamp};
        m_meet[place] = {e.c, e.object, e.id, e.outline.circle};
        m_held[place] = {e.outline, e.group};
    }
    using Test = BoxPair;  // two places
    struct Contact {
        std::uint64_t key;
        Collider2D *a, *b;
    };
    struct Move {
        Collider2D* c;
        std::uint8_t group;
    };
    // A collider shown with nothing kept of it: its entry is made and filed. Out of line, as most
    // shows find theirs kept from the hide before.
    [[gnu::noinline]] void enter(Collider2D& c);
    // The kept entries of colliders hidden since the last step, and not shown again, go.
    void let_go();
    void collect();
    // Four sides of many boxes, lane by lane: the least lower sides and the greatest upper ones.
    struct Spread {
        Four lo_x, lo_y, hi_x, hi_y;
    };
    static Spread no_spread();  // holds nothing
    template <bool Watch>
    std::uint32_t collect_noted(std::uint32_t from, std::uint32_t end, bool& moved, unsigned& lost, Spread& spread);
    bool collect_four(int g, std::uint32_t i, bool watch, bool& moved);
    void reshape_four(int g, std::uint32_t i, bool watch, bool& moved);
    void collect_one(int g, std::uint32_t i, bool watch, bool& moved);
    // Its box from its transform as it is now, stored and compared for a watched group.
    void work_out(int g, std::uint32_t i, bool watch, bool& moved);
    // Four boxes from their centres and half sizes: stored, compared for a watched group, and
    // those with no finite place lost.
    void store_four(int g, std::uint32_t i, const Four& cx, const Four& cy, const Four& wx, const Four& wy, bool watch,
                    bool& moved);
    // Notes how a kept collider's transform stood when its box was worked out: whether it was
    // unframed, and unturned too, with the outline's offset and half sizes in its scale then.
    void remember(std::uint32_t place);
    // A kept collider whose transform no other one keeps has the transform copy its place here
    // (see Transform::keep_noted); one that leaves lets the transform go.
    void note(std::uint32_t place);
    bool noted(std::uint32_t place) const;
    // The place its box was last worked out from, so that a noted place that reads the same again
    // is passed over.
    void see(std::uint32_t place) { m_notes_seen[place] = m_notes[place]; }
    // A kept collider of group g that has lost its place goes aside once all are seen.
    void lose(int g, Collider2D* c);
    // Reads the collider's outline, layer and box again: the group it belongs in. `lost` tells a
    // live collider on a layer in the table that has no finite place.
    int read(Entry& e, Box& box, bool& lost) const;
    // The same for a kept one, its box stored, and a lost one named if it would meet something.
    int refresh(std::uint32_t place);
    void warn_non_finite();
    // Group membership: an entry joins the end of its group's run and leaves by the run's last
    // one taking its place, so nothing else moves; a full run first spreads all runs out.
    void insert(const Entry& e, const Box& box, int group);
    void take_out(std::uint32_t place);
    void make_room();
    void list_tests();
    void list_pair(int a, int b);
    void list_cross(int a, int b);
    void list_self(int group);
    // Makes a group's grid the one looked into, filing the group unless its grid is kept.
    void file(int group);
    // Tests place q against the filed colliders that may overlap it, those from place `from` on.
    void query(std::uint32_t q, std::uint32_t from);
    void find_overlaps();
    // Pairs are listed for the outline test if their boxes touch. Room for `extra` more pairs.
    Test* room(std::size_t extra) { return room(m_tests, m_test_count, extra); }
    static Test* room(std::vector<Test>& list, std::size_t count, std::size_t extra) {
        if (list.size() < count + extra) list.resize(2 * (count + extra));
        return list.data();
    }
    // Place a against each of places [begin, end).
    void test_range(std::uint32_t a, std::uint32_t begin, std::uint32_t end);
    // Place a against all of group g, none of which it can touch unless it touches their bound.
    void test_group(std::uint32_t a, int g);
    bool touches_bound(const float box[4], int g) const;
    // The bound of group g widened to hold a box, or four; an undefined side is passed over.
    void widen(int g, const Box& box) {
        widen(g, Spread{Four{} + box[0], Four{} + box[1], Four{} + box[2], Four{} + box[3]});
    }
    void widen(int g, const Spread& s) {
        Spread& b = m_bound[g];
        b = {lower(s.lo_x, b.lo_x), lower(s.lo_y, b.lo_y), upper(s.hi_x, b.hi_x), upper(s.hi_y, b.hi_y)};
    }
    // The bound of group g made to hold its boxes and no more.
    void tighten(int g);
    BoxRun boxes() const { return {m_lo_x.data(), m_lo_y.data(), m_hi_x.data(), m_hi_y.data()}; }
    void box_of(std::uint32_t place, float out[4]) const {
        out[0] = m_lo_x[place], out[1] = m_lo_y[place], out[2] = m_hi_x[place], out[3] = m_hi_y[place];
    }
    void set_box(std::uint32_t place, const Box& b) {
        m_lo_x[place] = b[0], m_lo_y[place] = b[1], m_hi_x[place] = b[2], m_hi_y[place] = b[3];
    }
    void set_outline(std::uint32_t place, const Outline& o) {
        m_off_x[place] = o.offset[0], m_off_y[place] = o.offset[1];
        m_half_x[place] = o.half[2], m_half_y[place] = o.half[3];
        m_circle[place] = o.circle ? -1 : 0;
    }
    static std::uint64_t key(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
    }
    template <class T>
    static void list_add(std::vector<T*>& list, T& item);
    template <class T>
    static bool list_remove(std::vector<T*>& list, T& item);
    // In no fixed order (removal swaps the last one in): reports are sorted by collider id. The
    // colliders' own order is the one a missing place is looked for in, so that the same one is named.
    std::vector<Collider2D*> m_colliders;
    // Hidden since the last step: pooled colliders are hidden on a hit and often shown again
    // before the next step, which then finds them where they were.
    std::vector<Collider2D*> m_leaving;
    // Beside the lists above, which every hide reads with it.
    std::uint32_t m_next_id = 1;
    std::vector<Rigidbody2D*> m_bodies;
    // The bodies, in their order, that did not rest (no velocity, no gravity scale) when last
    // looked at: looked at again once a body's motion was set, or a body came or went.
    std::vector<Rigidbody2D*> m_unresting;
    std::uint64_t m_motion_seen = kNever;
    // The kept colliders: group g holds places m_begin[g] .. m_end[g], with room for more up to
    // m_begin[g + 1]; the rest of the room holds nothing.
    std::vector<Watch> m_watch;
    std::vector<Meet> m_meet;
    std::vector<Held> m_held;
    std::uint32_t m_begin[kGroups + 1] = {};
    std::uint32_t m_end[kGroups] = {};
    std::uint32_t m_filled = 0;  // the layers whose group holds any
    // For each group, a bound that holds all of its boxes, its sides kept lane by lane: widened
    // by every box written, so that what lies away from it is passed over without a look at the
    // group's boxes; made tight again when a look found it too wide.
    Spread m_bound[kGroups];
    std::vector<Move> m_moves;
    // The places' boxes, one list for each side, so that they are tested several at once.
    std::vector<float> m_lo_x, m_lo_y, m_hi_x, m_hi_y;
    // Their outlines too (copies of the kept ones), so that four boxes are worked out at once: the
    // offset, the half sizes, and all bits set for a circle.
    std::vector<float> m_off_x, m_off_y, m_half_x, m_half_y;
    std::vector<std::int32_t> m_circle;
    // How each transform stood (kUnframed, kPlain), and for a plain one the outline's offset and
    // half sizes in its scale: while only its place moves, its box is its place plus these.
    // kNoted: its transform copies its place into m_notes, and its shape stands as it stood while
    // this byte is not cleared (the transform clears it).
    static constexpr std::uint8_t kUnframed = 1, kPlain = 3, kNoted = 4, kNotedPlain = kPlain | kNoted;
    static constexpr std::uint32_t kEachByte = 0x01010101u;  // four of them read as one word
    std::vector<std::uint8_t> m_stood;
    std::vector<float> m_scaled_off_x, m_scaled_off_y, m_scaled_half_x, m_scaled_half_y;
    // The places noted transforms copy their x and y to as they are set, read densely each step
    // instead of through each transform; and the places their boxes were worked out from.
    struct Place {
        float x, y;
    };
    std::vector<Place> m_notes, m_notes_seen;
    // A group's grid is kept while the group's count of changes stays as it was when filed: a
    // still side is not filed again on every step.
    struct Filed {
        PairGrid grid;
        std::uint64_t changes = 0;
        bool kept = false;
    };
    Filed m_filed[kGroups];
    PairGrid* m_side = nullptr;  // the one being looked into
    // Changes to each group: a member joined or left, or a member's box moved (counted only while
    // something is kept of the group, the only thing that asks: while m_kept_at is the count).
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    std::uint64_t m_changes[kGroups] = {};
    std::uint64_t m_kept_at[kGroups];
    // The tests a pair of layers listed, kept with both groups' counts of changes at the time.
    struct KeptTests {
        std::uint64_t changes[2] = {kNever, kNever};
        std::vector<Test> tests, met;
    };
    std::vector<KeptTests> m_kept_tests;
    // Pairs of places whose boxes touch, while the search runs: the first m_test_count. Pairs of
    // circles that a grid's look-up found to overlap already are in m_met (the first m_met_count).
    std::vector<Test> m_tests, m_met;
    std::size_t m_test_count = 0, m_met_count = 0;
    // The overlapping pairs of this step (the first m_seen_count), then only the new ones of them,
    // put in order by key.
    std::vector<Contact> m_seen;
    static void sort_by_key(Contact* seen, std::size_t n);
    std::size_t m_seen_count = 0;
    // Moves the new ones of this step's pairs up, in key order, and keeps all of them for the next
    // step: the count of new ones.
    std::size_t keep_new(Contact* seen, std::size_t pairs);
    // Overlapping pairs of the last step. A step of a few has them all in key order anyway, and
    // keeps their keys so (with a key above all after them) to be merged with the next step's;
    // a step of more keeps them in a hash set, and sorts only its new ones.
    static constexpr std::size_t kFewKept = 24;
    std::uint64_t m_kept_keys[2][kFewKept + 1] = {{~std::uint64_t{0}}, {~std::uint64_t{0}}};
    int m_kept_side = 0;  // the one that holds the last step's keys
    std::size_t m_last_count = 0;
    bool m_last_in_order = true;  // else they are in m_pairs
    PairSet m_pairs, m_pairs_now;
    std::uint32_t m_mask[kLayers];
    std::uint64_t m_writes_seen = 0;  // the watched fields' count when the kept copies were read
    bool m_warned_non_finite = false;
};

}  // namespace engine
