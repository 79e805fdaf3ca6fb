#include "game/battle/Misile_Flights.h"

#include <bit>
#include <cmath>

#include "engine/Noticed.h"

namespace {
std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }
}  // namespace

Misile_Flights::Flight* Misile_Flights::begin(const engine::FrameRun& run, float dt) {
    const engine::FrameRun::Layout layout = run.layout();
    if (!(layout == m_layout)) {
        m_notes.assign(run.places(), Flight{});
        m_layout = layout;
    }
    // A shot's field was written since, or the time step is another: each note whose missile now
    // steps otherwise goes. One that left its place may be gone for good, so it is not asked.
    const std::uint32_t dt_bits = std::bit_cast<std::uint32_t>(dt);
    if (m_writes != engine::noticed_writes<Misile>() || dt_bits != m_dt_bits) {
        for (std::size_t place = 0; place < m_notes.size(); ++place) {
            Flight& f = m_notes[place];
            if (!f.who) continue;
            Misile& m = const_cast<Misile&>(static_cast<const Misile&>(*f.who));
            if (run.at(place) != f.who || !flies_by_note(m, dt) || &m.own() != f.place) {
                f = {};
                continue;
            }
            f.step = m.Speed * dt;
            f.stamp = (f.stamp & ~kShortOfOrigin) | mark_at(f.place->local_position(), f.step);
        }
        m_writes = engine::noticed_writes<Misile>();
        m_dt_bits = dt_bits;
    }
    return m_notes.data();
}

bool Misile_Flights::fly_on_looked_at(Flight& f, Misile& m, float life) {
    // The stamp's high half moves on at each turn, scale and new frame parent.
    constexpr int kReshapes = 32;
    engine::Transform& t = *f.place;
    const std::uint64_t noted = f.stamp & ~kShortOfOrigin;
    const engine::Vec3 p = t.local_position();
    // Set anew, the note holds all the same for a place it can fly on from while the transform
    // is neither turned, scaled nor carried.
    if (t.stamp() != noted && (t.stamp() >> kReshapes != noted >> kReshapes || !holds_place(p))) return false;
    const engine::Vec3 to{p.x + f.step, p.y, p.z};
    if (engine::Transform::at_origin(to)) return false;  // where the transform looks again
    t.set_local_x_off_origin(to.x);
    f.stamp = t.stamp() | mark_at(to, f.step);
    m.Life_time = life;
    return true;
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

void Misile_Flights::note(Flight& f, Misile& m, float dt) {
    f = {};
    engine::Transform& t = m.own();
    if (!flies_by_note(m, dt) || !t.world_is_local() || t.local_rotation() != 0) return;
    // Its y and z never move then: a step along x adds a zero to them.
    const engine::Vec3 p = t.local_position();
    const float step = m.Speed * dt;
    if (holds_place(p)) f = {&m, &t, t.stamp() | mark_at(p, step), step};
}
