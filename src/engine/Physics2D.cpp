#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
// World-space bounds of a collider's outline; inline, as the per-step collect loop runs it for
// every collider.
inline void outline_bounds(const Collider2D& collider, float* box) {
    const Transform& t = collider.game_object().transform();
    Vec3 s, c;
    if (t.world_is_local() && t.local_rotation() == 0) {  // the common case of a loose battle object
        s = t.local_scale();
        Vec3 p = t.local_position();
        c = {p.x + collider.offset.x * s.x, p.y + collider.offset.y * s.y, p.z};
    } else {
        s = t.lossy_scale();
        c = t.transform_point(collider.offset);
    }
    float hx, hy;
    if (collider.shape == Collider2D::Shape::Circle) {
        hx = hy = collider.radius * std::fabs(s.x);
    } else {
        hx = collider.half_width * std::fabs(s.x);
        hy = collider.half_height * std::fabs(s.y);
    }
    box[0] = c.x - hx;
    box[1] = c.y - hy;
    box[2] = c.x + hx;
    box[3] = c.y + hy;
}
}  // namespace

void Collider2D::bounds(float& min_x, float& min_y, float& max_x, float& max_y) const {
    float box[4];
    outline_bounds(*this, box);
    min_x = box[0], min_y = box[1], max_x = box[2], max_y = box[3];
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
void Physics2D::list_remove(std::vector<T*>& list, T& item) {
    if (item.m_slot >= list.size() || list[item.m_slot] != &item) return;
    list[item.m_slot] = list.back();
    list[item.m_slot]->m_slot = item.m_slot;
    list.pop_back();
}

void Physics2D::add(Collider2D& c) {
    if (c.m_id == 0) c.m_id = m_next_id++;
    list_add(m_colliders, c);
}
void Physics2D::remove(Collider2D& c) {
    list_remove(m_colliders, c);
    c.m_id = m_next_id++;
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
    for (Rigidbody2D* b : m_bodies) {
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
// every collider of the layers it meets.
constexpr float kBigCells = 2;
}  // namespace

// Files each live collider in its layer's grid, under the cell of its lower-left corner: one slot a
// collider, so no pair is found twice and filling the grid costs one pass. A collider that
// overlaps another has its lower-left corner at most its layer's widest (tallest) collider down and
// left of the other's, and not past the other's upper-right corner.
void Physics2D::build_grid(float lo_x, float lo_y, float hi_x, float hi_y, float size_sum) {
    const std::size_t n = m_live.size();
    int layers = 0;
    for (LayerGrid& g : m_layer_grid) g = LayerGrid{};
    for (const Entry& e : m_live)
        if (m_layer_grid[e.layer].count++ == 0) ++layers;

    // A cell about the mean collider size (the best trade, in the benchmarks, between cells looked
    // at and colliders tested per cell), with at most a few cells per collider so that spread-out
    // scenes stay cheap.
    float cell = std::max(1e-3f, 0.75f * size_sum / static_cast<float>(n));
    const float span_x = hi_x - lo_x, span_y = hi_y - lo_y;
    while ((span_x / cell + 1) * (span_y / cell + 1) * static_cast<float>(layers) > 4.0f * static_cast<float>(n))
        cell *= 2;
    m_gx = static_cast<int>(span_x / cell) + 1;
    m_gy = static_cast<int>(span_y / cell) + 1;
    m_lo_x = lo_x;
    m_lo_y = lo_y;
    m_inv_cell = 1.0f / cell;
    const std::uint32_t cells = static_cast<std::uint32_t>(m_gx) * static_cast<std::uint32_t>(m_gy);
    std::uint32_t first = 0;
    for (LayerGrid& g : m_layer_grid)
        if (g.count) {
            g.first_slot = first;
            first += cells;
        }

    // Counting sort by slot, so creation order holds inside a cell; colliders too big for the grid
    // take the slot after the last. Counts go two places up: after the fill, m_slot_start[s] ..
    // m_slot_start[s + 1] is slot s.
    m_slot_start.assign(first + 3, 0);
    const std::uint32_t big_slot = first;
    const float big = kBigCells * cell;
    for (Entry& e : m_live) {
        const float w = e.box[2] - e.box[0], h = e.box[3] - e.box[1];
        if (w > big || h > big) {
            e.slot = big_slot;
        } else {
            LayerGrid& g = m_layer_grid[e.layer];
            g.width = std::max(g.width, w);
            g.height = std::max(g.height, h);
            e.slot = g.first_slot + static_cast<std::uint32_t>(cell_y(e.box[1]) * m_gx + cell_x(e.box[0]));
        }
        ++m_slot_start[e.slot + 2];
    }
    // Sizes and corners above were rounded: a margin far above those errors keeps the reach sound.
    const float margin = (std::max({std::fabs(lo_x), std::fabs(lo_y), std::fabs(hi_x), std::fabs(hi_y)}) + big) * 0x1p-20f;
    for (LayerGrid& g : m_layer_grid) {
        g.width += margin;
        g.height += margin;
    }
    for (std::size_t s = 2; s < m_slot_start.size(); ++s) m_slot_start[s] += m_slot_start[s - 1];
    m_grid.resize(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const Entry& e = m_live[i];
        m_grid[m_slot_start[e.slot + 1]++] = {{e.box[0], e.box[1], e.box[2], e.box[3]}, e.object, i, e.circle};
    }
    m_big_begin = m_slot_start[big_slot];
}

// Lists into m_tests every pair of filed colliders that may overlap, once each: a layer looks into
// the grid of each later layer it meets from the side with fewer colliders, and into its own grid
// (if it meets itself) at the colliders filed after each one.
void Physics2D::list_tests() {
    const Filed* grid = m_grid.data();
    const std::uint32_t* start = m_slot_start.data();
    const int gx = m_gx;
    std::size_t count = 0;
    // Most cells hold a few colliders: up to kChunk tests are written whole, whatever the cell
    // holds, and only the real ones counted, so the loop has no exit to mispredict.
    constexpr std::uint32_t kChunk = 8;
    auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t end) {
        const std::uint32_t len = end > b ? end - b : 0;
        if (m_tests.size() < count + std::max(len, kChunk)) m_tests.resize(2 * (count + std::max(len, kChunk)));
        Test* t = m_tests.data() + count;
        if (len <= kChunk) {
            for (std::uint32_t j = 0; j < kChunk; ++j) t[j] = {a, b + j};
        } else {
            for (std::uint32_t j = 0; j < len; ++j) t[j] = {a, b + j};
        }
        count += len;
    };
    // `a` against the colliders of `target` whose lower-left corner may lie under its box; with
    // `self`, only those filed after it.
    auto query = [&](std::uint32_t a, const LayerGrid& target, bool self) {
        const Filed& f = grid[a];
        const int x0 = cell_x(f.box[0] - target.width), y0 = cell_y(f.box[1] - target.height);
        const int x1 = cell_x(f.box[2]), y1 = cell_y(f.box[3]);
        for (int y = y0; y <= y1; ++y) {
            const std::uint32_t row = target.first_slot + static_cast<std::uint32_t>(y * gx);
            const std::uint32_t b = start[row + x0];
            add(a, self ? std::max(b, a + 1) : b, start[row + x1 + 1]);
        }
    };
    auto layer_begin = [&](const LayerGrid& g) { return start[g.first_slot]; };
    auto layer_end = [&](const LayerGrid& g) { return start[g.first_slot + m_gx * m_gy]; };

    for (int la = 0; la < kLayers; ++la) {
        const LayerGrid& ga = m_layer_grid[la];
        if (!ga.count) continue;
        for (int lb = la; lb < kLayers; ++lb) {
            const LayerGrid& gb = m_layer_grid[lb];
            if (!gb.count || !((m_mask[la] >> lb) & 1u)) continue;
            if (la == lb) {
                for (std::uint32_t a = layer_begin(ga); a < layer_end(ga); ++a) query(a, ga, true);
            } else {
                const bool a_asks = ga.count <= gb.count;
                const LayerGrid& asks = a_asks ? ga : gb;
                const LayerGrid& target = a_asks ? gb : ga;
                for (std::uint32_t a = layer_begin(asks); a < layer_end(asks); ++a) query(a, target, false);
            }
        }
    }
    const std::uint32_t n = static_cast<std::uint32_t>(m_grid.size());
    for (std::uint32_t a = m_big_begin; a < n; ++a) {
        const int layer = m_live[grid[a].live].layer;
        for (int lb = 0; lb < kLayers; ++lb) {
            const LayerGrid& gb = m_layer_grid[lb];
            if (gb.count && ((m_mask[layer] >> lb) & 1u)) add(a, layer_begin(gb), layer_end(gb));
        }
        for (std::uint32_t b = a + 1; b < n; ++b)
            if ((m_mask[layer] >> m_live[grid[b].live].layer) & 1u) add(a, b, b + 1);
    }
    m_tests.resize(count);
}

// Every overlapping pair of live colliders on layers that meet, once each, into m_seen. Each pass
// keeps what passes its test by writing every item and counting only those that pass: the tests
// mostly fail, in no pattern a predictor could learn, and a branch on them would cost more than
// the test.
void Physics2D::find_overlaps() {
    list_tests();
    const Filed* grid = m_grid.data();
    // Different objects and boxes that touch.
    std::size_t kept = 0;
    Test* tests = m_tests.data();
    for (std::size_t i = 0, count = m_tests.size(); i < count; ++i) {
        const Test t = tests[i];
        const Filed &a = grid[t.a], &b = grid[t.b];
        const bool touch = (a.object != b.object) & (b.box[0] <= a.box[2]) & (a.box[0] <= b.box[2]) &
                           (b.box[1] <= a.box[3]) & (a.box[1] <= b.box[3]);
        tests[kept] = t;
        kept += touch;
    }
    // The real outlines.
    m_seen.resize(kept);
    std::size_t found = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        const Filed &a = grid[m_tests[i].a], &b = grid[m_tests[i].b];
        const Entry &ea = m_live[a.live], &eb = m_live[b.live];
        const bool a_first = ea.id < eb.id;
        m_seen[found] = {key(ea.id, eb.id), a_first ? ea.c : eb.c, a_first ? eb.c : ea.c};
        found += outlines_overlap(a.circle, a.box, b.circle, b.box);
    }
    m_seen.resize(found);
}

