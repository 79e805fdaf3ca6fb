#include "engine/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
using Box = Physics2D::Box;

Physics2D::Outline outline_of(const Collider2D& c) {
    const bool circle = c.shape == Collider2D::Shape::Circle;
    const Vec3 o = c.offset;
    const float hx = circle ? c.radius : c.half_width, hy = circle ? c.radius : c.half_height;
    return {Four{o.x, o.y, o.x, o.y}, Four{-hx, -hy, hx, hy}, o.z, circle};
}

// A box from its centre (at both corners) and scale: the half sizes in the x scale for a circle.
inline Box scaled_box(const Four& centre, const Physics2D::Outline& outline, float sx, float sy) {
    const float hy = outline.circle ? sx : sy;
    const Four scale = {sx, hy, sx, hy};
    return centre + outline.half * Four(FourMasks(scale) & 0x7fffffff);
}

// Through the transform's parents, turned: kept out of the loop below, which most colliders
// leave by the plain case.
[[gnu::noinline]] Box framed_bounds(const Physics2D::Outline& outline, const Transform& t) {
    const Vec3 s = t.lossy_scale();
    const Vec3 c = t.transform_point({outline.offset[0], outline.offset[1], outline.offset_z});
    return scaled_box(Four{c.x, c.y, c.x, c.y}, outline, s.x, s.y);
}

// World-space bounds of an outline on a transform, all four sides at once; inline, as the
// per-step collect loop runs it for every collider that moved.
inline Box outline_bounds(const Physics2D::Outline& outline, const Transform& t) {
    if (!t.world_is_local() || t.local_rotation() != 0) [[unlikely]] return framed_bounds(outline, t);
    // The common case of a loose battle object.
    const Vec3 s = t.local_scale(), p = t.local_position();
    return scaled_box(Four{p.x, p.y, p.x, p.y} + outline.offset * Four{s.x, s.y, s.x, s.y}, outline, s.x, s.y);
}

inline bool finite_bounds(const Box& b) {
    // Infinite or undefined sides leave the difference undefined.
    return none((b - b) != Four{});
}
}  // namespace

void Collider2D::bounds(float& min_x, float& min_y, float& max_x, float& max_y) const {
    const Box b = outline_bounds(outline_of(*this), transform());
    min_x = b[0], min_y = b[1], max_x = b[2], max_y = b[3];
}

namespace {
// Exact overlap of two world-space outlines given by bounds that touch (a circle's bounds are its
// square): a pair the search listed.
inline bool touching_outlines_overlap(bool a_circle, const float* a, bool b_circle, const float* b) {
    if (!a_circle && !b_circle) return true;
    float acx = (a[0] + a[2]) / 2, acy = (a[1] + a[3]) / 2, bcx = (b[0] + b[2]) / 2, bcy = (b[1] + b[3]) / 2;
    if (a_circle && b_circle) return circles_overlap(acx, acy, (a[2] - a[0]) / 2, bcx, bcy, (b[2] - b[0]) / 2);
    // Circle against box: distance from the circle's centre to the nearest point of the box.
    const float* box = a_circle ? b : a;
    float cx = a_circle ? acx : bcx, cy = a_circle ? acy : bcy, r = a_circle ? (a[2] - a[0]) / 2 : (b[2] - b[0]) / 2;
    float nx = std::clamp(cx, box[0], box[2]) - cx, ny = std::clamp(cy, box[1], box[3]) - cy;
    return nx * nx + ny * ny <= r * r;
}
}  // namespace

bool Collider2D::overlaps(const Collider2D& o) const {
    float a[4], b[4];
    bounds(a[0], a[1], a[2], a[3]);
    o.bounds(b[0], b[1], b[2], b[3]);
    if (a[2] < b[0] || b[2] < a[0] || a[3] < b[1] || b[3] < a[1]) return false;
    return touching_outlines_overlap(shape == Shape::Circle, a, o.shape == Shape::Circle, b);
}

void Collider2D::on_enable() { world().physics().add(*this); }
void Collider2D::on_disable() { world().physics().remove(*this); }
void Collider2D::on_destroy() { world().physics().forget(*this); }
void Rigidbody2D::on_enable() { world().physics().add(*this); }
void Rigidbody2D::on_disable() { world().physics().remove(*this); }

Physics2D::Physics2D() : m_kept_tests(kLayers * kLayers) {
    std::fill(std::begin(m_mask), std::end(m_mask), 0xffffffffu);
    std::fill(std::begin(m_kept_at), std::end(m_kept_at), kNever);
    std::fill(std::begin(m_bound), std::end(m_bound), no_spread());
}

void Physics2D::set_layers_collide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return;
    if (collide) {
        m_mask[a] |= 1u << b;
        m_mask[b] |= 1u << a;
    } else {
        m_mask[a] &= ~(1u << b);
        m_mask[b] &= ~(1u << a);
    }
}

bool Physics2D::layers_collide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
    return (m_mask[a] >> b) & 1u;
}

namespace {
// Out of line: a list grows only until it holds the most the scene shows at once. A pooled
// collider is hidden and shown on every hit, and with the growing kept apart its hooks save and
// restore no registers.
template <class T>
[[gnu::noinline]] void push_grown(std::vector<T*>& list, T* item) {
    list.push_back(item);
}
template <class T>
void push(std::vector<T*>& list, T* item) {
    if (list.size() != list.capacity()) [[likely]]
        list.push_back(item);
    else
        push_grown(list, item);
}
}  // namespace

