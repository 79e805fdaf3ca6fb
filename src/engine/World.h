#pragma once
// The world runs every object of the game: it owns them, drives the frame loop and keeps the
// clocks, the routines, the tweens, the physics, the queued input and the preference store.
// Headless programs and tests call frame(dt) with the dt they choose; only a window front end
// would read the wall clock.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/HookList.h"
#include "engine/Routine.h"
#include "engine/SoundName.h"

namespace engine {

class PreferenceStore;
class TweenManager;
class Physics2D;
class TapTarget;
class Scene;

// The device keys the game listens to.
enum class Key : std::uint8_t { Back, Space, P, Tab };

struct PlayedSound {
    SoundName source;
    SoundName clip;
    float volume;
};

// The pointer as this frame's input left it.
struct Pointer {
    Vec3 screen_position{};  // pixels from the bottom left corner of the screen
    bool primary_pressed = false;  // the primary button went down in this frame
};

class World {
public:
    static constexpr double kFixedStep = 0.02;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world most recently made and still alive; tweens and helpers reach it through here.
    static World* current();

    // A new object, shown, not yet woken; the world owns it.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // Wakes every object not woken yet, in creation order.
    void wake_all();
    // Destroys one object with its children at the end of the frame (or at once outside a frame).
    void destroy(GameObject& obj);
    // Destroys every object (disable and destroy hooks run), clears every `me` and scene cursor.
    void destroy_all();
    // True while objects are being destroyed: a disable hook can tell being closed from the
    // scene going away under it (a popup that acts on closing must not act then).
    bool destroying() const { return m_destroying > 0; }
    // Destroys the objects a scene's build made (with their children), leaving the other scenes.
    void destroy_scene(const Scene& scene);
    // Objects made from here until the next call belong to this scene (nullptr: to none).
    void set_building_scene(const Scene* scene) { m_building = scene; }
    std::size_t object_count() const { return m_objects.size(); }
    GameObject* find(std::string_view name) const;
    // Calls f on every object without a parent, in creation order (a window walks them to draw).
    template <class F>
    void for_each_root(F&& f) const {
        for (const auto& o : m_objects)
            if (!o->m_destroyed && !o->m_parent) f(*o);
    }

    // One frame of dt real seconds, in this order:
    //   1. fixed steps: as many kFixedStep steps as the scaled time allows (at most
    //      max_catch_up_steps); each runs the fixed-step hooks in creation order, moves the
    //      physics bodies, then reports trigger enters;
    //   2. queued input (taps, presses, back key);
    //   3. frame hooks;
    //   4. routines due this frame;
    //   5. tweens, then their completions;
    //   6. end-of-frame routines;
    //   7. the preference store commits the writes so far, when its commit is due.
    void frame(double dt);
    // Frames of frame_dt until `seconds` of real time have passed.
    void run_for(double seconds, double frame_dt = 1.0 / 60.0);

    // Game (scaled) time and real time since the world began; delta_time is the fixed step inside
    // fixed-step hooks.
    double time() const { return m_time; }
    double unscaled_time() const { return m_unscaled_time; }
    double delta_time() const { return m_in_fixed_step ? kFixedStep : m_delta; }
    double unscaled_delta_time() const { return m_unscaled_delta; }
    float time_scale() const { return m_time_scale; }
    void set_time_scale(float scale) { m_time_scale = scale < 0 ? 0 : scale; }
    std::uint64_t frame_count() const { return m_frame; }
    std::uint64_t fixed_step_count() const { return m_fixed_steps; }
    // Catch-up cap for slow frames; headless runs with long frames raise it.
    int max_catch_up_steps = 8;
    // The frame rate a window front end aims for (-1: the platform's own); headless runs ignore it.
    int target_frame_rate = -1;
    // The game asks to end the application; the front end stops after the frame, which saves.
    void quit() {
        m_quit_requested = true;
        m_commit_forced = true;
    }
    bool quit_requested() const { return m_quit_requested; }

