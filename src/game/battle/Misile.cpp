#include "game/battle/Misile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Misile_Flights.h"
#include "game/battle/Move_Self.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "game/shell/SoundManager.h"

using engine::Vec3;

namespace {
bool battle_running() { return Fight_Master::me && Fight_Master::me->GS == GS_RUNNING; }
// What a one-shot flight's speed is multiplied by; 1 leaves it as it is.
float oneshot_speed() { return Now_Data::me ? Now_Data::me->MISSILE_SPEED : Now_Data::BASE_MISSILE_SPEED; }

// For every run: a walk runs one world's missiles at a time, and the notes of another world's
// walk, kept in its own list, are made good again when its list comes.
Misile_Flights s_flights;

bool in_band(float y) { return !(y < Misile::LOWER_BOUND || y > Misile::UPPER_BOUND); }

// The arc's coefficients: ty = sqrt(2 g mh) reaches the peak, and the flight time is the later
// root of g T^2 - 2 ty T + 2 dh = 0, where y(T) = y0 + ty T - g T^2 / 2 meets the end height.
constexpr float K1 = 2, K2 = -2, K3 = 2, K4 = 0, K5 = 4, K6 = 2, K7 = 0, K8 = 0, K9 = 0.5f;
}  // namespace

namespace {
// Whether two names read the same. A name of eight to sixteen letters, as the missiles' sprites
// have, is read as two words from each end instead of through a library call: every show asks.
bool same_text(const std::string& a, const std::string& b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n < sizeof(std::uint64_t) || n > 2 * sizeof(std::uint64_t)) return std::memcmp(a.data(), b.data(), n) == 0;
    std::uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a.data(), sizeof a0);
    std::memcpy(&a1, a.data() + n - sizeof a1, sizeof a1);
    std::memcpy(&b0, b.data(), sizeof b0);
    std::memcpy(&b1, b.data() + n - sizeof b1, sizeof b1);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

// Out of line, as a pooled missile is mostly shot again as the same kind: the show's own path
// then keeps nothing aside for a copy it does not make.
[[gnu::noinline]] void show_sprite(engine::SpriteRenderer& renderer, const Sprite_DB::Sprite& sprite) {
    renderer.sprite = sprite;
}

// Starts the arc to the target, or says there is none to fly to. Out of line: most shots fly
// straight.
[[gnu::noinline]] bool start_arc(Misile& m) {
    m.stop_all_routines();
    if (!m.target) return false;
    const Vec3 tp = m.target->position();
    const Vec3 end{tp.x, tp.y + Misile::AIM_OFFSET, tp.z};
    const float peak = tp.x / (Misile::PEAK_DIVISOR + Misile::PEAK_SPREAD) + Misile::PEAK_LIFT;
    m.Shoot(end, Misile::ARC_GRAVITY, peak, [&m] { m.Exit(); });
    return true;
}

// To the start damage, building it only when it is not that already: a missile is cleared before
// every shot, mostly with the same damage as the one before.
[[gnu::noinline]] void rebuild_damage(engine::BigInteger& dmg) { dmg = engine::BigInteger(Misile::START_DMG); }
void reset_damage(engine::BigInteger& dmg) {
    if (!dmg.fits_int64() || dmg.to_int64() != Misile::START_DMG) rebuild_damage(dmg);
}
}  // namespace

void Misile::on_enable() {
    if (Main_particle) Main_particle->set_active(After_Bomb);
    Life_time = MISSILE_LIFE;
    if (Main_Sprite && Sprite_DB::me && Missile_ID >= 0 &&
        static_cast<std::size_t>(Missile_ID) < Sprite_DB::me->Misile_Sprite.size()) {
        // Comparing the name costs less than copying it over itself.
        const Sprite_DB::Sprite& sprite = Sprite_DB::me->Misile_Sprite[static_cast<std::size_t>(Missile_ID)];
        if (!same_text(Main_Sprite->sprite, sprite)) [[unlikely]] show_sprite(*Main_Sprite, sprite);
    }
    m_no_target = false;
    if (!Direct && !start_arc(*this)) m_no_target = true;
    WORK_Possible = true;
}

