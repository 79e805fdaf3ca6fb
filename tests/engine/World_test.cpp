/*
 * Drives small worlds by hand through frames of chosen length and checks when hooks, routines,
 * taps, deferred work and preference writes take effect. Each test builds its own World; the usual
 * path is to create objects, add behaviours, call wake_all and then frame or run_for, because
 * waking runs awake and enable while start waits for the first frame. Test behaviours and routines
 * write through raw pointers into the test's locals, which are then compared by order or by count.
 * Journals are cleared between steps so that a comparison shows just what the latest calls did.
 */
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Tween.h"

using namespace engine;

namespace {
// Writes every hook it receives into a shared journal.
struct Probe : Behaviour {
    std::vector<std::string>* journal;
    std::string id;
    Probe(std::vector<std::string>* j, std::string i) : journal(j), id(std::move(i)) {}
    void awake() override { journal->push_back(id + ":awake"); }
    void on_enable() override { journal->push_back(id + ":enable"); }
    void on_disable() override { journal->push_back(id + ":disable"); }
    void start() override { journal->push_back(id + ":start"); }
    void fixed_update() override { journal->push_back(id + ":fixed"); }
    void update() override { journal->push_back(id + ":update"); }
};

// Counts steps and frames apart, because one frame may run several fixed steps or none.
struct Counter : Behaviour {
    int fixed = 0, frames = 0;
    void fixed_update() override { ++fixed; }
    void update() override { ++frames; }
};

// Adds no hooks; it gives a test something to start routines on.
struct Host : Behaviour {};

struct Registered : Behaviour {
    // One slot shared by all instances. awake passes the slot itself to register_me, which lets
    // the teardown set it back to null.
    static inline Registered* me = nullptr;
    bool* destroyed;
    explicit Registered(bool* d) : destroyed(d) {}
    void awake() override { register_me(me, this); }
    void on_destroy() override { *destroyed = true; }
};
}  // namespace

TEST(GameObject, ShowHideRunsHooksInsideTheCallAndOnlyOnChange) {
    std::vector<std::string> j;  // outlives the world, whose teardown still reports
    World w;
    auto& parent = w.create("parent");
    auto& child = w.create("child", &parent);
    child.add<Probe>(&j, "c");
    w.wake_all();
    EXPECT_EQ(j, (std::vector<std::string>{"c:awake", "c:enable"}));
    j.clear();
    child.set_active(true);  // already shown: nothing
    EXPECT_TRUE(j.empty());
    parent.set_active(false);
    EXPECT_EQ(j, std::vector<std::string>{"c:disable"});
    EXPECT_TRUE(child.active_self());
    EXPECT_FALSE(child.active_in_hierarchy());
    // The child is already inactive through its parent, so this changes its own flag without a
    // second disable. That flag then keeps it hidden when the parent returns, and the journal
    // stays at one entry.
    child.set_active(false);
    parent.set_active(true);  // child still hidden by itself
    EXPECT_EQ(j.size(), 1u);
    child.set_active(true);
    EXPECT_EQ(j.back(), "c:enable");
}

TEST(World, FrameRunsStartThenFixedStepsThenFrameHooksAndRoutinesInOrder) {
    std::vector<std::string> j;  // outlives the world, whose teardown still reports
    World w;
    auto& o = w.create("o");
    auto& p = o.add<Probe>(&j, "p");
    w.wake_all();
    j.clear();
    // The journal comes in as a parameter because a coroutine keeps its parameters in its own
    // frame. A capture would live in the temporary lambda, which is gone by the time the routine
    // resumes.
    p.start_routine([](std::vector<std::string>* jr) -> Routine {
        jr->push_back("routine:begin");
        co_await next_frame();
        jr->push_back("routine:resumed");
        co_await end_of_frame();
        jr->push_back("routine:eof");
    }(&j));
    EXPECT_EQ(j.back(), "routine:begin");  // ran at once up to its first wait
    j.clear();
    // A frame exactly one step long gives a single "p:fixed". The next_frame wait resumes after
    // update, and the end_of_frame wait that follows is met within the same frame.
    w.frame(World::kFixedStep);
    EXPECT_EQ(j, (std::vector<std::string>{"p:start", "p:fixed", "p:update", "routine:resumed", "routine:eof"}));
}

