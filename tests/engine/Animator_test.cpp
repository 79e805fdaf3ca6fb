/*
 * Moves a World forward in frames of 0.02 seconds and checks which clip plays, how far it has got
 * and which events came out. An animator shares its object with a listening behaviour, whose list
 * keeps the events in the order they fired. The sound tests need no frames: they read the World's
 * record right after the plays. The draws come from one shared generator, so a test that needs
 * known numbers seeds it first.
 */
#include "engine/Animator.h"

#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Random.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Keeps its own copy of each name, so the list does not depend on how long the text behind the
// view lives.
struct EventSink : Behaviour {
    std::vector<std::string> events;
    void on_animation_event(std::string_view e) override { events.emplace_back(e); }
};
}  // namespace

TEST(Animator, TriggeredClipFiresItsEventsThenReturnsToDefault) {
    World w;
    auto& o = w.create("unit");
    auto& anim = o.add<Animator>();
    auto& sink = o.add<EventSink>();
    anim.add_clip("idle", {1.0f, true, {}});
    // A clip is its length in seconds, whether it loops, and its events by time. 0.4 seconds pass
    // only the event at 0.3; another 0.2 pass 0.49 and the end at 0.5, and a clip that does not
    // loop then gives way to the default.
    anim.add_clip("attack", {0.5f, false, {{0.3f, "shoot"}, {0.49f, "attack_end"}}});
    anim.set_default_clip("idle");
    anim.bind_trigger("Attack", "attack");
    w.wake_all();
    anim.set_trigger("Attack");
    // The switch happens inside set_trigger, before any frame has run.
    EXPECT_EQ(anim.current_clip(), "attack");
    w.run_for(0.4, 0.02);
    EXPECT_EQ(sink.events, std::vector<std::string>{"shoot"});
    w.run_for(0.2, 0.02);
    EXPECT_EQ(sink.events, (std::vector<std::string>{"shoot", "attack_end"}));
    EXPECT_EQ(anim.current_clip(), "idle");
}

TEST(Animator, PlaySpeedScalesClipsAndShowingAgainResetsParameters) {
    World w;
    auto& o = w.create("unit");
    auto& anim = o.add<Animator>();
    auto& sink = o.add<EventSink>();
    anim.add_clip("walk", {1.0f, true, {{0.5f, "step"}}});
    anim.set_default_clip("walk");
    w.wake_all();
    anim.speed = 2;
    // At speed 2 these 0.3 seconds cover 0.6 of the clip and pass the step at 0.5 once. At speed 1
    // they would stop short of it.
    w.run_for(0.3, 0.02);
    EXPECT_EQ(sink.events.size(), 1u);
    anim.set_bool("Run", true);
    anim.set_float("Speed", 3);
    // No clip is bound to this trigger, so it stays set until the object is hidden and shown.
    anim.set_trigger("Hit");
    EXPECT_TRUE(anim.trigger("Hit"));
    o.set_active(false);
    o.set_active(true);
    EXPECT_FALSE(anim.get_bool("Run"));
    EXPECT_EQ(anim.get_float("Speed"), 0);
    EXPECT_FALSE(anim.trigger("Hit"));
    EXPECT_EQ(anim.speed, 1);
    EXPECT_EQ(anim.clip_time(), 0);
}

TEST(Animator, AClipNamedBeforeItIsAddedPlaysOnceAddedAndAnEventMayChangeTheClip) {
    World w;
    auto& o = w.create("unit");
    auto& anim = o.add<Animator>();
    struct Switcher : Behaviour {
        Animator* anim = nullptr;
        std::vector<std::string> events;
        void on_animation_event(std::string_view e) override {
            events.emplace_back(e);
            if (e == "to_walk") anim->play("walk");
            if (e == "again") anim->play("idle");  // the same clip: it plays on from where it is
        }
    };
    auto& sink = o.add<Switcher>();
    sink.anim = &anim;
    anim.set_default_clip("idle");
    w.wake_all();
    w.run_for(0.1, 0.02);
    EXPECT_EQ(anim.clip_time(), 0) << "no such clip yet";
    // The last two events fall in the same frame, from 0.50 to 0.52. The switch at 0.51 must drop
    // the one at 0.515, which belongs to a clip no longer playing.
    anim.add_clip("idle", {1.0f, true, {{0.05f, "again"}, {0.51f, "to_walk"}, {0.515f, "never"}}});
    anim.add_clip("walk", {2.0f, true, {}});
    w.run_for(0.1, 0.02);
    EXPECT_EQ(anim.current_clip(), "idle");
    // The event at 0.05 asked for the clip already playing; a restart there would leave the time
    // well below 0.1.
    EXPECT_NEAR(anim.clip_time(), 0.1f, 1e-4f);
    w.run_for(0.5, 0.02);
    EXPECT_EQ(sink.events, (std::vector<std::string>{"again", "to_walk"}));
    EXPECT_EQ(anim.current_clip(), "walk");
    // Of the 0.6 seconds since the clips were added, the frame ending at 0.52 starts the walk at
    // 0, and the four frames left make 0.08.
    EXPECT_NEAR(anim.clip_time(), 0.08f, 1e-4f) << "the walk began in the frame that reached 0.51";
}

TEST(AudioSource, PlaysAreRecordedUnlessMuted) {
    World w;
    auto& src = w.create("sfx").add<AudioSource>();
    w.wake_all();
    src.clip = "boom";
    src.volume = 0.5f;
    src.play();
    src.play_one_shot("coin", 0.5f);
    src.mute = true;
    src.play();
    ASSERT_EQ(w.played_sounds().size(), 2u);
    EXPECT_EQ(w.played_sounds()[0].clip, "boom");
    // The volume given to the one-shot multiplies the source's own: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(w.played_sounds()[1].volume, 0.25f);
}

TEST(AudioSource, RecordKeepsOnlyTheLatestPlaysInALongSession) {
    World w;
    auto& src = w.create("sfx").add<AudioSource>();
    w.wake_all();
    const std::size_t plays = 10 * World::kPlayedSoundsKept + 3;
    for (std::size_t i = 0; i < plays; ++i) src.play_one_shot("shot" + std::to_string(i));
    // The size may swing between one and two times the constant, which leaves room to drop old
    // plays in batches; the newest one must always be last.
    EXPECT_GE(w.played_sounds().size(), World::kPlayedSoundsKept);
    EXPECT_LE(w.played_sounds().size(), 2 * World::kPlayedSoundsKept);
    EXPECT_EQ(w.played_sounds().back().clip, "shot" + std::to_string(plays - 1));
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    Random::seed(42);
    std::vector<int> a;
    for (int i = 0; i < 100; ++i) a.push_back(Random::range(0, 100));
    Random::seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::range(0, 100), a[i]);
    bool hit_low = false;
    for (int i = 0; i < 2000; ++i) {
        // For ints the upper bound is left out, so this draws from -2 to 2. Float ranges may
        // return both ends.
        int v = Random::range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        hit_low |= v == -2;
        float f = Random::range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_TRUE(hit_low);
    EXPECT_EQ(Random::range(5, 5), 5);
}
