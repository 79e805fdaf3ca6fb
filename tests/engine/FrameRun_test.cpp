#include "engine/FrameRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {
std::vector<std::string>* g_journal = nullptr;

// Stepped in runs: each run writes "run", then the id of every behaviour it steps. A step's action
// may show, hide or make objects; a false from it ends the run.
template <int Kind>
struct Batched : Behaviour {
    std::string id;
    std::function<bool()> action;
    std::function<void()> starting;
    explicit Batched(std::string i) : id(std::move(i)) {}
    void start() override {
        g_journal->push_back(id + ":start");
        if (starting) starting();
    }
    void update() override { step(*this); }
    static bool step(Batched& b) {
        g_journal->push_back(b.id);
        return b.action ? b.action() : true;
    }
    static void update_run(Batched& first, FrameRun& rest) {
        g_journal->push_back("run");
        if (step(first)) rest.each<Batched>(step);
    }
};
using Missile = Batched<0>;
using Rocket = Batched<1>;

struct Plain : Behaviour {
    std::string id;
    std::function<void()> action;
    explicit Plain(std::string i) : id(std::move(i)) {}
    void update() override {
        g_journal->push_back(id);
        if (action) action();
    }
};

class FrameRunTest : public ::testing::Test {
protected:
    FrameRunTest() { g_journal = &journal; }
    ~FrameRunTest() override { g_journal = nullptr; }
    template <class T>
    T& make(const std::string& id) {
        return w.create(id).add<T>(id);
    }
    std::vector<std::string> frame() {
        journal.clear();
        w.frame(World::kFixedStep);
        return journal;
    }
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    World w;
};
}  // namespace

// The walk's order and its joins and leaves hold through runs: a run stops at a hook of another
// class, passes hidden places, steps what an earlier step shows and skips what it hides.
TEST_F(FrameRunTest, RunsKeepTheWalksOrderJoinsAndLeaves) {
    Missile& m0 = make<Missile>("m0");
    make<Missile>("m1");
    make<Plain>("p2");
    Missile& m3 = make<Missile>("m3");
    Missile& m4 = make<Missile>("m4");
    make<Missile>("m5");
    make<Rocket>("r6");
    make<Missile>("m7");
    m4.game_object().set_active(false);
    w.wake_all();
    frame();
    using J = std::vector<std::string>;
    EXPECT_EQ(frame(), (J{"run", "m0", "m1", "p2", "run", "m3", "m5", "run", "r6", "run", "m7"}));

    // m0 shows m4 (later in the walk: it runs, starting first) and hides m3 (not yet run).
    m0.action = [&] {
        m4.game_object().set_active(true);
        m3.game_object().set_active(false);
        return true;
    };
    EXPECT_EQ(frame(), (J{"run", "m0", "m1", "p2", "m4:start", "run", "m4", "m5", "run", "r6", "run", "m7"}));

    // A false ends the run: the next missile starts one of its own in the same walk.
    m0.action = [] { return false; };
    EXPECT_EQ(frame(), (J{"run", "m0", "run", "m1", "p2", "run", "m4", "m5", "run", "r6", "run", "m7"}));
}

// A step that makes objects moves the walk's items in memory; one made that hides itself in its
// start is passed; the run finds its place again and steps each live one once.
TEST_F(FrameRunTest, ARunFindsItsPlaceAfterObjectsAreMadeUnderIt) {
    std::vector<Missile*> made;
    Missile& m0 = make<Missile>("m0");
    make<Missile>("m1");
    w.wake_all();
    frame();
    m0.action = [&] {
        for (int i = 0; i < 40; ++i) {
            Missile& n = make<Missile>("n" + std::to_string(i));
            if (i == 5) n.starting = [&n] { n.game_object().set_active(false); };
            n.game_object().wake();
            made.push_back(&n);
        }
        return true;
    };
    std::vector<std::string> want{"run", "m0", "m1"};
    for (int i = 0; i < 40; ++i) {
        want.push_back("n" + std::to_string(i) + ":start");
        if (i != 5) want.push_back("n" + std::to_string(i));
    }
    EXPECT_EQ(frame(), want);
    m0.action = nullptr;

    want = {"run", "m0", "m1"};
    for (int i = 0; i < 40; ++i)
        if (i % 3 && i != 5) want.push_back("n" + std::to_string(i));
    for (int i = 0; i < 40; i += 3) made[i]->game_object().set_active(false);
    EXPECT_EQ(frame(), want);
}

