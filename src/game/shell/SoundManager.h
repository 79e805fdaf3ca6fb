#pragma once
// Plays every sound effect and the music: two pools of sources used in turn (ordinary effects,
// and skills, bosses, portals and results), one music source, a clip per game event and the two
// stored volumes. One per game scene; everyone plays through `me`.
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"

class SoundManager : public engine::Behaviour {
public:
    static constexpr float SOUND_ON = 1.0f, SOUND_OFF = 0.0f;
    static constexpr float BGM_ON = 0.7f, BGM_OFF = 0.0f;
    // Music track numbers the callers pass to BGM_Play.
    static constexpr int BGM_NORMAL = 0, BGM_DUNGEON = 1, BGM_DUNGEON_D = 2;

    static SoundManager* me;
    std::vector<engine::AudioSource*> CH;
    std::vector<engine::AudioSource*> Skill_CH;
    engine::AudioSource* BGM_AUDIO = nullptr;
    int CH_NUMBER = 0;
    int Skill_CH_NUMBER = 0;
    std::vector<std::string> BGMs;
    float SOUND_Volume = SOUND_ON;
    float BGM_Volume = BGM_ON;

    std::string hit_sound = "hit", Player_Shot_sound = "player_shot", Boom_sound = "boom";
    std::vector<std::string> Attack_CH_sound;
    std::string Booster_A_sound = "booster_a", Booster_B_sound = "booster_b", Punch_sound = "punch";
    std::string Portal_Die_sound = "portal_die", SteamPACK_sound = "steam_pack", cancel_sound = "cancel";
    std::string congretu_sound = "congratulations", warning_sound = "warning", gameover_sound = "game_over";
    std::string Fail_sound = "fail", die_sound = "die";
    std::vector<std::string> boss_die_sound{"boss_die_a", "boss_die_b"};
    std::vector<std::string> Diablo_Hurt_sound, Diablo_Skill_sound;
    std::vector<std::string> Tongue_Skill_sound{"tongue_a", "tongue_b"};
    std::vector<std::string> Fairy_sound{"fairy_a", "fairy_b", "fairy_c"};
    std::string FIRST_START_sound = "first_start", Click_sound = "click";
    std::string Unit_Upgrade_sound = "unit_upgrade", Unit_Upgrade_Unlock_Ability_sound = "unit_unlock";
    std::string Missile_Upgrade_sound = "missile_upgrade", Artifact_Upgrade_sound = "artifact_upgrade";
    std::string Skill_Upgrade_sound = "skill_upgrade";
    std::vector<std::string> Skill_Use_Sound;
    std::string nEW_MISSILE_sound = "new_missile", FIREShot_sound = "fire_shot";
    std::string Landing_sound = "landing";
    std::string DropPort_Shake_sound = "dropport_shake", DropPort_End_sound = "dropport_end";

    // Registers and takes the volumes an earlier run saved.
    void awake() override;
    void on_destroy() override;

    void BGM_Play(int ID);
    void SOUND_Volume_Change();
    void BGM_Volume_Change();
    // Saves both volumes and applies them to every source.
    void Setting();
    void SOUND_PLAY();
    void Skill_SOUND_PLAY();

    // Inline: every hit plays it, and the call goes straight to the source in turn.
    void Hit() { play_on_effects(hit_sound); }
    void Attack_CH(int ID);
    void Player_Shot();
    void Boom();
    void Booster_A();
    void Booster_B();
    void Punch();
    void Portal_Die();
    void SteamPACK();
    void Cancel();
    void Congretu();
    void Warning();
    void GameOver();
    void Fail();
    void Die();
    void BOSS_Die();
    void Diablo_Hurt(int ID);
    void Diablo_Skill(int ID);
    void Tongue_Skill();
    void Fairy_Touch();
    void FIRST_START();
    void Click();
    void Unit_Upgrade();
    void Unit_Upgrade_Unlock_Ability();
    void Missile_Upgrade();
    void Artifact_Upgrade();
    void Skill_Upgrade();
    void Skill_Use(int ID);
    void NEW_MISSILE();
    void FIREShot();
    // An allied unit touching down after its entry drop.
    void Landing();
    // The drop-port animation's burst and its end.
    void DropPort_Shake();
    void DropPort_End();

private:
    // Puts the clip on the source at the pool's cursor and plays it; an empty clip plays nothing.
    void play_on_effects(const std::string& clip) {
        if (!clip.empty()) play_in_turn(CH, CH_NUMBER, &clip);
    }
    void play_on_skills(const std::string& clip) {
        if (!clip.empty()) play_in_turn(Skill_CH, Skill_CH_NUMBER, &clip);
    }
    // The source at the cursor plays, taking the clip first when one is given (kept as it is when
    // it holds that clip already, as a source replaying the hit sound does); the cursor moves on,
    // back to the first after the last (a compare, where a remainder would wait on a division).
    static void play_in_turn(std::vector<engine::AudioSource*>& pool, int& cursor, const std::string* clip = nullptr) {
        const int n = static_cast<int>(pool.size());
        if (n == 0) return;
        if (cursor < 0 || cursor >= n) cursor = 0;
        if (auto* s = pool[cursor]) {
            if (clip)
                s->play_clip(*clip);
            else
                s->play();
        }
        cursor = cursor + 1 >= n ? 0 : cursor + 1;
    }
    static const std::string& pick(const std::vector<std::string>& clips);
    static const std::string& at(const std::vector<std::string>& clips, int id);
};
