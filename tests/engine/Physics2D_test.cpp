#include "engine/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/World.h"

using namespace engine;

namespace {
struct EnterCounter : Behaviour {
    int enters = 0;
    std::string last_tag;
    void on_trigger_enter(Collider2D& other) override {
        ++enters;
        last_tag = other.game_object().tag;
    }
};

struct Pair {
    World w;
    GameObject& a = w.create("a");
    GameObject& b = w.create("b");
    EnterCounter& ca = a.add<EnterCounter>();
    EnterCounter& cb = b.add<EnterCounter>();
    Pair() {
        a.add<Collider2D>();
        b.add<Collider2D>().shape = Collider2D::Shape::Box;
        a.tag = "missile";
        b.tag = "enemy";
        b.transform().set_position({5, 0});
        w.wake_all();
    }
    void step() { w.frame(World::kFixedStep); }
};
}  // namespace

TEST(Physics2D, OneEnterPerOverlapAndAnotherOnlyAfterTheyPart) {
    Pair p;
    p.step();
    EXPECT_EQ(p.ca.enters, 0);
    p.b.transform().set_position({0.8f, 0});
    p.step();
    p.step();
    EXPECT_EQ(p.ca.enters, 1);
    EXPECT_EQ(p.cb.enters, 1);
    EXPECT_EQ(p.ca.last_tag, "enemy");
    EXPECT_EQ(p.cb.last_tag, "missile");
    p.b.transform().set_position({5, 0});
    p.step();
    p.b.transform().set_position({0.5f, 0.2f});
    p.step();
    EXPECT_EQ(p.ca.enters, 2);
}

TEST(Physics2D, HidingAColliderLetsItEnterAgainWhenShown) {
    Pair p;
    p.b.transform().set_position({0.5f, 0});
    p.step();
    p.a.set_active(false);
    p.step();
    EXPECT_EQ(p.cb.enters, 1);  // hidden colliders report nothing
    p.a.set_active(true);
    p.step();
    EXPECT_EQ(p.cb.enters, 2);
    // hidden and shown again between two steps still counts as a new contact
    p.a.set_active(false);
    p.a.set_active(true);
    p.step();
    EXPECT_EQ(p.cb.enters, 3);
}

TEST(Physics2D, LayersThatDoNotCollideNeverEnter) {
    Pair p;
    p.a.layer = 3;
    p.b.layer = 4;
    p.w.physics().set_layers_collide(3, 4, false);
    p.b.transform().set_position({0.2f, 0});
    p.step();
    EXPECT_EQ(p.ca.enters, 0);
    p.w.physics().set_layers_collide(3, 4, true);
    p.step();
    EXPECT_EQ(p.ca.enters, 1);
}

TEST(Physics2D, ShapesOverlapByTheirRealOutline) {
    World w;
    auto& c = w.create("c").add<Collider2D>();
    auto& box = w.create("box").add<Collider2D>();
    box.shape = Collider2D::Shape::Box;
    c.radius = 1;
    // Corner of the box near the circle: inside the bounding squares but outside the circle.
    box.game_object().transform().set_position({1.6f, 1.6f});
    EXPECT_FALSE(c.overlaps(box));
    box.game_object().transform().set_position({1.4f, 0});
    EXPECT_TRUE(c.overlaps(box));
    auto& c2 = w.create("c2").add<Collider2D>();
    c2.game_object().transform().set_position({1.45f, 1.45f});
    c2.radius = 0.5f;
    EXPECT_FALSE(c.overlaps(c2));  // 2.05 apart, radii sum 1.5
    c2.game_object().transform().set_local_scale({3, 3, 1});
    EXPECT_TRUE(c.overlaps(c2));  // a scaled object has a bigger outline
}

TEST(Physics2D, BodiesMoveByVelocityGravityAndImpulse) {
    World w;
    auto& o = w.create("o");
    auto& body = o.add<Rigidbody2D>();
    body.gravity_scale = 0;
    body.velocity = {1, 0};
    w.wake_all();
    w.run_for(1.0, World::kFixedStep);
    EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-3);
    body.add_impulse({0, 2});
    body.gravity_scale = 1;
    w.frame(World::kFixedStep);
    EXPECT_NEAR(body.velocity.y, 2 - 9.81f * 0.02f, 1e-4);
    o.set_active(false);  // hidden bodies stay put
    Vec3 at = o.transform().position();
    w.run_for(0.5, World::kFixedStep);
    EXPECT_EQ(o.transform().position(), at);
}
