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
        if (!m_world) m_world = &world();
        m_world->record_sound(
            {named(m_source_name, m_source_text, game_object().name), named(m_clip_name, m_clip_text, clip), volume});
    }
    // The kept name of the text now, made again only when the text is not the copy of the one it
    // was made from. A play compares with the copy here rather than with the program's table of
    // names, which a source played once in a while would find out of the cache.
    static SoundName named(SoundName& name, std::string& copy, const std::string& now) {
        if (!same_text(copy, now)) {
            name = SoundName(now);
            copy = now;
        }
        return name;
    }
    bool m_playing = false;
    // Its world, kept beside what a play reads: the object's own is a line of memory further on.
    World* m_world = nullptr;
    SoundName m_source_name, m_clip_name;
    std::string m_source_text, m_clip_text;
    SoundName m_shot_name;
    std::string m_shot_text;
};

}  // namespace engine
