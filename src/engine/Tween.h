#pragma once
// Tweens: timed changes of a transform or of any float/colour value, with ease, delay, loops,
// snapping and a completion callback, killable by target. They run in step 5 of the frame, in
// scaled time unless asked otherwise, and go on while their object is hidden (kill them to stop).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TweenJob.h"
#include "engine/Vec.h"

namespace engine {

class TweenManager;

float apply_ease(Ease ease, float t);

// A shake's swings: its duration times its vibrato rounded up, at least one. Below 2^30 a cut and
// a compare round up as the library does, at a fraction of what its rounding costs on targets
// without a rounding instruction. Inline: a hit's shake, of a set duration and vibrato, then has it
// worked out where it is built.
constexpr int shake_swings(float duration, int vibrato) {
    const float turns = std::max(0.0f, duration) * static_cast<float>(std::max(1, vibrato));
    if (!(turns < 0x1p30f)) return std::max(1, static_cast<int>(std::ceil(turns)));
    const int cut = static_cast<int>(turns);
    return std::max(1, static_cast<float>(cut) < turns ? cut + 1 : cut);
}

// A shake's settings, fixed for a shake started over and over (an enemy's, on every hit). A
// restart of a shake that was last set from the same settings, and not changed through its handle
// since, has nothing of them to set again: only its clock, its home, its completion and the
// random draws it owes move on.
struct ShakeSpec {
    float duration;
    Vec3 strength;
    float randomness;
    bool snap, fade_out;
    int segments;
    std::uint64_t draws;  // how far a start moves the random sequence on
    // vibrato = direction changes per second; randomness in degrees (0-180).
    constexpr ShakeSpec(float duration_, Vec3 strength_, int vibrato, float randomness_, bool snap_, bool fade_out_)
        : duration(duration_),
          strength(strength_),
          randomness(randomness_),
          snap(snap_),
          fade_out(fade_out_),
          segments(shake_swings(duration_, vibrato)),
          draws(1 + static_cast<std::uint64_t>(segments) * (randomness_ > 0 ? 2 : 1)) {}
};

// A handle to a running tween; setters chain and are ignored once the tween has ended.
class Tween {
public:
    Tween() = default;
    Tween(TweenManager* m, std::uint64_t id) : m_manager(m), m_id(id) {}
    Tween& ease(Ease e);
    Tween& delay(float seconds);
    // count < 0 loops forever; a yoyo loop plays back and forth.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& on_complete(std::function<void()> callback);
    // Runs obj.*Method at the end, as a lambda calling it would, but held as a plain function and
    // its object: a completion set on every hit then makes and unmakes no callable.
    template <auto Method, class T>
    Tween& on_complete(T& obj) {
        return on_complete_call([](void* o) { (static_cast<T*>(o)->*Method)(); }, &obj);
    }
    Tween& unscaled(bool on = true);
    Tween& snapping(bool on = true);
    // Ends it now; with complete, it jumps to its end value and runs its completion.
    void kill(bool complete = false);
    bool active() const;
    std::uint64_t id() const { return m_id; }

private:
    Tween& on_complete_call(void (*call)(void*), void* obj);

    TweenManager* m_manager = nullptr;
    std::uint64_t m_id = 0;
};

class TweenManager {
public:
    using Job = TweenJob;
    TweenManager();
    ~TweenManager();

