#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
Physics2D::Outline outline_of(const Collider2D& c) {
    const bool circle = c.shape == Collider2D::Shape::Circle;
    return {c.offset, circle ? c.radius : c.half_width, circle ? c.radius : c.half_height, circle};
}

// World-space bounds of an outline on a transform; inline, as the per-step collect loop runs it
// for every collider. Returned as values, not written through a pointer: the step stores each one
// twice, and reading them back from a store just made stalls.
struct Bounds {
    float min_x, min_y, max_x, max_y;
};
inline Bounds outline_bounds(const Physics2D::Outline& outline, const Transform& t) {
    Vec3 s, c;
    if (t.world_is_local() && t.local_rotation() == 0) {  // the common case of a loose battle object
        s = t.local_scale();
        Vec3 p = t.local_position();
        c = {p.x + outline.offset.x * s.x, p.y + outline.offset.y * s.y, p.z};
    } else {
        s = t.lossy_scale();
        c = t.transform_point(outline.offset);
    }
    const float hx = outline.half_x * std::fabs(s.x);
    const float hy = outline.half_y * std::fabs(outline.circle ? s.x : s.y);
    return {c.x - hx, c.y - hy, c.x + hx, c.y + hy};
}

inline bool finite_bounds(const Bounds& b) {
    // Infinite or undefined sides leave the difference undefined.
    return (b.min_x - b.min_x) + (b.min_y - b.min_y) + (b.max_x - b.max_x) + (b.max_y - b.max_y) == 0;
}
}  // namespace

void Collider2D::bounds(float& min_x, float& min_y, float& max_x, float& max_y) const {
    const Bounds b = outline_bounds(outline_of(*this), transform());
    min_x = b.min_x, min_y = b.min_y, max_x = b.max_x, max_y = b.max_y;
}

