/*
 * Turns the world's record of played sounds into synthesised audio on one mono float device.
 * update() runs on the game's side: it turns each newly recorded clip into a voice by way of
 * cue_of() and looks up how loud the music should be. SDL calls callback() on its own audio
 * thread, which has mix() add up the voices and the tune sample by sample. The two sides share the
 * voice list and the music volume, so update() touches those only while it holds the device lock.
 * Without a device the voices are skipped, but the record is still followed.
 */
#include "front/Sound_Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>
#include <numbers>

#include "engine/AudioSource.h"
#include "engine/World.h"

namespace front {

namespace {
// Bounds the work mix() does for each sample; a further cue pushes out the oldest voice.
constexpr std::size_t MAX_VOICES = 24;
// At 0.25, four cues at full volume that peak together add up to exactly 1.0, the edge of the
// clamp in mix().
constexpr float CUE_GAIN = 0.25f, MUSIC_GAIN = 0.06f;
// At 60 frames a second this is a look every quarter second, so a change in the music's volume can
// take that long to be heard.
constexpr std::uint64_t MUSIC_LOOK_FRAMES = 15;

// The word must be lower case, because cue_of() lowers the clip name before it searches. It may
// match anywhere in the name, so "Coin_Box" takes the coin sound, whose row comes before box.
struct Entry {
    std::string_view word;
    Sound_Synth::Cue cue;
};
// First match wins.
constexpr std::array<Entry, 12> TABLE{{
    {"coin", {Sound_Synth::Wave::Sine, 1200, 1700, 0.08f}},
    {"gold", {Sound_Synth::Wave::Sine, 1200, 1700, 0.08f}},
    {"boss", {Sound_Synth::Wave::Square, 140, 70, 0.45f}},
    {"skill", {Sound_Synth::Wave::Square, 300, 900, 0.25f}},
    {"attack", {Sound_Synth::Wave::Noise, 900, 500, 0.06f}},
    {"shot", {Sound_Synth::Wave::Noise, 1000, 600, 0.05f}},
    {"boom", {Sound_Synth::Wave::Noise, 300, 80, 0.25f}},
    {"die", {Sound_Synth::Wave::Noise, 400, 120, 0.15f}},
    {"box", {Sound_Synth::Wave::Triangle, 440, 880, 0.2f}},
    {"up", {Sound_Synth::Wave::Sine, 520, 1040, 0.22f}},
    {"clear", {Sound_Synth::Wave::Triangle, 520, 1300, 0.35f}},
    {"btn", {Sound_Synth::Wave::Sine, 700, 700, 0.05f}},
}};

// The tune under the music: a slow broken chord.
constexpr std::array<float, 8> TUNE{262, 330, 392, 523, 392, 330, 294, 349};
// Eight notes of 0.35 s make the tune repeat every 2.8 s.
constexpr double TUNE_NOTE_SECONDS = 0.35;
}  // namespace

Sound_Synth::Cue Sound_Synth::cue_of(std::string_view clip) {
    std::string lower(clip);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Entry& e : TABLE)
        if (lower.find(e.word) != std::string::npos) return e.cue;
    // Any other cue: a short blip of its own pitch.
    const std::size_t h = std::hash<std::string>{}(lower);
    // The hash picks both pitch and wave. A hash of 1450 gives 1450 % 600 = 250, so 550 Hz rising
    // to 660, and 1450 / 600 % 3 = 2, a triangle. Noise is never picked, as the remainder stops at
    // 2.
    const float hz = 300.0f + static_cast<float>(h % 600);
    return {static_cast<Wave>(h / 600 % 3), hz, hz * 1.2f, 0.1f};
}

