#pragma once
// Plays the game's sound cues as short synthesised sounds: each cue name has one sound from one
// table, played at the volume the game asked for; a looping source that plays (the music) is a
// soft tune at its volume, silent when muted or at zero. Without an audio device the game plays
// silently, which is said once. Owned by the window; reads the world's record of plays.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace front {

class Sound_Synth {
public:
    enum class Wave : std::uint8_t { Sine, Square, Triangle, Noise };
    struct Cue {
        Wave wave = Wave::Sine;
        float from_hz = 440, to_hz = 440;
        float seconds = 0.1f;
    };
    // The sound of a cue name (the same name always sounds the same).
    static Cue cue_of(std::string_view clip);

    // `say` receives the one line told when there is no audio device.
    explicit Sound_Synth(void (*say)(const std::string&));
    ~Sound_Synth();
    Sound_Synth(const Sound_Synth&) = delete;
    Sound_Synth& operator=(const Sound_Synth&) = delete;

    bool available() const { return m_device != 0; }
    // Plays what the world recorded since the last call and follows its music sources.
    void update(engine::World& world);
    // The volume the music plays at (0: silent).
    float music_volume() const { return m_music; }

private:
    struct Voice {
        Cue cue;
        float volume = 1;
        double t = 0;
    };
    static void callback(void* self, Uint8* stream, int len);
    void mix(float* out, int samples);

    SDL_AudioDeviceID m_device = 0;
    int m_rate = 44100;
    std::uint64_t m_heard = 0, m_frames = 0;
    float m_music = 0;  // the music's volume as last looked up
    // Shared with the audio thread under the device lock.
    std::vector<Voice> m_voices;
    float m_music_volume = 0;
    double m_music_t = 0;
    std::uint32_t m_noise = 0x12345678u;
};

}  // namespace front
