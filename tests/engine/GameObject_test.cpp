#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {
using Journal = std::vector<std::string>;

// Writes every hook it receives, each hook's own override present or not as the test needs.
struct AllHooks : Behaviour {
    Journal* journal;
    std::string id;
    AllHooks(Journal* j, std::string i) : journal(j), id(std::move(i)) {}
    void on_enable() override { journal->push_back(id + ":enable"); }
    void on_disable() override { journal->push_back(id + ":disable"); }
    void start() override { journal->push_back(id + ":start"); }
    void update() override { journal->push_back(id + ":update"); }
};
// Nothing to do on a show or a hide, but it runs each frame and each step once it has started.
struct Runner : Behaviour {
    Journal* journal;
    std::string id;
    Runner(Journal* j, std::string i) : journal(j), id(std::move(i)) {}
    void start() override { journal->push_back(id + ":start"); }
    void fixed_update() override { journal->push_back(id + ":fixed"); }
    void update() override { journal->push_back(id + ":update"); }
};

// No hooks at all; it may run a routine (a member: clang 14 fails to emit it as a free function).
struct Bare : Behaviour {
    Routine ticking(Journal* j) {
        for (;;) {
            co_await next_frame();
            j->push_back("routine");
        }
    }
};

// A root with a child and a grandchild, each carrying a runner, which a case adds to.
struct Tree {
    Journal j;  // outlives the world, whose teardown still reports
    World w;
    GameObject& root = w.create("root");
    GameObject& child = w.create("child", &root);
    GameObject& grandchild = w.create("grandchild", &child);
    Tree() {
        root.add<Runner>(&j, "r");
        child.add<Runner>(&j, "c");
        grandchild.add<Bare>();
    }
    // The tree under test shows again at once, its twin by a hide and a show.
    bool at_once = false;
    void show_again(GameObject& o) {
        if (at_once) {
            o.show_again();
        } else {
            o.set_active(false);
            o.set_active(true);
        }
    }
    std::vector<bool> flags() const {
        std::vector<bool> out;
        for (const GameObject* o : {&root, &child, &grandchild})
            out.insert(out.end(), {o->active_self(), o->active_in_hierarchy()});
        return out;
    }
};

// A show hook that acts on the tree it sits in.
struct OnShow : Behaviour {
    Tree* tree;
    const char* what;
    void (*act)(Tree&);
    OnShow(Tree* t, const char* w, void (*a)(Tree&)) : tree(t), what(w), act(a) {}
    void on_enable() override {
        tree->j.push_back(what);
        act(*tree);
    }
};

struct Case {
    const char* name;
    std::function<void(Tree&)> before_wake, after_wake;
    bool hooks_run;  // whether hiding and showing again runs any hook at all
};

// The tree shown again at once against its twin shown again by a hide and a show: the same hooks,
// flags and routines, and the same hooks in the frame after.
void expect_alike(Tree& again, Tree& twice, const char* name) {
    EXPECT_EQ(again.j, twice.j) << name;
    EXPECT_EQ(again.flags(), twice.flags()) << name;
    EXPECT_EQ(again.w.routine_count(), twice.w.routine_count()) << name;
    for (Tree* t : {&twice, &again}) {
        t->j.clear();
        t->w.frame(World::kFixedStep);
    }
    EXPECT_EQ(again.j, twice.j) << name << ", the frame after";
}
}  // namespace