// Lists of shown items that know their own place: adding and removing cost the same however
// many items the scene holds hidden.
template <class T>
void Physics2D::list_add(std::vector<T*>& list, T& item) {
    item.m_slot = list.size();
    push(list, &item);
}
template <class T>
bool Physics2D::list_remove(std::vector<T*>& list, T& item) {
    if (item.m_slot >= list.size() || list[item.m_slot] != &item) return false;
    list[item.m_slot] = list.back();
    list[item.m_slot]->m_slot = item.m_slot;
    list.pop_back();
    return true;
}

void Physics2D::add(Collider2D& c) {
    if (c.m_id == 0) c.m_id = m_next_id++;
    list_add(m_colliders, c);
    if (c.m_leaving) {
        // Shown again before a step looked: its entry stands, under its new id. Whatever it
        // changed while hidden (place, outline, layer) the step reads as it does for every kept
        // collider, and no step has seen the entry since it was hidden.
        c.m_leaving = false;
        m_meet[c.m_place].id = c.m_id;
        return;
    }
    enter(c);
}

void Physics2D::enter(Collider2D& c) {
    Entry e{{}, &c.game_object().transform(), 0, c.m_id, &c.game_object(), &c, kAside};
    Box box;
    bool lost;
    // A lost one waits aside for the step, which names it if need be.
    const int group = read(e, box, lost);
    insert(e, box, group);
}
void Physics2D::remove(Collider2D& c) {
    if (list_remove(m_colliders, c)) {
        c.m_leaving = true;
        push(m_leaving, &c);
    }
    c.m_id = m_next_id++;
}

void Physics2D::forget(Collider2D& c) {
    if (!c.m_leaving) return;
    c.m_leaving = false;
    take_out(c.m_place);
    std::erase(m_leaving, &c);
}

void Physics2D::let_go() {
    for (Collider2D* c : m_leaving)
        if (c->m_leaving) {
            c->m_leaving = false;
            take_out(c->m_place);
        }
    m_leaving.clear();
}

void Physics2D::insert(const Entry& e, const Box& box, int group) {
    if (m_end[group] == m_begin[group + 1]) make_room();
    const std::uint32_t at = m_end[group]++;
    ++m_changes[group];
    if (group < kLayers) m_filled |= 1u << group;
    set_entry(at, e);
    m_held[at].group = static_cast<std::uint8_t>(group);
    set_box(at, box);
    widen(group, box);
    set_outline(at, e.outline);
    note(at);
    remember(at);
    see(at);
    e.c->m_place = at;
}

void Physics2D::note(std::uint32_t place) {
    Transform& t = *m_watch[place].transform;
    if (t.place_note()) return;  // another collider of its object keeps it
    const Vec3 p = t.local_position();
    m_notes[place] = {p.x, p.y};
    t.keep_noted(&m_notes[place].x, &m_stood[place]);
}

inline bool Physics2D::noted(std::uint32_t place) const {
    return m_watch[place].transform->place_note() == &m_notes[place].x;
}

void Physics2D::take_out(std::uint32_t place) {
    const int group = m_held[place].group;
    const std::uint32_t last = --m_end[group];
    ++m_changes[group];
    if (group < kLayers && last == m_begin[group]) m_filled &= ~(1u << group);
    if (noted(place)) m_watch[place].transform->keep_noted(nullptr, nullptr);
    if (place != last) {
        const bool last_noted = noted(last);
        set_entry(place, entry_at(last));
        m_lo_x[place] = m_lo_x[last], m_lo_y[place] = m_lo_y[last];
        m_hi_x[place] = m_hi_x[last], m_hi_y[place] = m_hi_y[last];
        set_outline(place, m_held[place].outline);
        m_stood[place] = m_stood[last];
        m_scaled_off_x[place] = m_scaled_off_x[last], m_scaled_off_y[place] = m_scaled_off_y[last];
        m_scaled_half_x[place] = m_scaled_half_x[last], m_scaled_half_y[place] = m_scaled_half_y[last];
        m_notes[place] = m_notes[last], m_notes_seen[place] = m_notes_seen[last];
        if (last_noted) m_watch[place].transform->keep_noted(&m_notes[place].x, &m_stood[place]);
        m_meet[place].c->m_place = place;
    }
    m_meet[last].c = nullptr;
}

// Every group gets half its size again as room, so that a field that grows spreads out rarely.
void Physics2D::make_room() {
    std::uint32_t begin[kGroups + 1];
    std::uint32_t at = 0;
    for (int g = 0; g < kGroups; ++g) {
        begin[g] = at;
        const std::uint32_t n = m_end[g] - m_begin[g];
        at += n + n / 2 + 8;
    }
    begin[kGroups] = at;
    std::vector<Watch> watch(at);
    std::vector<Meet> meet(at);
    std::vector<Held> held(at);
    std::vector<float> lo_x(at), lo_y(at), hi_x(at), hi_y(at);
    std::vector<Place> notes(at), seen(at);
    // How each transform stood moves with its box: worked out again from the transform here, it
    // would tell a collider turned or scaled since its box was worked out as standing as it
    // stood, and its old box would be kept.
    std::vector<std::uint8_t> stood(at);
    std::vector<float> scaled_off_x(at), scaled_off_y(at), scaled_half_x(at), scaled_half_y(at);
    for (int g = 0; g < kGroups; ++g) {
        std::uint32_t to = begin[g];
        for (std::uint32_t i = m_begin[g]; i < m_end[g]; ++i, ++to) {
            watch[to] = m_watch[i], meet[to] = m_meet[i], held[to] = m_held[i];
            lo_x[to] = m_lo_x[i], lo_y[to] = m_lo_y[i], hi_x[to] = m_hi_x[i], hi_y[to] = m_hi_y[i];
            notes[to] = m_notes[i], seen[to] = m_notes_seen[i];
            stood[to] = m_stood[i];
            scaled_off_x[to] = m_scaled_off_x[i], scaled_off_y[to] = m_scaled_off_y[i];
            scaled_half_x[to] = m_scaled_half_x[i], scaled_half_y[to] = m_scaled_half_y[i];
            if (noted(i)) watch[to].transform->keep_noted(&notes[to].x, &stood[to]);
            meet[to].c->m_place = to;
        }
        m_end[g] = to;
    }
    std::copy(std::begin(begin), std::end(begin), std::begin(m_begin));
    for (std::uint64_t& changes : m_changes) ++changes;
    m_watch.swap(watch), m_meet.swap(meet), m_held.swap(held);
    m_lo_x.swap(lo_x), m_lo_y.swap(lo_y), m_hi_x.swap(hi_x), m_hi_y.swap(hi_y);
    m_notes.swap(notes), m_notes_seen.swap(seen), m_stood.swap(stood);
    m_scaled_off_x.swap(scaled_off_x), m_scaled_off_y.swap(scaled_off_y);
    m_scaled_half_x.swap(scaled_half_x), m_scaled_half_y.swap(scaled_half_y);
    m_off_x.resize(at), m_off_y.resize(at), m_half_x.resize(at), m_half_y.resize(at), m_circle.resize(at);
    for (int g = 0; g < kGroups; ++g)
        for (std::uint32_t i = m_begin[g]; i < m_end[g]; ++i) set_outline(i, m_held[i].outline);
}
// A body that comes or goes changes the bodies' order: they are looked at again.
void Physics2D::add(Rigidbody2D& b) {
    list_add(m_bodies, b);
    m_motion_seen = kNever;
}
void Physics2D::remove(Rigidbody2D& b) {
    if (list_remove(m_bodies, b)) m_motion_seen = kNever;
}

