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
        const RunHooks* kind = m_kind;
        m_hooks.run_on([kind](const Behaviour* b) { return b->m_runs == kind; },
                       [&quick](Behaviour* b) {
                           return b->m_live_notified && b->m_started && quick(static_cast<T&>(*b));
                       },
                       [&step](Behaviour* b) {
                           if (!(b->m_live_notified && b->m_started) && !World::started_and_live(b)) return true;
                           return step(static_cast<T&>(*b));
                       });
    }

    // Where the walk stands, in its list as that reads now. A run that found every one of its steps
    // changing nothing may take one before and one after them: while a later walk reaches the
    // first just where the run began, it may pass over the run to the second, as long as its class
    // knows that each step would again change nothing.
    using Mark = HookList<Behaviour>::Mark;
    Mark mark() const { return m_hooks.mark(); }
    void pass_to(const Mark& to) { m_hooks.pass_to(to); }

private:
    friend class World;
    FrameRun(HookList<Behaviour>& hooks, const RunHooks* kind) : m_hooks(hooks), m_kind(kind) {}
    HookList<Behaviour>& m_hooks;
    const RunHooks* m_kind;
};

}  // namespace engine
