#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Collider2D::bounds(float& min_x, float& min_y, float& max_x, float& max_y) const {
    const Transform& t = game_object().transform();
    Vec3 s, c;
    if (!t.parent() && t.local_rotation() == 0) {  // the common case of a loose battle object
        s = t.local_scale();
        Vec3 p = t.local_position();
        c = {p.x + offset.x * s.x, p.y + offset.y * s.y, p.z};
    } else {
        s = t.lossy_scale();
        c = t.transform_point(offset);
    }
    float hx, hy;
    if (shape == Shape::Circle) {
        hx = hy = radius * std::fabs(s.x);
    } else {
        hx = half_width * std::fabs(s.x);
        hy = half_height * std::fabs(s.y);
    }
    min_x = c.x - hx;
    max_x = c.x + hx;
    min_y = c.y - hy;
    max_y = c.y + hy;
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

void Collider2D::on_disable() { world().physics().renew(*this); }
void Collider2D::on_destroy() { world().physics().remove(*this); }
void Rigidbody2D::on_destroy() { world().physics().remove(*this); }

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

void Physics2D::add(Collider2D& c) {
    c.m_id = m_next_id++;
    m_colliders.push_back(&c);
}
void Physics2D::remove(Collider2D& c) { std::erase(m_colliders, &c); }
void Physics2D::add(Rigidbody2D& b) { m_bodies.push_back(&b); }
void Physics2D::remove(Rigidbody2D& b) { std::erase(m_bodies, &b); }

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
        if (!t.parent())
            t.set_local_position(t.local_position() + move);  // world and local agree
        else
            t.set_position(t.position() + move);
    }
}

// Every overlapping pair of live colliders, once each, into m_seen. The grid's arrays are read
// through plain pointers: the vectors' own members would be reloaded after every write.
void Physics2D::find_overlaps(int gx, int gy) {
    const Entry* live = m_live.data();
    const std::uint32_t* start = m_cell_start.data();
    const std::uint32_t* items = m_cell_items.data();
    std::uint32_t* run_end = m_run_end.data();
    std::vector<Contact>& seen = m_seen;
    for (int y = 0; y < gy; ++y) {
        for (int x = 0; x < gx; ++x) {
            const std::uint32_t begin = start[y * gx + x], end = start[y * gx + x + 1];
            if (end - begin < 2) continue;
            // Where each item's layer run ends inside this cell.
            for (std::uint32_t p = end; p-- > begin;)
                run_end[p] = p + 1 < end && live[items[p + 1]].layer == live[items[p]].layer
                                   ? run_end[p + 1]
                                   : p + 1;
            for (std::uint32_t p = begin; p < end; ++p) {
                const Entry& a = live[items[p]];
                const bool meets_own_layer = a.layer >= 0 && a.layer < kLayers && ((a.mask >> a.layer) & 1u);
                for (std::uint32_t q = meets_own_layer ? p + 1 : run_end[p]; q < end; ++q) {
                    const Entry& b = live[items[q]];
                    // One branch for the cheap tests (they mostly fail, in no pattern a predictor
                    // could learn): layers that meet, two objects, boxes that touch, and, for a
                    // pair that shares several cells, only the cell holding the lower-left corner
                    // of where their boxes meet.
                    const bool candidate = ((a.mask >> (b.layer & (kLayers - 1))) & 1u) & (b.layer >= 0) &
                                           (b.layer < kLayers) & (a.object != b.object) & (b.box[0] <= a.box[2]) &
                                           (a.box[0] <= b.box[2]) & (b.box[1] <= a.box[3]) & (a.box[1] <= b.box[3]) &
                                           (std::max(a.cell[0], b.cell[0]) == x) & (std::max(a.cell[1], b.cell[1]) == y);
                    if (!candidate || !outlines_overlap(a.circle, a.box, b.circle, b.box)) continue;
                    if (a.id < b.id)
                        seen.push_back({key(a.id, b.id), a.c, b.c});
                    else
                        seen.push_back({key(a.id, b.id), b.c, a.c});
                }
            }
        }
    }
}

void Physics2D::detect() {
    m_live.clear();
    float lo_x = 0, lo_y = 0, hi_x = 0, hi_y = 0, size_sum = 0;
    for (Collider2D* c : m_colliders) {
        if (!c->is_live()) continue;
        const GameObject& o = c->game_object();
        Entry e{};
        e.c = c;
        e.object = &o;
        e.id = c->m_id;
        e.layer = o.layer;
        e.mask = o.layer >= 0 && o.layer < kLayers ? m_mask[o.layer] : 0;
        e.circle = c->shape == Collider2D::Shape::Circle;
        c->bounds(e.box[0], e.box[1], e.box[2], e.box[3]);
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
    const std::size_t n = m_live.size();
    if (n < 2) {
        m_pairs.reset(0);
        return;
    }

    // Cells list their colliders grouped by layer (a counting sort, so creation order holds inside
    // a layer): a run of a layer that never meets itself is then skipped whole.
    std::uint32_t layer_start[kLayers + 2] = {};
    auto layer_slot = [](int layer) { return static_cast<std::size_t>(std::clamp(layer + 1, 0, kLayers)); };
    for (const Entry& e : m_live) ++layer_start[layer_slot(e.layer) + 1];
    for (int l = 1; l < kLayers + 2; ++l) layer_start[l] += layer_start[l - 1];
    m_order.resize(n);
    for (std::uint32_t i = 0; i < n; ++i) m_order[layer_start[layer_slot(m_live[i].layer)]++] = i;

    // Uniform grid over the live colliders: a cell about three times the mean collider width (the
    // best trade between cells per collider and colliders per cell in the benchmarks), with at most
    // a few cells per collider so that spread-out scenes stay cheap.
    float cell = std::max(1e-3f, 0.75f * size_sum / static_cast<float>(n));
    const float span_x = hi_x - lo_x, span_y = hi_y - lo_y;
    while ((span_x / cell + 1) * (span_y / cell + 1) > 4.0f * static_cast<float>(n)) cell *= 2;
    const int gx = static_cast<int>(span_x / cell) + 1, gy = static_cast<int>(span_y / cell) + 1;
    const float inv = 1.0f / cell;
    for (Entry& e : m_live) {
        e.cell[0] = std::min(gx - 1, static_cast<int>((e.box[0] - lo_x) * inv));
        e.cell[1] = std::min(gy - 1, static_cast<int>((e.box[1] - lo_y) * inv));
        e.cell[2] = std::min(gx - 1, static_cast<int>((e.box[2] - lo_x) * inv));
        e.cell[3] = std::min(gy - 1, static_cast<int>((e.box[3] - lo_y) * inv));
    }

    m_cell_start.assign(static_cast<std::size_t>(gx) * gy + 1, 0);
    for (const Entry& e : m_live)
        for (int y = e.cell[1]; y <= e.cell[3]; ++y)
            for (int x = e.cell[0]; x <= e.cell[2]; ++x) ++m_cell_start[y * gx + x + 1];
    for (std::size_t i = 1; i < m_cell_start.size(); ++i) m_cell_start[i] += m_cell_start[i - 1];
    m_cell_items.resize(m_cell_start.back());
    m_run_end.resize(m_cell_items.size());
    m_cell_fill.assign(m_cell_start.begin(), m_cell_start.end() - 1);
    for (std::uint32_t i : m_order) {
        const Entry& e = m_live[i];
        for (int y = e.cell[1]; y <= e.cell[3]; ++y)
            for (int x = e.cell[0]; x <= e.cell[2]; ++x) m_cell_items[m_cell_fill[y * gx + x]++] = i;
    }

    find_overlaps(gx, gy);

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
