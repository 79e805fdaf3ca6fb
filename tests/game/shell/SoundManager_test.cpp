/*
 * Tests which clip each game event plays, on which audio source and at what volume. Effects and
 * skills have separate pools of sources, each used in turn, while music has a source of its own.
 * Volumes are kept in the store, read when the scene loads and pushed to the sources when toggled.
 * The tests read the world's list of played sounds, and reload the scene to stand for a new start.
 */
#include "game/shell/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "support/SceneFixture.h"

namespace {
class SoundTest : public test_support::SceneFixture {
protected:
    // Looked up in the scene on each call, so a test that reloads gets the manager now in place.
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
    // Two units, the first without a clip: index 0 finds an empty name and index 7 is past the
    // end. Neither may add an entry to the played list.
    sound().Attack_CH_sound = {"", "rifle"};
    sound().Hit();
    sound().Hit();
    sound().Attack_CH(0);  // no sound for this unit
    sound().Attack_CH(7);  // no such unit
    sound().Attack_CH(1);
    EXPECT_EQ(sources(), (std::vector<std::string>{"CH_0", "CH_1", "CH_0"})) << "two channels: the third reuses the first";
    EXPECT_EQ(played("rifle"), 1);
    sound().Skill_Use(3);  // skills play on their own channels, in their own turn
    sound().Congretu();
    sound().GameOver();
    const auto all = sources();
    // Skips the three effect sounds from before. Skills begin at their own channel 0 although the
    // last effect also used channel 0, and the third skill sound wraps round to it.
    EXPECT_EQ(std::vector<std::string>(all.begin() + 3, all.end()),
              (std::vector<std::string>{"Skill_CH_0", "Skill_CH_1", "Skill_CH_0"}));
}

TEST_F(SoundTest, EveryEventPlaysItsClipOnItsPoolAtTheStoredVolume) {
    // Both values must be stored before the reload, since the manager picks them up while loading.
    // They are exact in binary, so the volumes can be compared without a tolerance.
    Security::SetFloat(SaveKeys::SOUND_Volume, 0.25f);
    Security::SetFloat(SaveKeys::BGM_Volume, 0.5f);
    scene->reload();
    w().frame(1.0 / 60);
    ASSERT_FALSE(w().played_sounds().empty());
    EXPECT_EQ(w().played_sounds().front().clip, sound().BGMs[SoundManager::BGM_NORMAL]) << "the start screen's music";
    EXPECT_EQ(w().played_sounds().front().volume, 0.5f) << "an earlier run's volume is in force from the start";

    // Taken after the reload, because the cases below hold on to this reference.
    SoundManager& s = sound();
    enum Pool { Effects, Skills };
    struct Case {
        const char* name;
        std::function<void()> play;
        Pool pool;
        // Events with several variants list them all, as the test does not fix which one is
        // played.
        std::vector<std::string> clips;  // any one of them
    };
    // The clip names are copied from the manager's own fields, so the table checks that an event
    // uses the right field, whatever file that field names. Attack_CH and Skill_Use take an index
    // and are tried with one entry each.
    const std::vector<Case> cases = {
        {"Hit", [&] { s.Hit(); }, Effects, {s.hit_sound}},
        {"Attack_CH", [&] { s.Attack_CH(1); }, Effects, {s.Attack_CH_sound[1]}},
        {"Player_Shot", [&] { s.Player_Shot(); }, Effects, {s.Player_Shot_sound}},
        {"Boom", [&] { s.Boom(); }, Effects, {s.Boom_sound}},
        {"Booster_A", [&] { s.Booster_A(); }, Effects, {s.Booster_A_sound}},
        {"Booster_B", [&] { s.Booster_B(); }, Effects, {s.Booster_B_sound}},
        {"Punch", [&] { s.Punch(); }, Effects, {s.Punch_sound}},
        {"Portal_Die", [&] { s.Portal_Die(); }, Skills, {s.Portal_Die_sound}},
        {"SteamPACK", [&] { s.SteamPACK(); }, Skills, {s.SteamPACK_sound}},
        {"Cancel", [&] { s.Cancel(); }, Effects, {s.cancel_sound}},
        {"Congretu", [&] { s.Congretu(); }, Skills, {s.congretu_sound}},
        {"Warning", [&] { s.Warning(); }, Effects, {s.warning_sound}},
        {"GameOver", [&] { s.GameOver(); }, Skills, {s.gameover_sound}},
        {"Fail", [&] { s.Fail(); }, Skills, {s.Fail_sound}},
        {"Die", [&] { s.Die(); }, Effects, {s.die_sound}},
        {"BOSS_Die", [&] { s.BOSS_Die(); }, Skills, s.boss_die_sound},
        {"Tongue_Skill", [&] { s.Tongue_Skill(); }, Skills, s.Tongue_Skill_sound},
        {"Fairy_Touch", [&] { s.Fairy_Touch(); }, Effects, s.Fairy_sound},
        {"FIRST_START", [&] { s.FIRST_START(); }, Effects, {s.FIRST_START_sound}},
        {"Click", [&] { s.Click(); }, Effects, {s.Click_sound}},
        {"Unit_Upgrade", [&] { s.Unit_Upgrade(); }, Effects, {s.Unit_Upgrade_sound}},
        {"Unit_Upgrade_Unlock_Ability", [&] { s.Unit_Upgrade_Unlock_Ability(); }, Effects,
         {s.Unit_Upgrade_Unlock_Ability_sound}},
        {"Missile_Upgrade", [&] { s.Missile_Upgrade(); }, Effects, {s.Missile_Upgrade_sound}},
        {"Artifact_Upgrade", [&] { s.Artifact_Upgrade(); }, Effects, {s.Artifact_Upgrade_sound}},
        {"Skill_Upgrade", [&] { s.Skill_Upgrade(); }, Effects, {s.Skill_Upgrade_sound}},
        {"Skill_Use", [&] { s.Skill_Use(5); }, Skills, {s.Skill_Use_Sound[5]}},
        {"NEW_MISSILE", [&] { s.NEW_MISSILE(); }, Effects, {s.nEW_MISSILE_sound}},
        {"FIREShot", [&] { s.FIREShot(); }, Effects, {s.FIREShot_sound}},
        {"Landing", [&] { s.Landing(); }, Effects, {s.Landing_sound}},
    };
    for (const auto& c : cases) {
        const std::size_t before = w().played_sounds().size();
        c.play();
        // Exactly one new sound per event; it also ensures that the last entry belongs to this
        // case and not to the one before.
        ASSERT_EQ(w().played_sounds().size(), before + 1) << c.name;
        const engine::PlayedSound& p = w().played_sounds().back();
        EXPECT_FALSE(p.clip.empty()) << c.name;
        EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), p.clip), c.clips.end()) << c.name << " played " << p.clip;
        // Searching backwards from position 0 can match only at the very start. An ordinary search
        // for CH_ would also succeed inside Skill_CH_0 and let a skill source pass as an effect
        // one.
        EXPECT_EQ(p.source.rfind(c.pool == Effects ? "CH_" : "Skill_CH_", 0), 0u) << c.name << " on " << p.source;
        EXPECT_EQ(p.volume, 0.25f) << c.name;
    }
}

