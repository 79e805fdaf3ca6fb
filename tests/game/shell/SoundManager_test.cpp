#include "game/shell/SoundManager.h"

#include <gtest/gtest.h>

#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "support/SceneFixture.h"

namespace {
class SoundTest : public test_support::SceneFixture {
protected:
    SoundManager& sound() { return *scene->sound; }
    // The channel each played sound came from, in order.
    std::vector<std::string> sources() {
        std::vector<std::string> out;
        for (const auto& s : w().played_sounds()) out.push_back(s.source);
        return out;
    }
};
}  // namespace

TEST_F(SoundTest, EffectsTakeTheChannelsInTurnAndAMissingClipPlaysNothing) {
    sound().Attack_CH_sound = {"", "rifle"};
    sound().Hit();
    sound().Hit();
    sound().Attack_CH(0);  // no sound for this unit
    sound().Attack_CH(7);  // no such unit
    sound().Attack_CH(1);
    EXPECT_EQ(sources(), (std::vector<std::string>{"CH_0", "CH_1", "CH_0"})) << "two channels: the third reuses the first";
    EXPECT_EQ(played("rifle"), 1);
    sound().Skill_Use(3);  // skills play on their own channels
    sound().Congretu();
    EXPECT_EQ(sources().size(), 4u);
    EXPECT_EQ(sources().back(), "Skill_CH_0");
}

TEST_F(SoundTest, VolumesToggleReachEverySourceAndAreInForceAfterARestart) {
    sound().SOUND_Volume_Change();
    sound().BGM_Volume_Change();
    EXPECT_EQ(sound().SOUND_Volume, SoundManager::SOUND_OFF);
    EXPECT_EQ(sound().BGM_Volume, SoundManager::BGM_OFF);
    for (auto* s : sound().CH) EXPECT_EQ(s->volume, SoundManager::SOUND_OFF);
    for (auto* s : sound().Skill_CH) EXPECT_EQ(s->volume, SoundManager::SOUND_OFF);
    EXPECT_EQ(sound().BGM_AUDIO->volume, SoundManager::BGM_OFF);

    scene->reload();
    EXPECT_EQ(sound().SOUND_Volume, SoundManager::SOUND_OFF);
    EXPECT_EQ(sound().CH[0]->volume, SoundManager::SOUND_OFF) << "in force before the first sound";
    EXPECT_EQ(sound().BGM_AUDIO->volume, SoundManager::BGM_OFF);

    sound().SOUND_Volume_Change();
    EXPECT_EQ(sound().SOUND_Volume, SoundManager::SOUND_ON);
    EXPECT_EQ(Security::GetFloat(SaveKeys::SOUND_Volume, -1), SoundManager::SOUND_ON);
}
