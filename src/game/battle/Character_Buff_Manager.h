#pragma once
// The timed buffs and debuffs of one allied actor, its status flags and its poison. The scene
// gives it its actor and its starting list (normally empty); the actor clears it when it returns
// to the pool. Starting and ending a buff (`Buff_CTRL`) and the buff effect (`Buff_EF`) are the
// points where buff kinds hook in; the plain manager does nothing there.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "game/battle/BUFF.h"
#include "game/battle/CharacterDATA.h"

class Character;

class Character_Buff_Manager : public engine::Behaviour {
public:
    // ---- the tick ----
    static constexpr float TICK_INTERVAL = 0.25f;
    static constexpr float BUFF_TICK_STEP = TICK_INTERVAL;
    // A buff with this time lasts until the list is cleared.
    static constexpr float LASTING_TIME = -1.0f;
    static constexpr float EXPIRY_TIME = 0.0f;
    static constexpr float POISON_STEP = TICK_INTERVAL;
    static constexpr float POISON_PERIOD = 1.0f;
    static constexpr float SEC_RESET = 0.0f;
    static constexpr const char* FROZEN_TRIGGER = "Ice";

    // ---- resets ----
    static constexpr bool RESET_FLAG = false;
    static constexpr int RESET_COUNTER = 0;
    static constexpr float POISON_DMG_RESET = 0.0f;
    static constexpr float BROKEN_RESET = 0.0f;
    static constexpr int NOT_FOUND = CharacterDATA::NOT_FOUND;

    // ---- ending buffs ----
    static constexpr bool BUFF_START = true, BUFF_END = false;
    static constexpr int FINISH_LV = 0;
    static constexpr float FINISH_TIME = 0.0f, FINISH_VALUE = 0.0f;

    // ---- speeds ----
    static constexpr float STOPPED_SPEED = 0.0f;
    static constexpr float SLOWED_MOVE_SPEED = 0.5f;
    static constexpr const char* HOLD_FLAG = "Still";
    static constexpr const char* PLAY_SPEED = "Speed";
    static constexpr float FAST_PLAY_SPEED = 1.5f;
    static constexpr float SLOW_PLAY_SPEED = 0.5f;
    static constexpr const char* SLOW_FLAG = "Slow";

    // ---- fading away ----
    static constexpr float FADE_DELAY = 1.0f;

    Character* character = nullptr;
    std::vector<BUFF> Now_Buffs;
    bool Invinsible = false;
    bool Invisible = false, Detect = false, Frozen = false, Confused = false;
    bool Poisoned = false;
    bool Stun = false;
    bool Blind = false;
    bool Slow = false;
    bool Sleeping = false;
    int SAFE_Frozen = 0, SAFE_Confused = 0, SAFE_Poisoned = 0, SAFE_Stun = 0, SAFE_Blind = 0, SAFE_Slow = 0,
        SAFE_Sleeping = 0, All_Safe = 0;
    bool NO_HURT = false;
    float Poison_DMG = 0;
    bool Beam_Buff = false, Boom_Buff = false, Poison_Beam = false, Silence = false, Mirror = false;
    Character* attack_target = nullptr;
    float DEF_Broken = 0, ATK_Broken = 0, MAX_HP_Broken = 0;
    float _sec = 0;
    int Effect_ID = 0;
    bool Working_Possible = false, Imun = false;

    // Back to no buff: stops the manager's routines first, so no tick sees a list emptied under it.
    void All_Clear();
    virtual void Buff_CTRL(bool START_or_END, int ID, int buff_LV, float buff_time, float buff_value,
                           float buff_value_B, float buff_value_C);
    virtual void Buff_EF(bool Positive_Negative);
    // Position of the first buff of that kind in Now_Buffs, or NOT_FOUND.
    int Find_Buff(int Buff_ID) const;
    void Buff_FINISH_Target(int Target_ID);
    // Reports every buff (every debuff) as ended; the list itself stays as it is.
    void Buff_CLEAR();
    void DeBuff_CLEAR();
    // The actor's working move and attack speeds from its base stats, its speed buffs and its
    // stopping and slowing flags.
    void Speed_Arrange();
    // Counts buff times down and deals the poison, once per tick while the battle runs.
    engine::Routine Update_Co();
    void DIE();
    engine::Routine FadeOut(float Delay);

private:
    void tick();
    void poison_tick();
    void end_buffs(bool debuffs_only);
};
