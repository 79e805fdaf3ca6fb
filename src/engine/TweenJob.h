#pragma once
// The job behind each running tween, which the tween manager owns. Known outside the manager so
// that a hit's restart of its enemy's shake is written where the hit asks for it.
#include <algorithm>
#include <cstdint>
#include <functional>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, InBack, OutSine, InSine, InOutSine };
enum class LoopType { Restart, Yoyo };
struct ShakeSpec;

// One running tween: the timing every kind shares; each kind of change derives from it and keeps
// its own start and end values inside, so a tween is one allocation. The manager owns them.
struct TweenJob {
    virtual ~TweenJob() = default;
    // Reads the start value when the tween begins (and again on each restart of a shake).
    virtual void capture() {}
    // Sets the value at eased progress k; snap rounds it to whole units.
    virtual void apply(float k, bool snap) = 0;
    // Shakes are restarted in place and their jobs kept for the next one, as the battle starts
    // one on every hit; a flag, not a virtual, as a hit asks it on every restart.
    bool is_shake = false;

    std::uint64_t id = 0;
    const void* target = nullptr;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1, loops_done = 0;
    LoopType loop_type = LoopType::Restart;
    bool use_unscaled = false, snap = false, started = false, dead = false, raw_time = false;
    // The fixed settings a shake was last set from, while nothing else changed it since (see
    // ShakeSpec); nullptr for every other job.
    const ShakeSpec* spec = nullptr;
    // A shake's: whether its next start keeps the home it shakes around, and how far that start
    // moves the random sequence on for every start asked for since the last.
    bool keep_home = false;
    std::uint64_t owed_draws = 0;
    // The completion: a callable, or a plain function of an object (see Tween::on_complete);
    // setting one clears the other.
    std::function<void()> complete;
    void (*complete_call)(void*) = nullptr;
    void* complete_obj = nullptr;

    void clear_complete() {
        complete = nullptr;
        complete_call = nullptr;
    }
    // Taken out before it runs, as it may make tweens or set a completion anew.
    void run_complete() {
        if (auto* call = complete_call) {
            complete_call = nullptr;
            call(complete_obj);
        } else if (complete) {
            auto cb = std::move(complete);
            cb();
        }
    }

    // A shake started again from the settings it still holds as they set it: nothing of them is
    // written again, only its clock, its home, its completion and the draws it owes move on.
    void restart_as_set(std::uint64_t draws, void (*call)(void*), void* obj) {
        elapsed = 0;
        keep_home |= started;
        started = false;
        complete_call = call;
        complete_obj = obj;
        owed_draws += draws;
    }

    // How far into its loop it is, 0 to 1, and whether the loop is through.
    float progress(bool& finished_loop) const {
        finished_loop = duration <= 0 || elapsed >= duration;
        return duration <= 0 ? 1.0f : std::min(1.0f, elapsed / duration);
    }

    // A kept job made new again.
    void reset_timing() {
        duration = delay = elapsed = 0;
        ease = Ease::OutQuad;
        loops = 1, loops_done = 0;
        loop_type = LoopType::Restart;
        use_unscaled = snap = started = dead = raw_time = false;
        clear_complete();
    }
};

}  // namespace engine