// A step hook that shows or hides other objects: those later in creation order that it shows run
// in the same step, those it hides before their turn do not, and creation order holds throughout.
struct Toggler : Behaviour {
    std::vector<std::string>* journal;
    std::vector<std::pair<GameObject*, bool>> actions;
    explicit Toggler(std::vector<std::string>* j) : journal(j) {}
    void fixed_update() override {
        journal->push_back("t:fixed");
        for (auto [obj, show] : actions) obj->set_active(show);
        // Emptied after use so that the changes apply in one step and are not repeated in the
        // next.
        actions.clear();
    }
};

TEST(World, AStepRunsWhatAnEarlierHookShowsAndSkipsWhatItHides) {
    std::vector<std::string> j;
    World w;
    auto& a = w.create("a");
    a.add<Probe>(&j, "a");
    auto& t = w.create("t").add<Toggler>(&j);
    auto& b = w.create("b");
    b.add<Probe>(&j, "b");
    auto& c = w.create("c");
    c.add<Probe>(&j, "c");
    b.set_active(false);
    w.wake_all();
    w.frame(World::kFixedStep);
    j.clear();
    // Shown b runs (later than t), hidden c does not; hiding and showing a again changes nothing
    // this step, as it ran already.
    t.actions = {{&b, true}, {&c, false}, {&a, false}, {&a, true}};
    w.frame(World::kFixedStep);
    // Keeps just the step entries, since showing and hiding also journal enable and disable.
    auto fixed = [&] {
        std::vector<std::string> out;
        for (const auto& e : j)
            if (e.ends_with(":fixed")) out.push_back(e);
        return out;
    };
    EXPECT_EQ(fixed(), (std::vector<std::string>{"a:fixed", "t:fixed", "b:fixed"}));
    j.clear();
    c.set_active(true);
    t.actions = {{&t.game_object(), false}};  // hides itself mid-walk: the rest still run once
    w.frame(World::kFixedStep);
    EXPECT_EQ(fixed(), (std::vector<std::string>{"a:fixed", "t:fixed", "b:fixed", "c:fixed"}));
    j.clear();
    // The toggler hid itself in the step before, so its entry is now missing while the others keep
    // their order.
    w.frame(World::kFixedStep);
    EXPECT_EQ(fixed(), (std::vector<std::string>{"a:fixed", "b:fixed", "c:fixed"}));
}

// Pools hide and show the same objects again and again, many staying hidden for long: whatever
// the mix, every live hook runs once a step, in creation order.
TEST(World, HooksRunOnceEachInCreationOrderThroughManyHidesAndShows) {
    struct Order : Behaviour {
        std::vector<int>* ran;
        int id;
        Order(std::vector<int>* r, int i) : ran(r), id(i) {}
        void fixed_update() override { ran->push_back(id); }
    };
    std::vector<int> ran;
    World w;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(&w.create("o" + std::to_string(i)));
        objects.back()->add<Order>(&ran, i);
    }
    w.wake_all();
    // Runs one step and compares the ids that ran with those of the shown objects in creation
    // order. The objects have no parents, so active_self alone decides whether one is shown.
    auto expect_shown = [&](const char* when) {
        ran.clear();
        w.frame(World::kFixedStep);
        std::vector<int> want;
        for (int i = 0; i < 300; ++i)
            if (objects[i]->active_self()) want.push_back(i);
        EXPECT_EQ(ran, want) << when;
    };
    // Leaves 0, 10, 20 and so on up to 290 shown, which is 30 of the 300.
    for (int i = 0; i < 300; ++i)
        if (i % 10) objects[i]->set_active(false);
    expect_shown("most hidden");
    expect_shown("the places of the hidden ones given up");
    // Shows 299, 296 and so on down to 2, last created first, so a list that merely appended what
    // is shown would run them backwards.
    for (int i = 299; i >= 0; i -= 3) objects[i]->set_active(true);
    expect_shown("shown again out of order");
    for (int i = 0; i < 300; i += 2) show_again(objects[i]);
    expect_shown("hidden and shown at once");
}

