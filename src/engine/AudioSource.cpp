#include "engine/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void AudioSource::play() {
    m_playing = loop;  // a one-off clip is over at once in the headless engine
    if (!mute && !clip.empty())
        world().record_sound({named(m_source_name, game_object().name), named(m_clip_name, clip), volume});
}

void AudioSource::play_one_shot(const std::string& one_shot_clip, float volume_scale) {
    if (!mute && !one_shot_clip.empty())
        world().record_sound(
            {named(m_source_name, game_object().name), named(m_shot_name, one_shot_clip), volume * volume_scale});
}

}  // namespace engine
