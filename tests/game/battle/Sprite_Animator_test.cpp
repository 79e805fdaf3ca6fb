/*
 * Plays lists of named frames on one object and checks which sprite is shown, in what order and
 * for how long. The object starts hidden, and the idle and automatic runs begin when it is
 * activated, so a test sets flags and lists first and activates it afterwards. Time passes only
 * through the world's frames. The counts of routines and tweens reveal loops that stack up or
 * outlive their animation, which the sprite alone would not show.
 */
#include "game/battle/Sprite_Animator.h"

#include <gtest/gtest.h>

#include "engine/Tween.h"
#include "support/GameFixture.h"

namespace {
class SpriteAnimatorTest : public test_support::GameFixture {
protected:
    SpriteAnimatorTest() {
        body = &w().create("body");
        // Hidden before the animator is added, so that no run starts until a test has chosen its
        // flags.
        body->set_active(false);
        renderer = &body->add<engine::SpriteRenderer>();
        anim = &body->add<Sprite_Animator>();
        anim->renderer = renderer;
        anim->Idle_Sprite = {"idle0", "idle1", "idle2"};
        anim->Attack_Sprite = {"atk0", "atk1", "atk2"};
        anim->Move_Sprite = {"walk0", "walk1", "walk2", "walk3"};
        anim->AUTO_Sprite = {"auto0", "auto1"};
        w().wake_all();
    }
    // Steps the world in small frames and records every change of the shown sprite.
    std::vector<std::string> watch(double seconds) {
        // Starts with the sprite already on show, so the first entry is the frame drawn before any
        // time passed. A frame drawn twice in a row is recorded once.
        std::vector<std::string> seen{renderer->sprite};
        for (double t = 0; t < seconds; t += 0.01) {
            w().frame(0.01);
            if (renderer->sprite != seen.back()) seen.push_back(renderer->sprite);
        }
        return seen;
    }
    engine::GameObject* body = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    Sprite_Animator* anim = nullptr;
};
}  // namespace

TEST_F(SpriteAnimatorTest, IdleLoopCyclesItsFramesAndASingleFrameHoldsForItsLongerTime) {
    anim->Idle = true;
    body->set_active(true);
    EXPECT_EQ(renderer->sprite, "idle0");
    // The frames change after one, two and three frame times, which gives three changes and ends
    // on the first frame again. The extra 0.05 absorbs rounding and is meant to be too short for a
    // fourth.
    const auto seen = watch(3 * Sprite_Animator::IDLE_FRAME_TIME + 0.05);
    EXPECT_EQ(seen, (std::vector<std::string>{"idle0", "idle1", "idle2", "idle0"}));

    // Hiding and showing the object starts the idle run anew, now with the one-frame list.
    body->set_active(false);
    anim->Idle_Sprite = {"still"};
    body->set_active(true);
    EXPECT_EQ(renderer->sprite, "still");
    const std::size_t routines = w().routine_count();
    // Two and a half waits let the loop come round twice, so a loop that started another one on
    // each round would raise the count.
    w().run_for(Sprite_Animator::SINGLE_FRAME_TIME * 2.5, 0.01);
    EXPECT_EQ(renderer->sprite, "still");
    EXPECT_EQ(w().routine_count(), routines) << "one loop, still waiting its single-frame time";
}

TEST_F(SpriteAnimatorTest, AttackRunPlaysEveryFrameOnceBesideTheIdleLoopAndNothingWhileHidden) {
    // The object is still hidden here, so the call must start no routine and draw nothing.
    anim->Attack();
    EXPECT_EQ(w().routine_count(), 0u);
    EXPECT_EQ(renderer->sprite, "");

    body->set_active(true);
    anim->Attack();
    EXPECT_EQ(renderer->sprite, "atk0");
    const auto seen = watch(1.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"atk0", "atk1", "atk2"})) << "the last frame stays";
    EXPECT_EQ(w().routine_count(), 0u);
}

TEST_F(SpriteAnimatorTest, SingleStepAttackShowsEachFrameOnceAndComesBackToTheFirst) {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < anim->Attack_Sprite.size(); ++i) {
        // The object is never activated in this test: each call draws its frame directly. The
        // index goes 1, 2 and back to 0 over the three frames.
        anim->Attack_One_Action();
        shown.push_back(renderer->sprite);
    }
    EXPECT_EQ(shown, anim->Attack_Sprite);
    EXPECT_EQ(anim->s_ID, 0);
}

TEST_F(SpriteAnimatorTest, MoveThenStopLeavesTheStandingFrameWithoutTweenAndTheNextWalkGoesOn) {
    body->set_active(true);
    anim->Move();
    anim->Move();  // a second call must not stack a second bob
    EXPECT_EQ(w().tweens().count_for(&body->transform()), 1);
    EXPECT_EQ(renderer->sprite, "walk0");
    // Two walk frame times lead from walk0 over walk1 to walk2, and the extra 0.01 makes sure the
    // second change has happened.
    w().run_for(Sprite_Animator::WALK_FRAME_TIME * 2 + 0.01, 0.01);
    EXPECT_EQ(renderer->sprite, "walk2");

    anim->Stop();
    EXPECT_EQ(renderer->sprite, "idle0");
    EXPECT_EQ(w().tweens().count_for(&body->transform()), 0);
    w().run_for(0.3, 0.01);
    EXPECT_EQ(renderer->sprite, "idle0") << "the walk loop has ended";
    EXPECT_EQ(w().routine_count(), 0u);

    // Stop shows the idle frame but keeps the walk index, so the next Move goes on from there. The
    // check that it is not 0 proves that this differs from a fresh start.
    const int resume = anim->Move_sprite_Number;
    anim->Move();
    EXPECT_EQ(renderer->sprite, anim->Move_Sprite[static_cast<std::size_t>(resume)]);
    EXPECT_NE(resume, 0);
}

TEST_F(SpriteAnimatorTest, AutomaticRunPlaysOnceOrLoopsFromTheStart) {
    anim->AUTO_PLAY = true;
    body->set_active(true);
    EXPECT_EQ(watch(1.0), (std::vector<std::string>{"auto0", "auto1"}));
    EXPECT_EQ(w().routine_count(), 0u);

    body->set_active(false);
    anim->Loop = true;
    body->set_active(true);
    // Over four and a half frame times the sprite changes four times, giving five entries.
    // Stopping halfway through a frame keeps rounding from adding or losing one.
    const auto seen = watch(4.5 * anim->Animation_speed);
    EXPECT_EQ(seen, (std::vector<std::string>{"auto0", "auto1", "auto0", "auto1", "auto0"}));
    EXPECT_EQ(w().routine_count(), 1u);
}

TEST_F(SpriteAnimatorTest, EmptyFrameListsDrawNothingButNeverSpin) {
    anim->Idle_Sprite.clear();
    anim->Attack_Sprite.clear();
    anim->Move_Sprite.clear();
    anim->AUTO_Sprite.clear();
    // All three flags are on, so the idle and the automatic run both meet an empty list at
    // activation.
    anim->Idle = anim->AUTO_PLAY = anim->Loop = true;
    body->set_active(true);  // would hang here if an empty loop did not wait
    anim->Attack();
    anim->Attack_One_Action();
    anim->Move();
    w().run_for(1.0, 0.01);
    anim->Stop();
    EXPECT_EQ(renderer->sprite, "");
    // With no frames to step through, both indices must stay at 0.
    EXPECT_EQ(anim->s_ID, 0);
    EXPECT_EQ(anim->Move_sprite_Number, 0);
}
