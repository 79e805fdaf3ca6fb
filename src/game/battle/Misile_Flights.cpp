#include "game/battle/Misile_Flights.h"

#include <bit>
#include <cmath>

#include "engine/Noticed.h"

namespace {
std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }
}  // namespace

void Misile_Flights::begin(engine::FrameRun& run, float dt) {
    // A shot's field was written since, or the time step is another: each note whose missile now
    // steps otherwise goes. One that left its place may be gone for good, so it is not asked.
    const std::uint64_t list = run.layout().list;
    const std::uint32_t dt_bits = std::bit_cast<std::uint32_t>(dt);
    if (m_writes == engine::noticed_writes<Misile>() && dt_bits == m_dt_bits && list == m_list) return;
    run.each_note([dt](const engine::Behaviour* b, engine::Transform* t, std::uint64_t& note) {
        const Misile* m = static_cast<const Misile*>(b);
        if (!m || !flies_by_note(*m, dt) || &const_cast<Misile*>(m)->own() != t) {
            note = kNone;
            return;
        }
        note = (note & ~kShortOfOrigin) | mark_at(t->local_position(), m->Speed * dt);
    });
    m_writes = engine::noticed_writes<Misile>();
    m_dt_bits = dt_bits;
    m_list = list;
}

std::uint64_t Misile_Flights::fly_on_looked_at(std::uint64_t note, engine::Transform& t, const engine::Behaviour* b,
                                               float dt) {
    if (note == kNone) return kNone;
    // The stamp's high half moves on at each turn, scale and new frame parent.
    constexpr int kReshapes = 32;
    const std::uint64_t noted = note & ~kShortOfOrigin;
    const engine::Vec3 p = t.local_position();
    // Set anew, the note holds all the same for a place it can fly on from while the transform
    // is neither turned, scaled nor carried.
    const bool set_anew = t.stamp() != noted;
    if (set_anew && (t.stamp() >> kReshapes != noted >> kReshapes || !holds_place(p))) return kNone;
    Misile& m = const_cast<Misile&>(static_cast<const Misile&>(*b));
    const float life = m.Life_time - dt;
    if (life <= Misile::END_THRESHOLD) return kNone;
    const float step = m.Speed * dt;
    const engine::Vec3 to{p.x + step, p.y, p.z};
    if (engine::Transform::at_origin(to)) return kNone;  // where the transform looks again
    t.set_local_x_off_origin(to.x);
    m.Life_time = life;
    // Marked and moved by its own steps alone since, it goes on by the steps the mark was worked
    // out from: still short of the origin while below it, and past it for good once above.
    if (!set_anew && (note & kShortOfOrigin)) return t.stamp() | (to.x < 0 ? kShortOfOrigin : 0);
    return t.stamp() | mark_at(to, step);
}

bool Misile_Flights::holds_place(engine::Vec3 p) {
    constexpr std::uint32_t kNegativeZero = 0x80000000u, kExponent = 0x7f800000u;
    return p.y >= Misile::LOWER_BOUND && p.y <= Misile::UPPER_BOUND && bits(p.y) != kNegativeZero &&
           bits(p.z) != kNegativeZero && (bits(p.z) & kExponent) != kExponent && !engine::Transform::at_origin(p);
}

std::uint64_t Misile_Flights::mark_at(engine::Vec3 p, float step) {
    // Off the x axis (no negative zero on y or z where a note holds) or past the origin, a step
    // forward never lands on it. Short of it, the sums the steps to come make are made ahead.
    if ((bits(p.y) | bits(p.z)) != 0 || !(p.x < 0)) return 0;
    constexpr int kLookAhead = 64;
    float x = p.x;
    for (int i = 0; i < kLookAhead && x < 0; ++i) x += step;
    return x > 0 ? 0 : kShortOfOrigin;  // on it, or too far to tell
}

bool Misile_Flights::flies_by_note(const Misile& m, float dt) {
    // The step of one that is not a one-shot is its speed times the time step, times 1. Never
    // backward, it keeps a missile past the origin on the x axis away from it.
    const float step = m.Speed * dt;
    return m.Direct && !m.Oneshot && m.Speed > Misile::STILL_THRESHOLD && step >= 0 && std::isfinite(step);
}

void Misile_Flights::note(std::uint64_t& note, const engine::Transform& near, Misile& m, float dt) {
    note = kNone;
    engine::Transform& t = m.own();
    if (&t != &near || !flies_by_note(m, dt) || !t.world_is_local() || t.local_rotation() != 0) return;
    // Its y and z never move then: a step along x adds a zero to them.
    const engine::Vec3 p = t.local_position();
    if (holds_place(p)) note = t.stamp() | mark_at(p, m.Speed * dt);
}