// Showing again passes over the walks where they would change nothing: whatever the object
// holds, it must come to exactly what a hide and a show come to, hooks, starts, routines and
// the step and frame hooks that run after it.
TEST(GameObject, ShowAgainComesToWhatAHideAndAShowComeTo) {
    const std::vector<Case> cases = {
        {"runners and a bare behaviour only", {}, {}, false},
        {"a grandchild with show hooks", [](Tree& t) { t.grandchild.add<AllHooks>(&t.j, "g"); }, {}, true},
        {"show hooks on a child hidden by itself",
         [](Tree& t) {
             t.child.add<AllHooks>(&t.j, "c2");
             t.child.set_active(false);
         },
         {}, false},
        {"show hooks on a disabled behaviour",
         [](Tree& t) { t.grandchild.add<AllHooks>(&t.j, "g").set_enabled(false); }, {}, false},
        {"a routine on a behaviour without hooks",
         {},
         [](Tree& t) {
             Bare& b = *t.grandchild.get<Bare>();
             b.start_routine(b.ticking(&t.j));
         },
         false},
        {"a runner not started yet", {},
         [](Tree& t) { t.grandchild.add<Runner>(&t.j, "late"); }, false},
        {"the root hidden", [](Tree& t) { t.root.set_active(false); }, {}, false},
        {"the root's parent hidden",
         [](Tree& t) {
             GameObject& above = t.w.create("above");
             t.root.set_parent(&above);
             above.set_active(false);
         },
         {}, false},
        {"a show hook that shows a child again before the child follows its parent",
         [](Tree& t) {
             t.root.add<OnShow>(&t, "shows the child again", [](Tree& on) { on.show_again(on.child); });
             t.root.add<AllHooks>(&t.j, "r2");  // after the child's show, as a walk runs it
             t.child.add<AllHooks>(&t.j, "c2");
         },
         {}, true},
        {"a show hook that hides a child",
         [](Tree& t) { t.root.add<OnShow>(&t, "hides the child", [](Tree& on) { on.child.set_active(false); }); },
         [](Tree& t) { t.child.set_active(true); }, true},
    };
    for (const Case& c : cases) {
        Tree twice, again;
        for (Tree* t : {&twice, &again}) {
            if (c.before_wake) c.before_wake(*t);
            t->w.wake_all();
            t->w.frame(World::kFixedStep);
            if (c.after_wake) c.after_wake(*t);
            t->j.clear();
        }
        again.at_once = true;
        twice.show_again(twice.root);
        again.show_again(again.root);
        EXPECT_EQ(!twice.j.empty(), c.hooks_run) << c.name;
        expect_alike(again, twice, c.name);
    }
}

// What showing again found quiet stays known until something under the object changes: after a
// quiet show again, each change below must still come to what a hide and a show come to.
TEST(GameObject, ShowAgainSeesWhatChangedSinceItLastFoundNothingToDo) {
    struct Change {
        const char* name;
        std::function<void(Tree&)> before, change;
    };
    const std::vector<Change> changes = {
        {"a behaviour with show hooks added to the grandchild", {},
         [](Tree& t) { t.grandchild.add<AllHooks>(&t.j, "g"); }},
        {"a routine started on the grandchild", {},
         [](Tree& t) {
             Bare& b = *t.grandchild.get<Bare>();
             b.start_routine(b.ticking(&t.j));
         }},
        {"a disabled behaviour with show hooks enabled",
         [](Tree& t) { t.grandchild.add<AllHooks>(&t.j, "g").set_enabled(false); },
         [](Tree& t) { t.grandchild.get<AllHooks>()->set_enabled(true); }},
        {"a child with show hooks hidden by itself shown",
         [](Tree& t) {
             t.child.add<AllHooks>(&t.j, "c2");
             t.child.set_active(false);
         },
         [](Tree& t) { t.child.set_active(true); }},
        {"an object with show hooks moved under the grandchild", {},
         [](Tree& t) {
             GameObject& moved = t.w.create("moved");
             moved.add<AllHooks>(&t.j, "m");
             moved.wake();
             moved.set_parent(&t.grandchild);
         }},
    };
    for (const Change& c : changes) {
        Tree twice, again;
        again.at_once = true;
        for (Tree* t : {&twice, &again}) {
            if (c.before) c.before(*t);
            t->w.wake_all();
            t->w.frame(World::kFixedStep);
            t->show_again(t->root);
        }
        ASSERT_TRUE(again.root.shown_again_unchanged()) << c.name;
        for (Tree* t : {&twice, &again}) {
            c.change(*t);
            t->j.clear();
            t->show_again(t->root);
        }
        expect_alike(again, twice, c.name);
    }
}

// Screens shown in one frame stack by their shown order: one shown again comes up over the others,
// whether or not showing it again had anything to walk.
TEST(GameObject, ShowingAgainCountsAsTheLatestShow) {
    World w;
    GameObject& a = w.create("a");
    GameObject& b = w.create("b");
    a.set_active(false);
    b.set_active(false);
    a.set_active(true);
    b.set_active(true);
    ASSERT_TRUE(a.shown_again_unchanged());
    a.show_again();
    EXPECT_GT(static_cast<std::int32_t>(a.shown_order() - b.shown_order()), 0);
    b.set_active(false);
    b.show_again();  // hidden by itself: shown through the full walk
    EXPECT_TRUE(b.active_self());
    EXPECT_GT(static_cast<std::int32_t>(b.shown_order() - a.shown_order()), 0);
}