namespace {
// Exact overlap of two world-space outlines given by their bounds (a circle's bounds are its square).
bool outlines_overlap(bool a_circle, const float* a, bool b_circle, const float* b) {
    if (a[2] < b[0] || b[2] < a[0] || a[3] < b[1] || b[3] < a[1]) return false;
    if (!a_circle && !b_circle) return true;
    float acx = (a[0] + a[2]) / 2, acy = (a[1] + a[3]) / 2, bcx = (b[0] + b[2]) / 2, bcy = (b[1] + b[3]) / 2;
    if (a_circle && b_circle) {
        float r = (a[2] - a[0]) / 2 + (b[2] - b[0]) / 2, dx = acx - bcx, dy = acy - bcy;
        return dx * dx + dy * dy <= r * r;
    }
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
    return outlines_overlap(shape == Shape::Circle, a, o.shape == Shape::Circle, b);
}

void Collider2D::on_enable() { world().physics().add(*this); }
void Collider2D::on_disable() { world().physics().remove(*this); }
void Rigidbody2D::on_enable() { world().physics().add(*this); }
void Rigidbody2D::on_disable() { world().physics().remove(*this); }

Physics2D::Physics2D() { std::fill(std::begin(m_mask), std::end(m_mask), 0xffffffffu); }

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

// Lists of shown items that know their own place: adding and removing cost the same however
// many items the scene holds hidden.
template <class T>
void Physics2D::list_add(std::vector<T*>& list, T& item) {
    item.m_slot = list.size();
    list.push_back(&item);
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
    insert({{}, &c.game_object(), &c, {}, c.m_id, 0, kAside}, kAside);
}
void Physics2D::remove(Collider2D& c) {
    if (list_remove(m_colliders, c)) take_out(c.m_place);
    c.m_id = m_next_id++;
}

void Physics2D::insert(const Entry& e, int group) {
    if (m_end[group] == m_begin[group + 1]) make_room();
    const std::uint32_t at = m_end[group]++;
    ++m_changes[group];
    m_live[at] = e;
    m_live[at].group = static_cast<std::uint8_t>(group);
    m_lo_x[at] = e.box[0], m_lo_y[at] = e.box[1], m_hi_x[at] = e.box[2], m_hi_y[at] = e.box[3];
    e.c->m_place = at;
}

void Physics2D::take_out(std::uint32_t place) {
    const int group = m_live[place].group;
    const std::uint32_t last = --m_end[group];
    ++m_changes[group];
    if (place != last) {
        m_live[place] = m_live[last];
        m_lo_x[place] = m_lo_x[last], m_lo_y[place] = m_lo_y[last];
        m_hi_x[place] = m_hi_x[last], m_hi_y[place] = m_hi_y[last];
        m_live[place].c->m_place = place;
    }
    m_live[last].c = nullptr;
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
    std::vector<Entry> live(at);
    std::vector<float> lo_x(at), lo_y(at), hi_x(at), hi_y(at);
    for (int g = 0; g < kGroups; ++g) {
        std::uint32_t to = begin[g];
        for (std::uint32_t i = m_begin[g]; i < m_end[g]; ++i, ++to) {
            live[to] = m_live[i];
            lo_x[to] = m_lo_x[i], lo_y[to] = m_lo_y[i], hi_x[to] = m_hi_x[i], hi_y[to] = m_hi_y[i];
            live[to].c->m_place = to;
        }
        m_end[g] = to;
    }
    std::copy(std::begin(begin), std::end(begin), std::begin(m_begin));
    for (std::uint64_t& changes : m_changes) ++changes;
    m_live.swap(live);
    m_lo_x.swap(lo_x), m_lo_y.swap(lo_y), m_hi_x.swap(hi_x), m_hi_y.swap(hi_y);
}
void Physics2D::add(Rigidbody2D& b) { list_add(m_bodies, b); }
void Physics2D::remove(Rigidbody2D& b) { list_remove(m_bodies, b); }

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

void Physics2D::integrate(float dt) {
    const bool no_gravity = gravity == Vec3{};
    for (Rigidbody2D* b : m_bodies) {
        // A body at rest that gravity does not pull stays where it is: most enemies stand still.
        if ((no_gravity || b->gravity_scale == 0) && b->velocity == Vec3{}) continue;
        if (!b->is_live()) continue;
        b->velocity += gravity * (b->gravity_scale * dt);
        Transform& t = b->transform();
        const Vec3 move{b->velocity.x * dt, b->velocity.y * dt, 0};
        if (t.world_is_local())
            t.set_local_position(t.local_position() + move);
        else
            t.set_position(t.position() + move);
    }
}

namespace {
// A collider wider or taller than this many cells is too big for the grid: it is tested against
// every collider of the other side.
constexpr float kBigCells = 2;
// A side of at most this many colliders, or a pair of sides with at most this many pairs, is
// tested pair by pair: cheaper than filing either side.
constexpr std::uint32_t kFewColliders = 4;
constexpr std::uint32_t kFewPairs = 256;
}  // namespace

// Every kept collider's box for this step, and its group: its layer, or aside when it meets
// nothing (a layer outside the table, or no finite place, which could stretch the grid without
// end). A collider whose group changed moves once all are seen. Outlines and layers are read
// again only after a watched field was written, and for the colliders aside (those just shown
// among them); a kept collider is live, as its hooks take it out when it stops being live.
void Physics2D::collect() {
    m_moves.clear();
    const bool read_all = m_writes_seen != Watched<int>::writes();
    m_writes_seen = Watched<int>::writes();
    Entry* const live = m_live.data();
    float *const lo_x = m_lo_x.data(), *const lo_y = m_lo_y.data();
    float *const hi_x = m_hi_x.data(), *const hi_y = m_hi_y.data();
    for (int g = 0; g < kGroups; ++g) {
        const std::uint32_t end = m_end[g];
        if (read_all || g == kAside) {
            for (std::uint32_t i = m_begin[g]; i < end; ++i) {
                const int group = refresh(i);
                if (group != g) m_moves.push_back({live[i].c, static_cast<std::uint8_t>(group)});
            }
            ++m_changes[g];
            continue;
        }
        // Only a kept grid needs to know whether its side moved.
        const bool watch = m_filed[g].kept && m_filed[g].changes == m_changes[g];
        bool moved = false;
        for (std::uint32_t i = m_begin[g]; i < end; ++i) {
            // The transforms lie all over the heap: ask for the next ones early, so the loads
            // overlap instead of following one another.
            if (i + 4 < end) {
                const char* ahead = reinterpret_cast<const char*>(&live[i + 4].object->transform());
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 48);
            }
            Entry& e = live[i];
            const Transform& t = e.object->transform();
            // A transform that no parent moves and that was not set since keeps its box.
            if (t.changes() == e.changes && t.world_is_local()) continue;
            e.changes = t.changes();
            const Bounds b = outline_bounds(e.outline, t);
            // The same bits, the same box (one with no finite place goes aside, which counts anyway).
            if (watch) moved |= std::memcmp(e.box, &b, sizeof e.box) != 0;
            e.box[0] = b.min_x, e.box[1] = b.min_y, e.box[2] = b.max_x, e.box[3] = b.max_y;
            lo_x[i] = b.min_x, lo_y[i] = b.min_y, hi_x[i] = b.max_x, hi_y[i] = b.max_y;
            if (!finite_bounds(b)) {
                if (m_mask[g] != 0 && !m_warned_non_finite) warn_non_finite();
                m_moves.push_back({e.c, kAside});
            }
        }
        m_changes[g] += moved;
    }
    for (const Move& m : m_moves) {
        const Entry e = m_live[m.c->m_place];
        take_out(m.c->m_place);
        insert(e, m.group);
    }
}