namespace {
// Stepped in runs on both walks: each run writes its walk's name, then "s" or "f" and the id of
// every behaviour it steps; alone, a hook writes the id and ":alone".
struct Walker : Behaviour {
    std::string id;
    explicit Walker(std::string i) : id(std::move(i)) {}
    void fixed_update() override { g_journal->push_back(id + ":alone"); }
    void update() override { g_journal->push_back(id + ":alone"); }
    static void fixed_update_run(Walker& first, FrameRun& rest) { run(first, rest, "steps", "s"); }
    static void update_run(Walker& first, FrameRun& rest) { run(first, rest, "frames", "f"); }
    static void run(Walker& first, FrameRun& rest, const std::string& walk, const std::string& kind) {
        g_journal->push_back(walk);
        g_journal->push_back(kind + first.id);
        rest.each<Walker>([&kind](Walker& w) {
            g_journal->push_back(kind + w.id);
            return true;
        });
    }
};
struct PlainStep : Behaviour {
    std::string id;
    explicit PlainStep(std::string i) : id(std::move(i)) {}
    void fixed_update() override { g_journal->push_back(id); }
};
}  // namespace

// Each walk takes its own runs: a run of steps stops at another class's step hook, a class with
// runs on both walks is stepped in runs on each, and one whose class steps alone stays apart.
TEST_F(FrameRunTest, StepsRunLikeFramesAndEachWalkTakesItsOwnRuns) {
    make<Walker>("a");
    Walker& b = make<Walker>("b");
    make<PlainStep>("p");
    make<Walker>("c");
    make<Missile>("m");
    w.wake_all();
    frame();
    using J = std::vector<std::string>;
    EXPECT_EQ(frame(), (J{"steps", "sa", "sb", "p", "steps", "sc", "frames", "fa", "fb", "fc", "run", "m"}));
    b.game_object().set_active(false);
    EXPECT_EQ(frame(), (J{"steps", "sa", "p", "steps", "sc", "frames", "fa", "fc", "run", "m"}));
}

namespace {
// Stepped in runs that keep a note of each behaviour by its place: a quick step notes it, and a
// later run steps what it noted as known. One with an action takes the full step instead.
struct Noting : Behaviour {
    std::string id;
    std::function<bool()> action;
    explicit Noting(std::string i) : id(std::move(i)) {}
    void update() override {}
    static inline std::vector<const Behaviour*> notes;
    static inline FrameRun::Layout layout;
    static void update_run(Noting&, FrameRun& rest) {
        g_journal->push_back("run");
        if (!(rest.layout() == layout)) {
            notes.assign(rest.places(), nullptr);
            layout = rest.layout();
        }
        rest.each_placed<Noting>(
            [](const Behaviour* b, std::size_t place) {
                const Noting* n = static_cast<const Noting*>(notes[place]);
                if (n != b || n->action) return false;
                g_journal->push_back("known " + n->id);
                return true;
            },
            [](Noting& n, std::size_t place) {
                if (n.action) return false;
                notes[place] = &n;
                g_journal->push_back("quick " + n.id);
                return true;
            },
            [](Noting& n) {
                g_journal->push_back("step " + n.id);
                return n.action();
            });
    }
};
}  // namespace

// A run by places starts at its first behaviour and tells each step its place: what a run noted
// is known there the next frame, across a leave and a return. One that joins in a new place moves
// the places, so the run that made it ends and the next one finds a new layout.
TEST_F(FrameRunTest, ARunByPlacesKnowsItsNotesUntilThePlacesMove) {
    Noting& n0 = make<Noting>("n0");
    Noting& late = make<Noting>("late");
    Noting& n1 = make<Noting>("n1");
    make<Plain>("p2");
    make<Noting>("n3");
    late.game_object().set_active(false);
    w.wake_all();
    using J = std::vector<std::string>;
    EXPECT_EQ(frame(), (J{"run", "quick n0", "quick n1", "p2", "run", "quick n3"}));
    EXPECT_EQ(frame(), (J{"run", "known n0", "known n1", "p2", "run", "known n3"}));
    n1.game_object().set_active(false);
    n1.game_object().set_active(true);
    EXPECT_EQ(frame(), (J{"run", "known n0", "known n1", "p2", "run", "known n3"}));

    // Shown for the first time, late joins in front of n1.
    n0.action = [&] {
        late.game_object().set_active(true);
        return true;
    };
    EXPECT_EQ(frame(), (J{"run", "step n0", "run", "quick late", "quick n1", "p2", "run", "quick n3"}));
}
