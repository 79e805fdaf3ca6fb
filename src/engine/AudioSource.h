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
        if (!same_text(clip, new_clip)) [[unlikely]]
            take_clip(new_clip);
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
        m_world->record_sound({source_name(), named(m_clip_name, clip), volume});
    }
    // Its world and its object's name, kept beside what a play reads: the behaviour's own pointer
    // to its object is a line of memory further on, and neither ever changes.
    void keep_places() {
        if (m_world) return;
        m_world = &world();
        m_object_name = &game_object().name;
    }
    // The name of its object's name now, made again only when that no longer reads as the copy it
    // was made from. Each source has a name of its own, so the copy is kept here, beside what a
    // play reads, rather than looked up in the program's table of texts.
    SoundName source_name() {
        if (!same_text(m_source_text, *m_object_name)) [[unlikely]]
            rename_source();
        return m_source_name;
    }
    // The copies made again, out of line: a source's name and clip seldom change.
    [[gnu::cold]] void take_clip(const std::string& new_clip);
    [[gnu::cold]] void rename_source();
    // The name of a clip now: the one made last, while it still names that text. The sources of a
    // pool play the same few clips, whose texts in the program's table stay in the cache.
    static SoundName named(SoundName& name, const std::string& now) {
        if (!name.names(now)) name = SoundName(now);
        return name;
    }
    bool m_playing = false;
    World* m_world = nullptr;
    const std::string* m_object_name = nullptr;
    SoundName m_source_name, m_clip_name;
    std::string m_source_text;
    SoundName m_shot_name;
};

}  // namespace engine
