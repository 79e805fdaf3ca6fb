#pragma once
// Frame animation of one sprite renderer: an idle loop, a walk loop with a bobbing move, a one-shot
// attack run, an automatic run that may loop, and a single-step attack frame for clip events. Sits
// on the animated body of a unit, the cannon, a dungeon boss or the drop-in ally; the scene fills
// its frame lists. An empty frame list draws nothing but its loop still waits, so it never spins.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"

class Sprite_Animator : public engine::Behaviour {
public:
    // Seconds per frame of each sequence.
    static constexpr float DEFAULT_FRAME_TIME = 0.1f;
    static constexpr float IDLE_FRAME_TIME = 0.15f;
    static constexpr float SINGLE_FRAME_TIME = 0.5f;
    static constexpr float WALK_FRAME_TIME = 0.08f;
    static constexpr int AUTO_START_INDEX = 0;
    // The walking bob: up and down around the body's rest point, for as long as it walks.
    static constexpr engine::Vec3 BOB_OFFSET{0.0f, 0.05f, 0.0f};
    static constexpr float BOB_TIME = 0.2f;
    static constexpr int BOB_LOOPS = -1;

    engine::SpriteRenderer* renderer = nullptr;
    std::vector<std::string> Attack_Sprite;
    std::vector<std::string> Idle_Sprite;
    std::vector<std::string> Move_Sprite;
    std::vector<std::string> AUTO_Sprite;
    bool Idle = false;
    int sprite_ID = 0;
    bool AUTO_PLAY = false;
    bool Loop = false;
    int s_ID = 0;
    float Animation_speed = DEFAULT_FRAME_TIME;
    bool Move_ING = false;
    int Move_sprite_Number = 0;

    // Showing work: restarts the loops the flags ask for.
    void on_enable() override;

    // One run of the attack frames beside whatever else plays; nothing while hidden.
    void Attack();
    void Attack_One_Action();
    void Move();
    void Stop();
    void Again();

    engine::Routine Attack_co();
    engine::Routine Idle_animation();
    engine::Routine Move_co();
    engine::Routine Auto_co();

private:
    void draw(const std::vector<std::string>& frames, int index);
};
