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

bool Collider2D::overlaps(const Collider2D& o) const {
    float a0, a1, a2, a3, b0, b1, b2, b3;
    bounds(a0, a1, a2, a3);
    o.bounds(b0, b1, b2, b3);
    if (a2 < b0 || b2 < a0 || a3 < b1 || b3 < a1) return false;
    if (shape == Shape::Box && o.shape == Shape::Box) return true;
    float acx = (a0 + a2) / 2, acy = (a1 + a3) / 2, bcx = (b0 + b2) / 2, bcy = (b1 + b3) / 2;
    if (shape == Shape::Circle && o.shape == Shape::Circle) {
        float r = (a2 - a0) / 2 + (b2 - b0) / 2, dx = acx - bcx, dy = acy - bcy;
        return dx * dx + dy * dy <= r * r;
    }
    // Circle against box: distance from the circle's centre to the nearest point of the box.
    const bool a_circle = shape == Shape::Circle;
    float cx = a_circle ? acx : bcx, cy = a_circle ? acy : bcy, r = a_circle ? (a2 - a0) / 2 : (b2 - b0) / 2;
    float x0 = a_circle ? b0 : a0, y0 = a_circle ? b1 : a1, x1 = a_circle ? b2 : a2, y1 = a_circle ? b3 : a3;
    float nx = std::clamp(cx, x0, x1) - cx, ny = std::clamp(cy, y0, y1) - cy;
    return nx * nx + ny * ny <= r * r;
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

void Physics2D::step(float dt) {
    integrate(dt);
    detect();
}

void Physics2D::integrate(float dt) {
    for (Rigidbody2D* b : m_bodies) {
        if (!b->is_live()) continue;
        b->velocity += gravity * (b->gravity_scale * dt);
        Transform& t = b->transform();
        t.set_position(t.position() + Vec3{b->velocity.x * dt, b->velocity.y * dt, 0});
    }
}

void Physics2D::detect() {
    m_live.clear();
    float lo_x = 0, lo_y = 0, hi_x = 0, hi_y = 0, size_sum = 0;
    for (Collider2D* c : m_colliders) {
        if (!c->is_live()) continue;
        Entry e{c, 0, 0, 0, 0, c->game_object().layer, &c->game_object()};
        c->bounds(e.min_x, e.min_y, e.max_x, e.max_y);
        if (m_live.empty()) {
            lo_x = e.min_x, lo_y = e.min_y, hi_x = e.max_x, hi_y = e.max_y;
        } else {
            lo_x = std::min(lo_x, e.min_x), lo_y = std::min(lo_y, e.min_y);
            hi_x = std::max(hi_x, e.max_x), hi_y = std::max(hi_y, e.max_y);
        }
        size_sum += (e.max_x - e.min_x) + (e.max_y - e.min_y);
        m_live.push_back(e);
    }
    m_seen.clear();
    m_new.clear();
    const std::size_t n = m_live.size();
    if (n < 2) {
        m_pairs.clear();
        return;
    }

    // Grouped by layer (stable, so creation order holds inside a layer): each cell's list then comes
    // in layer runs, and runs of layers that never meet are skipped whole.
    std::stable_sort(m_live.begin(), m_live.end(), [](const Entry& a, const Entry& b) { return a.layer < b.layer; });

    // Uniform grid over the live colliders: a cell about twice the mean collider size, with at most
    // a few cells per collider so that spread-out scenes stay cheap.
    float cell = std::max(1e-3f, size_sum / static_cast<float>(n));
    const float span_x = hi_x - lo_x, span_y = hi_y - lo_y;
    while ((span_x / cell + 1) * (span_y / cell + 1) > 4.0f * static_cast<float>(n)) cell *= 2;
    const int gx = static_cast<int>(span_x / cell) + 1, gy = static_cast<int>(span_y / cell) + 1;
    const float inv = 1.0f / cell;
    auto cx = [&](float x) { return std::min(gx - 1, static_cast<int>((x - lo_x) * inv)); };
    auto cy = [&](float y) { return std::min(gy - 1, static_cast<int>((y - lo_y) * inv)); };

    m_cell_start.assign(static_cast<std::size_t>(gx) * gy + 1, 0);
    for (const Entry& e : m_live)
        for (int y = cy(e.min_y); y <= cy(e.max_y); ++y)
            for (int x = cx(e.min_x); x <= cx(e.max_x); ++x) ++m_cell_start[y * gx + x + 1];
    for (std::size_t i = 1; i < m_cell_start.size(); ++i) m_cell_start[i] += m_cell_start[i - 1];
    m_cell_items.resize(m_cell_start.back());
    m_cell_fill.assign(m_cell_start.begin(), m_cell_start.end() - 1);
    for (std::uint32_t i = 0; i < n; ++i) {
        const Entry& e = m_live[i];
        for (int y = cy(e.min_y); y <= cy(e.max_y); ++y)
            for (int x = cx(e.min_x); x <= cx(e.max_x); ++x) m_cell_items[m_cell_fill[y * gx + x]++] = i;
    }

    for (int y = 0; y < gy; ++y) {
        for (int x = 0; x < gx; ++x) {
            const std::uint32_t begin = m_cell_start[y * gx + x], end = m_cell_start[y * gx + x + 1];
            for (std::uint32_t p = begin; p < end; ++p) {
                const Entry& a = m_live[m_cell_items[p]];
                const bool self = layers_collide(a.layer, a.layer);
                std::uint32_t q = p + 1;
                if (!self)
                    while (q < end && m_live[m_cell_items[q]].layer == a.layer) ++q;
                for (; q < end; ++q) {
                    const Entry& b = m_live[m_cell_items[q]];
                    if (!layers_collide(a.layer, b.layer) || a.object == b.object) continue;
                    if (b.min_x > a.max_x || a.min_x > b.max_x || b.min_y > a.max_y || a.min_y > b.max_y) continue;
                    // A pair that shares several cells is handled only in the cell holding the
                    // lower-left corner of where their boxes meet.
                    if (cx(std::max(a.min_x, b.min_x)) != x || cy(std::max(a.min_y, b.min_y)) != y) continue;
                    if (!a.c->overlaps(*b.c)) continue;
                    std::uint64_t k = key(a.c->m_id, b.c->m_id);
                    m_seen.push_back(k);
                    if (!std::binary_search(m_pairs.begin(), m_pairs.end(), k))
                        m_new.push_back(a.c->m_id < b.c->m_id ? std::pair{a.c, b.c} : std::pair{b.c, a.c});
                }
            }
        }
    }
    // Pairs that no longer overlap (or lost a side) are forgotten, so they may enter again.
    std::sort(m_seen.begin(), m_seen.end());
    m_pairs.swap(m_seen);
    // Report in a fixed order (older colliders first), whatever the grid's layout.
    std::sort(m_new.begin(), m_new.end(), [](const auto& l, const auto& r) {
        return key(l.first->m_id, l.second->m_id) < key(r.first->m_id, r.second->m_id);
    });

    for (auto [a, b] : m_new) {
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
