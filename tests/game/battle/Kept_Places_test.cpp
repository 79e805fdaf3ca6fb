/*
 * Drives one Kept_Places through a chain of scene changes and checks its answers against positions
 * read straight from the transforms. Each change is a small lambda run on the same world, so it
 * starts from what the earlier ones left, and their order matters. After each change the hit point
 * and the bar height are asked for twice, through whichever enemy and point two shared pointers
 * name at that time. Comparison is by bit pattern, so a result that is merely close fails.
 */
#include "game/battle/Kept_Places.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <vector>

#include "engine/World.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {
// Comparing the bits is stricter than == on floats: 0.0f and -0.0f count as different, while a NaN
// matches one with the same bits.
bool same_bits(Vec3 a, Vec3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}
}  // namespace

// A kept place reads to the bit what the transform's own position reads, whatever changed since it
// was kept: the enemy or the child moved, turned or scaled, either put under another parent, or
// another enemy or child asked for.
TEST(Kept_Places, AKeptPlaceIsTheTransformsOwnWhateverChangedSince) {
    engine::World w;
    GameObject& mover = w.create("mover");
    GameObject& enemy = w.create("enemy");
    GameObject& other_enemy = w.create("other_enemy");
    GameObject& point = w.create("point", &enemy);
    GameObject& bar = w.create("bar", &enemy);
    GameObject& plain = w.create("plain", &enemy);
    GameObject& other_point = w.create("other_point", &other_enemy);
    mover.transform().set_position({-2, 1, 0});
    enemy.transform().set_position({3, -1, 0});
    other_enemy.transform().set_position({-4, 2, 0});
    point.transform().set_local_position({0.25f, 0.5f, 0});
    bar.transform().set_local_position({0, 0.75f, 0});
    other_point.transform().set_local_position({0.5f, 0.5f, 0});

    Kept_Places places;
    // The lambdas capture these by reference, so a case can switch who is asked about without
    // touching the scene.
    GameObject* of_enemy = &enemy;
    GameObject* of_point = &point;
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"as first asked", [] {}},
        {"nothing changed", [] {}},
        {"the enemy moved", [&] { enemy.transform().set_position({3.5f, -1, 0}); }},
        {"the enemy turned", [&] { enemy.transform().set_local_rotation(30); }},
        {"the enemy scaled", [&] { enemy.transform().set_local_scale({-1, 2, 1}); }},
        {"the enemy back to plain", [&] {
             // Undoes the turn and the scale but not the move: the enemy stays at (3.5, -1).
             enemy.transform().set_local_rotation(0);
             enemy.transform().set_local_scale({1, 1, 1});
         }},
        {"the enemy at the origin", [&] { enemy.transform().set_position({0, 0, 0}); }},
        {"the enemy away from it", [&] { enemy.transform().set_position({1, 2, 0}); }},
        {"the children moved", [&] {
             point.transform().set_local_position({-0.5f, 0.25f, 0});
             bar.transform().set_local_position({0, 1.5f, 0});
         }},
        {"the children put under a plain child, keeping their places", [&] {
             point.set_parent(&plain, false);
             bar.set_parent(&plain, false);
         }},
        {"the plain child moved", [&] { plain.transform().set_local_position({0.5f, 0.5f, 0}); }},
        {"the plain child moved again", [&] { plain.transform().set_local_position({0.75f, 0.5f, 0}); }},
        {"the children back under the enemy", [&] {
             point.set_parent(&enemy, false);
             bar.set_parent(&enemy, false);
         }},
        {"the enemy under a mover", [&] { enemy.set_parent(&mover, false); }},
        {"the mover moved", [&] { mover.transform().set_position({-2.5f, 1, 0}); }},
        {"the enemy loose again", [&] { enemy.set_parent(nullptr, false); }},
        {"another enemy and its point", [&] {
             // The question changes here, not the scene. The bar is still under the first enemy,
             // so its height must not be worked out from the enemy passed in.
             of_enemy = &other_enemy;
             of_point = &other_point;
         }},
        {"the first enemy's point under the other", [&] {
             // From here to the end the point hangs under other_enemy. The next case asks for it
             // with the first enemy, and the last moves a parent that is not the enemy passed in.
             point.set_parent(&other_enemy, false);
             of_point = &point;
         }},
        {"the first enemy again, its point not under it", [&] { of_enemy = &enemy; }},
        {"the enemy its point is under moved", [&] { other_enemy.transform().set_position({-4.5f, 2, 0}); }},
    };
    for (const Case& c : cases) {
        c.change();
        // The first ask follows the change and the second follows no change, so a freshly changed
        // place and a repeated one are both compared.
        for (int ask = 0; ask < 2; ++ask) {
            const Transform& e = of_enemy->transform();
            const Transform& p = of_point->transform();
            EXPECT_TRUE(same_bits(places.hit_point(p, e), p.position())) << c.what;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(places.bar_height(bar.transform(), e)),
                      std::bit_cast<std::uint32_t>(bar.transform().position().y))
                << c.what;
        }
    }
}
