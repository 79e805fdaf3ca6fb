#include "game/battle/Character_Buff_Manager.h"

#include <cstdio>

#include "engine/Animator.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "ui/Label.h"

namespace {
bool battle_running() { return Fight_Master::me && Fight_Master::me->GS == GS_RUNNING; }

// The poison figure rounded to a whole number. A figure that is not a number, or below zero,
// deals nothing: poison never heals.
engine::BigInteger whole_damage(float figure) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(figure));
    engine::BigInteger damage = engine::BigInteger::parse_or(text, engine::BigInteger(0));
    return damage.sign() < 0 ? engine::BigInteger(0) : damage;
}
}  // namespace

void Character_Buff_Manager::All_Clear() {
    stop_all_routines();
    Now_Buffs.clear();
    for (bool* flag : {&Invinsible, &Invisible, &Detect, &Frozen, &Confused, &Poisoned, &Stun, &Blind, &Slow,
                       &Sleeping, &Beam_Buff, &Boom_Buff, &Poison_Beam, &Silence, &Mirror, &NO_HURT})
        *flag = RESET_FLAG;
    for (int* counter : {&SAFE_Frozen, &SAFE_Confused, &SAFE_Poisoned, &SAFE_Stun, &SAFE_Blind, &SAFE_Slow,
                         &SAFE_Sleeping, &All_Safe})
        *counter = RESET_COUNTER;
    Poison_DMG = POISON_DMG_RESET;
    DEF_Broken = ATK_Broken = MAX_HP_Broken = BROKEN_RESET;
    attack_target = nullptr;
}

void Character_Buff_Manager::Buff_CTRL(bool, int, int, float, float, float, float) {}

void Character_Buff_Manager::Buff_EF(bool) {}

int Character_Buff_Manager::Find_Buff(int Buff_ID) const {
    for (std::size_t i = 0; i < Now_Buffs.size(); ++i)
        if (Now_Buffs[i].Buff_ID == Buff_ID) return static_cast<int>(i);
    return NOT_FOUND;
}

void Character_Buff_Manager::Buff_FINISH_Target(int Target_ID) {
    Buff_CTRL(BUFF_END, Target_ID, FINISH_LV, FINISH_TIME, FINISH_VALUE, FINISH_VALUE, FINISH_VALUE);
}

void Character_Buff_Manager::Buff_CLEAR() { end_buffs(false); }

void Character_Buff_Manager::DeBuff_CLEAR() { end_buffs(true); }

void Character_Buff_Manager::end_buffs(bool debuffs_only) {
    // By index: a buff kind that hooks into Buff_CTRL may change the list while it is walked.
    for (std::size_t i = 0; i < Now_Buffs.size(); ++i) {
        if (debuffs_only && Now_Buffs[i].Positive_Negative != BUFF::NEGATIVE) continue;
        Buff_FINISH_Target(Now_Buffs[i].Buff_ID);
    }
}

void Character_Buff_Manager::Speed_Arrange() {
    if (!character) return;
    Character& c = *character;
    engine::Animator* animator = c.animator;
    if (Stun || Frozen || Sleeping) {
        c.Changed_Speed = c.move_Speed = c.Changed_ATK_Speed = STOPPED_SPEED;
        if (animator) animator->set_bool(HOLD_FLAG, true);
        return;
    }
    if (c.is_dead_or_pooled()) return;
    c.Changed_Speed = c.Basic_Data.Move_Speed;
    c.Changed_ATK_Speed = c.Basic_Data.ATK_Speed;
    for (const BUFF& b : Now_Buffs) {
        switch (b.Speed_Buff) {
            case BUFF::MOVE_AND_ATTACK:
                c.Changed_Speed += b.Buff_Value_A;
                c.Changed_ATK_Speed += b.Buff_Value_B;
                break;
            case BUFF::ATTACK_ONLY:
                c.Changed_ATK_Speed += b.Buff_Value_B;
                break;
            case BUFF::MOVE_AND_ATTACK_B:
                c.Changed_Speed += b.Buff_Value_B;
                c.Changed_ATK_Speed += b.Buff_Value_C;
                break;
            default:
                break;
        }
    }
    c.move_Speed = c.Changed_Speed;
    if (animator && (c.Changed_Speed > c.Basic_Data.Move_Speed || c.Changed_ATK_Speed > c.Basic_Data.ATK_Speed))
        animator->set_float(PLAY_SPEED, FAST_PLAY_SPEED);
    // Slowing comes last so that it wins over any speed buff; a stopped or dead actor stays still.
    if (Slow) {
        c.move_Speed = c.Changed_Speed = SLOWED_MOVE_SPEED;
        if (animator) {
            animator->set_float(PLAY_SPEED, SLOW_PLAY_SPEED);
            animator->set_bool(SLOW_FLAG, true);
        }
    }
}

engine::Routine Character_Buff_Manager::Update_Co() {
    // Once per run, not per tick: a timer reset every tick would never reach the poison period.
    _sec = SEC_RESET;
    for (;;) {
        if (battle_running()) tick();
        co_await engine::wait_seconds(TICK_INTERVAL);
    }
}

void Character_Buff_Manager::tick() {
    if (Frozen && character && character->animator) character->animator->set_trigger(FROZEN_TRIGGER);
    if (Poisoned) {
        _sec += POISON_STEP;
        // Reaching the period counts, so poison strikes exactly once per period.
        if (_sec >= POISON_PERIOD) {
            _sec = SEC_RESET;
            poison_tick();
        }
    }
    // A buff that has run out stays listed and is reported again on each later tick, until the
    // list is cleared. By index, as Buff_CTRL may change the list.
    for (std::size_t i = 0; i < Now_Buffs.size(); ++i) {
        BUFF& b = Now_Buffs[i];
        if (b.Buff_Time == LASTING_TIME) continue;
        b.Buff_Time -= BUFF_TICK_STEP;
        if (b.Buff_Time <= EXPIRY_TIME) Buff_FINISH_Target(b.Buff_ID);
    }
}

void Character_Buff_Manager::poison_tick() {
    // Like any hit, poison leaves a dying actor alone: no number over it, no bar shown again.
    if (!character || character->is_dead_or_pooled()) return;
    Character& c = *character;
    const engine::BigInteger damage = whole_damage(Poison_DMG);
    c.HP -= damage;
    if (c.GetDMG_Label) {
        c.GetDMG_Label->text = damage.to_string();
        engine::show_again(&c.GetDMG_Label->game_object());
    }
    // The actor's own clamp and death: poison kills the way any hit does.
    c.HPUpdate();
}

void Character_Buff_Manager::DIE() { start_routine(FadeOut(FADE_DELAY)); }

engine::Routine Character_Buff_Manager::FadeOut(float Delay) {
    // A routine of this manager's own (not a shared free-standing one: one compiler we build with
    // cannot lay out free-standing routines under its sanitisers).
    co_await engine::wait_seconds(Delay);
    float alpha = Character::FADE_START;
    for (int i = 0; i < Character::FADE_STEPS; ++i) {
        alpha = Character::Fade_Step(character ? character->sprite_Renderer : nullptr, alpha);
        co_await engine::wait_seconds(Character::FADE_INTERVAL);
    }
    game_object().set_active(false);
    if (character) character->Remove();
}
