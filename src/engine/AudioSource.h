#pragma once
// A sound source. The headless engine plays nothing; it records each play in the world's list so
// that the game's sound cues can be checked.
#include <string>

#include "engine/Behaviour.h"
#include "engine/SoundName.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;

    void play();
    // Takes the clip, kept as it is when it holds that text already, and plays it: a pool of
    // sources replays the hit sound on every hit.
    void play_clip(const std::string& new_clip);
    void play_one_shot(const std::string& one_shot_clip, float volume_scale = 1);
    void stop() { m_playing = false; }
    bool is_playing() const { return m_playing; }

private:
    void play_held();
    // The names of the last plays: the next play of the same clip records them as they are.
    static SoundName named(SoundName& last, std::string_view text) {
        if (!same_text(last.view(), text)) last = SoundName(text);
        return last;
    }
    bool m_playing = false;
    SoundName m_source_name, m_clip_name, m_shot_name;
};

}  // namespace engine
