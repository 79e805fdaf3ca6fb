#pragma once
// Notes of the missiles in straight flight, which the missiles' run keeps in the world's frame walk
// beside each missile, from frame to frame. A missile mostly flies on as it flew the frame before:
// its step then reads only its note, its age, its speed and its transform, and sets those. A note
// holds while the frame's time step and the fields a flight reads stay as they were, and the
// transform's stamp reads as the missile's own last step left it.
#include <cstdint>

#include "engine/FrameRun.h"
#include "game/battle/Misile.h"

class Misile_Flights {
public:
    // A note is the transform's stamp as the missile's last step left it, marked for one whose
    // steps along the x axis may land on the origin, where the transform looks at itself again.
    // It is only ever of a missile that flies its own object's transform.
    static constexpr std::uint64_t kNone = engine::FrameRun::kNoNote;

    // Makes the notes of a run's walk good for this frame.
    void begin(engine::FrameRun& run, float dt);

    // A frame of flight for the behaviour b, of object transform t, when its note tells it flies
    // on: true when done, false (with nothing changed) when it takes its own step instead, not
    // noted, ending by age, or turned, scaled or carried since its last step. The note is looked
    // at before b, which need not be a missile where there is none.
    static bool fly_on(std::uint64_t& note, engine::Transform& t, const engine::Behaviour* b, float dt) {
        // Noted unturned, loose, away from the origin and in the band on a y and z that a step
        // along x adds a zero to: only x moves, by the step that the same sum works out.
        if (t.stamp() != note) [[unlikely]] {
            const std::uint64_t flown = fly_on_looked_at(note, t, b, dt);
            if (flown == kNone) return false;
            note = flown;
            return true;
        }
        Misile& m = const_cast<Misile&>(static_cast<const Misile&>(*b));
        const float life = m.Life_time - dt;
        if (life <= Misile::END_THRESHOLD) [[unlikely]]
            return false;
        t.set_local_x_off_origin(t.local_position().x + m.Speed * dt);
        note = t.stamp();
        m.Life_time = life;
        return true;
    }

    // After a missile's own straight step of this frame: notes it, where its next frames can fly
    // on from the note, else forgets it.
    static void note(std::uint64_t& note, const engine::Transform& near, Misile& m, float dt);

private:
    static constexpr std::uint64_t kShortOfOrigin = std::uint64_t{1} << 63;
    // The same step for a note whose transform was set anew since (a shot sets its start) or that
    // is marked: whether it holds is looked at first. The note after the step, or kNone where it
    // takes none and changes nothing. Given the note, not its place, so that the flights that
    // need no look work out no address for it.
    static std::uint64_t fly_on_looked_at(std::uint64_t note, engine::Transform& t, const engine::Behaviour* b,
                                          float dt);
    // Whether a place is one a note can fly on from: its y in the band (where no NaN is), its y
    // and z such that adding a zero keeps them, finite and neither a negative zero, and it is not
    // the origin.
    static bool holds_place(engine::Vec3 p);
    // The mark for a note at a place it holds, flying on by step.
    static std::uint64_t mark_at(engine::Vec3 p, float step);
    // Whether its flight is one a note can keep: straight along x, by a finite step forward that
    // its speed alone sets.
    static bool flies_by_note(const Misile& m, float dt);
    // The walk the notes were last made good for, the time step and the count of writes then.
    std::uint64_t m_list = 0;
    std::uint32_t m_dt_bits = 0;
    std::uint64_t m_writes = 0;
};
