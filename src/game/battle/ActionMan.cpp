/*
 * Flies an ally in, lets it strike the live enemies and flies it out again. Each stretch of flight
 * is a tween whose completion calls the next step: a big ally goes through Stop_A() and Stop_B()
 * to Landing(), a small one goes straight there. Action_ING is true only between Landing() and
 * End(), and update() does nothing outside that time. Go_Stage_Count falls by one per attack and,
 * at zero, makes update() call End().
 */
#include "game/battle/ActionMan.h"

#include "engine/BigInteger.h"
#include "engine/World.h"
#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Sprite_Animator.h"
#include "game/shell/SoundManager.h"

// This must be read before entry() moves the ally, because every point of the route is an offset
// from it. With a landing point of (2, 1), a big ally starts at (-8, 9) and passes (-1, 4) and (1,
// 2.5).
void ActionMan::awake() { m_landing = own().position(); }

void ActionMan::on_enable() { entry(); }

void ActionMan::Show() {
    engine::set_shown(Shadow, false);
    Action_ING = false;
    if (sprite_animator && sprite_animator->renderer && !sprite_animator->Idle_Sprite.empty())
        sprite_animator->renderer->sprite = sprite_animator->Idle_Sprite.front();
}

void ActionMan::entry() {
    engine::TweenManager& tweens = world().tweens();
    // Ends any flight still under way, so that an old tween neither pulls at the position nor
    // calls its next step.
    tweens.kill(&own());
    own().set_position(m_landing + ENTRY_START_OFFSET);
    Show();
    // The big ally swoops in and pulls up before it lands; a small one drops straight in.
    if (BIG) {
        tweens.move(own(), m_landing + FIRST_ENTRY_OFFSET, FIRST_ENTRY_TIME)
            .delay(Delay)
            .ease(ease)
            .on_complete([this] { Stop_A(); });
    } else {
        tweens.move(own(), m_landing, DIRECT_ENTRY_TIME).delay(Delay).on_complete([this] { Landing(); });
    }
}

void ActionMan::Stop_A() {
    if (SoundManager::me) SoundManager::me->Landing();
    world().tweens().move(own(), m_landing + STOP_OFFSET, COME_SPEED).ease(ease).on_complete([this] { Stop_B(); });
}

void ActionMan::Stop_B() {
    world().tweens().move(own(), m_landing, LANDING_TIME).ease(ease).on_complete([this] { Landing(); });
}

void ActionMan::Landing() {
    if (Fight_Master::me) Fight_Master::me->CameraShake();
    engine::set_shown(Shadow, true);
    Action_ING = true;
    // Starts the timer part full: with a delay of 1.0 it begins at 0.5, leaving 0.5 to the first
    // hit.
    Attack_Dealy_Check = Attack_Dealy - FIRST_HIT_WAIT;
    if (BIG) return;
    if (OBJ_Pool::me) OBJ_Pool::Make_OBJ(OBJ_Pool::me->effect_boom, OBJ_Pool::effect_boom_Number, own().position());
    Attack();
}

void ActionMan::update() {
    if (!Action_ING) return;
    if (BIG) {
        const float speed = Fight_Master::me ? Fight_Master::me->Game_Speed : 1.0f;
        // The timer runs at game speed, so at speed 2 a delay of 1.0 passes in half a second.
        Attack_Dealy_Check += static_cast<float>(world().delta_time()) * speed;
        if (Attack_Dealy_Check >= Attack_Dealy) {
            Attack_Dealy_Check = TIMER_RESET;
            Attack();
        }
    }
    // Tested after the attack, so the ally leaves in the same frame as its last hit. End() clears
    // Action_ING, which keeps this from running twice.
    if (Go_Stage_Count <= 0) End();
}

void ActionMan::Attack() {
    if (sprite_animator) sprite_animator->Attack();
    if (SoundManager::me) SoundManager::me->Punch();
    if (Fight_Master::me) Fight_Master::me->CameraShake();
    if (BIG) {
        world().tweens().shake_position(own(), SHAKE_TIME, {SHAKE_STRENGTH, SHAKE_STRENGTH, 0}, SHAKE_VIBRATO,
                                        SHAKE_RANDOMNESS, false, true);
    } else if (Fight_Master::me && !Fight_Master::me->Live_Enemies.empty()) {
        // A small ally opens up the front enemy even if the walk below then skips it as not
        // targetable.
        if (Enemy* first = Fight_Master::me->Live_Enemies.front()) {
            first->Invincible = false;
            first->Z_Update();
        }
    }
    Character* body = Main_Player::me ? Main_Player::me->player : nullptr;
    if (body) {
        // An attack value of 120 gives hits of 600.
        const engine::BigInteger dmg = body->Basic_Data.ATK * engine::BigInteger(DMG_FACTOR);
        const engine::Vec3 from = own().position();
        // A hit may kill and unlist an enemy: the walk still meets every other one once.
        Enemy::For_Each_Live_Enemy([&](Enemy& e) {
            if (!e.Targetable()) return;
            e.Invincible = false;
            e.Hurt(HIT_ELEMENT, dmg, KNOCK_BACK, from, body, false);
        });
    }
    // Counted even when there was no player to take the damage from, so the ally still gets to
    // leave.
    --Go_Stage_Count;
}

void ActionMan::End() {
    Action_ING = false;
    if (sprite_animator && sprite_animator->renderer && !sprite_animator->Idle_Sprite.empty())
        sprite_animator->renderer->sprite = sprite_animator->Idle_Sprite.front();
    // Lets Complete() notice a new order: if the count was 0 here and a sender sets 3 during the
    // flight, the two differ. The object is still active then, so showing it again would not start
    // the entry and Complete() calls entry() itself.
    m_leaving_count = Go_Stage_Count;
    world().tweens().kill(&own());
    world().tweens().move(own(), m_landing + EXIT_OFFSET, EXIT_TIME).ease(EXIT_EASE).on_complete([this] { Complete(); });
}

void ActionMan::Complete() {
    // Sent again while it flew out (its sender set a new count): it turns round rather than
    // taking the new attacks away with it.
    if (Go_Stage_Count != m_leaving_count) {
        entry();
        return;
    }
    game_object().set_active(false);
}
