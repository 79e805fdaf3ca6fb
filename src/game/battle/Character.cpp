/*
 * Brings allied actors onto the field and drives their timers while they fight. A birth takes
 * stats from the unit tables or from the cannon's body, refills health and then shows the object;
 * showing it runs the entry, which drops the actor to a remembered rest point. From then on each
 * fixed step of a running battle charges the next volley, reopens the shot gate and burns down a
 * limited life.
 */
#include "game/battle/Character.h"

#include <cstdio>

#include "game/battle/Fight_Master.h"
#include "game/battle/Fight_Item.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Unit_DB.h"
#include "game/shell/SoundManager.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

namespace {
template <class T>
T at_or(const std::vector<T>& v, int i, T fallback) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : fallback;
}

const Unit_Data* unit_row(int id) {
    if (!Unit_DB::me || id < 0 || static_cast<std::size_t>(id) >= Unit_DB::me->unit_DB.size()) return nullptr;
    return &Unit_DB::me->unit_DB[static_cast<std::size_t>(id)];
}

bool battle_running() { return Fight_Master::me && Fight_Master::me->GS == GS_RUNNING; }

// The table value of a skill at the player's active level, 0 where either is missing.
int skill_value(int skill) {
    if (!Misile_DB::me || !Now_Data::me) return 0;
    const auto& skills = Misile_DB::me->skill_DB;
    if (skill < 0 || static_cast<std::size_t>(skill) >= skills.size()) return 0;
    const auto& levels = skills[static_cast<std::size_t>(skill)].Skill_LV;
    const int lv = at_or(Now_Data::me->Active_Skill_LV, skill, -1);
    if (lv < 0 || static_cast<std::size_t>(lv) >= levels.size()) return 0;
    return levels[static_cast<std::size_t>(lv)].Value;
}
}  // namespace

void Character::awake() {
    m_live_layer = game_object().layer;
}

// ---- birth ----------------------------------------------------------------------------------

void Character::Birth_Unit(int ID) {
    CH_ID = ID;
    PS = PS_ALIVE;
    // The stats are looked up by CH_ID, so it must be set by now. The next line reads the fresh
    // ATK_Speed, which drops any speed change left from an earlier life.
    Status_Setting();
    Changed_ATK_Speed = Basic_Data.ATK_Speed * BIRTH_ATK_SPEED_FACTOR;
    revive();
    Z_Update();
    game_object().set_active(true);
    if (Main_Player::me && Main_Player::me->player)
        Main_Player::me->player->Chat(ui::Localization::get(BIRTH_LINE_KEY + std::to_string(ID)));
}

void Character::revive() {
    // An actor that died keeps nothing of its last life: full health, full life time, back on its
    // own layer and out of the death pose.
    HP = Basic_Data.HP;
    if (HP_time_MAX > LIFE_FLOOR) HP_time = HP_time_MAX;
    game_object().layer = m_live_layer;
    if (animator) animator->set_bool(DEATH_FLAG, false);
}

void Character::Status_Setting() {
    const Unit_Data* row = unit_row(CH_ID);
    if (row && Now_Data::me)
        Basic_Data.ATK = Unit_DB::me->DMG_by_LV(CH_ID, at_or(Now_Data::me->Now_Unit_LV, CH_ID, 0));
    Basic_Data.ATK_Range = UNIT_ATTACK_RANGE;
    // The stat is volleys per second: a table value of 2 seconds gives 0.5. fixed_update() then
    // adds 0.5 * PERCENT_BASE a step towards PERCENT_BASE / kFixedStep, which takes 2 / kFixedStep
    // steps, so 2 seconds again.
    if (row) {
        Basic_Data.ATK_TYPE = row->ATK_TYPE;
        // A table speed of zero or less would divide by zero: such a unit never fires on its own.
        Basic_Data.ATK_Speed = row->ATK_SPEED > 0 ? ATK_SPEED_NUMERATOR / row->ATK_SPEED : 0.0f;
    }
    if (!Now_Data::me) return;
    Basic_Data.Lucky = at_or(Now_Data::me->Unit_Ciritical, CH_ID, 0.0f);
    if (!row) return;
    switch (row->unit_TYPE) {
        case MECHANIC_CRITICAL_TYPE:
            Basic_Data.Critical_DMG = engine::BigInteger::from_float(Now_Data::me->Mechanin_CRITICAL_DMG_PER);
            break;
        case Unit_Type::Human:
        case Unit_Type::Air:
            Basic_Data.Critical_DMG = engine::BigInteger::from_float(Now_Data::me->HUMAN_CRITICAL_DMG_PER);
            break;
    }
}