int Physics2D::refresh(std::uint32_t place) {
    Entry& e = m_live[place];
    const Collider2D& c = *e.c;
    const GameObject& o = *e.object;
    e.outline = outline_of(c);
    e.changes = o.transform().changes();
    const Bounds b = outline_bounds(e.outline, o.transform());
    e.box[0] = b.min_x, e.box[1] = b.min_y, e.box[2] = b.max_x, e.box[3] = b.max_y;
    m_lo_x[place] = b.min_x, m_lo_y[place] = b.min_y, m_hi_x[place] = b.max_x, m_hi_y[place] = b.max_y;
    const int layer = o.layer;
    if (layer < 0 || layer >= kLayers || !c.is_live()) return kAside;
    if (!finite_bounds(b)) {
        if (m_mask[layer] != 0 && !m_warned_non_finite) warn_non_finite();
        return kAside;
    }
    return layer;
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

namespace {
inline bool boxes_touch(const float* a, const float* b) {
    return (b[0] <= a[2]) & (a[0] <= b[2]) & (b[1] <= a[3]) & (a[1] <= b[3]);
}
}  // namespace

// The boxes are tested side by side, into m_hits, then the pairs listed.
void Physics2D::test_range(std::uint32_t a, std::uint32_t begin, std::uint32_t end) {
    if (begin >= end) return;
    const std::uint32_t n = end - begin;
    Test* out = room(n);
    if (m_hits.size() < n) m_hits.resize(n);
    std::uint32_t* hit = m_hits.data();
    const float ax0 = m_lo_x[a], ay0 = m_lo_y[a], ax1 = m_hi_x[a], ay1 = m_hi_y[a];
    const float *lo_x = m_lo_x.data() + begin, *lo_y = m_lo_y.data() + begin;
    const float *hi_x = m_hi_x.data() + begin, *hi_y = m_hi_y.data() + begin;
    for (std::uint32_t j = 0; j < n; ++j)
        hit[j] = (lo_x[j] <= ax1) & (ax0 <= hi_x[j]) & (lo_y[j] <= ay1) & (ay0 <= hi_y[j]);
    std::size_t count = m_test_count;
    for (std::uint32_t j = 0; j < n; ++j) {
        out[count] = {a, begin + j};
        count += hit[j];
    }
    m_test_count = count;
}

// Files m_live[begin, end) under the cells of their lower-left corners, in a grid of about the mean
// collider size (the best trade, in the benchmarks, between cells looked at and colliders tested a
// cell) with at most a few cells a collider, so that spread-out sides stay cheap. A collider that
// overlaps another has its lower-left corner at most the grid's reach down and left of the
// other's, and not past the other's upper-right corner; columns and rows clamp, keeping that
// order, so a corner outside the grid is still found. Each cell is a chain through m_next.
void Physics2D::file(int group) {
    Filed& f = m_filed[group];
    m_side = &f;
    if (f.kept && f.changes == m_changes[group]) return;
    f.kept = true;
    f.changes = m_changes[group];
    const std::uint32_t begin = m_begin[group], end = m_end[group];
    const Entry* live = m_live.data();
    const std::uint32_t n = end - begin;
    float size_sum = 0, lo_x = live[begin].box[0], lo_y = live[begin].box[1], hi_x = lo_x, hi_y = lo_y;
    for (std::uint32_t i = begin; i < end; ++i) {
        const float* b = live[i].box;
        size_sum += (b[2] - b[0]) + (b[3] - b[1]);
        lo_x = std::min(lo_x, b[0]), lo_y = std::min(lo_y, b[1]);
        hi_x = std::max(hi_x, b[0]), hi_y = std::max(hi_y, b[1]);
    }
    Grid g;
    float cell = std::max(1e-3f, 0.75f * size_sum / static_cast<float>(n));
    const float span_x = hi_x - lo_x, span_y = hi_y - lo_y;
    while ((span_x / cell + 1) * (span_y / cell + 1) > 4.0f * static_cast<float>(n)) cell *= 2;
    g.gx = static_cast<int>(span_x / cell) + 1;
    const int gy = static_cast<int>(span_y / cell) + 1;
    g.last_x = static_cast<float>(g.gx - 1), g.last_y = static_cast<float>(gy - 1);
    g.origin_x = lo_x, g.origin_y = lo_y;
    g.inv_cell = 1.0f / cell;
    f.head.assign(static_cast<std::size_t>(g.gx * gy), kNone);
    if (m_next.size() < m_live.size()) m_next.resize(m_live.size());
    std::uint32_t* head = f.head.data();
    std::uint32_t* next = m_next.data();
    f.big.clear();
    const float big = kBigCells * cell;
    // The span of the corners filed, and their reach.
    float f_lo_x = hi_x, f_lo_y = hi_y, f_hi_x = lo_x, f_hi_y = lo_y, reach_x = 0, reach_y = 0;
    for (std::uint32_t i = begin; i < end; ++i) {
        const float* b = live[i].box;
        const float w = b[2] - b[0], h = b[3] - b[1];
        if (w > big || h > big) {
            f.big.push_back(i);
            continue;
        }
        reach_x = std::max(reach_x, w), reach_y = std::max(reach_y, h);
        f_lo_x = std::min(f_lo_x, b[0]), f_lo_y = std::min(f_lo_y, b[1]);
        f_hi_x = std::max(f_hi_x, b[0]), f_hi_y = std::max(f_hi_y, b[1]);
        std::uint32_t& cell_head = head[g.cell_y(b[1]) * g.gx + g.cell_x(b[0])];
        next[i] = cell_head;
        cell_head = i;
    }
    // Sizes and corners above were rounded: a margin far above those errors keeps the reach sound.
    const float margin = (std::max({std::fabs(lo_x), std::fabs(lo_y), std::fabs(hi_x), std::fabs(hi_y)}) + big) * 0x1p-20f;
    g.lo_x = f_lo_x, g.lo_y = f_lo_y, g.hi_x = f_hi_x, g.hi_y = f_hi_y;
    g.reach_x = reach_x + margin, g.reach_y = reach_y + margin;
    g.filed = n - static_cast<std::uint32_t>(f.big.size());
    f.grid = g;
}

// Tests m_live[q] against the filed colliders that may overlap it, those from m_live[from] on.
void Physics2D::query(std::uint32_t q, std::uint32_t from) {
    const Grid& g = m_side->grid;
    // The box as four values (not a copy of the entry read back piece by piece).
    const float b[4] = {m_lo_x[q], m_lo_y[q], m_hi_x[q], m_hi_y[q]};
    const float left = b[0] - g.reach_x, down = b[1] - g.reach_y;
    if (b[2] < g.lo_x || b[3] < g.lo_y || left > g.hi_x || down > g.hi_y) return;
    const int x0 = g.cell_x(left), x1 = g.cell_x(b[2]), y0 = g.cell_y(down), y1 = g.cell_y(b[3]);
    Test* out = room(g.filed);
    std::size_t count = m_test_count;
    const Entry* live = m_live.data();
    const std::uint32_t* head = m_side->head.data();
    const std::uint32_t* next = m_next.data();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (std::uint32_t k = head[y * g.gx + x]; k != kNone; k = next[k]) {
                out[count] = {q, k};
                count += (k >= from) & boxes_touch(b, live[k].box);
            }
    m_test_count = count;
}

// Two layers that meet: a few colliders against all of the other side, else the smaller side filed
// and looked into by the other.
void Physics2D::list_cross(int a, int b) {
    if (m_end[a] - m_begin[a] > m_end[b] - m_begin[b]) std::swap(a, b);
    const std::uint32_t a_begin = m_begin[a], a_end = m_end[a], b_begin = m_begin[b], b_end = m_end[b];
    const std::uint32_t na = a_end - a_begin, nb = b_end - b_begin;
    if (na <= kFewColliders || std::uint64_t(na) * nb <= kFewPairs) {
        for (std::uint32_t i = a_begin; i < a_end; ++i) test_range(i, b_begin, b_end);
        return;
    }
    file(a);
    for (std::uint32_t i : m_side->big) test_range(i, b_begin, b_end);
    // Most of the other side mostly lies away from the filed colliders: those that reach the span
    // of their corners at all are found side by side, then looked up.
    const Grid& g = m_side->grid;
    if (m_hits.size() < nb) m_hits.resize(nb);
    std::uint32_t* hit = m_hits.data();
    const float *lo_x = m_lo_x.data() + b_begin, *lo_y = m_lo_y.data() + b_begin;
    const float *hi_x = m_hi_x.data() + b_begin, *hi_y = m_hi_y.data() + b_begin;
    for (std::uint32_t j = 0; j < nb; ++j)
        hit[j] = (g.lo_x <= hi_x[j]) & (g.lo_y <= hi_y[j]) & (lo_x[j] - g.reach_x <= g.hi_x) & (lo_y[j] - g.reach_y <= g.hi_y);
    if (m_near.size() < nb) m_near.resize(nb);
    std::uint32_t* near = m_near.data();
    std::uint32_t count = 0;
    for (std::uint32_t j = 0; j < nb; ++j) {
        near[count] = b_begin + j;
        count += hit[j];
    }
    for (std::uint32_t k = 0; k < count; ++k) query(near[k], 0);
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
    const std::vector<std::uint32_t>& big = m_side->big;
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

// Every pair of live colliders on layers that meet whose boxes touch, once each, into m_tests.
void Physics2D::list_tests() {
    m_test_count = 0;
    for (int la = 0; la < kLayers; ++la) {
        const std::uint32_t a_begin = m_begin[la], a_end = m_end[la];
        if (a_begin == a_end) continue;
        for (int lb = la; lb < kLayers; ++lb) {
            const std::uint32_t b_begin = m_begin[lb], b_end = m_end[lb];
            if (b_begin == b_end || !((m_mask[la] >> lb) & 1u)) continue;
            if (la == lb)
                list_self(la);
            else
                list_cross(la, lb);
        }
    }
}

// Every overlapping pair of live colliders on layers that meet, once each, into m_seen: of the
// pairs whose boxes touch, those whose real outlines do. The outline test is not branched on
// (keeping what passes by writing every item and counting those that pass): its outcome follows no
// pattern a predictor could learn.
void Physics2D::find_overlaps() {
    list_tests();
    const Entry* live = m_live.data();
    m_seen.resize(m_test_count);
    std::size_t found = 0;
    for (std::size_t i = 0; i < m_test_count; ++i) {
        const Entry &a = live[m_tests[i].a], &b = live[m_tests[i].b];
        const bool a_first = a.id < b.id;
        m_seen[found] = {key(a.id, b.id), a_first ? a.c : b.c, a_first ? b.c : a.c};
        // Two colliders of one object never meet.
        found += (a.object != b.object) & outlines_overlap(a.outline.circle, a.box, b.outline.circle, b.box);
    }
    m_seen.resize(found);
}

void Physics2D::detect() {
    collect();
    m_seen.clear();
    m_new.clear();
    find_overlaps();

    // The pairs not overlapping last step are the new ones; pairs that no longer overlap (or lost
    // a side) are forgotten, so they may enter again.
    m_pairs_now.reset(m_seen.size());
    for (const Contact& c : m_seen) {
        m_pairs_now.insert(c.key);
        if (!m_pairs.contains(c.key)) m_new.push_back(c);
    }
    std::swap(m_pairs, m_pairs_now);
    // Report in a fixed order (older colliders first), whatever the grid's layout.
    std::sort(m_new.begin(), m_new.end(), [](const Contact& l, const Contact& r) { return l.key < r.key; });

    for (const Contact& contact : m_new) {
        Collider2D* a = contact.a;
        Collider2D* b = contact.b;
        GameObject& oa = a->game_object();
        GameObject& ob = b->game_object();
        for (std::size_t i = 0; i < oa.behaviours().size(); ++i) {
            if (!a->is_live() || !b->is_live()) break;
            Behaviour& h = *oa.behaviours()[i];
            if (h.is_live()) h.on_trigger_enter(*b);
        }
        for (std::size_t i = 0; i < ob.behaviours().size(); ++i) {
            if (!a->is_live() || !b->is_live()) break;
            Behaviour& h = *ob.behaviours()[i];
            if (h.is_live()) h.on_trigger_enter(*a);
        }
    }
}

}  // namespace engine