void Physics2D::PairSet::reset(std::size_t expected) {
    std::size_t want = 16;
    while (want < expected * 2) want *= 2;  // at most half full, so probes stay short
    if (m_slots.size() != want) m_slots.assign(want, 0);
    else if (m_size) std::fill(m_slots.begin(), m_slots.end(), 0);
    m_size = 0;
}

void Physics2D::PairSet::insert(std::uint64_t key) {
    for (std::size_t i = slot(key);; i = (i + 1) & (m_slots.size() - 1)) {
        if (m_slots[i] == key) return;
        if (m_slots[i] == 0) {
            m_slots[i] = key;
            ++m_size;
            return;
        }
    }
}

bool Physics2D::PairSet::contains(std::uint64_t key) const {
    if (m_slots.empty()) return false;
    for (std::size_t i = slot(key);; i = (i + 1) & (m_slots.size() - 1)) {
        if (m_slots[i] == key) return true;
        if (m_slots[i] == 0) return false;
    }
}

void Physics2D::step(float dt) {
    integrate(dt);
    detect();
}

namespace {
// All bits set where the body's velocity and gravity scale are nought, side by side.
inline FourMasks at_rest(const Rigidbody2D& b) {
    return Four{b.velocity.x, b.velocity.y, b.velocity.z, b.gravity_scale} == Four{};
}
}  // namespace

void Physics2D::integrate(float dt) {
    // A body with no velocity and no gravity scale stays where it is, as most enemies do, and
    // stays so until its motion is set: the bodies are looked at again only after that, or after
    // one came or went. Moving one moves nothing else, so the others' rest is known before it
    // moves, and those that move still move in the bodies' order.
    if (m_motion_seen != Motion<float>::sets()) {
        m_motion_seen = Motion<float>::sets();
        m_unresting.clear();
        for (Rigidbody2D* b : m_bodies)
            if (!none(~at_rest(*b))) m_unresting.push_back(b);
    }
    // One that does not rest is passed over while it is at rest under no gravity, or not live.
    const FourMasks asked = {-1, -1, -1, gravity == Vec3{} ? 0 : -1};
    for (Rigidbody2D* b : m_unresting) {
        if (none(asked & ~at_rest(*b))) continue;
        if (!b->is_live()) continue;
        // The physics' own sums count as no setting: they change nothing of whether it rests.
        b->velocity.put(Vec3(b->velocity) + gravity * (b->gravity_scale * dt));
        Transform& t = b->transform();
        const Vec3 step{b->velocity.x * dt, b->velocity.y * dt, 0};
        if (t.world_is_local())
            t.set_local_position(t.local_position() + step);
        else
            t.set_position(t.position() + step);
    }
}

namespace {
// A side of at most this many colliders, or a pair of sides with at most this many pairs, is
// tested pair by pair: cheaper than filing either side.
constexpr std::uint32_t kFewColliders = 4;
constexpr std::uint32_t kFewPairs = 256;

// The same bits, the same box.
inline bool same_box(const Box& a, const Box& b) { return none(FourMasks(a) != FourMasks(b)); }
}  // namespace

namespace {
// Stored as floats, so that the compiler knows the stores leave the lists' own pointers as they
// were and reads those once for a whole run.
using LooseFour = float __attribute__((vector_size(16), aligned(4)));
inline void put(float* at, const Four& v) { *reinterpret_cast<LooseFour*>(at) = v; }
inline Four abs(const Four& v) { return Four(FourMasks(v) & 0x7fffffff); }
}  // namespace

