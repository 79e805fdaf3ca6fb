#include "engine/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A body with no velocity and no gravity scale rests, and steps pass over it; every way its motion
// can be set, and every body that comes or goes, is seen from the next step on.
TEST(Physics2D, ARestingBodyMovesFromTheStepAfterItsMotionIsSet) {
    struct Case {
        const char* what;
        std::function<void(World&, Rigidbody2D& still, Rigidbody2D& away)> set;
        bool still_moves, away_moves;
        Vec3 velocity;  // of the one that moves, after the step
    };
    const float g = -9.81f * static_cast<float>(World::kFixedStep);
    const Case cases[] = {
        {"velocity set", [](World&, Rigidbody2D& s, Rigidbody2D&) { s.velocity = {1, 0}; }, true, false, {1, 0}},
        {"pushed", [](World&, Rigidbody2D& s, Rigidbody2D&) { s.add_impulse({0, 2}); }, true, false, {0, 2}},
        {"velocity grown", [](World&, Rigidbody2D& s, Rigidbody2D&) { s.velocity += {-1, 0}; }, true, false, {-1, 0}},
        {"velocity taken from another", [](World&, Rigidbody2D& s, Rigidbody2D& a) { s.velocity = a.velocity; }, true,
         false, {3, 0}},
        {"gravity scale set", [](World&, Rigidbody2D& s, Rigidbody2D&) { s.gravity_scale = 1; }, true, false, {0, g}},
        {"a moving body shown", [](World&, Rigidbody2D&, Rigidbody2D& a) { a.game_object().set_active(true); }, false,
         true, {3, 0}},
        // The bodies' order changes, and the one that went must not be looked at again.
        {"a moving body taken away", [](World& w, Rigidbody2D&, Rigidbody2D&) { w.destroy(*w.find("first")); }, false,
         false, {}},
    };
    for (const Case& c : cases) {
        World w;
        Rigidbody2D& first = w.create("first").add<Rigidbody2D>();
        first.gravity_scale = 0;
        first.velocity = {0, 1};
        Rigidbody2D& still = w.create("still").add<Rigidbody2D>();
        still.gravity_scale = 0;
        GameObject& away_object = w.create("away");
        Rigidbody2D& away = away_object.add<Rigidbody2D>();
        away.gravity_scale = 0;
        away.velocity = {3, 0};
        away_object.set_active(false);
        w.wake_all();
        for (int k = 0; k < 3; ++k) w.frame(World::kFixedStep);
        const Vec3 still_at = still.transform().position(), away_at = away.transform().position();
        c.set(w, still, away);
        w.frame(World::kFixedStep);
        const Vec3 moved = c.velocity * World::kFixedStep;
        const Vec3 still_now = still.transform().position(), away_now = away.transform().position();
        EXPECT_EQ(still_now == still_at, !c.still_moves) << c.what;
        EXPECT_EQ(away_now == away_at, !c.away_moves) << c.what;
        if (!c.still_moves && !c.away_moves) continue;
        const Vec3 step = c.still_moves ? still_now - still_at : away_now - away_at;
        EXPECT_NEAR(step.x, moved.x, 1e-6) << c.what;
        EXPECT_NEAR(step.y, moved.y, 1e-6) << c.what;
        EXPECT_EQ(c.still_moves ? still.velocity : away.velocity, c.velocity) << c.what;
    }
}

namespace {
using Enter = std::pair<const GameObject*, const Collider2D*>;  // who was told, of what
struct EnterLog : Behaviour {
    std::multiset<Enter>* log = nullptr;
    void on_trigger_enter(Collider2D& other) override { log->insert({&game_object(), &other}); }
};

using ColliderPairs = std::set<std::pair<const Collider2D*, const Collider2D*>>;
struct EveryPair {
    std::size_t pairs;
    std::multiset<Enter> enters;
};
// Testing every pair of live colliders on layers that meet: how many overlap, and the enters due
// for those that did not overlap the step before; `before` becomes this step's pairs.
EveryPair every_pair(World& w, const std::vector<Collider2D*>& colliders, ColliderPairs& before) {
    ColliderPairs now;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D *a = colliders[i], *b = colliders[j];
            if (a->is_live() && b->is_live() && &a->game_object() != &b->game_object() &&
                w.physics().layers_collide(a->game_object().layer, b->game_object().layer) && a->overlaps(*b))
                now.insert({a, b});
        }
    EveryPair expected{now.size(), {}};
    for (const auto& [a, b] : now)
        if (!before.count({a, b})) {
            expected.enters.insert({&a->game_object(), b});
            expected.enters.insert({&b->game_object(), a});
        }
    before = std::move(now);
    return expected;
}