// A show or hide hook that changes its own object: the rest of the walk follows what holds after
// it, and the next hide takes back each enable, once.
TEST(GameObject, AWalkFollowsWhatItsHooksDoToTheirObject) {
    struct Acting : Behaviour {
        Journal* journal;
        std::function<void(GameObject&)> on_show, on_hide;
        explicit Acting(Journal* j) : journal(j) {}
        void on_enable() override {
            journal->push_back("a:enable");
            if (on_show) on_show(game_object());
        }
        void on_disable() override {
            journal->push_back("a:disable");
            if (on_hide) on_hide(game_object());
        }
    };
    // Adds behaviours with hooks, past the room the object's list had.
    auto add_four = [](GameObject& o) {
        Acting& a = *o.get<Acting>();
        a.on_show = a.on_hide = nullptr;
        for (const char* id : {"n1", "n2", "n3", "n4"}) o.add<AllHooks>(a.journal, id);
    };
    struct Walk {
        const char* name;
        bool show;  // the walk under test shows the object, else it hides it
        std::function<void(GameObject&)> Acting::*hook;
        std::function<void(GameObject&)> act;
        Journal walked, hidden_after;
    };
    const std::vector<Walk> walks = {
        {"a show hook hides its object", true, &Acting::on_show, [](GameObject& o) { o.set_active(false); },
         {"a:enable", "a:disable"}, {}},
        {"a hide hook shows its object", false, &Acting::on_hide, [](GameObject& o) { o.set_active(true); },
         {"a:disable", "a:enable"}, {"a:disable", "b:disable"}},
        {"a show hook adds behaviours", true, &Acting::on_show, add_four,
         {"a:enable", "n1:enable", "n2:enable", "n3:enable", "n4:enable", "b:enable"},
         {"a:disable", "b:disable", "n1:disable", "n2:disable", "n3:disable", "n4:disable"}},
        {"a hide hook adds behaviours", false, &Acting::on_hide, add_four, {"a:disable", "b:disable"}, {}},
    };
    for (const Walk& walk : walks) {
        Journal j;
        World w;
        GameObject& o = w.create("o");
        Acting& a = o.add<Acting>(&j);
        o.add<AllHooks>(&j, "b");
        if (walk.show) o.set_active(false);
        w.wake_all();
        a.*walk.hook = walk.act;
        j.clear();
        o.set_active(walk.show);
        EXPECT_EQ(j, walk.walked) << walk.name;
        a.on_show = a.on_hide = nullptr;
        j.clear();
        o.set_active(false);
        EXPECT_EQ(j, walk.hidden_after) << walk.name << ", the hide after";
    }
}

// A hide and a show that went through with nothing changed are walked without asking each
// behaviour again. Whatever changes between two walks, or inside a hook of one, must be walked as
// it now is: the hooks of the walk and of the frame after it, the routines it leaves, and the
// hooks of the walk back.
TEST(GameObject, AWalkAfterWalksThatChangedNothingSeesEveryChange) {
    struct Acting : Behaviour {
        Journal* journal;
        std::function<void()> on_show, on_hide;  // each runs once
        explicit Acting(Journal* j) : journal(j) {}
        void on_enable() override {
            journal->push_back("a:enable");
            if (auto act = std::exchange(on_show, nullptr)) act();
        }
        void on_disable() override {
            journal->push_back("a:disable");
            if (auto act = std::exchange(on_hide, nullptr)) act();
        }
    };
    struct Object {
        Journal j;
        World w;
        GameObject& o = w.create("o");
        Acting& a = o.add<Acting>(&j);
        AllHooks& b = o.add<AllHooks>(&j, "b");
        Bare& bare = o.add<Bare>();
    };
    struct Change {
        const char* name;
        bool shown;  // the object is shown when the change comes, and the walk under test hides it
        std::function<void(Object&)> change;
        Journal walked;
        std::size_t routines;  // left after the walk under test
        Journal back;
    };
    const Journal a_only_shown = {"a:enable"}, a_only_hidden = {"a:disable"};
    const std::vector<Change> changes = {
        {"b disabled while hidden", false, [](Object& t) { t.b.set_enabled(false); }, a_only_shown, 0,
         a_only_hidden},
        {"b disabled while shown", true, [](Object& t) { t.b.set_enabled(false); }, a_only_hidden, 0, a_only_shown},
        {"a routine started while shown", true, [](Object& t) { t.bare.start_routine(t.bare.ticking(&t.j)); },
         {"a:disable", "b:disable"}, 0, {"a:enable", "b:enable"}},
        {"a behaviour added while hidden", false, [](Object& t) { t.o.add<AllHooks>(&t.j, "n"); },
         {"a:enable", "b:enable", "n:enable", "n:start", "b:update", "n:update"}, 0,
         {"a:disable", "b:disable", "n:disable"}},
        {"a show hook disables b", false, [](Object& t) { t.a.on_show = [&t] { t.b.set_enabled(false); }; },
         a_only_shown, 0, a_only_hidden},
        {"a show hook hides its object", false, [](Object& t) { t.a.on_show = [&t] { t.o.set_active(false); }; },
         {"a:enable", "a:disable"}, 0, {"a:enable", "b:enable"}},
        {"a hide hook shows and hides its object", true,
         [](Object& t) {
             t.a.on_hide = [&t] {
                 t.o.set_active(true);
                 t.o.set_active(false);
             };
         },
         {"a:disable", "a:enable", "a:disable", "b:disable"}, 0, {"a:enable", "b:enable"}},
    };
    for (const Change& c : changes) {
        Object t;
        t.w.wake_all();
        t.w.frame(World::kFixedStep);
        // Two walks that went through, so that the walks after are known.
        t.o.set_active(false);
        t.o.set_active(true);
        if (!c.shown) t.o.set_active(false);
        c.change(t);
        t.j.clear();
        t.o.set_active(!c.shown);
        t.w.frame(World::kFixedStep);
        EXPECT_EQ(t.j, c.walked) << c.name;
        EXPECT_EQ(t.w.routine_count(), c.routines) << c.name;
        t.j.clear();
        t.o.set_active(!t.o.active_self());
        EXPECT_EQ(t.j, c.back) << c.name << ", the walk back";
    }
}