void Character::Birth_Skill_Unit() {
    // GO_IDLE() returns early in this state, so it does not turn the skill unit into a PS_ALIVE
    // one.
    PS = PS_SKILL_UNIT_START;
    int value = 0, plus = 0;
    value = skill_value(Main_Player::SKILL_CLOUD_SHOT);
    if (Now_Data::me) plus = at_or(Now_Data::me->SKILL_Value_Plus, Main_Player::SKILL_CLOUD_SHOT, 0);
    // The bonus scales the skill value and the integer division drops the fraction: with a base of
    // 100, a value of 33 and a plus of 10 give 33 * 110 / 100 = 36.
    const int percent = value * (PERCENT_BASE + plus) / PERCENT_BASE;
    if (Main_Player::me && Main_Player::me->player)
        Basic_Data.ATK = Main_Player::me->player->Basic_Data.ATK * engine::BigInteger(percent) /
                         engine::BigInteger(PERCENT_BASE);
    DIRECT_SHOT = SKILL_UNIT_DIRECT;
    Changed_ATK_Speed = SKILL_UNIT_ATK_SPEED;
    Basic_Data.Misile_Speed = SKILL_UNIT_MISILE_SPEED;
    revive();
    game_object().set_active(SKILL_UNIT_START_SHOWN);
}

// ---- showing and entry ----------------------------------------------------------------------

void Character::on_enable() {
    if (!Origin_Setting) {
        Origin_Setting = true;
        Z_Update();
        Origin_Position = own().position();
    } else {
        // An actor hidden halfway through its drop would otherwise be lifted from that height and
        // start its next entry too high.
        own().set_position(Origin_Position);
    }
    Opening();
}

void Character::Opening() {
    const engine::Vec3 p = own().position();
    own().set_position({p.x, p.y + DROP_HEIGHT, Origin_Position.z});
    const Unit_Data* row = unit_row(CH_ID);
    auto& tweens = world().tweens();
    // Flying units get no callback, so Fin() with its landing sound and shake is for the others,
    // an actor without a table row included.
    if (row && row->unit_TYPE == FLYING_TYPE) {
        tweens.move_axis(own(), 1, Origin_Position.y, FLYING_ENTRY_TIME).ease(ENTRY_EASE);
        return;
    }
    tweens.move_axis(own(), 1, Origin_Position.y, LANDING_ENTRY_TIME).ease(ENTRY_EASE).on_complete([this] {
        Fin();
    });
}

void Character::Fin() {
    if (SoundManager::me) SoundManager::me->Landing();
    if (Fight_Master::me) Fight_Master::me->CameraShake();
    if (OBJ_Pool::me) OBJ_Pool::Make_OBJ(OBJ_Pool::me->Opening_C, OBJ_Pool::Opening_C_Number, own().position());
}

void Character::Z_Update() {
    engine::Vec3 p = own().position();
    // Depth follows position, x 4 and y -2 giving -0.08, so this has to run again after a move.
    p.z = p.y * p.x * DEPTH_FACTOR;
    own().set_position(p);
}

// ---- per step -------------------------------------------------------------------------------

float Character::unit_attack_speed_bonus() const {
    return Now_Data::me ? at_or(Now_Data::me->Unit_ATTACK_SPEED_PER, CH_ID, 0.0f) : 0.0f;
}