// A field of colliders, each also telling its enters to the log, checked step by step against
// testing every pair.
struct CheckedField {
    World w;
    std::vector<Collider2D*> colliders;
    std::multiset<Enter> log;
    ColliderPairs before;
    explicit CheckedField(unsigned seed) { Random::seed(seed); }
    Collider2D& add(int layer) {
        auto& o = w.create("o");
        o.layer = layer;
        o.add<EnterLog>().log = &log;
        o.transform().set_position({Random::range(-6.0f, 6.0f), Random::range(-3.0f, 3.0f)});
        colliders.push_back(&o.add<Collider2D>());
        return *colliders.back();
    }
    void detect_and_check(int step) {
        log.clear();
        w.physics().detect();
        const EveryPair expected = every_pair(w, colliders, before);
        ASSERT_EQ(w.physics().overlapping_pairs(), expected.pairs) << "step " << step;
        ASSERT_EQ(log, expected.enters) << "step " << step;
    }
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
    ColliderPairs before;
    for (int step = 0; step < 40; ++step) {
        for (Collider2D* c : colliders) {
            GameObject& o = c->game_object();
            if (Random::range(0.0f, 1.0f) < 0.3f)
                o.transform().set_position({Random::range(-8.0f, 8.0f), Random::range(-4.0f, 4.0f)});
            if (Random::range(0.0f, 1.0f) < 0.03f) o.set_active(!o.active_self());
        }
        log.clear();
        w.physics().detect();
        const EveryPair expected = every_pair(w, colliders, before);
        ASSERT_EQ(w.physics().overlapping_pairs(), expected.pairs) << "step " << step;
        ASSERT_EQ(log, expected.enters) << "step " << step;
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

// The physics keeps each collider's outline and layer between steps: a write to any of them is
// seen by the next step, on either side of a pair that did not meet and now does.
TEST(Physics2D, AnOutlineOrLayerWrittenBetweenStepsCountsAtTheNext) {
    using Shape = Collider2D::Shape;
    struct Case {
        const char* name;
        Vec3 b_at;  // where the box stands before the write
        void (*before)(Pair&);
        void (*write)(Pair&);
    };
    auto nothing = [](Pair&) {};
    const Case cases[] = {
        {"a wider circle", {1.2f, 0}, nothing, [](Pair& p) { p.a.get<Collider2D>()->radius = 1; }},
        {"a wider box", {1.2f, 0}, nothing, [](Pair& p) { p.b.get<Collider2D>()->half_width = 1; }},
        {"a taller box", {0, 1.2f}, nothing, [](Pair& p) { p.b.get<Collider2D>()->half_height = 1; }},
        {"the box's outline moved onto the circle", {3, 0}, nothing,
         [](Pair& p) { p.b.get<Collider2D>()->offset = {-2.5f, 0, 0}; }},
        {"the circle's outline moved onto the box", {3, 0}, nothing,
         [](Pair& p) { p.a.get<Collider2D>()->offset = {2.5f, 0, 0}; }},
        // Inside the box's bounding square, outside the circle: a box there meets it.
        {"the circle made a box", {0.9f, 0.9f}, nothing, [](Pair& p) { p.a.get<Collider2D>()->shape = Shape::Box; }},
        {"a layer that meets", {0.5f, 0},
         [](Pair& p) {
             p.w.physics().set_layers_collide(0, 5, false);
             p.b.layer = 5;
         },
         [](Pair& p) { p.b.layer = 3; }},
        {"back in the table of layers", {0.5f, 0}, [](Pair& p) { p.a.layer = Physics2D::kLayers; },
         [](Pair& p) { p.a.layer = 0; }},
    };
    for (const Case& c : cases) {
        Pair p;
        c.before(p);
        p.b.transform().set_position(c.b_at);
        p.step();
        ASSERT_EQ(p.ca.enters, 0) << c.name;
        c.write(p);
        p.step();
        EXPECT_EQ(p.ca.enters, 1) << c.name;
        EXPECT_EQ(p.cb.enters, 1) << c.name;
    }
}

// A collider thrown to no finite place is set aside, and meets again once it has one; the
// warning names the first collider without a place, once.
TEST(Physics2D, AColliderThatLosesItsPlaceMeetsAgainWhenItHasOneAndIsNamedOnce) {
    Log::clear();
    Pair p;
    p.b.transform().set_position({0.5f, 0});
    p.step();
    ASSERT_EQ(p.ca.enters, 1);
    GameObject& far = p.w.create("far");
    far.add<Collider2D>();
    p.w.wake_all();
    p.a.transform().set_position({std::numeric_limits<float>::quiet_NaN(), 0});
    far.transform().set_position({std::numeric_limits<float>::infinity(), 0});
    p.step();
    p.step();
    EXPECT_EQ(p.cb.enters, 1);
    p.a.transform().set_position({0, 0});
    p.step();
    EXPECT_EQ(p.cb.enters, 2);
    const auto named = [](std::string_view who) {
        return std::ranges::count_if(Log::lines(), [&](const std::string& l) {
            return l.find("no finite place") != std::string::npos && l.find(who) != std::string::npos;
        });
    };
    EXPECT_EQ(named("'a'"), 1);
    EXPECT_EQ(named("'far'"), 0);
}

// The kept groups follow whatever happens between steps: the same pairs as testing every pair
// while colliders change layer (into and out of the table), change outline, move, and are hidden
// and shown, a field growing from a few colliders to many so that the groups spread out.
TEST(Physics2D, KeptCollidersFollowLayerOutlineAndShowChanges) {
    CheckedField f(11);
    f.w.physics().set_layers_collide(1, 1, false);
    f.w.physics().set_layers_collide(0, 2, false);
    for (int step = 0; step < 60; ++step) {
        for (int k = 0; k < (step < 30 ? 5 : 0); ++k) {
            const std::size_t n = f.colliders.size();
            f.add(static_cast<int>(n % 4)).shape = n % 3 == 0 ? Collider2D::Shape::Box : Collider2D::Shape::Circle;
        }
        f.w.wake_all();
        for (Collider2D* c : f.colliders) {
            GameObject& o = c->game_object();
            const float roll = Random::range(0.0f, 1.0f);
            if (roll < 0.3f)
                o.transform().set_position({Random::range(-6.0f, 6.0f), Random::range(-3.0f, 3.0f)});
            else if (roll < 0.36f)
                o.layer = Random::range(0.0f, 1.0f) < 0.2f ? 40 : static_cast<int>(Random::range(0.0f, 3.99f));
            else if (roll < 0.4f)
                c->radius = c->half_width = Random::range(0.2f, 1.5f);
            else if (roll < 0.43f)
                c->offset = {Random::range(-0.5f, 0.5f), 0, 0};
            else if (roll < 0.47f)
                o.set_active(!o.active_self());
        }
        ASSERT_NO_FATAL_FAILURE(f.detect_and_check(step));
    }
}

// A side of a few (two walls) meets each collider of a layer that comes to it along x, along y or
// both, however its box was last worked out: alone on its object, or beside a second collider of
// its object. Every step is checked against testing every pair.
TEST(Physics2D, AFewWallsMeetEachMoverThatComesToThemFromAnyWay) {
    CheckedField f(19);
    f.w.physics().set_layers_collide(1, 1, false);
    for (const Vec3 at : {Vec3{0, 4.5f}, Vec3{7.5f, 0}}) {
        Collider2D& wall = f.add(2);
        wall.shape = Collider2D::Shape::Box;
        wall.half_width = at.x == 0 ? 8.0f : 0.25f, wall.half_height = at.x == 0 ? 0.25f : 8.0f;
        wall.game_object().transform().set_position(at);
    }
    // Eight alone on their objects, then eight objects with two each.
    std::vector<GameObject*> movers;
    for (int i = 0; i < 16; ++i) {
        Collider2D& c = f.add(1);
        c.shape = i % 3 == 0 ? Collider2D::Shape::Box : Collider2D::Shape::Circle;
        if (i >= 8) {
            f.colliders.push_back(&c.game_object().add<Collider2D>());
            f.colliders.back()->radius = 0.25f;
        }
        movers.push_back(&c.game_object());
    }
    const auto start = [](GameObject& o) {
        o.transform().set_position({Random::range(-24, 20) * 0.25f, Random::range(-12, 12) * 0.25f});
    };
    for (GameObject* o : movers) start(*o);
    f.w.wake_all();
    for (int step = 0; step < 200; ++step) {
        for (std::size_t k = 0; k < movers.size(); ++k) {
            Transform& t = movers[k]->transform();
            const Vec3 p = t.position();
            if (p.x > 8.5f || p.y > 5.5f) {
                start(*movers[k]);
                continue;
            }
            // Each way by quarters, so that boxes come to touch exactly: up, right, or both.
            const int way = static_cast<int>((k + static_cast<std::size_t>(step / 50)) % 3);
            t.set_position(p + Vec3{way == 0 ? 0.0f : 0.25f, way == 1 ? 0.0f : 0.25f});
        }
        f.detect_and_check(step);
    }
}

// A collider hidden and shown again between two steps enters anew what it overlaps, with whatever
// it changed while hidden (place, outline, layer, into and out of the table); one hidden over a
// step meets nothing, and one destroyed while hidden is gone. Every step is checked against
// testing every pair.
TEST(Physics2D, CollidersHiddenAndShownAgainBetweenStepsMeetAsTheyNowAre) {
    CheckedField f(13);
    f.w.physics().set_layers_collide(1, 1, false);
    for (int i = 0; i < 60; ++i) f.add(i % 3).shape = i % 4 == 0 ? Collider2D::Shape::Box : Collider2D::Shape::Circle;
    f.w.wake_all();
    const auto forget = [&](const Collider2D& c) {
        std::erase_if(f.before, [&](const auto& pair) { return pair.first == &c || pair.second == &c; });
    };
    const auto again = [&](Collider2D& c, const std::function<void(GameObject&)>& meanwhile) {
        GameObject& o = c.game_object();
        o.set_active(false);
        meanwhile(o);
        o.set_active(true);
        forget(c);  // shown again, it overlaps afresh
    };
    for (int step = 0; step < 60; ++step) {
        for (std::size_t k = 0; k < f.colliders.size();) {
            Collider2D& c = *f.colliders[k];
            GameObject& o = c.game_object();
            const float roll = Random::range(0.0f, 1.0f);
            if (!o.active_self()) {
                if (roll < 0.3f) o.set_active(true);
            } else if (roll < 0.1f) {
                again(c, [](GameObject&) {});
            } else if (roll < 0.2f) {
                again(c, [](GameObject& h) {
                    h.transform().set_position({Random::range(-6.0f, 6.0f), Random::range(-3.0f, 3.0f)});
                });
            } else if (roll < 0.25f) {
                again(c, [](GameObject& h) {
                    h.layer = Random::range(0.0f, 1.0f) < 0.2f ? 40 : static_cast<int>(Random::range(0.0f, 2.99f));
                });
            } else if (roll < 0.3f) {
                again(c, [&c](GameObject&) { c.radius = c.half_width = Random::range(0.2f, 1.5f); });
            } else if (roll < 0.35f) {
                o.set_active(false);
            } else if (roll < 0.38f) {
                o.set_active(false);
                f.w.destroy(o);
                forget(c);
                f.colliders.erase(f.colliders.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            } else if (roll < 0.6f) {
                o.transform().set_position({Random::range(-6.0f, 6.0f), Random::range(-3.0f, 3.0f)});
            }
            ++k;
        }
        ASSERT_NO_FATAL_FAILURE(f.detect_and_check(step));
    }
}

// A side that stands still keeps its grid between steps; it must still see one of its colliders
// moved, scaled or shown, while the other side moves on every step.
TEST(Physics2D, AStillSideSeesEachOfItsCollidersThatMoves) {
    CheckedField f(5);
    f.w.physics().set_layers_collide(1, 1, false);
    f.w.physics().set_layers_collide(2, 2, false);
    std::vector<GameObject*> still, movers;
    for (int i = 0; i < 40; ++i) {
        f.add(1).radius = 0.4f;
        still.push_back(&f.colliders.back()->game_object());
    }
    for (int i = 0; i < 60; ++i) {
        f.add(2).radius = 0.15f;
        movers.push_back(&f.colliders.back()->game_object());
    }
    f.w.wake_all();
    for (int step = 0; step < 80; ++step) {
        for (GameObject* m : movers) {
            Vec3 p = m->transform().position() + Vec3{0.3f, 0};
            m->transform().set_position(p.x > 6 ? Vec3{-6, p.y} : p);
        }
        GameObject& one = *still[static_cast<std::size_t>(step) % still.size()];
        switch (step % 8) {
            case 1: one.transform().set_position(movers[step % movers.size()]->transform().position()); break;
            case 3: one.transform().set_local_scale({4, 4, 1}); break;
            case 5: one.set_active(!one.active_self()); break;
            default: break;
        }
        ASSERT_NO_FATAL_FAILURE(f.detect_and_check(step));
    }
}

// A collider's box is worked out again only when its transform may have moved in the world: set
// itself, given a new parent, or moved with a parent; each of these must still count.
TEST(Physics2D, ABoxFollowsItsOwnSetsItsParentsAndANewParent) {
    struct Case {
        const char* name;
        void (*meet)(Pair&, GameObject& root);  // brings the box onto the circle
        void (*part)(Pair&, GameObject& root);  // and away again
    };
    const Case cases[] = {
        {"the parent moved", [](Pair&, GameObject& root) { root.transform().set_position({-4.5f, 0}); },
         [](Pair&, GameObject& root) { root.transform().set_position({0, 0}); }},
        {"the parent scaled", [](Pair&, GameObject& root) { root.transform().set_local_scale({0.1f, 1, 1}); },
         [](Pair&, GameObject& root) { root.transform().set_local_scale({1, 1, 1}); }},
        {"its own place set", [](Pair& p, GameObject&) { p.b.transform().set_local_position({0.5f, 0}); },
         [](Pair& p, GameObject&) { p.b.transform().set_local_position({5, 0}); }},
        {"its own scale set", [](Pair& p, GameObject&) { p.b.transform().set_local_scale({20, 1, 1}); },
         [](Pair& p, GameObject&) { p.b.transform().set_local_scale({1, 1, 1}); }},
        {"a new parent that stands elsewhere",
         [](Pair& p, GameObject&) {
             GameObject& mover = p.w.create("mover");
             mover.transform().set_position({-4.5f, 0});
             p.b.set_parent(&mover, false);
         },
         [](Pair& p, GameObject& root) { p.b.set_parent(&root, false); }},
    };
    for (const Case& c : cases) {
        Pair p;
        GameObject& root = p.w.create("root");
        p.b.set_parent(&root);
        p.step();
        c.meet(p, root);
        p.step();
        c.part(p, root);
        p.step();
        c.meet(p, root);
        p.step();
        EXPECT_EQ(p.ca.enters, 2) << c.name;
    }
}

// Colliders of a layer are worked out several at once unless one is turned or under a parent that
// moves it: a turned one's outline, set off from its object, turns with it, whichever of its
// neighbours moved, and one turned back is worked out with them again.
TEST(Physics2D, ATurnedColliderAmongOthersOfItsLayerTurnsItsOutline) {
    CheckedField f(9);
    f.w.physics().set_layers_collide(1, 1, false);
    for (int i = 0; i < 26; ++i) {
        Collider2D& c = f.add(i < 13 ? 1 : 2);
        c.shape = i % 2 ? Collider2D::Shape::Box : Collider2D::Shape::Circle;
        c.radius = c.half_width = c.half_height = 0.3f;
        c.offset = {1.2f, 0.4f, 0};
    }
    f.w.wake_all();
    for (int step = 0; step < 60; ++step) {
        for (Collider2D* c : f.colliders) {
            Transform& t = c->game_object().transform();
            const float roll = Random::range(0.0f, 1.0f);
            if (roll < 0.15f)
                t.set_local_rotation(t.local_rotation() == 0 ? Random::range(-180.0f, 180.0f) : 0.0f);
            else if (roll < 0.3f)
                t.set_position({Random::range(-3.0f, 3.0f), Random::range(-2.0f, 2.0f)});
            else if (roll < 0.35f)
                t.set_local_scale({Random::range(-2.0f, 2.0f), Random::range(-2.0f, 2.0f), 1});
        }
        ASSERT_NO_FATAL_FAILURE(f.detect_and_check(step));
    }
}

// Two sides that both stand keep what they listed: a goal line against standing enemies, and two
// sides of a few. Whichever one of them moves, grows or is hidden after some still steps, the
// pairs must follow.
TEST(Physics2D, TwoStillSidesSeeTheOneOfThemThatMovesAfterStandingStill) {
    CheckedField f(9);
    f.w.physics().set_layers_collide(1, 1, false);
    f.w.physics().set_layers_collide(2, 2, false);
    std::vector<GameObject*> standing, movers;
    const auto add = [&](int layer, int count, float radius, std::vector<GameObject*>& into) {
        for (int i = 0; i < count; ++i) {
            f.add(layer).radius = radius;
            into.push_back(&f.colliders.back()->game_object());
        }
    };
    add(1, 40, 0.4f, standing);  // filed for the movers, so its grid is kept
    add(2, 60, 0.15f, movers);
    add(3, 2, 0.5f, standing);  // a few, meeting both of the others and themselves
    add(4, 3, 0.3f, standing);
    f.w.wake_all();
    for (int step = 0; step < 120; ++step) {
        for (GameObject* m : movers) {
            Vec3 p = m->transform().position() + Vec3{0.3f, 0};
            m->transform().set_position(p.x > 6 ? Vec3{-6, p.y} : p);
        }
        // Steps of standing still between the changes, so that what was kept is used.
        GameObject& one = *standing[static_cast<std::size_t>(step * 7) % standing.size()];
        GameObject& other = *standing[static_cast<std::size_t>(step * 11 + 3) % standing.size()];
        switch (step % 9) {
            case 2: one.transform().set_position(other.transform().position() + Vec3{0.2f, 0}); break;
            case 5: one.transform().set_local_scale({3, 3, 1}); break;
            case 7: one.set_active(!one.active_self()); break;
            default: break;
        }
        ASSERT_NO_FATAL_FAILURE(f.detect_and_check(step));
    }
}

// Circles that a standing side's settled grid finds overlapping are kept with the other side's
// pairs once that one stands too (a side that meets itself, so that it is watched): while both
// stand, the kept pairs must go on overlapping, and whatever moves again must part and meet anew.
TEST(Physics2D, CirclesFoundByASettledGridGoOnOverlappingWhileBothSidesStand) {
    CheckedField f(11);
    f.w.physics().set_layers_collide(1, 1, false);
    std::vector<GameObject*> movers;
    for (int i = 0; i < 20; ++i) f.add(1).radius = 0.5f;
    for (int i = 0; i < 40; ++i) {
        f.add(2).radius = 0.3f;
        movers.push_back(&f.colliders.back()->game_object());
    }
    f.w.wake_all();
    for (int step = 0; step < 60; ++step) {
        if (step % 12 < 4)
            for (GameObject* m : movers) {
                Vec3 p = m->transform().position() + Vec3{0.35f, 0};
                m->transform().set_position(p.x > 6 ? Vec3{-6, p.y} : p);
            }
        ASSERT_NO_FATAL_FAILURE(f.detect_and_check(step));
    }
}

// A contact tells the behaviours with a trigger hook, their own or a base class's, in the order
// they were added, and those added while it is told; once a hook hides one side, no later one is
// told, whatever lies between them.
TEST(Physics2D, AContactTellsEachListenerInOrderUntilASideIsHidden) {
    struct Told : Behaviour {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void on_trigger_enter(Collider2D&) override { log->push_back(name); }
    };
    struct ToldByItsBase : Told {};
    struct Deaf : Behaviour {};
    struct Adds : Told {
        void on_trigger_enter(Collider2D& other) override {
            Told::on_trigger_enter(other);
            auto& late = game_object().add<Told>();
            late.log = log, late.name = "added";
        }
    };
    struct Hides : Told {
        void on_trigger_enter(Collider2D& other) override {
            Told::on_trigger_enter(other);
            other.game_object().set_active(false);
        }
    };
    std::vector<std::string> log;
    World w;
    GameObject& a = w.create("a");
    GameObject& b = w.create("b");
    a.add<Collider2D>();
    b.add<Collider2D>();
    const auto told = [&](Told& t, const char* name) { t.log = &log, t.name = name; };
    told(a.add<ToldByItsBase>(), "a base");
    a.add<Deaf>();
    told(a.add<Adds>(), "a adds");
    a.add<Deaf>();
    told(b.add<Hides>(), "b hides");
    b.add<Deaf>();
    told(b.add<Told>(), "b after");
    w.wake_all();
    w.frame(World::kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"a base", "a adds", "added", "b hides"}));
}

// Colliders that only move between steps have their boxes worked out from their places and what
// their scale made of their outlines: after a collider is scaled, turned, given a parent that
// scales it, or has its outline written, the next moves must use the new outline and scale.
TEST(Physics2D, MoversThatWereReshapedMoveOnWithTheirNewShape) {
    struct Case {
        const char* name;
        void (*reshape)(Collider2D&, GameObject& parent);
    };
    const Case cases[] = {
        {"scaled", [](Collider2D& c, GameObject&) { c.game_object().transform().set_local_scale({3, 0.5f, 1}); }},
        {"turned", [](Collider2D& c, GameObject&) { c.game_object().transform().set_local_rotation(90); }},
        {"parented", [](Collider2D& c, GameObject& parent) { c.game_object().set_parent(&parent); }},
        {"grown", [](Collider2D& c, GameObject&) { c.half_width = 1.5f, c.radius = 1.5f; }},
        {"set off", [](Collider2D& c, GameObject&) { c.offset = {1.0f, -0.5f, 0}; }},
        {"flattened", [](Collider2D& c, GameObject&) { c.shape = Collider2D::Shape::Box; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CheckedField f(13);
        f.w.physics().set_layers_collide(1, 1, false);
        GameObject& parent = f.w.create("parent");
        parent.transform().set_local_scale({2, 2, 1});
        std::vector<Collider2D*> movers;
        for (int i = 0; i < 16; ++i) {
            Collider2D& c = f.add(1);
            c.radius = c.half_width = c.half_height = 0.25f;
            c.shape = i % 3 ? Collider2D::Shape::Circle : Collider2D::Shape::Box;
            movers.push_back(&c);
        }
        for (int i = 0; i < 24; ++i) f.add(2).radius = 0.3f;
        f.w.wake_all();
        for (int step = 0; step < 40; ++step) {
            if (step % 10 == 3) test.reshape(*movers[static_cast<std::size_t>(step) % movers.size()], parent);
            for (Collider2D* c : movers) {
                Transform& t = c->game_object().transform();
                const Vec3 p = t.position() + Vec3{0.35f, 0.1f};
                t.set_position(p.x > 6 ? Vec3{-6, Random::range(-3.0f, 3.0f)} : p);
            }
            ASSERT_NO_FATAL_FAILURE(f.detect_and_check(step));
        }
    }
}

// The contacts that start in one step are told older colliders first (by the older side, then by
// the newer), however the search happened to find them: falling, rising or shuffled, a few or
// many. In the next step the pairs that still overlap are not told again, and the new ones, which
// may lie between them in that order, are told in the same order.
TEST(Physics2D, NewContactsAreToldOlderCollidersFirstAndOnlyOnce) {
    struct Told : Behaviour {
        std::vector<std::pair<int, int>>* log = nullptr;
        int me = 0;
        void on_trigger_enter(Collider2D& other) override { log->emplace_back(me, other.game_object().get<Told>()->me); }
    };
    enum class Found { Falling, Rising, Shuffled };
    struct Case {
        int targets, shooters;
        Found found;
    };
    // Up to a few dozen pairs one side is tested against the other; beyond, one side looks into a
    // grid of the other, in the order of its own side.
    for (const Case& c : {Case{5, 5, Found::Falling}, Case{6, 9, Found::Rising}, Case{8, 16, Found::Shuffled},
                          Case{20, 20, Found::Shuffled}, Case{20, 24, Found::Falling}, Case{30, 30, Found::Falling},
                          Case{30, 45, Found::Rising}, Case{30, 45, Found::Shuffled}}) {
        SCOPED_TRACE(testing::Message() << c.targets << " targets, " << c.shooters << " shooters");
        std::vector<std::pair<int, int>> log;
        World w;
        // Targets are 0 ..; shooters follow them, each sitting on one target.
        std::vector<GameObject*> all;
        for (int i = 0; i < c.targets + c.shooters; ++i) {
            GameObject& o = w.create("o");
            o.layer = i < c.targets ? 1 : 2;
            o.add<Collider2D>().radius = 0.4f;
            Told& t = o.add<Told>();
            t.log = &log, t.me = i;
            all.push_back(&o);
        }
        w.physics().set_layers_collide(1, 1, false);
        w.physics().set_layers_collide(2, 2, false);
        Random::seed(3);
        std::vector<int> on(static_cast<std::size_t>(c.shooters));
        for (int k = 0; k < c.shooters; ++k)
            on[std::size_t(k)] = c.found == Found::Falling ? c.targets - 1 - k % c.targets
                                 : c.found == Found::Rising ? k % c.targets
                                                            : Random::range(0, c.targets);
        const auto place = [&] {
            for (int i = 0; i < c.targets; ++i) all[std::size_t(i)]->transform().set_position({3.0f * float(i), 0});
            for (int k = 0; k < c.shooters; ++k)
                all[std::size_t(c.targets + k)]->transform().set_position({3.0f * float(on[std::size_t(k)]) + 0.1f * float(k % 3), 0.05f});
        };
        const auto expected = [&](const std::set<std::pair<int, int>>& before) {
            std::set<std::pair<int, int>> pairs;  // (target, shooter), in the order they are told
            for (int k = 0; k < c.shooters; ++k) pairs.insert({on[std::size_t(k)], c.targets + k});
            std::vector<std::pair<int, int>> told;
            for (const auto& p : pairs)
                if (!before.count(p)) told.push_back(p), told.push_back({p.second, p.first});
            return std::pair{pairs, told};
        };
        place();
        w.wake_all();
        w.physics().detect();
        const auto [first, told_first] = expected({});
        EXPECT_EQ(log, told_first);
        // Every other shooter moves on to the next target; the rest stay where they are.
        log.clear();
        for (int k = 1; k < c.shooters; k += 2) on[std::size_t(k)] = (on[std::size_t(k)] + 1) % c.targets;
        place();
        w.physics().detect();
        EXPECT_EQ(log, expected(first).second);
    }
}

// Colliders that stand or move between a few spots, so that a place is often set back to one it
// held before: whatever else moves them in the kept lists (a neighbour hidden over a step and the
// last one moved into its room, a field that grows and spreads out, a change of layer), and
// whether their box was last worked out side by side or one by one (a neighbour turned or scaled
// for a while), each box follows its own transform. Some objects hold two colliders, switched off
// one at a time.
TEST(Physics2D, BoxesFollowTheirPlacesSetBackAndForthWhereverTheyAreKept) {
    CheckedField f(17);
    f.w.physics().set_layers_collide(1, 1, false);
    const Vec3 spots[] = {{-2, 0}, {0, 0}, {0.45f, 0.1f}, {2, 0}};
    const auto spot = [&] { return spots[static_cast<std::size_t>(Random::range(0.0f, 3.99f))]; };
    const auto grow = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Collider2D& c = f.add(i % 2);
            c.shape = i % 4 == 0 ? Collider2D::Shape::Box : Collider2D::Shape::Circle;
            c.radius = c.half_width = c.half_height = 0.3f;
            if (i % 16 == 15) {
                // A second collider on the same object, a little off its first one.
                auto& second = c.game_object().add<Collider2D>();
                second.radius = 0.2f;
                second.offset = {0.3f, 0, 0};
                f.colliders.push_back(&second);
            }
            c.game_object().transform().set_position(spot());
        }
        f.w.wake_all();
    };
    grow(64);
    for (int step = 0; step < 120; ++step) {
        if (step % 30 == 15) grow(48);
        // One change an object a step, so that none is hidden and shown again in between, which
        // would start its pairs afresh.
        for (std::size_t k = 0; k < f.colliders.size(); ++k) {
            Collider2D* c = f.colliders[k];
            GameObject& o = c->game_object();
            if (k > 0 && &f.colliders[k - 1]->game_object() == &o) continue;
            if (k + 1 < f.colliders.size() && &f.colliders[k + 1]->game_object() == &o && Random::range(0.0f, 1.0f) < 0.5f)
                c = f.colliders[k + 1];
            Transform& t = o.transform();
            const float roll = Random::range(0.0f, 1.0f);
            // What was turned, scaled, hidden or switched off comes back after a while.
            if (roll < 0.5f && t.local_rotation() != 0) t.set_local_rotation(0);
            if (roll < 0.5f && t.local_scale().x != 1) t.set_local_scale({1, 1, 1});
            if (roll < 0.3f && !o.active_self()) o.set_active(true);
            if (roll < 0.3f && !c->enabled()) c->set_enabled(true);
            if (roll < 0.4f)
                t.set_position(spot());
            else if (roll < 0.43f)
                t.set_local_rotation(45);
            else if (roll < 0.46f)
                t.set_local_scale({1.5f, 1.5f, 1});
            else if (roll < 0.47f)
                o.set_active(false);
            else if (roll < 0.48f)
                c->set_enabled(false);
            else if (roll < 0.49f)
                o.layer = 1 - o.layer;
        }
        ASSERT_NO_FATAL_FAILURE(f.detect_and_check(step));
    }
}

// Four colliders of a layer are passed over while their places read as they did when their boxes
// were last worked out. One of them moved while a neighbour's scale was set (so that all four were
// looked at one by one) and set back at the next step must still part from what it met there.
namespace {
// A target of radius 0.3 on layer 2, and four movers of that radius on layer 1, which does not
// meet itself: one run of four kept colliders.
struct TargetAndFour {
    World w;
    GameObject& target = w.create("target");
    EnterCounter* told = nullptr;
    std::vector<GameObject*> movers;
    // The movers stand `apart` from each other upward from `first`.
    TargetAndFour(Vec3 target_at, Vec3 first, float apart) {
        w.physics().set_layers_collide(1, 1, false);
        target.layer = 2;
        target.transform().set_position(target_at);
        target.add<Collider2D>().radius = 0.3f;
        told = &target.add<EnterCounter>();
        for (int i = 0; i < 4; ++i) {
            GameObject& m = w.create("mover");
            m.layer = 1;
            if (apart != 0) m.transform().set_position(first + Vec3{0, apart * float(i), 0});
            m.add<Collider2D>().radius = 0.3f;
            movers.push_back(&m);
        }
        w.wake_all();
    }
    void step() { w.frame(World::kFixedStep); }
};
}  // namespace

TEST(Physics2D, AColliderSetBackAfterItsNeighbourWasScaledPartsFromWhatItMet) {
    TargetAndFour f({3, 0, 0}, {}, 0);
    std::vector<GameObject*>& movers = f.movers;
    EnterCounter& told = *f.told;
    const auto step = [&] { f.step(); };
    step();
    movers[1]->transform().set_local_scale({1.5f, 1.5f, 1});
    movers[0]->transform().set_position({3, 0});
    step();
    ASSERT_EQ(told.enters, 1);
    movers[0]->transform().set_position({0, 0});
    step();
    movers[0]->transform().set_position({3, 0});
    step();
    EXPECT_EQ(told.enters, 2) << "parted at the step between";
}

// A collider scaled between steps meets with its new size at the next step, also when new
// colliders of its layer made the kept lists spread out in the meantime, whether it moved or not.
TEST(Physics2D, AColliderScaledWhileTheKeptListsGrowMeetsWithItsNewSize) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "standing");
        TargetAndFour f({1.8f, 1, 0}, {1.8f, 0, 0}, 10);  // the target above the first mover, out of its reach
        f.step();
        Transform& first = f.movers[0]->transform();
        first.set_local_scale({3, 3, 1});  // reaching the target now
        if (moved) first.set_position({1.9f, 0});
        // Far off, and writing none of the fields the physics keeps copies of, which would have
        // every box worked out again.
        for (int i = 0; i < 40; ++i) {
            GameObject& o = f.w.create("newcomer");
            o.transform().set_position({-5, 20.0f + float(i)});
            o.add<Collider2D>();
            o.wake();
        }
        f.step();
        EXPECT_EQ(f.told->enters, 1);
    }
}