void Misile::Shoot(Vec3 end, float gravity, float peak, std::function<void()> complete) {
    const Vec3 p = own().position();
    start_pos = p;
    end_pos = end;
    g = gravity;
    max_height = peak < LOWEST_PEAK ? DEFAULT_PEAK : peak;
    dh = end.y - p.y;
    mh = max_height - p.y;
    if (mh < LOWEST_RISE) mh = DEFAULT_RISE;
    ty = std::sqrt(K1 * g * mh);
    a = g;
    b = K2 * ty;
    c = K3 * dh;
    dat = (K4 - b + std::sqrt(b * b - K5 * a * c)) / (K6 * a);
    // No real root (the end is above the peak) or no time to fly: a fixed flight time instead.
    if (std::isnan(dat) || dat <= SHORTEST_FLIGHT) dat = FALLBACK_FLIGHT;
    tx = (K7 - (p.x - end.x)) / dat;
    tz = (K8 - (p.z - end.z)) / dat;
    elapsed_time = ARC_START_TIME;
    start_routine(ShootImpl(std::move(complete)));
}

engine::Routine Misile::ShootImpl(std::function<void()> complete) {
    // The arc starts where the missile was shot; its first step is the next frame's.
    co_await engine::next_frame();
    for (;;) {
        if (!battle_running()) {
            co_await engine::next_frame();
            continue;
        }
        elapsed_time += static_cast<float>(world().delta_time()) * ARC_TIME_SCALE;
        // The last step lands on the end point itself rather than a frame past it.
        const float T = std::min(elapsed_time, dat);
        txx = start_pos.x + tx * T;
        tyy = start_pos.y + ty * T - (K9 * g * T) * T;
        tzz = start_pos.z + tz * T;
        tpos = {txx, tyy, tzz};
        own().set_position(tpos);
        if (elapsed_time >= dat) {
            if (complete) complete();
            co_return;
        }
        co_await engine::next_frame();
    }
}

// Inline: the run steps a hundred of these a frame.
inline bool Misile::fly(float dt, float oneshot_speed) {
    engine::Transform& t = own();
    if (flies_straight() && Speed > STILL_THRESHOLD)
        Move_Self(t, FLIGHT_DIRECTION, step_length(dt, oneshot_speed));
    if (!in_band(t.position().y)) return false;
    Life_time -= dt;
    return !(Life_time <= END_THRESHOLD);
}

inline bool Misile::glide(float dt, float oneshot_speed) {
    engine::Transform& t = own();
    const float life = Life_time - dt;
    if (!t.world_is_local() || life <= END_THRESHOLD) return false;
    if (!flies_straight() || !(Speed > STILL_THRESHOLD)) {
        if (!in_band(t.local_position().y)) return false;
    } else {
        if (t.local_rotation() != 0) return false;
        const Vec3 p = moved(t.local_position(), FLIGHT_DIRECTION, 0, step_length(dt, oneshot_speed));
        if (!in_band(p.y)) return false;
        t.set_local_position(p);
    }
    Life_time = life;
    return true;
}

void Misile::update() {
    if (battle_running() && !fly(static_cast<float>(world().delta_time()), oneshot_speed())) Boom();
}

void Misile::update_run(Misile& first, engine::FrameRun& rest) {
    if (!battle_running()) {
        rest.each<Misile>([](Misile&) { return true; });
        return;
    }
    const float dt = static_cast<float>(first.world().delta_time());
    const float speed = oneshot_speed();
    s_flights.begin(rest, dt);
    auto known = [dt](const engine::Behaviour* b, engine::Transform& t, std::uint64_t& note) {
        return Misile_Flights::fly_on(note, t, b, dt);
    };
    auto quick = [dt, speed](Misile& m, const engine::Transform& t, std::uint64_t& note) {
        if (!m.glide(dt, speed)) return false;
        Misile_Flights::note(note, t, m, dt);
        return true;
    };
    auto step = [dt, speed](Misile& m) {
        if (m.fly(dt, speed)) return true;
        // Blowing up shows an effect and draws a sound: the missiles after this one start a run
        // of their own, which reads the field as it is then.
        m.Boom();
        return false;
    };
    rest.each_noted<Misile>(known, quick, step);
}

void Misile::Boom() {
    if (engine::Random::range(0, PERCENT_BASE) < BOOM_SOUND_CHANCE && SoundManager::me) SoundManager::me->Boom();
    Exit();
    if (OBJ_Pool::me) OBJ_Pool::Make_OBJ(OBJ_Pool::me->effect_boom, OBJ_Pool::effect_boom_Number, own().position());
}

void Misile::Exit() {
    WORK_Possible = false;
    game_object().set_active(false);
}

void Misile::Clear() {
    Critical = After_Bomb = Piercing = false;
    Main_Ele = START_ELEMENT;
    Speed = DEFAULT_SPEED;
    reset_damage(DMG);
    reset_damage(T_DMG);
    KnockBack = DEFAULT_KNOCKBACK;
    owner = EX_Player = nullptr;
    if (Main_particle) Main_particle->set_active(false);
}