// A hide looks for routines to stop only when the behaviour has some running: one that ended by
// itself must not hide a later one.
TEST(Routine, ABehaviourWhoseRoutineEndedStillHasItsNextOneStoppedByAHide) {
    struct Ticker : Behaviour {
        int ticks = 0;
        Routine once() {
            ++ticks;
            co_return;
        }
        Routine each_frame() {
            for (;;) {
                co_await next_frame();
                ++ticks;
            }
        }
    };
    World w;
    auto& t = w.create("o").add<Ticker>();
    w.wake_all();
    // This run ends inside the call and brings ticks to 1. The endless one started next adds its
    // first tick in the frame below, making 2.
    t.start_routine(t.once());
    t.start_routine(t.each_frame());
    w.frame(0.02);
    EXPECT_EQ(t.ticks, 2);
    show_again(&t.game_object());
    // Five more frames, in which a routine that had survived the hide would have raised ticks to
    // 7.
    w.run_for(0.1, 0.02);
    EXPECT_EQ(t.ticks, 2);
    EXPECT_EQ(w.routine_count(), 0u);
}

TEST(World, FixedStepsFollowScaledTimeWithCappedCatchUp) {
    World w;
    auto& c = w.create("c").add<Counter>();
    w.wake_all();
    w.frame(0.1);
    EXPECT_EQ(c.fixed, 5);
    w.set_time_scale(2);
    // At double speed 0.05 s is 0.1 s of game time, so it yields five steps as the first frame
    // did.
    w.frame(0.05);
    EXPECT_EQ(c.fixed, 10);
    w.set_time_scale(0);
    w.frame(0.1);
    EXPECT_EQ(c.fixed, 10);
    // The frame at scale 0 ran no step but still ran update, hence three frames against ten steps.
    EXPECT_EQ(c.frames, 3);
    w.set_time_scale(1);
    // Caps the steps of one frame: the stalled frame adds 8 to the 10 already run.
    w.max_catch_up_steps = 8;
    w.frame(10.0);  // a stalled frame does not replay ten seconds
    EXPECT_EQ(c.fixed, 18);
}

TEST(Routine, WaitsForScaledUnscaledAndConditions) {
    World w;
    auto& h = w.create("h").add<Host>();
    w.wake_all();
    int stage = 0;
    bool go = false;
    h.start_routine([](int* s, bool* g) -> Routine {
        co_await wait_seconds(1.0);
        *s = 1;
        co_await wait_unscaled_seconds(1.0);
        *s = 2;
        co_await wait_until([g] { return *g; });
        *s = 3;
    }(&stage, &go));
    w.set_time_scale(0.5f);
    w.run_for(1.9, 0.1);
    EXPECT_EQ(stage, 0);  // 0.95 s of game time so far
    w.run_for(0.2, 0.1);
    EXPECT_EQ(stage, 1);
    // Scaled time advances only 0.55 s here, so reaching stage 2 shows that the second wait counts
    // real time.
    w.run_for(1.1, 0.1);
    EXPECT_EQ(stage, 2);
    // The condition is still false, so the routine stays at its third wait until a frame finds go
    // set.
    w.frame(0.1);
    EXPECT_EQ(stage, 2);
    go = true;
    w.frame(0.1);
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(w.routine_count(), 0u);
}

TEST(Routine, HidingStopsRoutinesAndHiddenObjectsRefuseNewOnes) {
    World w;
    auto& o = w.create("o");
    auto& h = o.add<Host>();
    w.wake_all();
    int ticks = 0;
    auto loop = [](int* t) -> Routine {
        for (;;) {
            ++*t;
            co_await next_frame();
        }
    };
    // The body counts before its first wait, so starting it gives 1 and the next frame gives 2.
    h.start_routine(loop(&ticks));
    w.frame(0.02);
    EXPECT_EQ(ticks, 2);
    o.set_active(false);
    o.set_active(true);  // showing again does not bring it back
    w.run_for(0.1, 0.02);
    EXPECT_EQ(ticks, 2);
    o.set_active(false);
    // Emptied first so that the message found below can only come from the refused start.
    Log::clear();
    EXPECT_FALSE(h.start_routine(loop(&ticks)));
    EXPECT_TRUE(Log::contains("routine refused"));
    // A refused routine must not run even its opening part, which would have made this 3.
    EXPECT_EQ(ticks, 2);
}

