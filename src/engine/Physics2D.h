#pragma once
// 2D trigger physics: bodies with velocity, gravity scale and impulses (mass 1), and circle or
// box trigger colliders. A trigger enter is reported once when a pair of live colliders on layers
// that collide starts to overlap, and again only after they separated or one was hidden.
// Candidate pairs come from a uniform grid rebuilt each step, not from testing all pairs.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vec.h"

namespace engine {
class GameObject;
}

namespace engine {

class Collider2D : public Behaviour {
public:
    enum class Shape { Circle, Box };
    Shape shape = Shape::Circle;
    float radius = 0.5f;                     // circle, in the object's x scale
    float half_width = 0.5f, half_height = 0.5f;  // box (axis-aligned), in the object's scale
    Vec3 offset{};

    // World-space bounds of the collider.
    void bounds(float& min_x, float& min_y, float& max_x, float& max_y) const;
    bool overlaps(const Collider2D& other) const;
    // A hidden collider starts afresh: its old pairs are forgotten, so it enters again when shown.
    void on_disable() override;
    void on_destroy() override;

private:
    friend class Physics2D;
    std::uint32_t m_id = 0;
};

class Rigidbody2D : public Behaviour {
public:
    Vec3 velocity{};
    float gravity_scale = 1.0f;
    // Mass 1: an impulse adds straight to the velocity.
    void add_impulse(Vec3 impulse) { velocity += impulse; }
    void on_destroy() override;
};

class Physics2D {
public:
    static constexpr int kLayers = 32;
    Vec3 gravity{0, -9.81f, 0};

    Physics2D();
    void set_layers_collide(int a, int b, bool collide);
    bool layers_collide(int a, int b) const;

    void add(Collider2D& c);
    void remove(Collider2D& c);
    void renew(Collider2D& c) { c.m_id = m_next_id++; }
    void add(Rigidbody2D& b);
    void remove(Rigidbody2D& b);

    // One fixed step: integrate the live bodies, then report new overlaps.
    void step(float dt);
    void integrate(float dt);
    void detect();
    std::size_t overlapping_pairs() const { return m_pairs.size(); }

private:
    struct Entry {
        Collider2D* c;
        float min_x, min_y, max_x, max_y;
        int layer;
        const GameObject* object;
    };
    static std::uint64_t key(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
    }
    std::vector<Collider2D*> m_colliders;
    std::vector<Rigidbody2D*> m_bodies;
    std::vector<Entry> m_live;
    std::vector<std::uint32_t> m_cell_start, m_cell_fill, m_cell_items;
    std::vector<std::pair<Collider2D*, Collider2D*>> m_new;
    // Overlapping pairs of the last step and of this one, each kept sorted for lookups.
    std::vector<std::uint64_t> m_pairs, m_seen;
    std::uint32_t m_mask[kLayers];
    std::uint32_t m_next_id = 1;
};

}  // namespace engine
