#pragma once
// Animation controller: named triggers, flags and floats, a play speed, and clips with timed
// events. A trigger may be bound to a clip; a clip that does not loop returns to the default clip
// when it ends. Events are delivered to every behaviour of the object (on_animation_event).
// Parameters reset when the object is shown again. Nothing is drawn: the state is what tests read.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    struct Event {
        float time;
        std::string name;
    };
    struct Clip {
        float length = 1;
        bool loop = true;
        std::vector<Event> events;
    };

    float speed = 1;

    void add_clip(std::string name, Clip clip);
    void set_default_clip(std::string name);
    // Setting this trigger starts that clip from its beginning.
    void bind_trigger(std::string trigger, std::string clip);

    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool trigger(std::string_view name) const;
    void set_bool(std::string_view name, bool v) { m_bools[std::string(name)] = v; }
    bool get_bool(std::string_view name) const;
    void set_float(std::string_view name, float v) { m_floats[std::string(name)] = v; }
    float get_float(std::string_view name) const;

    void play(std::string_view clip);
    const std::string& current_clip() const { return m_clip; }
    float clip_time() const { return m_time; }
    // Every trigger ever set since the last reset, in order (for tests and the debug view).
    const std::vector<std::string>& trigger_log() const { return m_trigger_log; }

    void on_enable() override;
    void update() override;
    // Advances the current clip by dt seconds of animation time (before speed).
    void advance(float dt);

private:
    std::map<std::string, Clip, std::less<>> m_clips;
    std::map<std::string, std::string, std::less<>> m_trigger_clips;
    std::map<std::string, bool, std::less<>> m_triggers, m_bools;
    std::map<std::string, float, std::less<>> m_floats;
    std::vector<std::string> m_trigger_log;
    // The clip named m_clip, looked up when either changes rather than on every frame (a map's
    // entries stay where they are).
    void find_playing();
    std::string m_default, m_clip;
    const Clip* m_playing = nullptr;
    float m_time = 0;
};

}  // namespace engine
