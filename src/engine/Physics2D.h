#pragma once
// 2D trigger physics: bodies with velocity, gravity scale and impulses (mass 1), and circle or
// box trigger colliders. A trigger enter is reported once when a pair of live colliders on layers
// that collide starts to overlap, and again only after they separated or one was hidden.
// Candidate pairs come from a uniform grid rebuilt each step, not from testing all pairs: each
// collider sits in the one cell of its lower-left corner, in a grid of its own layer, and only
// layers that collide look into each other's grids.
#include <algorithm>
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
    // Only shown colliders are looked at. A hidden one starts afresh: its old pairs are forgotten,
    // so it enters again when shown.
    void on_enable() override;
    void on_disable() override;

private:
    friend class Physics2D;
    std::uint32_t m_id = 0;
    std::size_t m_slot = 0;  // its place in the physics' list of shown colliders
};

class Rigidbody2D : public Behaviour {
public:
    Vec3 velocity{};
    float gravity_scale = 1.0f;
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
    void add(Rigidbody2D& b);
    void remove(Rigidbody2D& b);

    // One fixed step: integrate the live bodies, then report new overlaps.
    void step(float dt);
    void integrate(float dt);
    void detect();
    std::size_t overlapping_pairs() const { return m_pairs.size(); }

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
    // A live collider as this step sees it: its outline's bounds and the grid slot (its layer's
    // grid and the cell of its lower-left corner) it is filed under.
    struct Entry {
        Collider2D* c;
        const GameObject* object;
        float box[4];  // min x, min y, max x, max y
        std::uint32_t id, slot;
        int layer;
        bool circle;
    };
    // What the pair search reads of a collider, kept small so the grid stays in the nearest cache.
    struct Filed {
        float box[4];
        const GameObject* object;
        std::uint32_t live;  // index in m_live
        std::uint32_t circle;
    };
    // Grid slots of one layer: where its cells start in m_grid, and how far beyond its lower-left
    // corner any of its colliders reaches.
    struct LayerGrid {
        std::uint32_t first_slot = 0, count = 0;
        float width = 0, height = 0;
    };
    struct Test {
        std::uint32_t a, b;  // indices in m_grid
    };
    void build_grid(float lo_x, float lo_y, float hi_x, float hi_y, float size_sum);
    void find_overlaps();
    void list_tests();
    // The grid column (row) of a world x (y), clamped to the grid.
    int cell_x(float x) const { return std::clamp(static_cast<int>((x - m_lo_x) * m_inv_cell), 0, m_gx - 1); }
    int cell_y(float y) const { return std::clamp(static_cast<int>((y - m_lo_y) * m_inv_cell), 0, m_gy - 1); }
    static std::uint64_t key(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
    }
    template <class T>
    static void list_add(std::vector<T*>& list, T& item);
    template <class T>
    static void list_remove(std::vector<T*>& list, T& item);
    // In no fixed order (removal swaps the last one in): reports are sorted by collider id.
    std::vector<Collider2D*> m_colliders;
    std::vector<Rigidbody2D*> m_bodies;
    // This step's live colliders in creation order, and the same sorted by grid slot with those
    // too big for the grid last (from m_big_begin; tested against every collider of the layers
    // they meet).
    std::vector<Entry> m_live;
    std::vector<Filed> m_grid;
    std::uint32_t m_big_begin = 0;
    std::vector<Test> m_tests;  // pairs of m_grid that may overlap, while the search runs
    std::vector<std::uint32_t> m_slot_start;
    LayerGrid m_layer_grid[kLayers];
    int m_gx = 0, m_gy = 0;
    float m_lo_x = 0, m_lo_y = 0, m_inv_cell = 1;
    struct Contact {
        std::uint64_t key;
        Collider2D *a, *b;
    };
    std::vector<Contact> m_seen, m_new;
    // Overlapping pairs of the last step, and of this one while it is found.
    PairSet m_pairs, m_pairs_now;
    std::uint32_t m_mask[kLayers];
    std::uint32_t m_next_id = 1;
    bool m_warned_non_finite = false;
};

}  // namespace engine
