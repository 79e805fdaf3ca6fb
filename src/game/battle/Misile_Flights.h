#pragma once
// Notes of the missiles in straight flight, by their places in the world's frame walk, which the
// missiles' run keeps from frame to frame. A missile mostly flies on as it flew the frame before:
// its step then reads only its note, its age and its transform, and sets those two. A note holds
// while the walk's layout, the frame's time step and the fields a flight reads stay as they were,
// and the transform's stamp reads as the missile's own last step left it.
#include <cstdint>
#include <vector>

#include "engine/FrameRun.h"
#include "game/battle/Misile.h"

class Misile_Flights {
public:
    struct Flight {
        const engine::Behaviour* who = nullptr;  // the missile noted at this place, or none
        engine::Transform* place = nullptr;  // the transform it moves
        // The transform's stamp as the missile's last step left it, marked for one whose steps
        // along the x axis may land on the origin, where the transform looks at itself again.
        std::uint64_t stamp = 0;
        float step = 0;  // how far it goes in a frame of the current time step
    };

    // The notes for a run in the walk, one for each place of its list, made good for this frame.
    Flight* begin(const engine::FrameRun& run, float dt);

    // A frame of flight for the missile at a place, when it is the one noted there and flies on:
    // true when done, false (with nothing changed) when the missile takes its own step instead,
    // noted elsewhere, ending by age, or turned, scaled or carried since its last step.
    static bool fly_on(Flight& f, const engine::Behaviour* b, float dt) {
        if (f.who != b) [[unlikely]]
            return false;
        // The note is of this missile, so it is one.
        Misile& m = const_cast<Misile&>(static_cast<const Misile&>(*b));
        const float life = m.Life_time - dt;
        if (life <= Misile::END_THRESHOLD) [[unlikely]]
            return false;
        engine::Transform& t = *f.place;
        // Noted unturned, loose, away from the origin and in the band on a y and z that a step
        // along x adds a zero to: only x moves, by the step that the same sum works out.
        if (t.stamp() != f.stamp) [[unlikely]]
            return fly_on_looked_at(f, m, life);
        t.set_local_x_off_origin(t.local_position().x + f.step);
        f.stamp = t.stamp();
        m.Life_time = life;
        return true;
    }

    // After a missile's own straight step of this frame: notes it, where its next frames can fly
    // on from the note, else forgets the place.
    static void note(Flight& f, Misile& m, float dt);

private:
    static constexpr std::uint64_t kShortOfOrigin = std::uint64_t{1} << 63;
    // The same step for a note whose transform was set anew since (a shot sets its start) or that
    // is marked: whether it holds is looked at first.
    static bool fly_on_looked_at(Flight& f, Misile& m, float life);
    // Whether a place is one a note can fly on from: its y in the band (where no NaN is), its y
    // and z such that adding a zero keeps them, finite and neither a negative zero, and it is not
    // the origin.
    static bool holds_place(engine::Vec3 p);
    // The mark for a note at a place it holds, flying on by step.
    static std::uint64_t mark_at(engine::Vec3 p, float step);
    // Whether its flight is one a note can keep: straight along x, by a finite step forward that
    // its speed alone sets.
    static bool flies_by_note(const Misile& m, float dt);
    std::vector<Flight> m_notes;
    engine::FrameRun::Layout m_layout;
    std::uint32_t m_dt_bits = 0;
    std::uint64_t m_writes = 0;
};
