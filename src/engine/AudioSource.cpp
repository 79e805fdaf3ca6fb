#include "engine/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// Inlined into both plays, so taking a clip costs no call more than playing.
[[gnu::always_inline]] inline void AudioSource::play_held() {
    m_playing = loop;  // a one-off clip is over at once in the headless engine
    if (mute || clip.empty()) return;
    if (!m_world) m_world = &world();
    m_world->record_sound(
        {named(m_source_name, m_source_text, game_object().name), named(m_clip_name, m_clip_text, clip), volume});
}

void AudioSource::play() { play_held(); }

void AudioSource::play_clip(const std::string& new_clip) {
    if (!same_text(clip, new_clip)) clip = new_clip;
    play_held();
}

void AudioSource::play_one_shot(const std::string& one_shot_clip, float volume_scale) {
    if (mute || one_shot_clip.empty()) return;
    if (!m_world) m_world = &world();
    m_world->record_sound({named(m_source_name, m_source_text, game_object().name),
                           named(m_shot_name, m_shot_text, one_shot_clip), volume * volume_scale});
}

}  // namespace engine
