#pragma once
// A sound source. The headless engine plays nothing; it records each play in the world's list so
// that the game's sound cues can be checked.
#include <string>

#include "engine/Behaviour.h"
#include "engine/SoundName.h"
#include "engine/World.h"

namespace engine {

// Aligned to a cache line, so that what a play reads (the fields below, after the behaviour's
// own) comes in two lines: the sources of a pool are played in turn, each out of the cache.
class alignas(64) AudioSource : public Behaviour {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;

    void play();
    // Takes the clip, kept as it is when it holds that text already, and plays it: a pool of
    // sources replays the hit sound on every hit, so this is inline down to the record.
    void play_clip(const std::string& new_clip) {
        if (!same_text(clip, new_clip)) clip = new_clip;
        play_held();
    }
    void play_one_shot(const std::string& one_shot_clip, float volume_scale = 1);
    void stop() { m_playing = false; }
    bool is_playing() const { return m_playing; }

private:
    void play_held() {
        m_playing = loop;  // a one-off clip is over at once in the headless engine
        if (mute || clip.empty()) return;
        keep_places();
        m_world->record_sound({named(m_source_name, *m_object_name), named(m_clip_name, clip), volume});
    }
    // Its world and its object's name, kept beside what a play reads: the behaviour's own pointer
    // to its object is a line of memory further on, and neither ever changes.
    void keep_places() {
        if (m_world) return;
        m_world = &world();
        m_object_name = &game_object().name;
    }
    // The name of the text now: the one made last, while it still names that text. A play compares
    // with the kept text rather than with the program's table of texts by their letters, which a
    // source played once in a while would find out of the cache; the hit sound's is always in it.
    static SoundName named(SoundName& name, const std::string& now) {
        if (!name.names(now)) name = SoundName(now);
        return name;
    }
    bool m_playing = false;
    World* m_world = nullptr;
    const std::string* m_object_name = nullptr;
    SoundName m_source_name, m_clip_name, m_shot_name;
};

}  // namespace engine
