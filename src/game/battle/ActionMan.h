#pragma once
// A drop-in ally: the director holds one big ally and a row of small ones. A sender sets
// Go_Stage_Count and shows the object; the ally then flies in, lands, hits every live enemy at
// once (the big ally on its timer, a small ally once at its landing), flies out when it has no
// attacks left and hides, ready to be sent again. Its moves are tweens on its own transform.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/Vec.h"

class Sprite_Animator;

class ActionMan : public engine::Behaviour {
public:
    static constexpr float DEFAULT_ATTACK_DELAY = 1.0f;
    static constexpr float DEFAULT_COME_SPEED = 0.4f;
    static constexpr engine::Ease DEFAULT_EASE = engine::Ease::OutQuad;
    // The route's points, from where the scene placed the ally (its landing point): it comes in
    // from above and behind, and leaves the same way.
    static constexpr engine::Vec3 ENTRY_START_OFFSET{-10.0f, 8.0f, 0.0f};
    static constexpr engine::Vec3 FIRST_ENTRY_OFFSET{-3.0f, 3.0f, 0.0f};
    static constexpr engine::Vec3 STOP_OFFSET{-1.0f, 1.5f, 0.0f};
    static constexpr engine::Vec3 EXIT_OFFSET{-10.0f, 8.0f, 0.0f};
    static constexpr float FIRST_ENTRY_TIME = 0.5f, LANDING_TIME = 0.3f, DIRECT_ENTRY_TIME = 0.6f;
    static constexpr float EXIT_TIME = 0.5f;
    static constexpr engine::Ease EXIT_EASE = engine::Ease::InQuad;
    // The big ally's first hit comes this long after its landing.
    static constexpr float FIRST_HIT_WAIT = 0.5f;
    static constexpr float TIMER_RESET = 0.0f;
    static constexpr float SHAKE_TIME = 0.3f, SHAKE_STRENGTH = 0.15f, SHAKE_RANDOMNESS = 90.0f;
    static constexpr int SHAKE_VIBRATO = 20;
    // Each hit: the cannon's attack times this, with this knock-back, of no element.
    static constexpr int DMG_FACTOR = 5;
    static constexpr float KNOCK_BACK = 0.0f;
    static constexpr int HIT_ELEMENT = 0;

    engine::Transform* ThisTransform = nullptr;  // its own transform when left empty
    Sprite_Animator* sprite_animator = nullptr;
    engine::GameObject* Shadow = nullptr;
    float Attack_Dealy = DEFAULT_ATTACK_DELAY;
    float Attack_Dealy_Check = 0;
    // Attacks left; the ally leaves when none are left.
    int Go_Stage_Count = 0;
    bool Action_ING = false;
    bool BIG = false;
    float Delay = 0;
    float COME_SPEED = DEFAULT_COME_SPEED;
    engine::Ease ease = DEFAULT_EASE;

    void awake() override;
    // Each showing starts the entry.
    void on_enable() override;
    // The attack timer and the leave test, while landed.
    void update() override;

    void Show();
    // The stop route's two middle steps (the big ally's entry).
    void Stop_A();
    void Stop_B();
    void Landing();
    void Attack();
    void End();
    void Complete();

private:
    engine::Transform& own() { return ThisTransform ? *ThisTransform : transform(); }
    void entry();
    engine::Vec3 m_landing{};
    int m_leaving_count = 0;
};
