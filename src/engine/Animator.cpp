/*
 * Keeps an object's animation state and moves it through time. play() picks a clip by name and
 * rewinds it; update() hands the frame time to advance(), which fires the events it passes, then
 * loops, returns to the default clip or rests at the end. Event hooks run inside advance() and may
 * call play() or hide the object, so it checks after each event that its clip is still current.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Animator::add_clip(std::string name, Clip clip) {
    m_clips[std::move(name)] = std::move(clip);
    find_playing();  // the clip being played may have been added only now
}

void Animator::find_playing() {
    auto it = m_clips.find(m_clip);
    m_playing = it == m_clips.end() ? nullptr : &it->second;
}

void Animator::set_default_clip(std::string name) {
    m_default = std::move(name);
    if (m_clip.empty()) play(m_default);
}

void Animator::bind_trigger(std::string trigger, std::string clip) {
    m_trigger_clips[std::move(trigger)] = std::move(clip);
}

// A bound trigger is logged but leaves its flag untouched, so trigger() does not report it.
void Animator::set_trigger(std::string_view name) {
    m_trigger_log.emplace_back(name);
    auto bound = m_trigger_clips.find(name);
    if (bound != m_trigger_clips.end()) {
        play(bound->second);  // the trigger is consumed by the transition
        return;
    }
    m_triggers[std::string(name)] = true;
}

void Animator::reset_trigger(std::string_view name) { m_triggers[std::string(name)] = false; }

bool Animator::trigger(std::string_view name) const {
    auto it = m_triggers.find(name);
    return it != m_triggers.end() && it->second;
}

bool Animator::get_bool(std::string_view name) const {
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

float Animator::get_float(std::string_view name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

void Animator::play(std::string_view clip) {
    m_clip = std::string(clip);
    m_time = 0;
    find_playing();
}

void Animator::on_enable() {
    m_triggers.clear();
    m_bools.clear();
    m_floats.clear();
    m_trigger_log.clear();
    speed = 1;
    play(m_default);
}

void Animator::update() { advance(static_cast<float>(world().delta_time())); }

void Animator::advance(float dt) {
    if (!m_playing || dt <= 0 || speed <= 0) return;
    const Clip& clip = *m_playing;
    // Only an event can change the clip, so its name is kept aside once one is about to fire, not
    // on every frame.
    std::string playing;
    bool fired = false;
    auto still_playing = [&] { return !fired || m_clip == playing; };
    float from = m_time, to = m_time + dt * speed;
    auto fire_between = [&](float a, float b) {
        for (const Event& e : clip.events) {
            // Half-open range: an event where two steps meet fires once, in the later step, and
            // one at clip.length never fires.
            if (e.time < a || e.time >= b) continue;
            if (!fired) {
                playing = m_clip;
                fired = true;
            }
            auto& obj = game_object();
            for (std::size_t i = 0; i < obj.behaviours().size(); ++i)
                if (obj.behaviours()[i]->is_live()) obj.behaviours()[i]->on_animation_event(e.name);
            if (!still_playing() || !is_live()) return false;  // an event changed the clip
        }
        return true;
    };
    if (clip.length <= 0) return;
    if (to < clip.length) {
        fire_between(from, to);
        if (still_playing()) m_time = to;
        return;
    }
    if (!fire_between(from, clip.length)) return;
    if (clip.loop) {
        // With length 1, from 0.9 and to 1.1, events in [0.9, 1) have fired; m_time becomes 0.1
        // and those in [0, 0.1) follow. It is stored before they fire, so a play() from an event
        // keeps its 0.
        m_time = std::fmod(to, clip.length);
        fire_between(0, m_time);
    } else if (!m_default.empty() && m_default != m_clip) {  // still the clip it was playing
        play(m_default);
    } else {
        // Later steps then cover an empty range, so no event repeats.
        m_time = clip.length;
    }
}

}  // namespace engine