// Runs of four noted colliders that were not turned, scaled or given a frame parent since their
// boxes were worked out: their places are read from the notes, side by side, and four that read as
// they did are passed over without a look at their transforms. The sums are collect_four's. The
// lists are read through pointers taken once, and nothing is called: it stops at a four it cannot
// do, and just past one with a collider that lost its place (its lanes in `lost`).
template <bool Watch>
[[gnu::noinline]] std::uint32_t Physics2D::collect_noted(std::uint32_t from, std::uint32_t end, bool& moved, unsigned& lost, Spread& spread) {
    const std::uint8_t* const stood = m_stood.data();
    const Place* const notes = m_notes.data();
    Place* const seen = m_notes_seen.data();
    const float *const off_x = m_scaled_off_x.data(), *const off_y = m_scaled_off_y.data();
    const float *const half_x = m_scaled_half_x.data(), *const half_y = m_scaled_half_y.data();
    float *const lo_x = m_lo_x.data(), *const lo_y = m_lo_y.data(), *const hi_x = m_hi_x.data(), *const hi_y = m_hi_y.data();
    unsigned changed = 0;
    Spread s = spread;
    std::size_t i = from;
    for (; i + 4 <= end; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, stood + i, sizeof four);
        if (four != kNotedPlain * kEachByte) break;
        const Four a = four_at(&notes[i].x), b = four_at(&notes[i + 2].x);
        // Lane k tells the k-th place of each half (x, y, x, y) alike in both places of its lane.
        const unsigned same =
            lanes((FourMasks(a) == FourMasks(four_at(&seen[i].x))) & (FourMasks(b) == FourMasks(four_at(&seen[i + 2].x))));
        if (same == 0xf) continue;
        put(&seen[i].x, a), put(&seen[i + 2].x, b);
        // The four boxes' sides along one axis from their centres and half sizes, stored and
        // compared for a watched group. Infinite or undefined sides leave the differences
        // undefined.
        const auto sides = [&](const Four& centre, const Four& half, float* lo, float* hi, Four& low, Four& high) {
            low = centre - half, high = centre + half;
            if constexpr (Watch)
                changed |= lanes((FourMasks(four_at(lo + i)) != FourMasks(low)) | (FourMasks(four_at(hi + i)) != FourMasks(high)));
            put(lo + i, low), put(hi + i, high);
            return (low - low) + (high - high);
        };
        // The bound takes no undefined side.
        Four low_x, high_x;
        Four undefined = sides(__builtin_shufflevector(a, b, 0, 2, 4, 6) + four_at(off_x + i), four_at(half_x + i), lo_x, hi_x,
                               low_x, high_x);
        // Four that moved along x only, as missiles in flight do, keep their sides along y: the
        // same sums of the same values, finite, as a kept group's boxes are.
        constexpr unsigned kYLanes = 0xa;
        if ((same & kYLanes) != kYLanes) {
            Four low_y, high_y;
            undefined += sides(__builtin_shufflevector(a, b, 1, 3, 5, 7) + four_at(off_y + i), four_at(half_y + i), lo_y, hi_y,
                               low_y, high_y);
            s.lo_y = lower(low_y, s.lo_y), s.hi_y = upper(high_y, s.hi_y);
        }
        const unsigned gone = lanes(undefined != Four{});
        if (gone != 0) [[unlikely]] {
            s.lo_x = lower(low_x, s.lo_x), s.hi_x = upper(high_x, s.hi_x);
            lost = gone;
            i += 4;
            break;
        }
        // All defined: widened in place, the shorter way.
        s.lo_x = lower(s.lo_x, low_x), s.hi_x = upper(s.hi_x, high_x);
    }
    moved |= changed != 0;
    spread = s;
    return static_cast<std::uint32_t>(i);
}

// The same sums as outline_bounds, lane by lane, for four kept colliders side by side. Only when
// none is turned or under a parent that moves it; false leaves them to be worked out one by one.
// Four that all stand as they stood are passed over; with one moved, all four are worked out,
// which gives the others the same boxes again. While none was turned, scaled or given a new frame
// parent since, the offsets and half sizes in their scale are the ones kept, and only the places
// are read: the path of every mover, kept short so that it keeps its values in registers. The
// stamps are taken whether they moved or not, so that none is held across the test.
[[gnu::always_inline]] inline bool Physics2D::collect_four(int g, std::uint32_t i, bool watch, bool& moved) {
    std::uint32_t stood;
    std::memcpy(&stood, &m_stood[i], sizeof stood);
    if ((stood & kUnframed * kEachByte) != kUnframed * kEachByte) return false;  // one was framed
    Watch* const w = m_watch.data() + i;
    std::uint64_t stale = 0;
    for (int k = 0; k < 4; ++k) {
        const std::uint64_t now = w[k].transform->stamp();
        stale |= now ^ w[k].stamp;
        w[k].stamp = now;
    }
    if (stale == 0) return true;
    if ((stale >> 32) != 0 || (stood & kPlain * kEachByte) != kPlain * kEachByte) [[unlikely]] {
        reshape_four(g, i, watch, moved);
        return true;
    }
    const Vec3 p0 = w[0].transform->local_position(), p1 = w[1].transform->local_position(),
               p2 = w[2].transform->local_position(), p3 = w[3].transform->local_position();
    const Four cx = Four{p0.x, p1.x, p2.x, p3.x} + four_at(&m_scaled_off_x[i]);
    const Four cy = Four{p0.y, p1.y, p2.y, p3.y} + four_at(&m_scaled_off_y[i]);
    store_four(g, i, cx, cy, four_at(&m_scaled_half_x[i]), four_at(&m_scaled_half_y[i]), watch, moved);
    std::memcpy(&m_notes_seen[i], &m_notes[i], 4 * sizeof(Place));
    return true;
}

