#include "engine/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/World.h"

#include <limits>
#include <set>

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

TEST(Physics2D, OutlinesThatJustTouchMeet) {
    Pair p;
    p.b.transform().set_position({1.0f, 0});  // the box's left edge on the circle's rightmost point
    p.step();
    EXPECT_EQ(p.ca.enters, 1);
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
    // A body at rest still falls while gravity pulls it.
    auto& resting = w.create("resting").add<Rigidbody2D>();
    w.wake_all();
    w.frame(World::kFixedStep);
    EXPECT_LT(resting.game_object().transform().position().y, 0.0f);
}

namespace {
using Enter = std::pair<const GameObject*, const Collider2D*>;  // who was told, of what
struct EnterLog : Behaviour {
    std::multiset<Enter>* log = nullptr;
    void on_trigger_enter(Collider2D& other) override { log->insert({&game_object(), &other}); }
};
}  // namespace

// The search finds exactly the pairs that testing every pair finds: a crowded random field of
// small, large and huge circles and boxes on layers that meet themselves or not, one layer of only
// a few colliders, some objects with two colliders, moved and hidden at random between steps.
TEST(Physics2D, GridFindsTheSamePairsAsTestingEveryPair) {
    World w;
    Random::seed(7);
    std::vector<Collider2D*> colliders;
    std::multiset<Enter> log;
    for (int i = 0; i < 120; ++i) {
        auto& o = w.create("o");
        o.layer = i % 40 == 1 ? 4 : i % 4;
        for (int k = 0; k < (i % 7 == 0 ? 2 : 1); ++k) {
            auto& c = o.add<Collider2D>();
            c.shape = i % 3 == 0 ? Collider2D::Shape::Box : Collider2D::Shape::Circle;
            const float size = i % 29 == 0 ? 6.0f : i % 5 == 0 ? 1.2f : 0.2f;
            c.radius = size * Random::range(0.5f, 1.0f);
            c.half_width = size * Random::range(0.5f, 1.0f);
            c.half_height = size * Random::range(0.5f, 1.0f);
            c.offset = {0.1f * k, 0, 0};
            colliders.push_back(&c);
        }
        o.add<EnterLog>().log = &log;
    }
    w.physics().set_layers_collide(0, 0, false);
    w.physics().set_layers_collide(1, 2, false);
    w.wake_all();
    std::set<std::pair<const Collider2D*, const Collider2D*>> before;
    for (int step = 0; step < 40; ++step) {
        for (Collider2D* c : colliders) {
            GameObject& o = c->game_object();
            if (Random::range(0.0f, 1.0f) < 0.3f)
                o.transform().set_position({Random::range(-8.0f, 8.0f), Random::range(-4.0f, 4.0f)});
            if (Random::range(0.0f, 1.0f) < 0.03f) o.set_active(!o.active_self());
        }
        log.clear();
        w.physics().detect();
        std::set<std::pair<const Collider2D*, const Collider2D*>> now;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                Collider2D *a = colliders[i], *b = colliders[j];
                if (a->is_live() && b->is_live() && &a->game_object() != &b->game_object() &&
                    w.physics().layers_collide(a->game_object().layer, b->game_object().layer) && a->overlaps(*b))
                    now.insert({a, b});
            }
        std::multiset<Enter> expected;
        for (auto [a, b] : now)
            if (!before.count({a, b})) {
                expected.insert({&a->game_object(), b});
                expected.insert({&b->game_object(), a});
            }
        ASSERT_EQ(w.physics().overlapping_pairs(), now.size()) << "step " << step;
        ASSERT_EQ(log, expected) << "step " << step;
        before = now;
    }
}

TEST(Physics2D, AColliderWithoutAFinitePlaceMeetsNothingAndTheStepEnds) {
    for (float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        Pair p;
        p.b.transform().set_position({0.8f, 0});
        GameObject& lost = p.w.create("lost");
        lost.add<Collider2D>();
        lost.add<EnterCounter>();
        lost.transform().set_position({bad, 0});
        p.w.wake_all();
        p.step();
        EXPECT_EQ(p.ca.enters, 1) << "the others still meet";
        EXPECT_EQ(lost.get<EnterCounter>()->enters, 0);
    }
}
