#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include "engine/Random.h"
#include "engine/World.h"

using namespace engine;

namespace {
struct TweenWorld : ::testing::Test {
    World w;
    GameObject& o = w.create("o");
    void SetUp() override { Random::seed(7); }
    void run(double seconds) { w.run_for(seconds, 0.01); }
};
}  // namespace

TEST_F(TweenWorld, MoveReachesItsEndThenCompletesOnce) {
    int done = 0;
    w.tweens().move(o.transform(), {10, 4, 0}, 1.0f).ease(Ease::Linear).on_complete([&] { ++done; });
    run(0.5);
    EXPECT_NEAR(o.transform().position().x, 5, 0.11);
    run(0.6);
    EXPECT_EQ(o.transform().position(), Vec3(10, 4, 0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(w.tweens().active_count(), 0u);
}

TEST_F(TweenWorld, OneAxisLocalMoveUnderAParentLeavesTheOtherAxes) {
    auto& parent = w.create("p");
    parent.transform().set_position({100, 100});
    o.set_parent(&parent, false);
    o.transform().set_local_position({1, 2, 3});
    w.tweens().move_axis(o.transform(), 0, -5, 0.2f, true);
    run(0.3);
    EXPECT_EQ(o.transform().local_position(), Vec3(-5, 2, 3));
    EXPECT_EQ(o.transform().position(), Vec3(95, 102, 3));
}

TEST_F(TweenWorld, DelayYoyoLoopsAndScaledTime) {
    w.tweens().value(&o, 0, 1, 1.0f, [&](float v) { o.transform().set_local_rotation(v); })
        .ease(Ease::Linear)
        .delay(0.5f)
        .loops(2, LoopType::Yoyo);
    run(0.5);
    EXPECT_EQ(o.transform().local_rotation(), 0);
    run(1.0);
    EXPECT_NEAR(o.transform().local_rotation(), 1, 0.02);
    run(0.5);
    EXPECT_NEAR(o.transform().local_rotation(), 0.5, 0.02);
    w.set_time_scale(0);  // frozen with game time
    run(5);
    EXPECT_NEAR(o.transform().local_rotation(), 0.5, 0.02);
    w.set_time_scale(1);
    run(0.6);
    EXPECT_EQ(o.transform().local_rotation(), 0);
}

TEST_F(TweenWorld, UnscaledTweenRunsWhilePaused) {
    w.set_time_scale(0);
    w.tweens().scale(o.transform(), {2, 2, 2}, 0.5f).unscaled();
    run(0.6);
    EXPECT_EQ(o.transform().local_scale(), Vec3(2, 2, 2));
}

TEST_F(TweenWorld, ShakeStaysWithinStrengthAndReturnsHome) {
    o.transform().set_local_position({3, 3});
    bool done = false;
    w.tweens().shake_position(o.transform(), 0.5f, {1, 1, 0}, 20, 90, false, true).on_complete([&] { done = true; });
    float max_off = 0;
    bool moved = false;
    for (int i = 0; i < 45; ++i) {
        w.frame(0.01);
        float off = (o.transform().local_position() - Vec3(3, 3)).length();
        max_off = std::max(max_off, off);
        moved |= off > 0.05f;
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(max_off, 1.0001f);
    run(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(o.transform().local_position(), Vec3(3, 3));
}

// A hit during a shake must not take the shaken place as the new home: the object would end off
// its place. The second shake restarts the first, with the new caller's completion.
TEST_F(TweenWorld, ShakeOfAShakingObjectRestartsItAroundTheSameHome) {
    o.transform().set_local_position({3, 3});
    int first = 0, second = 0;
    w.tweens().shake_position(o.transform(), 0.2f, {1, 1, 0}, 20, 90, false, true).on_complete([&] { ++first; });
    run(0.05);
    ASSERT_NE(o.transform().local_position(), Vec3(3, 3));
    w.tweens().shake_position(o.transform(), 0.2f, {1, 1, 0}, 20, 90, false, true).on_complete([&] { ++second; });
    EXPECT_EQ(w.tweens().count_for(&o.transform()), 1);
    run(0.1);
    EXPECT_TRUE(w.tweens().count_for(&o.transform()) == 1 && first == 0) << "restarted, not ended";
    run(0.15);
    EXPECT_EQ(o.transform().local_position(), Vec3(3, 3));
    EXPECT_EQ(first + second, 1);
    EXPECT_EQ(second, 1);
    // Kept shakes start afresh for another object, around its own place.
    GameObject& other = w.create("other");
    other.transform().set_local_position({-2, 5});
    w.tweens().shake_position(other.transform(), 0.2f, {0.5f, 0.5f, 0}, 20, 90, false, true);
    run(0.1);
    EXPECT_LE((other.transform().local_position() - Vec3(-2, 5)).length(), 0.5001f);
    run(0.2);
    EXPECT_EQ(other.transform().local_position(), Vec3(-2, 5));
    EXPECT_EQ(o.transform().local_position(), Vec3(3, 3));
}

// A shake moves the game's random sequence on by one draw for its seed and one or two for each
// swing (two with randomness), its swings being duration x vibrato rounded up and at least one:
// what the game draws after a hit hangs on that count, so an exact product must not round up.
TEST_F(TweenWorld, AShakeMovesTheRandomSequenceOnByItsSwings) {
    struct Case {
        float duration;
        int vibrato;
        float randomness;
    };
    const Case cases[] = {{0.2f, 20, 90}, {0.25f, 4, 90}, {0.5f, 20, 90}, {0.21f, 20, 90}, {0.3f, 10, 0},
                          {0.7f, 10, 90}, {0.0f, 10, 90}, {-1.0f, 10, 90}, {1e-7f, 1, 90}, {0.2f, 0, 90},
                          {2.5f, 1000, 90}, {0.1f, 30, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s x " << c.vibrato);
        const float turns = std::max(0.0f, c.duration) * static_cast<float>(std::max(1, c.vibrato));
        const auto swings = static_cast<unsigned long long>(std::max(1, static_cast<int>(std::ceil(turns))));
        Random::seed(11);
        GameObject& shaken = w.create("shaken");
        w.tweens().shake_position(shaken.transform(), c.duration, {1, 1, 0}, c.vibrato, c.randomness);
        w.frame(0.001);
        Twister64 expected(11);
        expected.discard(1 + swings * (c.randomness > 0 ? 2 : 1));
        EXPECT_EQ(Random::generator()(), expected());
        w.tweens().kill(&shaken.transform());
    }
}

TEST_F(TweenWorld, SnappedShakeGivesWholeNumbers) {
    w.tweens().shake_position(o.transform(), 1.0f, {5, 5, 0}, 10, 90, true, false);
    for (int i = 0; i < 30; ++i) {
        w.frame(0.01);
        Vec3 p = o.transform().local_position();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

TEST_F(TweenWorld, KillByTargetStopsOrCompletes) {
    int done = 0;
    w.tweens().move(o.transform(), {10, 0, 0}, 1.0f).on_complete([&] { ++done; });
    w.tweens().rotate(o.transform(), 90, 1.0f);
    run(0.1);
    EXPECT_EQ(w.tweens().kill(&o.transform()), 2);
    Vec3 at = o.transform().position();
    run(1.0);
    EXPECT_EQ(o.transform().position(), at);
    EXPECT_EQ(done, 0);
    w.tweens().move(o.transform(), {7, 0, 0}, 1.0f).on_complete([&] { ++done; });
    w.tweens().kill(&o.transform(), true);
    EXPECT_EQ(o.transform().position().x, 7);
    EXPECT_EQ(done, 1);
}

// The list closes up only in a frame in which some tween ended, so an end anywhere must count:
// one ended by a kill between frames, by a completion during a frame, or by running out.
TEST_F(TweenWorld, EveryWayATweenEndsTakesItOffTheListByTheNextFrame) {
    w.tweens().move(o.transform(), {1, 0, 0}, 1.0f);
    w.tweens().shake_position(o.transform(), 1.0f, {1, 1, 0});
    run(0.05);
    w.tweens().kill(&o.transform());
    w.frame(0.01);
    EXPECT_EQ(w.tweens().active_count(), 0u) << "killed between frames";

    GameObject& other = w.create("other");
    w.tweens().move(other.transform(), {1, 0, 0}, 1.0f);
    w.tweens().value(&o, 0, 1, 0.02f, [](float) {}).on_complete([&] { w.tweens().kill(&other.transform()); });
    run(0.1);
    EXPECT_EQ(w.tweens().active_count(), 0u) << "killed by a completion";
}

TEST_F(TweenWorld, TweensGoOnWhileTheObjectIsHidden) {
    w.tweens().move(o.transform(), {1, 0, 0}, 0.2f);
    o.set_active(false);
    run(0.3);
    EXPECT_EQ(o.transform().position().x, 1);
}

// Ended tweens leave the list and the rest close up: every handle must still reach its own tween
// (and a completion set afterwards must run for that one alone), and an ended one's reach none.
TEST_F(TweenWorld, HandlesFindTheirOwnTweenAfterOthersEndAndLeave) {
    constexpr int kTweens = 9;
    float values[kTweens] = {};
    int done[kTweens] = {};
    Tween handles[kTweens];
    for (int i = 0; i < kTweens; ++i) {
        // Every third one is short and ends first; the others run on.
        const float duration = i % 3 == 0 ? 0.05f : 1.0f;
        handles[i] = w.tweens().value(&values[i], 0, 1, duration, [&values, i](float v) { values[i] = v; });
    }
    run(0.1);
    ASSERT_EQ(w.tweens().active_count(), static_cast<std::size_t>(kTweens - 3));
    for (int i = 0; i < kTweens; ++i) {
        EXPECT_EQ(handles[i].active(), i % 3 != 0) << i;
        handles[i].on_complete([&done, i] { ++done[i]; });
    }
    handles[4].kill(true);  // completes the one in the middle of those left
    EXPECT_EQ(values[4], 1.0f);
    for (int i = 0; i < kTweens; ++i) EXPECT_EQ(done[i], i == 4 ? 1 : 0) << i;
    run(1.0);
    for (int i = 0; i < kTweens; ++i) EXPECT_EQ(done[i], i % 3 != 0 ? 1 : 0) << i;
    EXPECT_EQ(w.tweens().active_count(), 0u);
}

namespace {
struct Counter {
    int n = 0;
    void count() { ++n; }
};
}  // namespace

// A completion given as an object's member runs like a lambda calling it: once at the end, or on a
// kill that completes, never on one that stops; either kind set later replaces the other; and a
// restarted or handed-out-again shake carries none from before.
TEST_F(TweenWorld, AMemberCompletionRunsOnceAndTheLaterCompletionReplacesTheEarlier) {
    Counter member, other;
    int callable = 0;
    w.tweens().move(o.transform(), {1, 0, 0}, 0.1f).on_complete<&Counter::count>(member);
    run(0.3);
    EXPECT_EQ(member.n, 1);

    w.tweens()
        .move(o.transform(), {2, 0, 0}, 0.1f)
        .on_complete<&Counter::count>(member)
        .on_complete([&] { ++callable; });
    w.tweens()
        .move(o.transform(), {3, 0, 0}, 0.1f)
        .on_complete([&] { ++callable; })
        .on_complete<&Counter::count>(other);
    run(0.3);
    EXPECT_EQ(member.n, 1);
    EXPECT_EQ(callable, 1);
    EXPECT_EQ(other.n, 1);

    w.tweens().move(o.transform(), {4, 0, 0}, 1.0f).on_complete<&Counter::count>(member);
    w.tweens().kill(&o.transform());
    w.tweens().move(o.transform(), {5, 0, 0}, 1.0f).on_complete<&Counter::count>(other);
    w.tweens().kill(&o.transform(), true);
    EXPECT_EQ(member.n, 1) << "a stopping kill runs nothing";
    EXPECT_EQ(other.n, 2);

    w.tweens().shake_position(o.transform(), 0.2f, {1, 1, 0}).on_complete<&Counter::count>(member);
    run(0.05);
    w.tweens().shake_position(o.transform(), 0.2f, {1, 1, 0});
    run(0.5);
    EXPECT_EQ(member.n, 1) << "the restart dropped the first shake's completion";
    GameObject& next = w.create("next");
    w.tweens().shake_position(next.transform(), 0.2f, {1, 1, 0});
    run(0.5);
    EXPECT_EQ(member.n, 1) << "a kept shake handed out again runs none of its last owner's";
    EXPECT_EQ(other.n, 2);
}

// A shake given its completion in the same call ends as one given it after: the completion runs
// once, at the end, whether the call made the shake or restarted it; a restart with another
// completion replaces it, and one without drops it.
TEST_F(TweenWorld, AShakeGivenItsCompletionInTheCallRunsItAsOneGivenItAfter) {
    Counter first, second;
    auto shake_then = [&](Counter& c) {
        w.tweens().shake_position_then<&Counter::count>(c, o.transform(), 0.2f, {1, 1, 0}, 10, 90, false, true);
    };
    shake_then(first);
    run(0.5);
    EXPECT_EQ(first.n, 1) << "a shake made with it";
    shake_then(first);
    run(0.05);
    shake_then(second);
    run(0.5);
    EXPECT_EQ(first.n, 1) << "the restart replaced the first completion";
    EXPECT_EQ(second.n, 1) << "a shake restarted with it";
    shake_then(second);
    run(0.05);
    w.tweens().shake_position(o.transform(), 0.2f, {1, 1, 0});
    run(0.5);
    EXPECT_EQ(second.n, 1) << "a restart without one dropped it";
    EXPECT_EQ(w.tweens().active_count(), 0u);
}

TEST(Ease, EndsAreFixedForEveryCurve) {
    for (int e = 0; e <= static_cast<int>(Ease::InOutSine); ++e) {
        EXPECT_NEAR(apply_ease(static_cast<Ease>(e), 0), 0, 1e-6) << e;
        EXPECT_NEAR(apply_ease(static_cast<Ease>(e), 1), 1, 1e-6) << e;
    }
}

namespace {
// FNV-1a over the bits of each value, in order.
struct PathHash {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void add(std::uint64_t bits) {
        for (int i = 0; i < 8; ++i) {
            h ^= (bits >> (8 * i)) & 0xff;
            h *= 0x100000001b3ull;
        }
    }
    void add(Vec3 v) {
        add(std::bit_cast<std::uint32_t>(v.x));
        add(std::bit_cast<std::uint32_t>(v.y));
        add(std::bit_cast<std::uint32_t>(v.z));
    }
};
}  // namespace

// The exact place of a shaken object at every frame, and the random draw after, are part of what
// a replay of the game reproduces: a restart before the shake has read its seed, one after, a yoyo
// loop that plays back and a snapped one must all keep their path to the bit.
TEST_F(TweenWorld, AShakesPathIsTheSameToTheBitAtEveryFrame) {
    struct Case {
        const char* what;
        float duration;
        Vec3 strength;
        int vibrato;
        float randomness;
        bool snap, fade_out;
        int yoyo_loops;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"a hit's shake, restarted", 0.2f, {0.1f, 0.1f, 0}, 20, 90, false, true, 0, 1728714246841102633ull},
        {"no randomness", 0.3f, {1, 0.5f, 0.25f}, 10, 0, false, true, 0, 8022874235437804914ull},
        {"snapped yoyo", 0.4f, {5, 5, 0}, 10, 90, true, false, 2, 2110892758775607230ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Random::seed(23);
        GameObject& shaken = w.create("shaken");
        shaken.transform().set_local_position({1.5f, -2.25f, 0.5f});
        auto shake = [&] {
            Tween t = w.tweens().shake_position(shaken.transform(), c.duration, c.strength, c.vibrato, c.randomness,
                                                c.snap, c.fade_out);
            if (c.yoyo_loops) t.loops(c.yoyo_loops, LoopType::Yoyo);
        };
        PathHash path;
        for (int frame = 0; frame < 120; ++frame) {
            // Two restarts before a frame, one after the seed was read, one late in the run.
            if (frame == 0 || frame == 3 || frame == 7 || frame == 30) shake();
            if (frame == 0 || frame == 7) shake();
            w.frame(frame % 3 == 0 ? 0.0125 : 0.01);
            path.add(shaken.transform().local_position());
        }
        path.add(Random::generator()());
        EXPECT_EQ(path.h, c.expected) << std::hex << path.h;
        w.tweens().kill(&shaken.transform());
    }
}

// A shake that ended, by running out or by a kill, is no longer its object's: shaking the object
// again starts a shake of its own, and the ended shake, handed to another object meanwhile, stays
// that object's.
TEST_F(TweenWorld, AnObjectWhoseShakeEndedShakesAnewAndLeavesTheOtherObjectsShakeAlone) {
    GameObject& other = w.create("other");
    o.transform().set_local_position({3, 3});
    other.transform().set_local_position({-1, 4});
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ran out");
        w.tweens().shake_position(o.transform(), killed ? 1.0f : 0.05f, {1, 1, 0});
        run(0.02);
        if (killed) w.tweens().kill(&o.transform());
        run(0.1);
        ASSERT_EQ(w.tweens().count_for(&o.transform()), 0);
        const Vec3 home = o.transform().local_position();  // a kill leaves it where it was shaken to
        w.tweens().shake_position(other.transform(), 0.2f, {0.5f, 0.5f, 0});
        w.tweens().shake_position(o.transform(), 0.2f, {1, 1, 0});
        EXPECT_EQ(w.tweens().count_for(&o.transform()), 1);
        EXPECT_EQ(w.tweens().count_for(&other.transform()), 1);
        run(0.05);
        EXPECT_LE((other.transform().local_position() - Vec3(-1, 4)).length(), 0.5001f);
        run(0.3);
        EXPECT_EQ(o.transform().local_position(), home);
        EXPECT_EQ(other.transform().local_position(), Vec3(-1, 4));
    }
}

namespace {
constexpr ShakeSpec kFixedShake{0.2f, {0.1f, 0.1f, 0}, 20, 90, false, true};
}  // namespace

// A restart from fixed settings writes only what a restart changes, trusting the rest to be as the
// settings left it: every way the shake can be changed in between (through its handle, or by a
// restart with other settings) must bring back the whole restart, so that the path, the random
// draw after it and the completions match those of a shake given its settings in full each time.
TEST_F(TweenWorld, AShakeRestartedFromFixedSettingsGoesAsOneGivenThemInFull) {
    struct Case {
        const char* what;
        void (*change)(Tween&);
    };
    const Case cases[] = {
        {"nothing between", [](Tween&) {}},
        {"a yoyo loop", [](Tween& t) { t.loops(3, LoopType::Yoyo); }},
        {"a delay", [](Tween& t) { t.delay(0.03f); }},
        {"the player's clock", [](Tween& t) { t.unscaled(); }},
        {"snapping", [](Tween& t) { t.snapping(); }},
        {"a callable completion", [](Tween& t) { t.on_complete([] {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto play = [&](bool fixed) {
            Random::seed(31);
            w.set_time_scale(1.5f);  // game time apart from the player's
            GameObject& shaken = w.create("shaken");
            shaken.transform().set_local_position({2, -1, 0.5f});
            Counter ends;
            auto hit = [&] {
                return fixed ? w.tweens().shake_then<&Counter::count, kFixedShake>(ends, shaken.transform())
                             : w.tweens().shake_position_then<&Counter::count>(ends, shaken.transform(), 0.2f,
                                                                               {0.1f, 0.1f, 0}, 20, 90, false, true);
            };
            PathHash path;
            for (int frame = 0; frame < 90; ++frame) {
                if (frame == 0 || frame == 4 || frame == 9 || frame == 40 || frame == 41) {
                    Tween t = hit();
                    if (frame == 4) c.change(t);
                }
                // Another shake's settings in between, through the same object.
                if (frame == 20) w.tweens().shake_position(shaken.transform(), 0.3f, {1, 2, 0}, 5, 30);
                if (frame == 22) hit();
                w.frame(0.01);
                path.add(shaken.transform().local_position());
                path.add(static_cast<std::uint64_t>(ends.n));
            }
            path.add(Random::generator()());
            w.tweens().kill(&shaken.transform());
            return path.h;
        };
        EXPECT_EQ(play(true), play(false));
    }
}
