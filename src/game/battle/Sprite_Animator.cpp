/*
 * Plays lists of sprite names on one renderer through routines that draw a frame, wait, then go on
 * to the next. Idle and Move_ING are loop conditions, so clearing one ends its loop at the next
 * wake-up, not at once. Move and Again stop every running routine before starting their own, while
 * Attack adds its run beside the others.
 */
#include "game/battle/Sprite_Animator.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace {
// The next index of a frame list, back to the first after the last (and 0 for an empty list).
int next_frame(int index, std::size_t count) {
    const int n = static_cast<int>(count);
    return n == 0 || index + 1 >= n ? 0 : index + 1;
}
}  // namespace

void Sprite_Animator::draw(const std::vector<std::string>& frames, int index) {
    // An index outside the list leaves the current sprite showing, so callers may pass 0 for an
    // empty list.
    if (!renderer || index < 0 || index >= static_cast<int>(frames.size())) return;
    renderer->sprite = frames[static_cast<std::size_t>(index)];
}

void Sprite_Animator::on_enable() {
    if (Idle) {
        sprite_ID = 0;
        start_routine(Idle_animation());
    }
    if (Move_ING) start_routine(Move_co());
    if (AUTO_PLAY) start_routine(Auto_co());
}

engine::Routine Sprite_Animator::Idle_animation() {
    while (Idle) {
        if (Idle_Sprite.size() > 1) {
            // The index outlives the routine, so it is checked again in case the list now holds
            // fewer frames.
            if (sprite_ID >= static_cast<int>(Idle_Sprite.size())) sprite_ID = 0;
            draw(Idle_Sprite, sprite_ID);
            sprite_ID = next_frame(sprite_ID, Idle_Sprite.size());
            co_await engine::wait_seconds(IDLE_FRAME_TIME);
        } else {
            draw(Idle_Sprite, 0);
            co_await engine::wait_seconds(SINGLE_FRAME_TIME);
        }
    }
}

void Sprite_Animator::Attack() {
    if (!is_live()) return;
    start_routine(Attack_co());
}

engine::Routine Sprite_Animator::Attack_co() {
    for (std::size_t i = 0; i < Attack_Sprite.size(); ++i) {
        draw(Attack_Sprite, static_cast<int>(i));
        co_await engine::wait_seconds(Animation_speed);
    }
}

void Sprite_Animator::Attack_One_Action() {
    if (Attack_Sprite.empty()) return;
    if (s_ID < 0 || s_ID >= static_cast<int>(Attack_Sprite.size())) s_ID = 0;
    draw(Attack_Sprite, s_ID);
    s_ID = next_frame(s_ID, Attack_Sprite.size());
}

void Sprite_Animator::Move() {
    Move_ING = true;
    // A second Move must not stack a second bob on the first.
    auto& tweens = world().tweens();
    tweens.kill(&transform());
    tweens.move(transform(), BOB_OFFSET, BOB_TIME, true).loops(BOB_LOOPS, engine::LoopType::Yoyo);
    // Move_ING is already set here, so a Move on a hidden object is not lost: on_enable starts the
    // walk later.
    if (!is_live()) return;
    // This ends the idle loop too, which would otherwise draw its frames over the walk.
    stop_all_routines();
    start_routine(Move_co());
}

engine::Routine Sprite_Animator::Move_co() {
    while (Move_ING) {
        if (Move_sprite_Number < 0 || Move_sprite_Number >= static_cast<int>(Move_Sprite.size())) Move_sprite_Number = 0;
        draw(Move_Sprite, Move_sprite_Number);
        co_await engine::wait_seconds(WALK_FRAME_TIME);
        // Stepping after the wait means a walk cut off during it resumes on the same frame.
        Move_sprite_Number = next_frame(Move_sprite_Number, Move_Sprite.size());
    }
}

void Sprite_Animator::Stop() {
    // The walk loop wakes once more, finds the flag cleared and ends without drawing, so the idle
    // frame set below stays.
    Move_ING = false;
    draw(Idle_Sprite, 0);
    world().tweens().kill(&transform());
}

engine::Routine Sprite_Animator::Auto_co() {
    for (int i = AUTO_START_INDEX; i < static_cast<int>(AUTO_Sprite.size()); ++i) {
        draw(AUTO_Sprite, i);
        co_await engine::wait_seconds(Animation_speed);
    }
    // A run with no frame to show still takes one frame time, so a looping empty run cannot
    // restart itself over and over within one call.
    if (AUTO_START_INDEX >= static_cast<int>(AUTO_Sprite.size())) co_await engine::wait_seconds(Animation_speed);
    // Again stops all routines, this one included, so it must stay the last step.
    if (Loop) Again();
}

void Sprite_Animator::Again() {
    if (!Loop || !is_live()) return;
    stop_all_routines();
    start_routine(Auto_co());
}
