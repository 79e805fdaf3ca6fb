/*
 * Event methods choose a clip and hand it to one of two source pools, each with its own cursor, so
 * ordinary effects do not use up the turns of skill and boss sounds. Clips chosen by number or at
 * random pass through at and pick, which answer with an empty clip when there is nothing to play,
 * and the pool helpers drop that without moving the cursor. Volume changes all end in Setting,
 * which saves and applies them.
 */
#include "game/shell/SoundManager.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"

SoundManager* SoundManager::me = nullptr;

namespace {
// Lives as long as the program, so pick and at can return a reference to it.
const std::string kNoClip;
}  // namespace

void SoundManager::awake() {
    engine::register_me(me, this);
    // The field's own value is the default, so with nothing stored the volume stays as it was set
    // up.
    SOUND_Volume = Security::GetFloat(SaveKeys::SOUND_Volume, SOUND_Volume);
    BGM_Volume = Security::GetFloat(SaveKeys::BGM_Volume, BGM_Volume);
    // Needed even when nothing was stored: it brings the sources to the loaded volumes, and writes
    // both values back.
    Setting();
}

void SoundManager::on_destroy() { engine::unregister_me(me, this); }

void SoundManager::BGM_Play(int ID) {
    // A track number outside the list changes nothing, so the music source keeps its present clip.
    if (!BGM_AUDIO || ID < 0 || ID >= static_cast<int>(BGMs.size())) return;
    BGM_AUDIO->clip = BGMs[ID];
    BGM_AUDIO->play();
}

void SoundManager::SOUND_Volume_Change() {
    // Anything other than exactly SOUND_ON switches to on: a stored 0.5 becomes 1, and only the
    // next call gives 0.
    SOUND_Volume = SOUND_Volume == SOUND_ON ? SOUND_OFF : SOUND_ON;
    Setting();
}

void SoundManager::BGM_Volume_Change() {
    // On means 0.7 for music, so 0.7 turns to 0 and any other value to 0.7.
    BGM_Volume = BGM_Volume == BGM_ON ? BGM_OFF : BGM_ON;
    Setting();
}

void SoundManager::Setting() {
    Security::SetFloat(SaveKeys::SOUND_Volume, SOUND_Volume);
    Security::SetFloat(SaveKeys::BGM_Volume, BGM_Volume);
    for (auto* s : CH)
        if (s) s->volume = SOUND_Volume;
    for (auto* s : Skill_CH)
        if (s) s->volume = SOUND_Volume;
    if (BGM_AUDIO) BGM_AUDIO->volume = BGM_Volume;
}

// No clip is passed, so the source in turn replays whatever it last held; the cursor is shared
// with the named effects and moves on for them too.
void SoundManager::SOUND_PLAY() { play_in_turn(CH, CH_NUMBER); }
void SoundManager::Skill_SOUND_PLAY() { play_in_turn(Skill_CH, Skill_CH_NUMBER); }

const std::string& SoundManager::pick(const std::vector<std::string>& clips) {
    if (clips.empty()) return kNoClip;
    // Relies on the upper end of the range being left out: three clips draw index 0, 1 or 2.
    return clips[engine::Random::range(0, static_cast<int>(clips.size()))];
}

const std::string& SoundManager::at(const std::vector<std::string>& clips, int id) {
    // A number without a clip gives silence instead of a read past the end, so callers may pass
    // ids the list does not cover.
    return id >= 0 && id < static_cast<int>(clips.size()) ? clips[id] : kNoClip;
}

void SoundManager::Landing() { play_on_effects(Landing_sound); }
void SoundManager::DropPort_Shake() { play_on_effects(DropPort_Shake_sound); }
void SoundManager::DropPort_End() { play_on_effects(DropPort_End_sound); }
void SoundManager::Attack_CH(int ID) { play_on_effects(at(Attack_CH_sound, ID)); }
void SoundManager::Player_Shot() { play_on_effects(Player_Shot_sound); }
void SoundManager::Boom() { play_on_effects(Boom_sound); }
void SoundManager::Booster_A() { play_on_effects(Booster_A_sound); }
void SoundManager::Booster_B() { play_on_effects(Booster_B_sound); }
void SoundManager::Punch() { play_on_effects(Punch_sound); }
void SoundManager::Portal_Die() { play_on_skills(Portal_Die_sound); }
void SoundManager::SteamPACK() { play_on_skills(SteamPACK_sound); }
void SoundManager::Cancel() { play_on_effects(cancel_sound); }
void SoundManager::Congretu() { play_on_skills(congretu_sound); }
void SoundManager::Warning() { play_on_effects(warning_sound); }
void SoundManager::GameOver() { play_on_skills(gameover_sound); }
void SoundManager::Fail() { play_on_skills(Fail_sound); }
void SoundManager::Die() { play_on_effects(die_sound); }
// Drawn anew on each call, so the same clip can come up twice running.
void SoundManager::BOSS_Die() { play_on_skills(pick(boss_die_sound)); }
void SoundManager::Diablo_Hurt(int ID) { play_on_skills(at(Diablo_Hurt_sound, ID)); }
void SoundManager::Diablo_Skill(int ID) { play_on_skills(at(Diablo_Skill_sound, ID)); }
void SoundManager::Tongue_Skill() { play_on_skills(pick(Tongue_Skill_sound)); }
void SoundManager::Fairy_Touch() { play_on_effects(pick(Fairy_sound)); }
void SoundManager::FIRST_START() { play_on_effects(FIRST_START_sound); }
void SoundManager::Click() { play_on_effects(Click_sound); }
void SoundManager::Unit_Upgrade() { play_on_effects(Unit_Upgrade_sound); }
void SoundManager::Unit_Upgrade_Unlock_Ability() { play_on_effects(Unit_Upgrade_Unlock_Ability_sound); }
void SoundManager::Missile_Upgrade() { play_on_effects(Missile_Upgrade_sound); }
void SoundManager::Artifact_Upgrade() { play_on_effects(Artifact_Upgrade_sound); }
void SoundManager::Skill_Upgrade() { play_on_effects(Skill_Upgrade_sound); }
// The clip list is empty by default, and until it is filled every ID is silent.
void SoundManager::Skill_Use(int ID) { play_on_skills(at(Skill_Use_Sound, ID)); }
void SoundManager::NEW_MISSILE() { play_on_effects(nEW_MISSILE_sound); }
void SoundManager::FIREShot() { play_on_effects(FIREShot_sound); }
