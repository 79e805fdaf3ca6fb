#include <gtest/gtest.h>

#include "engine/World.h"

using namespace engine;

namespace {
void expect_near(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}
}  // namespace

// A chain root → container → mover → leaf, where the container starts as a plain holder (at the
// origin, unturned, scale 1) and is then moved, turned and scaled: world values must follow
// every parent whichever of them is plain at the time, and setting world values must land there.
TEST(Transform, WorldValuesFollowEveryParentWhetherPlainOrNot) {
    World w;
    auto& root = w.create("root");
    auto& container = w.create("container", &root);
    auto& mover = w.create("mover", &container);
    auto& leaf = w.create("leaf", &mover);
    mover.transform().set_local_position({1, 2, 0});
    leaf.transform().set_local_position({1, 0, 0});
    EXPECT_FALSE(leaf.transform().world_is_local());
    EXPECT_TRUE(mover.transform().world_is_local());  // only plain holders above it
    expect_near(leaf.transform().position(), {2, 2, 0});

    struct Case {
        Vec3 position;
        float rotation;
        Vec3 scale;
        Vec3 leaf_world;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, {1, 1, 1}, {2, 2, 0}},     // plain again
        {{3, 0, 0}, 0, {1, 1, 1}, {5, 2, 0}},     // moved
        {{0, 0, 0}, 90, {1, 1, 1}, {-2, 2, 0}},   // turned a quarter
        {{0, 0, 0}, 0, {2, 2, 1}, {4, 4, 0}},     // scaled
        {{1, 1, 0}, 180, {1, 1, 1}, {-1, -1, 0}}, // moved and turned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "container at " << c.position.x << "," << c.position.y << " turned "
                                        << c.rotation);
        container.transform().set_local_position(c.position);
        container.transform().set_local_rotation(c.rotation);
        container.transform().set_local_scale(c.scale);
        expect_near(leaf.transform().position(), c.leaf_world);
        EXPECT_NEAR(leaf.transform().rotation(), c.rotation, 1e-4f);
        expect_near(leaf.transform().lossy_scale(), c.scale);
        // Setting a world place and turn lands exactly there, and the local values agree.
        leaf.transform().set_position({7, -3, 0});
        leaf.transform().set_rotation(30);
        expect_near(leaf.transform().position(), {7, -3, 0});
        EXPECT_NEAR(leaf.transform().rotation(), 30, 1e-3f);
        expect_near(mover.transform().transform_point(leaf.transform().local_position()), {7, -3, 0});
        leaf.transform().set_local_position({1, 0, 0});
        leaf.transform().set_local_rotation(0);
    }
}

// Objects keep the nearest parent that moves them rather than looking for it: a plain parent that
// starts or stops moving, and a new parent, must be followed at once by every object under them.
TEST(Transform, ObjectsFollowAParentThatStartsOrStopsMovingAndANewParent) {
    World w;
    auto& a = w.create("a");
    auto& b = w.create("b");
    auto& c = w.create("c", &a);
    auto& g = w.create("g", &c);
    c.transform().set_local_position({1, 0, 0});
    g.transform().set_local_position({0, 1, 0});
    a.transform().set_local_position({5, 0, 0});
    expect_near(c.transform().position(), {6, 0, 0});
    expect_near(g.transform().position(), {6, 1, 0});
    a.transform().set_local_position({0, 0, 0});
    EXPECT_TRUE(c.transform().world_is_local());
    expect_near(g.transform().position(), {1, 1, 0});

    b.transform().set_local_position({0, 3, 0});
    c.set_parent(&b, false);
    expect_near(g.transform().position(), {1, 4, 0});
    c.transform().set_local_position({0, 0, 0});  // c turns plain: g now hangs on b itself
    expect_near(g.transform().position(), {0, 4, 0});
    c.set_parent(nullptr, true);
    EXPECT_TRUE(c.transform().world_is_local());
    expect_near(g.transform().position(), {0, 4, 0});
    b.transform().set_local_position({9, 9, 0});
    expect_near(g.transform().position(), {0, 4, 0});
}