// Four of which one was turned or scaled, or given a new frame parent, since they were worked out
// (their stamps taken already): their offsets and half sizes in their scale are worked out again,
// or, with one now turned or framed, each box on its own. Those that did not move get the same box.
[[gnu::noinline]] void Physics2D::reshape_four(int g, std::uint32_t i, bool watch, bool& moved) {
    const Watch* const w = m_watch.data() + i;
    const Transform* t[4];
    for (int k = 0; k < 4; ++k) t[k] = w[k].transform;
    bool framed = false;
    for (int k = 0; k < 4; ++k) framed |= !t[k]->world_is_local();
    const Four turn = {t[0]->local_rotation(), t[1]->local_rotation(), t[2]->local_rotation(), t[3]->local_rotation()};
    if (framed || lanes(turn != Four{}) != 0) {
        for (std::uint32_t k = i; k < i + 4; ++k) work_out(g, k, watch, moved);
        return;
    }
    Vec3 p[4], s[4];
    for (int k = 0; k < 4; ++k) {
        p[k] = t[k]->local_position();
        s[k] = t[k]->local_scale();
    }
    const Four sx = {s[0].x, s[1].x, s[2].x, s[3].x}, sy = {s[0].y, s[1].y, s[2].y, s[3].y};
    const Four px = {p[0].x, p[1].x, p[2].x, p[3].x}, py = {p[0].y, p[1].y, p[2].y, p[3].y};
    const Four off_x = four_at(&m_off_x[i]) * sx, off_y = four_at(&m_off_y[i]) * sy;
    FourMasks circle;
    std::memcpy(&circle, &m_circle[i], sizeof circle);
    const Four wx = four_at(&m_half_x[i]) * abs(sx);
    const Four wy = four_at(&m_half_y[i]) * abs(Four((FourMasks(sx) & circle) | (FourMasks(sy) & ~circle)));
    put(&m_scaled_off_x[i], off_x), put(&m_scaled_off_y[i], off_y), put(&m_scaled_half_x[i], wx), put(&m_scaled_half_y[i], wy);
    for (std::uint32_t k = i; k < i + 4; ++k) m_stood[k] = noted(k) ? kNotedPlain : kPlain;
    store_four(g, i, px + off_x, py + off_y, wx, wy, watch, moved);
    std::memcpy(&m_notes_seen[i], &m_notes[i], 4 * sizeof(Place));
}

[[gnu::always_inline]] inline void Physics2D::store_four(int g, std::uint32_t i, const Four& cx, const Four& cy, const Four& wx,
                                                         const Four& wy, bool watch, bool& moved) {
    const Four lo_x = cx - wx, lo_y = cy - wy, hi_x = cx + wx, hi_y = cy + wy;
    if (watch)
        moved |= lanes((FourMasks(four_at(&m_lo_x[i])) != FourMasks(lo_x)) | (FourMasks(four_at(&m_lo_y[i])) != FourMasks(lo_y)) |
                       (FourMasks(four_at(&m_hi_x[i])) != FourMasks(hi_x)) | (FourMasks(four_at(&m_hi_y[i])) != FourMasks(hi_y))) != 0;
    put(&m_lo_x[i], lo_x), put(&m_lo_y[i], lo_y), put(&m_hi_x[i], hi_x), put(&m_hi_y[i], hi_y);
    widen(g, Spread{lo_x, lo_y, hi_x, hi_y});
    // Infinite or undefined sides leave the difference undefined.
    const unsigned lost = lanes(((lo_x - lo_x) + (lo_y - lo_y) + (hi_x - hi_x) + (hi_y - hi_y)) != Four{});
    if (lost != 0) [[unlikely]]
        for (int k = 0; k < 4; ++k)
            if (lost >> k & 1) lose(g, m_meet[i + static_cast<std::uint32_t>(k)].c);
}

// One kept collider: a transform that no parent moves and that was not set since keeps its box.
[[gnu::always_inline]] inline void Physics2D::collect_one(int g, std::uint32_t i, bool watch, bool& moved) {
    Watch& w = m_watch[i];
    const Transform& t = *w.transform;
    const std::uint64_t stamp = t.stamp();
    if (stamp == w.stamp && t.world_is_local()) return;
    w.stamp = stamp;
    work_out(g, i, watch, moved);
}

inline void Physics2D::work_out(int g, std::uint32_t i, bool watch, bool& moved) {
    const Box b = outline_bounds(m_held[i].outline, *m_watch[i].transform);
    // One with no finite place goes aside, which counts anyway.
    if (watch) [[unlikely]]
        moved |= !same_box(Box{m_lo_x[i], m_lo_y[i], m_hi_x[i], m_hi_y[i]}, b);
    set_box(i, b);
    widen(g, b);
    remember(i);
    see(i);
    if (!finite_bounds(b)) [[unlikely]]
        lose(g, m_meet[i].c);
}

// The same products as collect_four and outline_bounds work out, so that a box from them is the
// same to the bit.
void Physics2D::remember(std::uint32_t place) {
    const Transform& t = *m_watch[place].transform;
    const std::uint8_t noted_bit = noted(place) ? kNoted : 0;
    if (!t.world_is_local()) {
        m_stood[place] = noted_bit;
        return;
    }
    if (t.local_rotation() != 0) {
        m_stood[place] = kUnframed | noted_bit;
        return;
    }
    m_stood[place] = kPlain | noted_bit;
    const Vec3 s = t.local_scale();
    const float sx = std::fabs(s.x), sy = std::fabs(m_circle[place] ? s.x : s.y);
    m_scaled_off_x[place] = m_off_x[place] * s.x, m_scaled_off_y[place] = m_off_y[place] * s.y;
    m_scaled_half_x[place] = m_half_x[place] * sx, m_scaled_half_y[place] = m_half_y[place] * sy;
}

