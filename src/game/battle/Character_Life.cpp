// Hits, healing, the hit-point bar and death of an allied actor.
#include "game/battle/Character.h"
#include "game/battle/Character_Buff_Manager.h"
#include "game/battle/DMG_panel.h"
#include "game/battle/OBJ_Pool.h"
#include "game/shell/SoundManager.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace {
// Current over maximum hit points in 0..1, exact for any size of number; an empty bar when the
// record has no maximum.
float hp_ratio(const engine::BigInteger& hp, const engine::BigInteger& max) {
    // The share is worked out in whole numbers and cut to ten-thousandths: 1 of 3 gives 10000 / 3
    // = 3333, so 0.3333. A living actor with less than one ten-thousandth left therefore shows an
    // empty bar.
    constexpr int kSteps = 10000;
    if (max <= engine::BigInteger(0) || hp <= engine::BigInteger(0)) return 0.0f;
    if (hp >= max) return 1.0f;
    return static_cast<float>((hp * engine::BigInteger(kSteps) / max).to_double() / kSteps);
}
}  // namespace

void Character::Hurt(int, const engine::BigInteger& DMG, float, engine::Vec3, Character* FromCH, bool critical) {
    // Recorded before the check below, so even a hit that is then ignored leaves its sender here.
    attacked_BY = FromCH;
    if (is_dead_or_pooled() || !game_object().active_in_hierarchy()) return;
    if (SoundManager::me) SoundManager::me->Hit();
    if (OBJ_Pool::me) {
        const engine::Vec3 at = animator ? animator->transform().position() : own().position();
        OBJ_Pool::Make_OBJ(OBJ_Pool::me->effect_Hitted, OBJ_Pool::effect_Hitted_Number, at);
    }
    Real_DMG = DMG <= engine::BigInteger(DAMAGE_FLOOR) ? engine::BigInteger(MIN_DAMAGE) : DMG;
    // A new hit drops the wait of an earlier Hurt_State, which would otherwise send the actor back
    // to idle partway through this one.
    stop_all_routines();
    start_routine(Hurt_State());
    // Must come after the routines are stopped and started: a fatal hit reaches Die through
    // HPUpdate, and Die starts the fade. Stopping routines after that would cancel the fade, and
    // the Remove at its end would not run.
    HP_MINUS(Real_DMG, critical);
}

void Character::KNOCK_BACK(float K_Value, engine::Vec3) {
    // Resistance is taken off before the push is scaled, and the result is held between PUSH_FLOOR
    // and PUSH_CEILING. The figure is kept even for an actor without a rigid body.
    knockback_value = (K_Value - Basic_Data.KB_Regist * RESIST_FACTOR) * PUSH_FACTOR;
    if (knockback_value < PUSH_FLOOR) knockback_value = PUSH_FLOOR;
    if (knockback_value > PUSH_CEILING) knockback_value = PUSH_CEILING;
    if (!rigidbody2D) return;
    // Cleared first, so the push starts from the same velocity however the actor was moving and
    // quick hits do not add up.
    rigidbody2D->velocity = STOP_VELOCITY;
    rigidbody2D->add_impulse({knockback_value, PUSH_LIFT, 0});
}

engine::Routine Character::Hurt_State() {
    moveState = MoveState::Stop;
    if (animator) {
        animator->set_bool(WALK_FLAG, false);
        animator->set_trigger(HURT_TRIGGER);
    }
    PS = PS_HURT;
    co_await engine::wait_seconds(HURT_TIME);
    // The state may have changed during the wait, for instance to PS_DEAD; only an actor still
    // marked as hurt goes back to idle.
    if (PS == PS_HURT) GO_IDLE();
}

// A value of zero or less takes nothing and shows no number, but the bar and the death check are
// still brought up to date.
void Character::HP_MINUS(const engine::BigInteger& value, bool critical) {
    if (value > engine::BigInteger(0)) {
        HP -= value;
        if (OBJ_Pool::me) {
            if (::DMG_panel* panel = OBJ_Pool::take_next(OBJ_Pool::me->DMG_panel, OBJ_Pool::DMG_panel_Number)) {
                panel->Setting(value, critical);
                // The number takes its height from the bar when there is one, else from the actor;
                // its sideways place is the actor's in both cases.
                const float bar_y = HP_Slider ? HP_Slider->transform().position().y : own().position().y;
                panel->transform().set_position({own().position().x, bar_y + NUMBER_LIFT, NUMBER_DEPTH});
            }
        }
    }
    HPUpdate();
}

