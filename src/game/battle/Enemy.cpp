#include "game/battle/Enemy.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/battle/Battle_Physics.h"
#include "game/battle/Character.h"
#include "game/battle/DMG_panel.h"
#include "game/battle/Dungeon_Boss.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Portal.h"
#include "game/data/Misile_DB.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Unit_DB.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Slider.h"

using engine::BigInteger;
using engine::Vec3;

namespace {
Fight_Master* director() { return Fight_Master::me; }

bool shown(const engine::GameObject* o) { return o && o->active_in_hierarchy(); }

void show(engine::GameObject* o, bool on) {
    if (o) o->set_active(on);
}

// A hit's shake of the body, the same on every hit: restarting it sets only what a restart changes.
constexpr engine::ShakeSpec HIT_SHAKE{Enemy::SHAKE_TIME, Enemy::SHAKE_STRENGTH, Enemy::SHAKE_VIBRATO,
                                      Enemy::SHAKE_RANDOMNESS, false, true};

// A monster row's hit points for a level; without the tables the scene's value stands.
BigInteger table_hp(int id, int lv, bool boss, bool portal, const BigInteger& fallback) {
    Monster_DB* db = Monster_DB::me;
    if (!Enemy::Curves_Ready(id)) {
        engine::Log::warning("Enemy: no monster row " + std::to_string(id) + " for its hit points");
        return fallback;
    }
    return db->Monster_HP_by_LV(id, lv, boss, portal);
}

// The missile a contact came from. Its collider notes it at the first contact: a search of the
// object's behaviours reads a line of memory for each one it passes, on every hit.
Misile* missile_of(engine::Collider2D& c) {
    if (engine::Behaviour* b = c.contact_note(); b && typeid(*b) == typeid(Misile)) return static_cast<Misile*>(b);
    Misile* m = c.game_object().get<Misile>();
    if (m) c.set_contact_note(m);
    return m;
}

// Inline: every hit plays it, and a call of its own would only pass it on.
[[gnu::always_inline]] inline void play_hit() {
    if (SoundManager::me) SoundManager::me->Hit();
}
}  // namespace

bool Enemy::Curves_Ready(int id) {
    const Monster_DB* db = Monster_DB::me;
    return db && Unit_DB::me && !Unit_DB::me->JEGOP_TEN_table.empty() && id >= 0 &&
           static_cast<std::size_t>(id) < db->monster_DB.size();
}

// ---- birth -------------------------------------------------------------------------------------

void Enemy::birth_common(const BigInteger& hp) {
    HP = hp;
    Basic_Data.HP = hp;
    if (HP_text) HP_text->text = Now_Data::INT_to_ABC(HP);
    PS = PS_ALIVE;
    game_object().layer = LIVE_ENEMY_LAYER;
    Z_Update();
    Join_Live_Enemies();
    if (Hit_transform) HIt_Base_Position = Hit_transform->transform().local_position();
}

void Enemy::Birth(int LV) {
    CH_LV = LV;
    if (HP_bar) HP_bar->set_value(FULL_BAR);
    if (HP_bar) show(&HP_bar->game_object(), false);
    birth_common(table_hp(CH_ID, LV, BOSS, Portal, Basic_Data.HP));
    if (Monster_DB* db = Monster_DB::me; db && CH_ID >= 0 && static_cast<std::size_t>(CH_ID) < db->monster_DB.size()) {
        Basic_Data.Move_Speed = db->monster_DB[static_cast<std::size_t>(CH_ID)].Move_Speed;
        Changed_Speed = Basic_Data.Move_Speed;
    }
    if (Text && Text->game_object().parent()) show(Text->game_object().parent(), false);
    Golrem = CH_ID == FIRST_GOLEM_ID || CH_ID == SECOND_GOLEM_ID;
    // A plain enemy in a slot that last held an invincible portal monster must be hittable.
    if (!Portal) Invincible = false;
    // A portal monster without its portal is still a portal monster; it just has no rare portal.
    if (Portal) {
        if (portal_data) portal_data->Setting(false);
        start_routine(One_seconc_Invincible());
    }
    candy_roll();
}

void Enemy::candy_roll() {
    Event_Mon = false;
    show(Event_CAP, false);
    if (Portal || Golrem || GOLREM_HELLSTONE || !director()) return;
    const int threshold = BOSS ? BOSS_CANDY_THRESHOLD : CANDY_THRESHOLD;
    if (director()->EVENT_CANDY_Possible <= threshold) return;
    --director()->EVENT_CANDY_Possible;
    show(Event_CAP, true);
    Event_Mon = true;
}