// Every kept collider's box for this step, and its group: its layer, or aside when it meets
// nothing (a layer outside the table, or no finite place, which could stretch the grid without
// end). A collider whose group changed moves once all are seen. Outlines and layers are read
// again only after a watched field was written, and for the colliders aside; a kept collider is
// live, as its hooks take it out when it stops being live.
void Physics2D::collect() {
    let_go();
    m_moves.clear();
    const bool read_all = m_writes_seen != Watched<int>::writes();
    m_writes_seen = Watched<int>::writes();
    // The layers that hold any, in order, then those aside.
    for (std::uint64_t groups = m_filled | std::uint64_t{1} << kAside; groups != 0; groups &= groups - 1) {
        const int g = std::countr_zero(groups);
        const std::uint32_t begin = m_begin[g], end = m_end[g];
        if (begin == end) continue;
        if (read_all || g == kAside) {
            for (std::uint32_t i = begin; i < end; ++i) {
                const int group = refresh(i);
                if (group != g) m_moves.push_back({m_meet[i].c, static_cast<std::uint8_t>(group)});
            }
            ++m_changes[g];
            continue;
        }
        // Only what is kept of the group (a grid, a pair's tests) needs to know whether it moved.
        const bool watch = m_kept_at[g] == m_changes[g];
        bool moved = false;
        std::uint32_t i = begin;
        while (i + 4 <= end) {
            unsigned lost = 0;
            i = watch ? collect_noted<true>(i, end, moved, lost, m_bound[g]) : collect_noted<false>(i, end, moved, lost, m_bound[g]);
            if (lost != 0) [[unlikely]] {
                for (std::uint32_t k = 0; k < 4; ++k)
                    if (lost >> k & 1) lose(g, m_meet[i - 4 + k].c);
                continue;
            }
            if (i + 4 > end) break;
            if (!collect_four(g, i, watch, moved))
                for (std::uint32_t k = i; k < i + 4; ++k) collect_one(g, k, watch, moved);
            i += 4;
        }
        for (; i < end; ++i) collect_one(g, i, watch, moved);
        m_changes[g] += moved;
    }
    for (const Move& m : m_moves) {
        const std::uint32_t place = m.c->m_place;
        const Entry e = entry_at(place);
        const Box b{m_lo_x[place], m_lo_y[place], m_hi_x[place], m_hi_y[place]};
        take_out(place);
        insert(e, b, m.group);
    }
}

void Physics2D::lose(int g, Collider2D* c) {
    if (m_mask[g] != 0 && !m_warned_non_finite) warn_non_finite();
    m_moves.push_back({c, kAside});
}

int Physics2D::read(Entry& e, Box& box, bool& lost) const {
    const Collider2D& c = *e.c;
    e.outline = outline_of(c);
    e.stamp = e.transform->stamp();
    box = outline_bounds(e.outline, *e.transform);
    lost = false;
    const int layer = e.object->layer;
    if (layer < 0 || layer >= kLayers || !c.is_live()) return kAside;
    lost = !finite_bounds(box);
    return lost ? kAside : layer;
}

int Physics2D::refresh(std::uint32_t place) {
    Entry e = entry_at(place);
    Box box;
    bool lost;
    const int group = read(e, box, lost);
    set_entry(place, e);
    set_box(place, box);
    widen(m_held[place].group, box);
    set_outline(place, e.outline);
    remember(place);
    see(place);
    if (lost && m_mask[e.object->layer] != 0 && !m_warned_non_finite) warn_non_finite();
    return group;
}

// Said once, naming the first collider, in the order they were shown, that has no finite place
// and would otherwise meet something.
void Physics2D::warn_non_finite() {
    m_warned_non_finite = true;
    for (const Collider2D* c : m_colliders) {
        const GameObject& o = c->game_object();
        if (o.layer < 0 || o.layer >= kLayers || m_mask[o.layer] == 0 || !c->is_live()) continue;
        if (!finite_bounds(outline_bounds(outline_of(*c), o.transform()))) {
            Log::warning("a collider of '" + o.name + "' has no finite place; it is skipped");
            return;
        }
    }
}

void Physics2D::test_range(std::uint32_t a, std::uint32_t begin, std::uint32_t end) {
    if (begin >= end) return;
    const std::uint32_t n = end - begin;
    Test* out = room(n);
    std::size_t count = m_test_count;
    float box[4];
    box_of(a, box);
    for_each_touching(box, boxes().from(begin), n,
                      [&](std::uint32_t j) { out[count++] = {a, begin + j}; });
    m_test_count = count;
}

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
}

Physics2D::Spread Physics2D::no_spread() {
    const Four low = {kInf, kInf, kInf, kInf};
    return {low, low, -low, -low};
}

bool Physics2D::touches_bound(const float box[4], int g) const {
    // The lanes folded: (x, y, x, y) of the least lower sides and of the greatest upper ones, then
    // the two halves of each.
    const Spread& s = m_bound[g];
    Four lo = lower(__builtin_shufflevector(s.lo_x, s.lo_y, 0, 4, 1, 5), __builtin_shufflevector(s.lo_x, s.lo_y, 2, 6, 3, 7));
    Four hi = upper(__builtin_shufflevector(s.hi_x, s.hi_y, 0, 4, 1, 5), __builtin_shufflevector(s.hi_x, s.hi_y, 2, 6, 3, 7));
    lo = lower(lo, __builtin_shufflevector(lo, lo, 2, 3, 0, 1)), hi = upper(hi, __builtin_shufflevector(hi, hi, 2, 3, 0, 1));
    return box[0] <= hi[0] && lo[0] <= box[2] && box[1] <= hi[1] && lo[1] <= box[3];
}

void Physics2D::tighten(int g) {
    const std::uint32_t begin = m_begin[g], end = m_end[g];
    Spread s = no_spread();
    std::uint32_t i = begin;
    for (; i + 4 <= end; i += 4) {
        s.lo_x = lower(four_at(&m_lo_x[i]), s.lo_x), s.lo_y = lower(four_at(&m_lo_y[i]), s.lo_y);
        s.hi_x = upper(four_at(&m_hi_x[i]), s.hi_x), s.hi_y = upper(four_at(&m_hi_y[i]), s.hi_y);
    }
    m_bound[g] = s;
    for (; i < end; ++i) widen(g, Box{m_lo_x[i], m_lo_y[i], m_hi_x[i], m_hi_y[i]});
}