TEST_F(SoundTest, VolumesToggleReachEverySourceAndAreInForceAfterARestart) {
    // With nothing toggled before, both volumes start on, so one change switches them off.
    sound().SOUND_Volume_Change();
    sound().BGM_Volume_Change();
    EXPECT_EQ(sound().SOUND_Volume, SoundManager::SOUND_OFF);
    EXPECT_EQ(sound().BGM_Volume, SoundManager::BGM_OFF);
    // No sound has been played since the toggle, so the change itself must write the volume to
    // each source.
    for (auto* s : sound().CH) EXPECT_EQ(s->volume, SoundManager::SOUND_OFF);
    for (auto* s : sound().Skill_CH) EXPECT_EQ(s->volume, SoundManager::SOUND_OFF);
    EXPECT_EQ(sound().BGM_AUDIO->volume, SoundManager::BGM_OFF);

    // Nothing is toggled after this reload, so the off state can only come from the store.
    scene->reload();
    EXPECT_EQ(sound().SOUND_Volume, SoundManager::SOUND_OFF);
    EXPECT_EQ(sound().CH[0]->volume, SoundManager::SOUND_OFF) << "in force before the first sound";
    EXPECT_EQ(sound().BGM_AUDIO->volume, SoundManager::BGM_OFF);

    sound().SOUND_Volume_Change();
    sound().BGM_Volume_Change();
    EXPECT_EQ(sound().SOUND_Volume, SoundManager::SOUND_ON);
    // The fallback of -1 is not a volume, so a missing key fails here instead of looking like the
    // expected value.
    EXPECT_EQ(Security::GetFloat(SaveKeys::SOUND_Volume, -1), SoundManager::SOUND_ON);
    EXPECT_EQ(Security::GetFloat(SaveKeys::BGM_Volume, -1), SoundManager::BGM_ON);
    // Started after the toggle, so the new piece of music must take the restored volume and not
    // the one loaded from the store.
    sound().BGM_Play(SoundManager::BGM_DUNGEON);
    EXPECT_EQ(w().played_sounds().back().clip, sound().BGMs[SoundManager::BGM_DUNGEON]);
    EXPECT_EQ(w().played_sounds().back().volume, SoundManager::BGM_ON);
}
