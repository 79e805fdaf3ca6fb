#pragma once
// The frame (or step) hooks of behaviours of one class that come one after another in the world's
// walk, stepped as one batch: a class with many objects live at once (missiles in flight, enemies
// on the field) reads what they share once and steps them in one loop instead of one call each.
// The walk's order holds: the run goes on only while the walk's next behaviour is of the same
// class, so every other hook still runs in its place, and one shown or hidden by a hook of the
// run is met or passed over just as the walk would.
#include "engine/Behaviour.h"
#include "engine/HookList.h"
#include "engine/World.h"

namespace engine {

class FrameRun {
    // Ahead of the templates that call it: a deduced return type must be seen before its first use.
    auto same_kind() const {
        return [kind = m_kind](const Behaviour* b) { return b->m_runs == kind; };
    }

public:
    // Calls step(T&) on each next behaviour of the run, started and live as the walk would have
    // it, until the run ends or step returns false. T is the class whose update_run was called.
    template <class T, class Step>
    void each(Step&& step) {
        each<T>([](T&) { return false; }, step);
    }
    // As each(step), trying quick(T&) first on each behaviour that is started and live: quick
    // either does the whole of its step, touching nothing but the behaviour's own state, and returns
    // true, or returns false having changed nothing, and step then runs in its place.
    template <class T, class Quick, class Step>
    void each(Quick&& quick, Step&& step) {
        m_hooks.run_on(same_kind(),
                       [&quick](Behaviour* b) {
                           return b->m_live_notified && b->m_started && quick(static_cast<T&>(*b));
                       },
                       started_step<T>(step));
    }
    // As each(quick, step), from the run's first behaviour on (the one update_run was called with),
    // for a class that keeps notes of its behaviours by their places in the walk's list: each
    // place holds the behaviour it held, or none, while the list's layout reads the same.
    // known(b, place) is tried first on each behaviour: it steps one that the class noted at that
    // place in this layout, started (a start is for good) and, being in the list, live, touching
    // nothing but that behaviour's own state, and returns true; or returns false having changed
    // nothing. quick(T&, place) is told the place, so that it can take a note. A step that moves
    // the places ends the run.
    template <class T, class Known, class Quick, class Step>
    void each_placed(Known&& known, Quick&& quick, Step&& step) {
        each_at<T>([&known, this](Behaviour* b, Spot& at) { return known(b, m_hooks.place_of(at)); },
                   [&quick, this](T& t, Spot& at) { return quick(t, m_hooks.place_of(at)); }, step);
    }
    // As each_placed, for a class that keeps its note of each behaviour in the walk's list itself,
    // where the note moves with the behaviour: known(b, t, note) and quick(T&, t, note) are given
    // the transform of b's object, t, and b's note, kNoNote until the class writes one. Every note
    // there is of a T (a class that keeps notes so steps in runs of its own).
    template <class T, class Known, class Quick, class Step>
    void each_noted(Known&& known, Quick&& quick, Step&& step) {
        each_at<T>([&known](Behaviour* b, Spot& at) { return known(b, near_of(at), at.note); },
                   [&quick](T& t, Spot& at) { return quick(t, near_of(at), at.note); }, step);
    }
    static constexpr std::uint64_t kNoNote = HookList<Behaviour>::kNoNote;
    // Calls f(b, t, note) on the note at every place of the walk's list that has one: b is its
    // behaviour and t the transform of b's object, or both nullptr for a place left. f may change
    // nothing but the note.
    template <class F>
    void each_note(F&& f) {
        m_hooks.each_place([&f](Spot& at) {
            if (at.note == kNoNote) return;
            if (at.item)
                f(static_cast<const Behaviour*>(at.item), &near_of(at), at.note);
            else
                f(static_cast<const Behaviour*>(nullptr), static_cast<Transform*>(nullptr), at.note);
        });
    }
    using Layout = HookList<Behaviour>::Layout;
    Layout layout() const { return m_hooks.layout(); }
    std::size_t places() const { return m_hooks.places(); }
    // The behaviour at a place of the walk's list, or nullptr for a place left.
    const Behaviour* at(std::size_t place) const { return m_hooks.at(place); }

    // Where the walk stands, in its list as that reads now. A run that found every one of its steps
    // changing nothing may take one before and one after them: while a later walk reaches the
    // first just where the run began, it may pass over the run to the second, as long as its class
    // knows that each step would again change nothing.
    using Mark = HookList<Behaviour>::Mark;
    Mark mark() const { return m_hooks.mark(); }
    void pass_to(const Mark& to) { m_hooks.pass_to(to); }

private:
    using Spot = HookList<Behaviour>::Item;
    // The world lists each behaviour with its own object's transform as what its hook reads
    // first (see World::behaviour_live).
    static Transform& near_of(const Spot& at) {
        return *const_cast<Transform*>(static_cast<const Transform*>(at.near));
    }
    template <class T, class Known, class Quick, class Step>
    void each_at(Known&& known, Quick&& quick, Step&& step) {
        m_hooks.run_placed(known, same_kind(),
                           [&quick](Behaviour* b, Spot& at) {
                               return b->m_live_notified && b->m_started && quick(static_cast<T&>(*b), at);
                           },
                           started_step<T>(step));
    }
    // A behaviour met after the run began may not have started yet: it starts as the walk would
    // start it, and is passed if that hid it.
    template <class T, class Step>
    static auto started_step(Step& step) {
        return [&step](Behaviour* b) {
            if (!(b->m_live_notified && b->m_started) && !World::started_and_live(b)) return true;
            return step(static_cast<T&>(*b));
        };
    }
    friend class World;
    FrameRun(HookList<Behaviour>& hooks, const RunHooks* kind) : m_hooks(hooks), m_kind(kind) {}
    HookList<Behaviour>& m_hooks;
    const RunHooks* m_kind;
};

}  // namespace engine
