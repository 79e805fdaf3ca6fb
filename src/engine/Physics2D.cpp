#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Collider2D::bounds(float& min_x, float& min_y, float& max_x, float& max_y) const {
    const Transform& t = game_object().transform();
    Vec3 s = t.lossy_scale();
    Vec3 c = t.transform_point(offset);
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
    for (Collider2D* c : m_colliders) {
        if (!c->is_live()) continue;
        Entry e{c, 0, 0, 0, 0};
        c->bounds(e.min_x, e.min_y, e.max_x, e.max_y);
        m_live.push_back(e);
    }
    std::sort(m_live.begin(), m_live.end(), [](const Entry& a, const Entry& b) { return a.min_x < b.min_x; });

    m_seen.clear();
    m_new.clear();
    for (std::size_t i = 0; i < m_live.size(); ++i) {
        const Entry& a = m_live[i];
        const int la = a.c->game_object().layer;
        for (std::size_t j = i + 1; j < m_live.size() && m_live[j].min_x <= a.max_x; ++j) {
            const Entry& b = m_live[j];
            if (b.min_y > a.max_y || a.min_y > b.max_y) continue;
            if (&a.c->game_object() == &b.c->game_object()) continue;
            if (!layers_collide(la, b.c->game_object().layer)) continue;
            if (!a.c->overlaps(*b.c)) continue;
            std::uint64_t k = key(a.c->m_id, b.c->m_id);
            m_seen.insert(k);
            if (!m_pairs.count(k)) m_new.emplace_back(a.c, b.c);
        }
    }
    // Pairs that no longer overlap (or lost a side) are forgotten, so they may enter again.
    m_pairs.swap(m_seen);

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