float Character::fast_attack_factor() const {
    const int plus = Now_Data::me ? at_or(Now_Data::me->SKILL_Value_Plus, Main_Player::SKILL_FAST_UNITS, 0) : 0;
    // Here the bonus is added to the skill value, not scaled with it as in Birth_Skill_Unit():
    // with a base of 100, a plus of 20 and a value of 80 give 200 / 100, twice the charge per
    // step.
    return (FAST_ATTACK_BASE + static_cast<float>(plus) + static_cast<float>(skill_value(Main_Player::SKILL_FAST_UNITS))) *
           FAST_ATTACK_SCALE;
}

void Character::fixed_update() {
    if (!battle_running()) return;
    float step = Changed_ATK_Speed * (ATTACK_SPEED_BASE + unit_attack_speed_bonus());
    if (Main_Player::me && Main_Player::me->FAST_MARINE_ING) step *= fast_attack_factor();
    atk_delay += step;
    // Attack() itself puts atk_delay back to 0, so charge above the threshold is lost, not carried
    // into the next volley.
    if (atk_delay >= ATTACK_THRESHOLD) {
        Attack_Motion(true);
        Attack();
    }
    // Attack() closes this gate and the count starts in the same step, so from 0 it opens on the
    // tenth step, the volley's own included.
    if (!Shot_Possible) {
        shot_delay += SHOT_STEP;
        if (shot_delay >= SHOT_THRESHOLD) {
            shot_delay = SHOT_RESET;
            Shot_Possible = true;
        }
    }
    if (CH_TYPE == Ch_Type::Friend && HP_time > LIFE_FLOOR) {
        HP_time -= LIFE_STEP;
        // HP_time is now at or below LIFE_FLOOR, so later steps skip this whole block and Die() is
        // called once per life time.
        if (HP_time <= LIFE_END) {
            Die();
        } else if (HP_Slider) {
            HP_Slider->set_value(HP_time_MAX > 0 ? HP_time / HP_time_MAX : 0.0f);
            if (HP_Slider_label) {
                char seconds[16];
                std::snprintf(seconds, sizeof seconds, LIFE_TIME_FORMAT, HP_time);
                HP_Slider_label->text = seconds;
            }
        }
    }
}

// ---- idle, end of attack, chat, coins -------------------------------------------------------

void Character::stop_body() {
    if (rigidbody2D) rigidbody2D->velocity = STOP_VELOCITY;
}

void Character::GO_IDLE() {
    if (!game_object().active_in_hierarchy() || is_dead_or_pooled() || PS == PS_SKILL_UNIT_START) return;
    move_Speed = Changed_Speed;
    stop_body();
    if (animator) {
        animator->set_trigger(IDLE_TRIGGER);
        animator->set_bool(WALK_FLAG, false);
    }
    PS = PS_ALIVE;
    moveState = MoveState::Stop;
    Z_Update();
}

void Character::Fight_End() {
    if (PS == PS_POOLED) return;
    // A volley still firing finds no target after its pause and searches again, so clearing this
    // re-aims it and does not stop it.
    attack_target_CH = nullptr;
    GO_IDLE();
    // A dead actor loses its target above but keeps the speed and velocity it has.
    if (PS == PS_DEAD) return;
    move_Speed = Changed_Speed;
    if (rigidbody2D) rigidbody2D->velocity = RESUME_VELOCITY;
}

void Character::Chat(const std::string& script) {
    if (!Text) return;
    // The label sits two levels below the bubble, and its text is set before the bubble is shown
    // again.
    engine::GameObject* holder = Text->game_object().parent();
    engine::GameObject* bubble = holder ? holder->parent() : nullptr;
    Text->text = script;
    engine::show_again(bubble);
}

void Character::MakeCoin(const engine::BigInteger&) {
    if (!OBJ_Pool::me) return;
    Fight_Item::Drop coin;
    coin.scale = COIN_START_SCALE;
    Fight_Item::Throw(OBJ_Pool::me->Coin, OBJ_Pool::Coin_Number, coin, own().position());
}
