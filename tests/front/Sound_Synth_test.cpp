// The synthesised sounds: one sound per cue name, the music following its source's volume and
// mute, and a machine without a sound card told so once.
#include "front/Sound_Synth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/GameFixture.h"

namespace {
// Checks the synthesiser through plain values, the fields of a cue and the current music volume,
// so the tests give the same answers with or without a sound card. Messages from the synthesiser
// reach say, which appends them to this list; it outlives a single test, so a test clears it
// before counting.
std::vector<std::string> g_said;
void say(const std::string& line) { g_said.push_back(line); }

class SynthTest : public test_support::GameFixture {};
}  // namespace

TEST_F(SynthTest, ACueNameAlwaysSoundsTheSameAndKindsSoundApart) {
    // Two cues are the same only if all four fields match exactly; one differing field is enough
    // to set two names apart.
    const auto same = [](const front::Sound_Synth::Cue& a, const front::Sound_Synth::Cue& b) {
        return a.wave == b.wave && a.from_hz == b.from_hz && a.to_hz == b.to_hz && a.seconds == b.seconds;
    };
    EXPECT_TRUE(same(front::Sound_Synth::cue_of("coin_get"), front::Sound_Synth::cue_of("coin_get")));
    // Upper and lower case must not matter in a cue name.
    EXPECT_TRUE(same(front::Sound_Synth::cue_of("Boss_Appear"), front::Sound_Synth::cue_of("boss_appear")));
    EXPECT_FALSE(same(front::Sound_Synth::cue_of("coin_get"), front::Sound_Synth::cue_of("boss_appear")));
    EXPECT_FALSE(same(front::Sound_Synth::cue_of("attack_0"), front::Sound_Synth::cue_of("skill_use_0")));
    for (const char* name : {"coin", "bgm_0", "warning", "x"})
        EXPECT_GT(front::Sound_Synth::cue_of(name).seconds, 0) << name;
}

TEST_F(SynthTest, TheMusicFollowsItsSourceAndNoSoundCardIsToldOnce) {
    g_said.clear();
    auto& o = w().create("BGM");
    auto& music = o.add<engine::AudioSource>();
    music.loop = true;
    music.clip = "bgm_0";
    music.volume = 0.7f;
    w().wake_all();
    front::Sound_Synth synth(&say);
    EXPECT_EQ(g_said.size(), synth.available() ? 0u : 1u) << "silence is told once, at the start";

    // The volume is read after thirty updates, so the checks do not depend on how many frames a
    // change needs to arrive.
    const auto after_a_while = [&] {
        for (int i = 0; i < 30; ++i) synth.update(w());
        return synth.music_volume();
    };
    EXPECT_EQ(after_a_while(), 0) << "nothing plays before the game starts the music";
    music.play();
    EXPECT_FLOAT_EQ(after_a_while(), 0.7f);
    music.mute = true;
    EXPECT_EQ(after_a_while(), 0) << "the mute toggle silences it";
    music.mute = false;
    music.volume = 0;
    EXPECT_EQ(after_a_while(), 0);
    // The volume is restored first, so the silence that follows can come only from hiding the
    // object.
    music.volume = 0.7f;
    o.set_active(false);
    EXPECT_EQ(after_a_while(), 0) << "a hidden source plays nothing";
    // Five rounds of thirty updates have run by now, and none of the 150 may repeat the message.
    EXPECT_LE(g_said.size(), 1u);
}