TEST(Routine, StopOneByHandleOrAllOfABehaviourAndRestartDoesNotStopARun) {
    World w;
    auto& h = w.create("o").add<Host>();
    w.wake_all();
    int a = 0, b = 0;
    auto loop = [](int* t) -> Routine {
        for (;;) {
            co_await next_frame();
            ++*t;
        }
    };
    // The body waits before it counts, so starting adds nothing. Two runs on a give 2 after one
    // frame; with the first stopped, the next frame adds one and makes 3.
    auto first = h.start_routine(loop(&a));
    h.start_routine(loop(&a));  // a second run beside the first
    h.start_routine(loop(&b));
    w.frame(0.02);
    EXPECT_EQ(a, 2);
    h.stop_routine(first);
    w.frame(0.02);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
    h.stop_all_routines();
    w.frame(0.02);
    // Still the 3 and 2 from before, so no run was left after stopping them all.
    EXPECT_EQ(a + b, 5);
}

TEST(Routine, ARoutineThatHidesItsOwnObjectEndsSafely) {
    World w;
    auto& o = w.create("o");
    auto& h = o.add<Host>();
    w.wake_all();
    int after = 0;
    h.start_routine([](GameObject* obj, int* n) -> Routine {
        co_await next_frame();
        obj->set_active(false);
        ++*n;  // code up to the next wait still runs
        co_await next_frame();
        ++*n;
    }(&o, &after));
    // Five frames are enough to reach the second increment if the routine were resumed after
    // hiding its object; the count must stay at 1.
    w.run_for(0.1, 0.02);
    EXPECT_EQ(after, 1);
}

TEST(World, WritesCommitTogetherAtAFramesEndOnceTheCommitPeriodHasPassed) {
    World w;
    auto store = PreferenceStore::open_memory();
    w.set_preferences(store.get());
    auto& h = w.create("o").add<Host>();
    w.wake_all();
    std::size_t pending_mid = 0;
    std::optional<std::string> seen;
    h.start_routine([](PreferenceStore* s, std::size_t* p, std::optional<std::string>* v) -> Routine {
        co_await next_frame();
        s->set("a", "1");
        s->set("b", "2");
        *v = s->get("a");  // visible at once ...
        *p = s->pending();  // ... but not yet on disk
    }(store.get(), &pending_mid, &seen));
    const double frame = 0.02;
    w.frame(frame);
    EXPECT_EQ(seen, "1");
    EXPECT_EQ(pending_mid, 2u);
    // The clock that counts is the player's: a fast game does not commit sooner.
    w.set_time_scale(10);
    // Starts at one frame because the frame that made the writes counts too. The loop stops before
    // the frame that would reach the period, and the small margin absorbs rounding in the sum.
    // Were the period 0.1 s, frames ending at 0.04, 0.06 and 0.08 would keep both writes pending
    // and the one ending at 0.1 would commit them.
    double t = frame;
    for (; t + frame < World::kCommitPeriod - 1e-9; t += frame) {
        w.frame(frame);
        ASSERT_EQ(store->pending(), 2u) << "committed after " << t + frame << " s";
    }
    w.frame(frame);
    EXPECT_EQ(store->pending(), 0u) << "both land at the first frame's end past the period";
    store->set("a", "1");
    EXPECT_EQ(store->pending(), 0u) << "an unchanged value writes nothing";
}