// Hiding an object passes over its children when none of them is shown by its own flag: however
// a child came under its parent, shown or not, it must follow the parent's hide and show.
TEST(GameObject, AChildFollowsItsParentHoweverItCameUnderIt) {
    struct Way {
        const char* name;
        // Puts `child` under `parent`; `other` is a second parent that is kept shown.
        void (*place)(GameObject& parent, GameObject& other, GameObject& child);
    };
    const std::vector<Way> ways = {
        {"moved under it shown", [](GameObject& p, GameObject&, GameObject& c) { c.set_parent(&p); }},
        {"moved from another parent",
         [](GameObject& p, GameObject& o, GameObject& c) {
             c.set_parent(&o);
             c.set_parent(&p);
         }},
        {"moved under it hidden, then shown",
         [](GameObject& p, GameObject&, GameObject& c) {
             c.set_active(false);
             c.set_parent(&p);
             c.set_active(true);
         }},
        {"hidden and shown under it",
         [](GameObject& p, GameObject&, GameObject& c) {
             c.set_parent(&p);
             c.set_active(false);
             c.set_active(true);
         }},
        {"shown under it while it is hidden",
         [](GameObject& p, GameObject&, GameObject& c) {
             c.set_active(false);
             c.set_parent(&p);
             p.set_active(false);
             c.set_active(true);
             p.set_active(true);
         }},
        {"beside a sibling that hid itself",
         [](GameObject& p, GameObject&, GameObject& c) {
             GameObject& sibling = c.world().create("sibling", &p);
             c.set_parent(&p);
             sibling.set_active(false);
         }},
    };
    for (const Way& way : ways) {
        Journal j;
        World w;
        GameObject& parent = w.create("parent");
        GameObject& other = w.create("other");
        GameObject& child = w.create("child");
        child.add<AllHooks>(&j, "c");
        w.wake_all();
        way.place(parent, other, child);
        j.clear();
        parent.set_active(false);
        EXPECT_FALSE(child.active_in_hierarchy()) << way.name;
        parent.set_active(true);
        EXPECT_TRUE(child.active_in_hierarchy()) << way.name;
        EXPECT_EQ(j, (Journal{"c:disable", "c:enable"})) << way.name;
        // The parent it left no longer takes it along.
        j.clear();
        other.set_active(false);
        EXPECT_TRUE(child.active_in_hierarchy()) << way.name << ", the other parent hidden";
        EXPECT_TRUE(j.empty()) << way.name << ", the other parent hidden";
    }
}

// The enable and disable hooks a show and a hide run are those of the behaviour's own class,
// wherever among its bases each is defined.
TEST(GameObject, AShowRunsTheHooksOfTheBehavioursOwnClass) {
    struct Base : Behaviour {
        Journal* journal = nullptr;
        void on_enable() override { journal->push_back("base:enable"); }
    };
    struct Middle : Base {
        void on_disable() override { journal->push_back("middle:disable"); }
    };
    struct Own final : Middle {
        void on_enable() override { journal->push_back("own:enable"); }
    };
    struct Inherits final : Middle {};
    Journal j;
    World w;
    GameObject& o = w.create("o");
    o.add<Own>().journal = &j;
    o.add<Inherits>().journal = &j;
    o.add<Base>().journal = &j;
    w.wake_all();
    j.clear();
    o.set_active(false);
    o.set_active(true);
    EXPECT_EQ(j, (Journal{"middle:disable", "middle:disable", "own:enable", "base:enable", "base:enable"}));
}