void Physics2D::test_group(std::uint32_t a, int g) {
    float box[4];
    box_of(a, box);
    if (!touches_bound(box, g)) return;
    const std::size_t before = m_test_count;
    test_range(a, m_begin[g], m_end[g]);
    // Nothing touched: the bound has grown wider than the group now lies.
    if (m_test_count == before) tighten(g);
}

void Physics2D::file(int group) {
    Filed& f = m_filed[group];
    m_side = &f.grid;
    if (f.kept && f.changes == m_changes[group]) {
        f.grid.stood();
        return;
    }
    f.kept = true;
    f.changes = m_changes[group];
    m_kept_at[group] = m_changes[group];
    f.grid.file(boxes(), m_circle.data(), m_begin[group], m_end[group]);
}

void Physics2D::query(std::uint32_t q, std::uint32_t from) {
    float box[4];
    box_of(q, box);
    Test* out = room(m_side->filed());
    std::size_t count = m_test_count;
    m_side->query(box, [&](std::uint32_t k) {
        if (k >= from) out[count++] = {q, k};
    });
    m_test_count = count;
}

// Two layers that meet: a few colliders against all of the other side, else the smaller side filed
// and looked into by the other.
void Physics2D::list_cross(int a, int b) {
    if (m_end[a] - m_begin[a] > m_end[b] - m_begin[b]) std::swap(a, b);
    const std::uint32_t a_begin = m_begin[a], a_end = m_end[a], b_begin = m_begin[b], b_end = m_end[b];
    const std::uint32_t na = a_end - a_begin, nb = b_end - b_begin;
    if (na <= kFewColliders || std::uint64_t(na) * nb <= kFewPairs) {
        for (std::uint32_t i = a_begin; i < a_end; ++i) test_group(i, b);
        return;
    }
    file(a);
    for (std::uint32_t i : m_side->big()) test_group(i, b);
    float reach[4];
    m_side->reach_box(reach);
    if (!touches_bound(reach, b)) return;
    // The other side looked up as a whole, with room for all the filed ones for each of it.
    const std::size_t most = std::size_t{nb} * m_side->filed();
    Test* out = room(most);
    Test* met = room(m_met, m_met_count, most);
    m_test_count += m_side->query_all(boxes().from(b_begin), m_circle.data() + b_begin, nb, b_begin, out + m_test_count,
                                      met, m_met_count);
}

// A layer that meets itself: each filed collider looks at the filed ones after it, and the big
// ones are tested against all the others.
void Physics2D::list_self(int group) {
    const std::uint32_t begin = m_begin[group], end = m_end[group];
    const std::uint32_t n = end - begin;
    if (std::uint64_t(n) * n <= 2 * kFewPairs) {
        for (std::uint32_t a = begin; a < end; ++a) test_range(a, a + 1, end);
        return;
    }
    file(group);
    const std::vector<std::uint32_t>& big = m_side->big();
    std::size_t next_big = 0;
    for (std::uint32_t a = begin; a < end; ++a) {
        if (next_big < big.size() && big[next_big] == a) {
            ++next_big;
            test_range(a, a + 1, end);
        } else {
            query(a, a + 1);
            // Big ones before it were tested against it already; those after it are tested here.
            for (std::size_t k = next_big; k < big.size(); ++k) test_range(a, big[k], big[k] + 1);
        }
    }
}

// Two groups that stood as they stood when their pair was last listed give the same tests again:
// a goal line against enemies that stand. Only groups already watched, or of a few, are kept, so
// that a side that moves every step costs no watching for nothing.
void Physics2D::list_pair(int a, int b) {
    KeptTests& kept = m_kept_tests[static_cast<std::size_t>(a * kLayers + b)];
    if (kept.changes[0] == m_changes[a] && kept.changes[1] == m_changes[b]) {
        Test* out = room(kept.tests.size());
        std::copy(kept.tests.begin(), kept.tests.end(), out + m_test_count);
        m_test_count += kept.tests.size();
        Test* met = room(m_met, m_met_count, kept.met.size());
        std::copy(kept.met.begin(), kept.met.end(), met + m_met_count);
        m_met_count += kept.met.size();
        return;
    }
    const std::size_t first = m_test_count, first_met = m_met_count;
    if (a == b)
        list_self(a);
    else
        list_cross(a, b);
    const auto watched = [&](int g) { return m_kept_at[g] == m_changes[g] || m_end[g] - m_begin[g] <= kFewColliders; };
    if (!watched(a) || !watched(b)) return;
    kept.changes[0] = m_kept_at[a] = m_changes[a];
    kept.changes[1] = m_kept_at[b] = m_changes[b];
    kept.tests.assign(m_tests.begin() + static_cast<std::ptrdiff_t>(first),
                      m_tests.begin() + static_cast<std::ptrdiff_t>(m_test_count));
    kept.met.assign(m_met.begin() + static_cast<std::ptrdiff_t>(first_met),
                    m_met.begin() + static_cast<std::ptrdiff_t>(m_met_count));
}

// Every pair of live colliders on layers that meet whose boxes touch, once each, into m_tests.
void Physics2D::list_tests() {
    m_test_count = 0, m_met_count = 0;
    const std::uint32_t filled = m_filled;
    for (std::uint32_t as = filled; as; as &= as - 1) {
        const int la = std::countr_zero(as);
        // The layers from la on that la meets and that hold colliders.
        for (std::uint32_t bs = m_mask[la] & filled & (~0u << la); bs; bs &= bs - 1) {
            const int lb = std::countr_zero(bs);
            list_pair(la, lb);
        }
    }
}