TEST(World, PauseSceneChangeAndQuitCommitWithoutWaitingForThePeriod) {
    World w;
    auto store = PreferenceStore::open_memory();
    w.set_preferences(store.get());
    auto& h = w.create("o").add<Host>();
    w.wake_all();
    // Asked for inside a frame, the commit still waits for the frame's end.
    h.start_routine([](PreferenceStore* s, World* world) -> Routine {
        co_await next_frame();
        s->set("paused", "1");
        world->save_now();
        // Written after save_now yet committed with the earlier value, because the request is
        // carried out at the frame's end.
        s->set("later in the frame", "1");
        EXPECT_EQ(s->pending(), 2u);
    }(store.get(), &w));
    w.frame(0.02);
    EXPECT_EQ(store->pending(), 0u);

    store->set("quit", "1");
    w.quit();
    w.frame(0.02);
    EXPECT_EQ(store->pending(), 0u);

    Scene scene(w, "next", [](World& world) { world.create("thing"); });
    store->set("left by the old scene", "1");
    // No frame runs between the write and the check, so loading must commit by itself; the same
    // holds for destroy below.
    scene.load();
    EXPECT_EQ(store->pending(), 0u);
    store->set("left by the scene", "1");
    scene.destroy();
    EXPECT_EQ(store->pending(), 0u);
}

TEST(World, DestroyAllClearsRegistrationsAndRunsDestroyHooks) {
    bool destroyed = false;
    {
        World w;
        w.create("r").add<Registered>(&destroyed);
        w.wake_all();
        EXPECT_NE(Registered::me, nullptr);
        // Called while the world is still in scope, so the checks see the work of destroy_all and
        // not that of the destructor.
        w.destroy_all();
        EXPECT_EQ(Registered::me, nullptr);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(w.object_count(), 0u);
    }
}

// Records, at each disable, whether the world was destroying at that moment.
struct DisableWitness : Behaviour {
    std::vector<bool>* seen;
    explicit DisableWitness(std::vector<bool>* s) : seen(s) {}
    void on_disable() override { seen->push_back(world().destroying()); }
};

TEST(World, DisableHooksCanTellAHideFromADestroy) {
    std::vector<bool> seen;
    World w;
    auto& parent = w.create("parent");
    auto& child = w.create("child");
    child.set_parent(&parent, false);
    child.add<DisableWitness>(&seen);
    auto& other = w.create("other");
    other.add<DisableWitness>(&seen);
    w.wake_all();
    child.set_active(false);
    // Shown again so that a disable is due when the parent is destroyed; a hidden child would
    // report nothing and the list would be one short.
    child.set_active(true);
    w.destroy(parent);     // the child goes with its parent
    w.destroy_all();       // and the rest with the world
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
    // The flag covers just the time of the destruction and drops again afterwards.
    EXPECT_FALSE(w.destroying());
}

TEST(World, TapsGoToTheTopmostLiveTarget) {
    World w;
    auto& back = w.create("back").add<TapTarget>();
    auto& front = w.create("front").add<TapTarget>();
    int back_taps = 0, front_taps = 0;
    // Back reaches both tap points, while front keeps its default size, which covers (0, 0) but
    // not (5, 5). The first tap therefore goes to front alone and the second falls to back.
    back.half_width = back.half_height = 10;
    back.on_tap = [&](Vec3) { ++back_taps; };
    front.on_tap = [&](Vec3) { ++front_taps; };
    w.wake_all();
    w.queue_tap({0, 0});
    w.queue_tap({5, 5});
    w.frame(0.02);
    EXPECT_EQ(front_taps, 1);
    EXPECT_EQ(back_taps, 1);
    front.game_object().set_active(false);
    // The same point that front took before now reaches back, since a hidden target takes no taps.
    w.queue_tap({0, 0});
    w.frame(0.02);
    EXPECT_EQ(back_taps, 2);
}

TEST(World, WorkForTheNextFrameEndWaitsForItFromInsideAFrameItsEndOrOutside) {
    World w;
    std::vector<std::string> ran;
    w.after_next_frame([&] { ran.push_back("outside"); });
    // Queued input runs inside the first frame. Work it defers with after_next_frame skips that
    // frame's end, and so does work deferred from the end itself through after_frame; both run at
    // the end of the second.
    w.queue_input([&] {
        w.after_next_frame([&] { ran.push_back("inside"); });
        w.after_frame([&] { w.after_next_frame([&] { ran.push_back("from the end"); }); });
    });
    w.frame(1.0 / 60);
    EXPECT_EQ(ran, std::vector<std::string>{"outside"});
    w.frame(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"outside", "inside", "from the end"}));
}