    // Input, handled in step 2 of the next frame.
    void queue_tap(Vec3 world_point);
    void queue_input(std::function<void()> action);
    // A press of the pointer's primary button at a screen point; reported for that frame only.
    void queue_press(Vec3 screen_point);
    const Pointer& pointer() const { return m_pointer; }
    // A key press: key_down reports it from the input step of the next frame to that frame's end.
    void queue_key(Key key) { m_keys_queued |= key_bit(key); }
    bool key_down(Key key) const { return (m_keys_down & key_bit(key)) != 0; }
    // Runs after the current frame has ended (at once outside a frame): for work that replaces the
    // objects whose hooks ask for it, such as reloading a scene.
    void after_frame(std::function<void()> action);
    // Runs after the next frame has ended: for work spread over a frame, such as a scene loaded in
    // the background while the current one goes on.
    void after_next_frame(std::function<void()> action);

    // The screen and platform the world runs on; headless runs set it themselves.
    Device& device() { return m_device; }
    const Device& device() const { return m_device; }

    TweenManager& tweens() { return *m_tweens; }
    Physics2D& physics() { return *m_physics; }

    // The preference store the frame loop commits; the world does not own it. Writes land at a
    // frame's end, whole frames at a time, once kCommitPeriod of unscaled time has passed since
    // the last commit, so a crash loses at most that much play.
    static constexpr double kCommitPeriod = 0.25;
    void set_preferences(PreferenceStore* store) { m_prefs = store; }
    PreferenceStore* preferences() const { return m_prefs; }
    // For what must not wait for the period (pause, scene change, quit, a stop signal): commits at
    // the end of the current frame, or at once outside a frame. False when a commit made here failed.
    bool save_now();
    // A failed commit keeps its writes pending and is tried again at the next due commit. The
    // failure is logged as an error once, and its end once; the listener (one, the screens')
    // hears the error when saving starts failing and the empty text when it works again.
    bool saving_failed() const { return m_save_failing; }
    const std::string& save_error() const { return m_save_error; }
    void set_save_listener(const void* owner, std::function<void(const std::string&)> listener);
    void clear_save_listener(const void* owner);

    // What the headless audio was asked to play, most recent last. Only the latest plays are kept
    // (at most kPlayedSoundsKept), so a long session does not grow without end.
    static constexpr std::size_t kPlayedSoundsKept = 1024;
    std::vector<PlayedSound>& played_sounds() { return m_played; }
    // Inline: the battle plays a sound on every hit.
    void record_sound(const PlayedSound& sound) {
        if (m_played.size() >= 2 * kPlayedSoundsKept) drop_older_sounds();
        m_played.push_back(sound);
        ++m_sounds_recorded;
    }
    // Every play recorded since the world began, kept or not: a listener plays what came since.
    std::uint64_t sounds_recorded() const { return m_sounds_recorded; }

    // Routines (used by Behaviour).
    RoutineId start_routine(Behaviour& owner, Routine routine);
    void stop_routine(RoutineId id);
    void stop_all_routines(const Behaviour& owner) {
        // Every hide asks, and most behaviours run no routine: those need no look at the list.
        if (owner.m_routines_running != 0) stop_routines_of(owner);
    }
    std::size_t routine_count() const;

private:
    void drop_older_sounds();
    friend class GameObject;
    friend class Behaviour;
    friend class TapTarget;
    friend class FrameRun;
    struct RoutineEntry;