// Every overlapping pair of live colliders on layers that meet, once each, into m_seen: of the
// pairs whose boxes touch, those whose real outlines do. The outline test is not branched on
// (keeping what passes by writing every item and counting those that pass): its outcome follows no
// pattern a predictor could learn. Pairs of circles a grid's look-up found to overlap are only
// checked for being of one object.
void Physics2D::find_overlaps() {
    list_tests();
    const Meet* meet = m_meet.data();
    if (m_seen.size() < m_test_count + m_met_count) m_seen.resize(m_test_count + m_met_count);
    Contact* seen = m_seen.data();
    std::size_t found = 0;
    // Written whether it is kept or not; two colliders of one object never meet.
    const auto contact = [&](const Meet& a, const Meet& b) {
        const bool a_first = a.id < b.id;
        seen[found] = {key(a.id, b.id), a_first ? a.c : b.c, a_first ? b.c : a.c};
        return a.object != b.object;
    };
    for (std::size_t i = 0; i < m_test_count; ++i) {
        const Test t = m_tests[i];
        const Meet &a = meet[t.a], &b = meet[t.b];
        float ab[4], bb[4];
        box_of(t.a, ab);
        box_of(t.b, bb);
        found += contact(a, b) & touching_outlines_overlap(a.circle, ab, b.circle, bb);
    }
    for (std::size_t i = 0; i < m_met_count; ++i) found += contact(meet[m_met[i].a], meet[m_met[i].b]);
    m_seen_count = found;
}

// Keys are unique: a step lists each pair once. A few, as most steps bring, are put in order by
// moving each back past the larger ones before it. They are often found in mostly falling order
// (the newer side looks up the older one), which is turned round first, so that little moves.
void Physics2D::sort_by_key(Contact* seen, std::size_t n) {
    constexpr std::size_t kFew = 24;
    if (n > kFew) {
        std::sort(seen, seen + n, [](const Contact& l, const Contact& r) { return l.key < r.key; });
        return;
    }
    if (n > 1 && seen[0].key > seen[n - 1].key) std::reverse(seen, seen + n);
    for (std::size_t i = 1; i < n; ++i) {
        const Contact c = seen[i];
        std::size_t j = i;
        for (; j > 0 && seen[j - 1].key > c.key; --j) seen[j] = seen[j - 1];
        seen[j] = c;
    }
}

// The pairs not overlapping last step are the new ones, moved up in the order found; pairs that no
// longer overlap (or lost a side) are forgotten, so they may enter again.
std::size_t Physics2D::keep_new(Contact* seen, std::size_t pairs) {
    std::size_t count = 0;
    if (pairs <= kFewKept) {
        sort_by_key(seen, pairs);
        std::uint64_t* const now = m_kept_keys[m_kept_side ^ 1];
        if (m_last_in_order) {
            // Whether each key, in order, was one of the last step's.
            const std::uint64_t* last = m_kept_keys[m_kept_side];
            const auto lasted = [&](std::uint64_t key) {
                while (*last < key) ++last;
                return *last == key;
            };
            // Pairs that go on are few: most steps have none, and move nothing up.
            bool any = false;
            for (std::size_t i = 0; i < pairs; ++i) any |= lasted(now[i] = seen[i].key);
            if (!any) count = pairs;
            last = m_kept_keys[m_kept_side];
            for (std::size_t i = 0; any && i < pairs; ++i) {
                seen[count] = seen[i];
                count += !lasted(now[i]);
            }
        } else {
            for (std::size_t i = 0; i < pairs; ++i) {
                const std::uint64_t key = seen[i].key;
                now[i] = key;
                seen[count] = seen[i];
                count += !m_pairs.contains(key);
            }
        }
        // No key is all ones: the older side's id is below the newer one's.
        now[pairs] = ~std::uint64_t{0};
        m_kept_side ^= 1;
        m_last_count = pairs;
        m_last_in_order = true;
        return count;
    }
    if (m_last_in_order) {
        const std::uint64_t* last = m_kept_keys[m_kept_side];
        m_pairs.reset(m_last_count);
        for (std::size_t i = 0; i < m_last_count; ++i) m_pairs.insert(last[i]);
        m_last_in_order = false;
    }
    m_pairs_now.reset(pairs);
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::uint64_t key = seen[i].key;
        m_pairs_now.insert(key);
        seen[count] = seen[i];
        count += !m_pairs.contains(key);
    }
    std::swap(m_pairs, m_pairs_now);
    sort_by_key(seen, count);
    return count;
}

void Physics2D::detect() {
    collect();
    find_overlaps();

    // The new ones are then told in a fixed order (older colliders first), whatever the grid's layout.
    const std::size_t count = keep_new(m_seen.data(), m_seen_count);

    // Only behaviours with a trigger hook of their own are told: the others' would do nothing, and
    // the pair is looked at again before each hook that runs, which only such a hook can change.
    for (std::size_t n = 0; n < count; ++n) {
        Collider2D* a = m_seen[n].a;
        Collider2D* b = m_seen[n].b;
        const std::vector<Behaviour*>& la = a->game_object().trigger_listeners();
        for (std::size_t i = 0; i < la.size(); ++i) {
            if (!a->is_live() || !b->is_live()) break;
            Behaviour& h = *la[i];
            if (h.is_live()) h.on_trigger_enter(*b);
        }
        const std::vector<Behaviour*>& lb = b->game_object().trigger_listeners();
        for (std::size_t i = 0; i < lb.size(); ++i) {
            if (!a->is_live() || !b->is_live()) break;
            Behaviour& h = *lb[i];
            if (h.is_live()) h.on_trigger_enter(*a);
        }
    }
}

}  // namespace engine
