#pragma once
// Where an enemy's hit point and hit-point bar are in the world, kept from one hit to the next
// while neither they nor the enemy have changed: every hit reads both, and an enemy being hit
// mostly stands. Each enemy keeps its own, in one line of memory beside what else a hit reads.
#include <cstdint>

#include "engine/GameObject.h"

class Kept_Places {
public:
    // t.position(), for the enemy's transform and t its hit point.
    [[gnu::always_inline]] engine::Vec3 hit_point(const engine::Transform& t, const engine::Transform& enemy) {
        if (!holds(t, enemy, m_point)) m_point_place = t.position();
        return m_point_place;
    }
    // t.position().y, for the enemy's transform and t its bar's.
    [[gnu::always_inline]] float bar_height(const engine::Transform& t, const engine::Transform& enemy) {
        if (!holds(t, enemy, m_bar)) m_bar_height = t.position().y;
        return m_bar_height;
    }

private:
    // The transform a place was worked out for, and its and the enemy's change counts then.
    struct Key {
        const engine::Transform* child = nullptr;
        std::uint32_t changes = 0, enemy_changes = 0;
    };
    // Whether the place kept for `key` is still t's; if not, notes t as it is now, to be kept
    // when t sits right under the enemy and the enemy's world and local values agree. The counts
    // then cover all that t's place hangs on: t's own values and the parent it is placed in
    // (which the enemy, or none, stays while t's count does), and the enemy's values.
    [[gnu::always_inline]] bool holds(const engine::Transform& t, const engine::Transform& enemy, Key& key) {
        if (m_enemy != &enemy) {
            m_enemy = &enemy;
            m_point.child = m_bar.child = nullptr;
        }
        if (!enemy.world_is_local()) {
            key.child = nullptr;
            return false;
        }
        if (key.child == &t && key.changes == t.changes() && key.enemy_changes == enemy.changes()) return true;
        key = {t.parent() == &enemy ? &t : nullptr, t.changes(), enemy.changes()};
        return false;
    }

    const engine::Transform* m_enemy = nullptr;
    Key m_point, m_bar;
    engine::Vec3 m_point_place{};
    float m_bar_height = 0;
};