Sound_Synth::Sound_Synth(void (*say)(const std::string&)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        say(std::string("no audio device, playing silently: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = m_rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &Sound_Synth::callback;
    want.userdata = this;
    // Only the frequency may differ from what was asked, so mix() can rely on mono floats. The
    // device opens paused, which lets m_rate take the real rate before the callback first reads
    // it.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        say(std::string("no audio device, playing silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_rate = have.freq;
    SDL_PauseAudioDevice(m_device, 0);
}

// A zero device means the constructor already gave the audio subsystem back or never got it.
// Closing the device comes first, since it ends the callbacks that use this object's members.
Sound_Synth::~Sound_Synth() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound_Synth::update(engine::World& world) {
    const std::uint64_t recorded = world.sounds_recorded();
    const auto& played = world.played_sounds();
    // The record may hold fewer plays than were counted since the last call, so the smaller number
    // is taken.
    const std::uint64_t fresh = std::min<std::uint64_t>(recorded - m_heard, played.size());
    m_heard = recorded;
    // The music: the loudest looping source that plays. It changes seldom, so the sources are
    // looked over a few times a second, not every frame.
    if (m_frames++ % MUSIC_LOOK_FRAMES == 0) {
        float music = 0;
        std::vector<engine::GameObject*> todo;
        world.for_each_root([&](engine::GameObject& root) { todo.push_back(&root); });
        while (!todo.empty()) {
            engine::GameObject* o = todo.back();
            todo.pop_back();
            // An inactive object is dropped with its whole subtree, as its children are never put
            // on the list.
            if (!o->active_self()) continue;
            for (const auto& b : o->behaviours())
                if (const auto* s = dynamic_cast<const engine::AudioSource*>(b.get()); s && s->loop && s->is_playing() && !s->mute)
                    music = std::max(music, s->volume);
            todo.insert(todo.end(), o->children().begin(), o->children().end());
        }
        m_music = music;
    }
    // The counters and m_music are already up to date here, so music_volume() answers even without
    // a device.
    if (m_device == 0) return;
    SDL_LockAudioDevice(m_device);
    // The newest plays are at the end: with 10 in the record and 3 fresh ones, this walks indexes
    // 7, 8 and 9.
    for (std::size_t i = played.size() - static_cast<std::size_t>(fresh); i < played.size(); ++i) {
        if (played[i].volume <= 0) continue;
        if (m_voices.size() >= MAX_VOICES) m_voices.erase(m_voices.begin());
        m_voices.push_back({cue_of(played[i].clip), played[i].volume, 0});
    }
    m_music_volume = m_music;
    SDL_UnlockAudioDevice(m_device);
}

void Sound_Synth::callback(void* self, Uint8* stream, int len) {
    static_cast<Sound_Synth*>(self)->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

void Sound_Synth::mix(float* out, int samples) {
    const double dt = 1.0 / m_rate;
    constexpr float two_pi = 2 * std::numbers::pi_v<float>;
    for (int i = 0; i < samples; ++i) {
        float v = 0;
        for (Voice& voice : m_voices) {
            const Cue& c = voice.cue;
            const float k = static_cast<float>(voice.t / c.seconds);
            if (k >= 1) continue;
            const float hz = c.from_hz + (c.to_hz - c.from_hz) * k;
            const float phase = std::fmod(static_cast<float>(voice.t) * hz, 1.0f);
            float s = 0;
            switch (c.wave) {
                case Wave::Sine: s = std::sin(two_pi * phase); break;
                case Wave::Square: s = phase < 0.5f ? 0.6f : -0.6f; break;
                case Wave::Triangle: s = 4 * std::abs(phase - 0.5f) - 1; break;
                case Wave::Noise:
                    // A step of a linear congruential generator that wraps at 32 bits. The top 24
                    // bits, which a float holds exactly, are then scaled to the range from -1 up
                    // to just below 1.
                    m_noise = m_noise * 1664525u + 1013904223u;
                    s = static_cast<float>(m_noise >> 8) / static_cast<float>(1u << 24) * 2 - 1;
                    break;
            }
            // The factor 1 - k fades each cue to nothing by its end, so it does not stop with a
            // click.
            v += s * (1 - k) * voice.volume * CUE_GAIN;
            voice.t += dt;
        }
        if (m_music_volume > 0) {
            // At 1.0 s the index is 1.0 / 0.35 = 2, the 392 Hz note. The clock moves only while
            // the music is audible, so the tune resumes where it fell silent.
            const auto note = static_cast<std::size_t>(m_music_t / TUNE_NOTE_SECONDS) % TUNE.size();
            const float in_note = static_cast<float>(std::fmod(m_music_t, TUNE_NOTE_SECONDS) / TUNE_NOTE_SECONDS);
            const float phase = std::fmod(static_cast<float>(m_music_t) * TUNE[note], 1.0f);
            v += (4 * std::abs(phase - 0.5f) - 1) * (1 - in_note * 0.7f) * m_music_volume * MUSIC_GAIN;
            m_music_t += dt;
        }
        out[i] = std::clamp(v, -1.0f, 1.0f);
    }
    // Finished voices go after the buffer is filled, because erasing inside the loop over m_voices
    // would invalidate its iterators.
    std::erase_if(m_voices, [](const Voice& v) { return v.t >= v.cue.seconds; });
}

}  // namespace front
