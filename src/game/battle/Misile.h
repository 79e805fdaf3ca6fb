#pragma once
// One fired missile. Every missile lives in one of the pool's missile arrays: a shooter writes
// its shot fields, places it and shows it, which arms it and starts its flight, straight along
// its own x axis or on a parabolic arc to its target. The enemy it meets reads the shot fields
// and retires it; otherwise its life, the height band or the cleaner zone ends it. Everything
// stands still unless the battle is running.
#include "engine/Behaviour.h"
#include "engine/FrameRun.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Noticed.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"

#include <functional>

class Character;

// Aligned to a cache line, so that what a flight step reads (the fields first below, beside the
// behaviour's own) comes in one line: a hundred of them fly at once. What a hit reads shares it.
class alignas(64) Misile final : public engine::Behaviour {
public:
    static constexpr float MISSILE_LIFE = 3.0f;
    static constexpr float DEFAULT_LIFE = MISSILE_LIFE;
    static constexpr float DEFAULT_GRAVITY = 25.0f;
    static constexpr float DEFAULT_SPEED = 12.0f;
    static constexpr float DEFAULT_KNOCKBACK = 0.0f;
    static constexpr int START_ELEMENT = 0;
    static constexpr int START_DMG = 1;
    static constexpr float STILL_THRESHOLD = 0.01f;
    static constexpr float LOWER_BOUND = -8.0f, UPPER_BOUND = 8.0f;
    static constexpr float END_THRESHOLD = 0.0f;
    static constexpr int BOOM_SOUND_CHANCE = 30;
    static constexpr engine::Vec3 FLIGHT_DIRECTION{1, 0, 0};

    // The arc: the peak rises with the target's distance; too low a peak or rise takes a default.
    static constexpr float ARC_GRAVITY = DEFAULT_GRAVITY;
    static constexpr float AIM_OFFSET = 0.0f;
    static constexpr float PEAK_DIVISOR = 4.0f, PEAK_SPREAD = 0.0f, PEAK_LIFT = 2.0f;
    static constexpr float LOWEST_PEAK = 0.5f, DEFAULT_PEAK = 2.5f;
    static constexpr float LOWEST_RISE = 0.3f, DEFAULT_RISE = 1.0f;
    static constexpr float SHORTEST_FLIGHT = 0.05f, FALLBACK_FLIGHT = 0.6f;
    static constexpr float ARC_START_TIME = 0.0f, ARC_TIME_SCALE = 1.0f;

    // Read by every flight step. A flight noted by the run holds while the noticed ones keep their
    // values (see Misile_Flights).
    engine::Noticed<float, Misile> Speed = DEFAULT_SPEED;
    float Life_time = DEFAULT_LIFE;
    // What the enemy it meets reads, in the same line as the above: the hit, the hide after it and
    // the flight before then read one line of the missile besides the behaviour's own.
    engine::Noticed<bool, Misile> Oneshot = false;
    bool After_Bomb = false;
    bool Piercing = false;
    bool Critical = false;
    bool WORK_Possible = false;
    Character* owner = nullptr;
    engine::BigInteger DMG{START_DMG};
    float KnockBack = DEFAULT_KNOCKBACK;
    engine::Noticed<bool, Misile> Direct = true;

private:
    // An arc missile shown without a target flies straight this time instead.
    bool m_no_target = false;

public:
    engine::Noticed<engine::Transform*, Misile> ThisTransform = nullptr;  // its own transform when left empty

    // With the above, what the shot's set-up and its show read and write besides the first line.
    int Missile_ID = 0;
    int Main_Ele = START_ELEMENT;
    engine::BigInteger T_DMG{START_DMG};
    Character* EX_Player = nullptr;
    engine::SpriteRenderer* Main_Sprite = nullptr;
    engine::GameObject* Main_particle = nullptr;

    engine::Vec3 direction{};
    bool Bomb = true;
    engine::GameObject* Parent = nullptr;
    engine::Transform* target = nullptr;
    float tx = 0, ty = 0, tz = 0;
    float v = 0;
    float g = DEFAULT_GRAVITY;
    float elapsed_time = 0;
    float max_height = 0;
    float t = 0;
    engine::Vec3 start_pos{}, end_pos{};
    float dat = 0, dh = 0, mh = 0;
    float a = 0, b = 0, c = 0;
    engine::Vec3 tpos{};
    float txx = 0, tyy = 0, tzz = 0;

    // The set-up of each show: arms the missile and starts an arc when it has one.
    void on_enable() override;
    void update() override;
    // The frame hook of missiles that come one after another in the world's walk, which is how
    // the pool's missiles come: what every step reads besides the missile is read once for all.
    static void update_run(Misile& first, engine::FrameRun& rest);

    void Shoot(engine::Vec3 end, float gravity, float peak, std::function<void()> complete);
    engine::Routine ShootImpl(std::function<void()> complete);
    void Boom();
    void Exit();
    void Clear();

private:
    friend class Misile_Flights;
    // One frame of flight and ageing while the battle runs; false when it is over and the
    // missile must blow up. oneshot_speed multiplies the one-shot flight's speed.
    bool fly(float dt, float oneshot_speed);
    // The same step for a missile that keeps flying and whose transform agrees with the world
    // unturned, which is every missile in flight but the one about to end: true when it is done,
    // false (with nothing changed) for the others, which take fly.
    bool glide(float dt, float oneshot_speed);
    engine::Transform& own() { return ThisTransform ? *ThisTransform : transform(); }
    bool flies_straight() const { return Direct || m_no_target; }
    // Times 1 for the others, which is exact: no branch on the kind of shot.
    float step_length(float dt, float oneshot_speed) const { return Speed * dt * (Oneshot ? oneshot_speed : 1.0f); }
};