    void register_behaviour(Behaviour& b);
    // A behaviour's enable hook ran (live) or its disable hook is about to run (no longer live).
    // Kept inline: pooled objects come and go on every hit, mostly with behaviours that have
    // neither hook.
    // `near` is the behaviour's transform, which movers read first.
    void behaviour_live(Behaviour& b, const Transform* near) {
        if (b.m_has_fixed_update) m_fixed_hooks.add(&b, b.m_seq, b.m_fixed_place, near);
        if (b.m_has_update) m_frame_hooks.add(&b, b.m_seq, b.m_frame_place, near);
    }
    // Out of line: a pooled behaviour starts on its first show only.
    [[gnu::noinline]] void queue_start(Behaviour& b) { m_start_queue.push_back(&b); }
    void behaviour_unlive(Behaviour& b) {
        if (b.m_has_fixed_update) m_fixed_hooks.remove(&b, b.m_seq, b.m_fixed_place);
        if (b.m_has_update) m_frame_hooks.remove(&b, b.m_seq, b.m_frame_place);
    }
    void stop_routines_of(const Behaviour& owner);
    void run_starts();
    void fixed_step();
    // Runs each live hook of the list in order: Hook, or Run for a class stepped in runs.
    template <FrameRunHook RunHooks::*Run, void (Behaviour::*Hook)()>
    void walk_hooks(HookList<Behaviour>& hooks);
    // Runs the start hook the first time a live behaviour is met; whether it is still live after.
    static bool started_and_live(Behaviour* b);
    void run_input();
    static std::uint32_t key_bit(Key key) { return std::uint32_t{1} << static_cast<unsigned>(key); }
    void resume_routines(bool end_of_frame);
    // The pass itself, once m_waits says a routine may be due.
    [[gnu::noinline]] void resume_due(bool end_of_frame);
    bool resume(RoutineEntry& e);
    void mark_ended(RoutineEntry& e);
    bool due(const RoutineEntry& e, bool end_of_frame) const;
    void arm_wait(RoutineEntry& e);
    // Adds what a live routine waits for to m_waits.
    void note_wait(const RoutineEntry& e);
    void sweep_routines();
    void sweep_destroyed();
    void destroy_now(GameObject& obj);
    bool commit_preferences();

    std::vector<std::unique_ptr<GameObject>> m_objects;
    // The live behaviours with a step or a frame hook, in creation order.
    HookList<Behaviour> m_fixed_hooks, m_frame_hooks;
    std::uint64_t m_next_behaviour_seq = 1;
    // Behaviours that became live and have not started yet.
    std::vector<Behaviour*> m_start_queue;
    std::vector<std::unique_ptr<RoutineEntry>> m_routines;
    // What the live routines wait for, as the last pass over them found it and every wait armed
    // since added to: the earliest scaled and unscaled times, whether one waits for a frame or a
    // condition, and whether one waits for the frame's end. It may hold more than is left (a
    // routine stopped since), never less, so a pass in which it says none is due is passed over:
    // most frames of a battle resume no routine, and each pass would look at them all.
    static constexpr double kNoWait = std::numeric_limits<double>::infinity();
    struct Waits {
        double scaled = kNoWait, unscaled = kNoWait;
        bool every_pass = false, end_of_frame = false;
    };
    Waits m_waits;
    std::vector<std::function<void()>> m_input;
    std::uint32_t m_keys_queued = 0, m_keys_down = 0;
    std::vector<std::function<void()>> m_after_frame, m_after_next_frame;
    std::vector<TapTarget*> m_tap_targets;
    std::vector<GameObject*> m_pending_destroy;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<Physics2D> m_physics;
    std::vector<PlayedSound> m_played;
    PreferenceStore* m_prefs = nullptr;
    double m_last_commit = 0;
    bool m_commit_forced = false, m_save_failing = false;
    std::string m_save_error;
    const void* m_save_listener_owner = nullptr;
    std::function<void(const std::string&)> m_save_listener;
    Device m_device;
    Pointer m_pointer;
    const Scene* m_building = nullptr;
    World* m_previous_current = nullptr;

    double m_time = 0, m_unscaled_time = 0, m_delta = 0, m_unscaled_delta = 0, m_accumulator = 0;
    float m_time_scale = 1;
    bool m_quit_requested = false;
    std::uint64_t m_frame = 0, m_fixed_steps = 0, m_next_routine_id = 1, m_sounds_recorded = 0;
    int m_destroying = 0;
    bool m_in_frame = false, m_in_after_frame = false, m_in_fixed_step = false, m_objects_dirty = false;
};

// A behaviour that receives taps inside a world-space box centred on its object.
class TapTarget : public Behaviour {
public:
    float half_width = 0.5f, half_height = 0.5f;
    std::function<void(Vec3)> on_tap;
    void awake() override;
    void on_destroy() override;
    bool contains(Vec3 world_point) const;
};

}  // namespace engine
