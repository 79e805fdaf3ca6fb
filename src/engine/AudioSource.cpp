/*
 * Starts the held clip, renews the copies a play reads, and records one-shots without touching the
 * held clip or playing flag.
 */
#include "engine/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void AudioSource::play() { play_held(); }

void AudioSource::take_clip(const std::string& new_clip) { clip = new_clip; }

void AudioSource::rename_source() {
    m_source_name = SoundName(*m_object_name);
    m_source_text = *m_object_name;
}

void AudioSource::play_one_shot(const std::string& one_shot_clip, float volume_scale) {
    if (mute || one_shot_clip.empty()) return;
    // Needed first: m_world is null until then.
    keep_places();
    m_world->record_sound(
        {source_name(), named(m_shot_name, one_shot_clip), volume * volume_scale});
}

}  // namespace engine