    // Moves along every axis, or one axis (0 = x, 1 = y, 2 = z); world space unless local.
    Tween move(Transform& t, Vec3 end, float duration, bool local = false);
    Tween move_axis(Transform& t, int axis, float end, float duration, bool local = false);
    Tween scale(Transform& t, Vec3 end, float duration);
    Tween scale_axis(Transform& t, int axis, float end, float duration);
    Tween rotate(Transform& t, float end_degrees, float duration);
    // Shakes the local position around where it started and returns it there at the end.
    // strength per axis; vibrato = direction changes per second; randomness in degrees (0-180).
    Tween shake_position(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                         bool snap = false, bool fade_out = true) {
        return shake_calling(t, duration, strength, shake_segments(duration, vibrato), randomness, snap, fade_out,
                             nullptr, nullptr);
    }
    // The same shake with obj.*Method as its completion, as on_complete<Method> sets it, in one
    // call: a hit restarts its enemy's shake and sets its completion without finding it again.
    template <auto Method, class T>
    Tween shake_position_then(T& obj, Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                              bool snap, bool fade_out) {
        return shake_calling(t, duration, strength, shake_segments(duration, vibrato), randomness, snap, fade_out,
                             [](void* o) { (static_cast<T*>(o)->*Method)(); }, &obj);
    }
    // The same with settings of static storage, told apart by their address: a restart of the shake
    // they set last costs only what a restart changes.
    template <auto Method, const ShakeSpec& Spec, class T>
    Tween shake_then(T& obj, Transform& t) {
        void (*const call)(void*) = [](void* o) { (static_cast<T*>(o)->*Method)(); };
        // Every other field of a shake set from these holds what setting it again would write:
        // delay, loops, clock, ease, snapping and a callable completion change only through a
        // handle, which lets go of the settings.
        if (Job* running = t.m_shake; running && running->spec == &Spec) {
            running->restart_as_set(Spec.draws, call, &obj);
            return Tween(this, running->id);
        }
        return set_shake(t, Spec, call, &obj);
    }
    // Any float (alpha, a fill amount, a counter) from `from` to `to`, written through `set`.
    Tween value(const void* target, float from, float to, float duration, std::function<void(float)> set);
    Tween color(const void* target, Color from, Color to, float duration, std::function<void(Color)> set);

    // Kills every tween of the target (a Transform, or the target given to value/color).
    int kill(const void* target, bool complete = false);
    int count_for(const void* target) const;
    std::size_t active_count() const { return m_tweens.size(); }

    // Step 5 of the frame: advances every tween, then runs the completions that came due.
    void update(float scaled_dt, float unscaled_dt);

private:
    friend class Tween;
    // The job last made or found is met without a search: a tween's settings follow right after it
    // is made (a hit makes a shake and sets its completion).
    Job* find(std::uint64_t id) { return m_found && m_found_id == id ? m_found : find_listed(id); }
    Job* find_listed(std::uint64_t id);
    // The job, for a handle about to change it: a shake changed so no longer is as its settings
    // left it.
    Job* find_to_change(std::uint64_t id);
    // Marks it ended and lets go of what points at it.
    void end(Job& s);
    Tween add(std::unique_ptr<Job> job);
    static int shake_segments(float duration, int vibrato) { return shake_swings(duration, vibrato); }
    // A shake of that many swings made or restarted, its completion set to call(obj) (none for a
    // null call).
    Tween shake_calling(Transform& t, float duration, Vec3 strength, int segments, float randomness, bool snap,
                        bool fade_out, void (*call)(void*), void* obj);
    // Makes the shake, or sets every field of it, from the settings: a restart in place of one
    // that took other settings or was changed since.
    [[gnu::noinline]] Tween set_shake(Transform& t, const ShakeSpec& spec, void (*call)(void*), void* obj);
    [[gnu::noinline]] Tween start_shake(Transform& t, float duration, Vec3 strength, int segments,
                                        float randomness, bool snap, bool fade_out);
    void finish(Job& s, bool run_complete);

    // In the order they were made, which is the order of their ids: a handle finds its tween by a
    // binary search, with no index to keep up on every tween made and ended. The search reads the
    // ids kept side by side, place for place, instead of visiting each tween it passes.
    std::vector<std::unique_ptr<Job>> m_tweens;
    std::vector<std::uint64_t> m_ids;
    // The job last made or found, never one that has ended; cleared when jobs leave.
    Job* m_found = nullptr;
    std::uint64_t m_found_id = 0;
    std::size_t m_ended = 0;   // jobs ended since the list last closed up
    std::vector<Job*> m_done;  // the completions of one update, kept to spare an allocation a frame
    // Ended shakes, handed out again; as many as a busy battle runs at once.
    static constexpr std::size_t kSpareShakes = 256;
    std::vector<std::unique_ptr<Job>> m_spare_shakes;
    std::uint64_t m_next_id = 1;
};

}  // namespace engine