void Physics2D::detect() {
    m_live.clear();
    float lo_x = 0, lo_y = 0, hi_x = 0, hi_y = 0, size_sum = 0;
    for (Collider2D* c : m_colliders) {
        if (!c->is_live()) continue;
        const GameObject& o = c->game_object();
        // A layer outside the table, or one that meets no layer, never enters.
        if (o.layer < 0 || o.layer >= kLayers || m_mask[o.layer] == 0) continue;
        Entry e;
        e.object = &o;
        e.c = c;
        e.id = c->m_id;
        e.layer = o.layer;
        e.circle = c->shape == Collider2D::Shape::Circle;
        outline_bounds(*c, e.box);
        // A collider thrown to an infinite or undefined place meets nothing (and cannot stretch
        // the grid without end); it is said once.
        if (!(std::isfinite(e.box[0]) && std::isfinite(e.box[1]) && std::isfinite(e.box[2]) &&
              std::isfinite(e.box[3]))) {
            if (!m_warned_non_finite) Log::warning("a collider of '" + o.name + "' has no finite place; it is skipped");
            m_warned_non_finite = true;
            continue;
        }
        if (m_live.empty()) {
            lo_x = e.box[0], lo_y = e.box[1], hi_x = e.box[2], hi_y = e.box[3];
        } else {
            lo_x = std::min(lo_x, e.box[0]), lo_y = std::min(lo_y, e.box[1]);
            hi_x = std::max(hi_x, e.box[2]), hi_y = std::max(hi_y, e.box[3]);
        }
        size_sum += (e.box[2] - e.box[0]) + (e.box[3] - e.box[1]);
        m_live.push_back(e);
    }
    m_seen.clear();
    m_new.clear();
    if (m_live.size() < 2) {
        m_pairs.reset(0);
        return;
    }

    build_grid(lo_x, lo_y, hi_x, hi_y, size_sum);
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