void Enemy::Birth_Dungeon_A_Boss(int LV) {
    CH_LV = LV;
    if (HP_bar) {
        HP_bar->set_value(DUNGEON_BOSS_BAR_FIRST);
        HP_bar->set_value(DUNGEON_BOSS_BAR_SECOND);
    }
    birth_common(table_hp(DUNGEON_BOSS_ID, LV, true, false, Basic_Data.HP));
    if (GOLREM_HELLSTONE) {
        Origin_speed = Changed_Speed;
        start_routine(GORLEM_Direct_CHANGE());
    }
}

void Enemy::Birth_Dungeon_C_MONSTER(int LV) {
    CH_LV = LV;
    if (HP_bar) HP_bar->set_value(FULL_BAR);
    birth_common(table_hp(OUTSIDE_MONSTER_ID, LV, false, false, Basic_Data.HP));
    Basic_Data.Move_Speed = OUTSIDE_MONSTER_SPEED;
    Changed_Speed = OUTSIDE_MONSTER_CHANGED_SPEED;
}

void Enemy::Z_Update() {
    Vec3 p = own().position();
    p.z = p.y * p.x * DEPTH_FACTOR;
    own().set_position(p);
}

// ---- the list of live enemies -------------------------------------------------------------------

void Enemy::Join_Live_Enemies() {
    if (!director()) return;
    auto& list = director()->Live_Enemies;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Enemy::Leave_Live_Enemies() {
    if (!director()) return;
    auto& list = director()->Live_Enemies;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Enemy::For_Each_Live_Enemy(const std::function<void(Enemy&)>& fn) {
    if (!director()) return;
    const std::vector<Enemy*> snapshot = director()->Live_Enemies;
    for (Enemy* e : snapshot) {
        const auto& now = director()->Live_Enemies;
        if (std::find(now.begin(), now.end(), e) != now.end()) fn(*e);
    }
}

// ---- movement -----------------------------------------------------------------------------------

// ---- contacts -----------------------------------------------------------------------------------

void Enemy::on_trigger_enter(engine::Collider2D& Target) {
    if (PS == PS_DEAD) return;
    // The missile's tag first: nearly every contact is a missile's, and no tag is both.
    const std::string& tag = Target.game_object().tag;
    if (tag == MISSILE_TAG)
        missile_contact(Target);
    else if (tag == GOAL_TAG)
        goal_contact();
}

void Enemy::goal_contact() {
    Fight_Master* fm = director();
    // Once the run has stopped its result stands: enemies still walking in change nothing.
    if (!fm || fm->GS != GS_RUNNING) return;
    if (fm->stage_type != Stage_Type::Normal) {
        Show_Dungeon_Result(false);
        return;
    }
    // The special bosses B and D fight under a dungeon stage type, so in a normal stage this
    // branch only meets a flag left over; it ends the stage the same way.
    fm->Stage_Fail();
}

void Enemy::Show_Dungeon_Result(bool clear) {
    if (UI_Master::me && UI_Master::me->Dungeon_Clear_Popup) {
        UI_Master::me->Dungeon_Clear_Popup->Setting(clear);
        return;
    }
    // Without the result popup the run still ends.
    if (director()) director()->GS = GS_STOPPED;
}

void Enemy::missile_contact(engine::Collider2D& Target) {
    misile = missile_of(Target);
    if (!misile) [[unlikely]]
        return;
    Misile& m = *misile;

    play_hit();
    if (OBJ_Pool::me) {
        engine::Transform& self = own();
        const Vec3 at = (m.transform().position() + m_places.hit_point(Hit_Point ? *Hit_Point : self, self)) *
                        HIT_EFFECT_FACTOR;
        OBJ_Pool::Make_OBJ(OBJ_Pool::me->effect_Hitted, OBJ_Pool::effect_Hitted_Number, at);
    }
    attacked_BY = m.owner;
    if (!m.WORK_Possible) [[unlikely]]
        return;

    // The rare kinds of hit are out of line, so that the common one reads on in a straight line.
    if (m.Oneshot) [[unlikely]] {
        fixed_hit(m);
        return;
    }

    hurt(m.DMG, m.owner, m.Critical);

    if (Golrem) [[unlikely]] {
        if (golem_hit()) return;
    }

    if (Main_Player::me && Main_Player::me->Add_Mineral_ING) [[unlikely]]
        mineral_skill_gold();

    if (executes(m)) [[unlikely]] {
        Die();
        return;
    }

    if (m.After_Bomb)
        m.Boom();
    else if (!m.Piercing)
        m.Exit();
    else if (Portal)
        end_missile(true);
}

void Enemy::fixed_hit(Misile& m) {
    // The fixed hit: one point of damage, then most of the time the missile is spent.
    Hurt(FIXED_HIT_ELEMENT, BigInteger(1), m.KnockBack, m.transform().position(), m.owner, m.Critical);
    if (engine::Random::range(0, FIXED_HIT_RANGE) == 0) {
        if (director()) director()->CameraShake();
        play_hit();
    } else {
        end_missile(false);
    }
}

bool Enemy::golem_hit() {
    Imsi_BIG_int = Basic_Data.HP / GOLEM_HIT_DIVISOR;
    if (Imsi_BIG_int < BigInteger(1)) Imsi_BIG_int = BigInteger(1);
    if (GOLREM_HELLSTONE) {
        if (director()) ++director()->Dungeon_E_Hell_stone_Count;
        Make_P_Stone(BigInteger(0));
        if (Now_Data::me) Now_Data::me->P_STONE_Change(BigInteger(1));
        end_missile(false);
        return true;
    }
    const Now_Data* nd = Now_Data::me;
    const float bonus = (nd ? nd->GOLD_BONUS_PER_ALL + nd->GOLD_BONUS_PER_GOLREM : 0.0f) +
                        static_cast<float>(Main_Player::me ? Main_Player::me->Mineral_Bonus_ING : PERCENT_BASE);
    Drop_GOLD(Imsi_BIG_int * BigInteger::from_float(bonus) / PERCENT_BASE, 1);
    return false;
}

void Enemy::mineral_skill_gold() {
    const Now_Data* nd = Now_Data::me;
    if (!nd || !Curves_Ready(MINERAL_MONSTER_ID)) return;
    const int s = MINERAL_SKILL_INDEX;
    int value = 0;
    if (const Misile_DB* db = Misile_DB::me; db && static_cast<std::size_t>(s) < db->skill_DB.size()) {
        const auto& levels = db->skill_DB[s].Skill_LV;
        const int lv = static_cast<std::size_t>(s) < nd->Active_Skill_LV.size() ? nd->Active_Skill_LV[s] : 0;
        if (!levels.empty()) value = levels[static_cast<std::size_t>(std::clamp(lv, 0, int(levels.size()) - 1))].Value;
    }
    const int plus = static_cast<std::size_t>(s) < nd->SKILL_Value_Plus.size() ? nd->SKILL_Value_Plus[s] : 0;
    const float sum = nd->GOLD_BONUS_PER_ALL + nd->GOLD_BONUS_PER_NORMAL +
                      static_cast<float>(Main_Player::me->Mineral_Bonus_ING) + static_cast<float>(value);
    const BigInteger gold = Monster_DB::me->Monster_Gold_by_LV(MINERAL_MONSTER_ID, nd->LV, false) *
                            BigInteger::from_float(sum) * BigInteger(PERCENT_BASE + plus) / MINERAL_DIVISOR;
    Drop_GOLD(gold, 1);
}

[[gnu::always_inline]] inline bool Enemy::executes(const Misile& m) {
    // The checks read nothing they change, so the one most often false comes first: without the
    // execution upgrade a hit reads no more than the one value, and not the shooter at all.
    const Now_Data* nd = Now_Data::me;
    if (!nd || !(nd->JUST_KILL_20 > EXECUTION_FLOOR) || BOSS || Portal || DUNGEON_BOSS) return false;
    if (!m.owner || m.owner->CH_TYPE != Ch_Type::Player) return false;
    if (!(HP * EXECUTION_FACTOR < Basic_Data.HP)) return false;
    return static_cast<float>(engine::Random::range(0, PERCENT_BASE)) < nd->JUST_KILL_20;
}

void Enemy::end_missile(bool explode) {
    if (!misile) return;
    if (explode)
        misile->Boom();
    else
        misile->Exit();
}

// ---- damage -------------------------------------------------------------------------------------

[[gnu::always_inline]] inline void Enemy::hurt(const BigInteger& DMG, Character* FromCH, bool critical) {
    attacked_BY = FromCH;
    if (PS == PS_DEAD || PS == PS_POOLED) [[unlikely]]
        return;
    // Summed here and stored once, step for step as in the field: a store there could be read
    // back through the other values, so each step would wait on the one before.
    float multiply = BASE_MULTIPLY;
    const Now_Data* nd = Now_Data::me;
    if (nd) {
        if (BOSS) [[unlikely]] {
            multiply += nd->DMG_PLUS_PER_BOSS_TARGET;
        } else if (Golrem) [[unlikely]] {
            multiply += nd->DMG_PLUS_PER_GOLREM_TARGET;
        } else if (Portal) [[unlikely]] {
            multiply += nd->DMG_PLUS_PER_Portal_TARGET;
        } else if (DUNGEON_BOSS) [[unlikely]] {
            multiply += nd->DMG_PLUS_PER_DUNGEON_BOSS_TARGET;
            if (boss_data) {
                switch (boss_data->boss_type) {
                    case Stage_Type::Dungeon_A: multiply += nd->Dungeon_A_boss_ADD_DMG_PER; break;
                    case Stage_Type::Dungeon_B: multiply += nd->Dungeon_B_boss_ADD_DMG_PER; break;
                    case Stage_Type::Dungeon_D: multiply += nd->Dungeon_D_boss_ADD_DMG_PER; break;
                    default: break;
                }
            }
        } else {
            multiply += nd->DMG_PLUS_PER_NORMAL_TARGET;
        }
        const float live = director() ? static_cast<float>(director()->Live_Enemies.size()) : 0.0f;
        multiply += nd->ATTACK_PER_Enemy_Count * live;
    }
    Multiply = multiply;
    // The damage times the whole part of the factor, cut by the percent base. Worked in 64 bits
    // while the product fits, as the whole numbers' own operations would; past that they do it.
    const long long factor = engine::truncate_to_int32(multiply);
    long long scaled = 0;
    if (DMG.fits_int64() && !__builtin_mul_overflow(DMG.to_int64(), factor, &scaled)) [[likely]]
        Real_DMG = scaled / PERCENT_BASE;
    else
        scale_damage(DMG, factor);
    if (Real_DMG.sign() <= 0) [[unlikely]]
        Real_DMG = static_cast<long long>(MIN_DAMAGE);  // below one, as a whole number

    // Its transform, looked up once for the rest of the hit: nothing below sets what it is.
    engine::Transform& self = own();
    if (!Hit_transform) {
        lose_hp(Real_DMG, critical, self);
    } else if (self.position().x > SHAKE_LINE) {
        world().tweens().shake_then<&Enemy::To_BasedPosition, HIT_SHAKE>(*this, Hit_transform->transform());
        lose_hp(Real_DMG, critical, self);
    } else {
        lose_hp(Real_DMG / NEAR_DIVISOR, false, self);
    }
}

void Enemy::scale_damage(const BigInteger& DMG, long long factor) {
    Real_DMG = DMG;
    Real_DMG *= BigInteger(factor);
    Real_DMG /= PERCENT_BASE;
}

[[gnu::always_inline]] inline void Enemy::lose_hp(const BigInteger& value, bool critical, engine::Transform& self) {
    if (Invincible) [[unlikely]] {
        if (director()) director()->Mop_delay_ADD = INVINCIBLE_HIT_DELAY;
        return;
    }
    if (value.sign() <= 0) [[unlikely]]
        return;
    if (GOLREM_HELLSTONE) [[unlikely]] {
        HP -= BigInteger(1);
    } else {
        HP -= value;
        if (OBJ_Pool::me) {
            if (DMG_panel* panel = OBJ_Pool::take_next(OBJ_Pool::me->DMG_panel, OBJ_Pool::DMG_panel_Number)) {
                const Vec3 here = self.position();
                const float bar_y = HP_bar ? m_places.bar_height(HP_bar->transform(), self) : here.y;
                panel->Setting(value, critical, {here.x, bar_y + NUMBER_LIFT, NUMBER_DEPTH});
            }
        }
    }
    if (HP_bar) show(&HP_bar->game_object(), true);
    update_hp();
    if (DUNGEON_BOSS) [[unlikely]] {
        if (HP_text) show(&HP_text->game_object(), true);
        // A boss that this hit killed has no parts left to break.
        if (boss_data && boss_data->boss_type == Stage_Type::Dungeon_D && PS == PS_ALIVE) boss_data->Parts_LV_Check();
    }
}

[[gnu::always_inline]] inline void Enemy::update_hp() {
    // A sign, not compares with a made zero: a bar is updated on every hit. Nothing below changes
    // the hit points before the death they call for.
    const bool gone = HP.sign() <= 0;
    if (gone) [[unlikely]]
        HP = BigInteger(0);
    if (HP_bar) HP_bar->set_value(Now_Data::Divide_to_Float(HP, Basic_Data.HP));
    // Its number is shown for a while after some births, and for the dungeon bosses.
    if (HP_text && shown(&HP_text->game_object())) [[unlikely]]
        write_hp_text();
    if (gone) [[unlikely]]
        Die();
}

void Enemy::write_hp_text() { HP_text->text = Now_Data::INT_to_ABC(HP); }

void Enemy::Hurt(int /*MAIN_Ele*/, const BigInteger& DMG, float /*K_Value*/, Vec3 /*From*/, Character* FromCH,
                 bool critical) {
    hurt(DMG, FromCH, critical);
}

void Enemy::HP_MINUS(const BigInteger& value, bool critical) { lose_hp(value, critical, own()); }

void Enemy::HPUpdate() { update_hp(); }

void Enemy::Healing(BigInteger DMG) {
    if (PS == PS_DEAD) return;
    if (HP + DMG > Basic_Data.HP) DMG = Basic_Data.HP - HP;
    HP += DMG;
    HPUpdate();
}

void Enemy::Die() {
    if (!game_object().active_in_hierarchy() || PS == PS_POOLED || PS == PS_DEAD) return;
    stop_all_routines();
    TRUE_DEATH();
}

void Enemy::Remove() {
    PS = PS_POOLED;
    if (sprite_Renderer) sprite_Renderer->color = PLAIN_COLOR;
    HP = BigInteger(0);
    game_object().layer = DEAD_ENEMY_LAYER;
    game_object().set_active(false);
}

void Enemy::KNOCK_BACK(float K_Value, Vec3 /*From*/) {
    knockback_value = (K_Value - Basic_Data.KB_Regist * RESISTANCE_FACTOR) * PUSH_FACTOR;
    if (knockback_value < PUSH_FLOOR) knockback_value = PUSH_FLOOR_VALUE;
    if (knockback_value > PUSH_CEILING) knockback_value = PUSH_CEILING_VALUE;
    if (!rigidbody2D) return;
    rigidbody2D->velocity = STOP_VELOCITY;
    rigidbody2D->add_impulse({knockback_value, PUSH_LIFT, 0});
}

void Enemy::Chat(const std::string& script) {
    if (!Text) return;
    engine::GameObject* bubble = Text->game_object().parent();
    show(bubble, false);
    Text->text = script;
    show(bubble, true);
}

void Enemy::To_BasedPosition() {
    if (Hit_transform) Hit_transform->transform().set_local_position(HIt_Base_Position);
}

// ---- routines -----------------------------------------------------------------------------------

engine::Routine Enemy::One_seconc_Invincible() {
    if (HP_bar) show(&HP_bar->game_object(), true);
    if (HP_text) show(&HP_text->game_object(), true);
    Invincible = true;
    co_await engine::wait_seconds(INVINCIBILITY_TIME);
    // During a boss fight the portal monster stays out of reach.
    if (!director() || !director()->BOSS_FIGHT) Invincible = false;
}

engine::Routine Enemy::GORLEM_Direct_CHANGE() {
    while (game_object().active_in_hierarchy()) {
        const float x = own().local_position().x;
        if (x <= LOWER_TURN_LINE) {
            Changed_Speed = Origin_speed;
            if (Hit_transform) Hit_transform->transform().set_local_scale(FIRST_FACING);
        } else if (x >= UPPER_TURN_LINE) {
            Changed_Speed = REVERSE_BASE - Origin_speed;
            if (Hit_transform) Hit_transform->transform().set_local_scale(SECOND_FACING);
        }
        co_await engine::next_frame();
    }
}

engine::Routine Enemy::FadeOut(float Delay) {
    co_await engine::wait_seconds(Delay);
    if (sprite_Renderer) {
        float alpha = FADE_START;
        for (int i = 0; i < FADE_STEPS; ++i) {
            alpha -= FADE_STEP;
            engine::Color c = FADE_COLOR;
            c.a = alpha;
            sprite_Renderer->color = c;
            co_await engine::wait_seconds(FADE_INTERVAL);
        }
    }
    // A faded enemy has left the field for good, so it leaves the list too.
    Leave_Live_Enemies();
    Remove();
}