void Character::Healing(const engine::BigInteger& DMG) {
    if (is_dead_or_pooled()) return;
    engine::BigInteger amount = DMG;
    // Cut to what is missing, so the label shows the real gain: at 90 of 100, a heal of 30 becomes
    // 10 and reads +10.
    if (HP + amount > Basic_Data.HP) amount = Basic_Data.HP - HP;
    engine::show_again(Heal_EF);
    if (GetDMG_Label) {
        GetDMG_Label->text = "+" + amount.to_string();
        engine::show_again(&GetDMG_Label->game_object());
    }
    HP += amount;
    HPUpdate();
}

void Character::HPUpdate() {
    // The bar is shown before the death check because TRUE_DEATH hides it again; the other way
    // round would leave a bar over a dead actor.
    if (HP_Slider) {
        // A record with no maximum shows an empty bar instead of dividing by zero.
        HP_Slider->set_value(hp_ratio(HP, Basic_Data.HP));
        HP_Slider->game_object().set_active(true);
    }
    if (HP > Basic_Data.HP) HP = Basic_Data.HP;
    if (HP <= engine::BigInteger(0)) {
        HP = engine::BigInteger(0);
        Die();
    }
}

void Character::Die() {
    if (is_dead_or_pooled() || !game_object().active_in_hierarchy()) return;
    // Stops a pending Hurt_State before the fade begins; the order matters, since the stop would
    // end the fade too.
    stop_all_routines();
    start_routine(FadeOut(DEATH_FADE_DELAY));
    TRUE_DEATH();
}

void Character::TRUE_DEATH() {
    if (uiPanel) uiPanel->depth = DEATH_ORDER;
    HP = engine::BigInteger(0);
    moveState = DEATH_MOVE_STATE;
    PS = PS_DEAD;
    move_Speed = DEATH_MOVE_SPEED;
    if (animator) {
        animator->speed = DEATH_ANIM_SPEED;
        animator->set_bool(WALK_FLAG, false);
        animator->set_bool(DEATH_FLAG, true);
    }
    game_object().layer = DEAD_LAYER;
    if (HP_Slider) {
        HP_Slider->game_object().set_active(false);
        if (HP_Slider_label) HP_Slider_label->game_object().set_active(false);
    }
}

engine::Routine Character::FadeOut(float Delay) {
    co_await engine::wait_seconds(Delay);
    float alpha = FADE_START;
    // Steps are counted instead of testing alpha, so rounding in the float cannot add or drop one.
    // A missing sprite still runs the full time.
    for (int i = 0; i < FADE_STEPS; ++i) {
        alpha = Fade_Step(sprite_Renderer, alpha);
        co_await engine::wait_seconds(FADE_INTERVAL);
    }
    // Hiding ends this routine at its next wait; there is none left, so the removal still runs.
    game_object().set_active(false);
    Remove();
}

float Character::Fade_Step(engine::SpriteRenderer* sprite, float alpha) {
    alpha -= FADE_STEP;
    if (sprite) sprite->color = engine::Color{FADE_COLOR.r, FADE_COLOR.g, FADE_COLOR.b, alpha};
    return alpha;
}

void Character::Remove() {
    PS = PS_POOLED;
    // The fade left the sprite see-through; its plain colour is put back so the actor is visible
    // when the pool hands it out again.
    if (sprite_Renderer) sprite_Renderer->color = PLAIN_COLOR;
    if (Text) {
        engine::GameObject* holder = Text->game_object().parent();
        engine::set_shown(holder ? holder->parent() : nullptr, false);
    }
    if (character_Buff_Manager) character_Buff_Manager->All_Clear();
    if (HP_Slider) {
        HP_Slider->set_value(BAR_REMOVAL_VALUE);
        HP_Slider->game_object().set_active(false);
    }
    game_object().set_active(false);
}
