// Volleys and single shots of an allied actor.
#include "engine/Random.h"
#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Sprite_Animator.h"
#include "game/data/Now_Data.h"
#include "game/shell/SoundManager.h"

namespace {
bool alive(const Enemy* e) { return e && e->Targetable(); }
engine::Transform& place_of(Enemy& e) { return e.ThisTransform ? *e.ThisTransform : e.transform(); }
engine::Transform* aim_of(Enemy& e) { return &e.hit_point(); }
}  // namespace

void Character::Attack_Motion(bool stop) {
    if (is_dead_or_pooled()) return;
    ReadyToAttack = false;
    engine::show_again(S_Pivot);
    if (S_animator) {
        S_animator->Attack();
        return;
    }
    if (stop) {
        move_Speed = ATTACK_MOVE_SPEED;
        moveState = MoveState::Stop;
        if (animator) animator->set_bool(WALK_FLAG, false);
        if (DIRECT_SHOT && Fight_Master::me) Fight_Master::me->CameraShake();
    }
    if (!animator) return;
    if (attack_count < 0 || attack_count > 2) attack_count = 0;
    animator->set_trigger(ATTACK_TRIGGERS[attack_count]);
    attack_count = attack_count == 2 ? 0 : attack_count + 1;
}

void Character::Attack() {
    if (is_dead_or_pooled() || !is_live()) return;
    atk_delay = ATTACK_RESET;
    Shot_Possible = ATTACK_SHOT_FLAG;
    start_routine(Attack_co());
}

engine::Routine Character::Attack_co() {
    Find_Target();
    if (!attack_target_CH) co_return;
    const bool near = place_of(*attack_target_CH).position().x <= NEAR_LINE_X;
    const Volley volley = near ? Volley{NEAR_DIRECT, NEAR_SHOT_PAUSE} : Volley{FAR_DIRECT, FAR_SHOT_PAUSE};
    engine::show_again(GUN);
    for (std::size_t i = 0; i < Shot_Point.size(); ++i) {
        engine::Transform* point = Shot_Point[i];
        if (!point || !point->game_object().active_in_hierarchy()) continue;
        // The enemy aimed at may have died during the last pause: aim again, or stop firing.
        if (!alive(attack_target_CH)) Find_Target();
        if (!attack_target_CH) co_return;
        Arrow_Attack(volley.direct, static_cast<int>(i), false);
        co_await engine::wait_seconds(volley.pause);
    }
    co_await engine::wait_seconds(CLOSING_PAUSE);
}

void Character::Find_Target() {
    attack_target_CH = nullptr;
    distance_checksum = SEARCH_LIMIT;
    if (!Fight_Master::me) return;
    const float x = own().position().x;
    const std::vector<Enemy*> enemies = Fight_Master::me->Live_Enemies;
    for (Enemy* e : enemies) {
        if (!alive(e)) continue;
        const float ex = place_of(*e).position().x;
        if (ex > x && ex < distance_checksum) {
            attack_target_CH = e;
            distance_checksum = ex;
        }
    }
    if (!To_Portal) return;
    for (Enemy* e : enemies)
        if (alive(e) && e->Portal) attack_target_CH = e;
}

int Character::missile_id_for_shot() {
    if (CH_TYPE != Ch_Type::Player || !Now_Data::me) return Basic_Data.ATK_TYPE;
    const std::vector<int>& equipped = Now_Data::me->EQUIP_MISILEs;
    // Only the usable slots take part in the rotation; a count outside the list means all of it.
    int usable = Now_Data::me->EQUIP_POSSILBEs_Count;
    if (usable <= 0 || usable > static_cast<int>(equipped.size())) usable = static_cast<int>(equipped.size());
    if (usable == 0) return Basic_Data.ATK_TYPE;
    if (Misile_array_Number < 0 || Misile_array_Number >= usable) Misile_array_Number = 0;
    int id = equipped[static_cast<std::size_t>(Misile_array_Number)];
    Misile_array_Number = Misile_array_Number + 1 >= usable ? 0 : Misile_array_Number + 1;
    // An empty slot fires the first equipped missile instead, and the body's own kind when that
    // slot is empty too.
    if (id == SPECIAL_MISSILE_ID) id = equipped.front();
    if (id == SPECIAL_MISSILE_ID) id = Basic_Data.ATK_TYPE;
    return id;
}

void Character::Arrow_Attack(bool UnconditionalDirect, int POINT, bool Minimun) {
    // Without a target nothing is taken from the pool: the missile at the cursor may still be in
    // flight, and resetting it would wipe its damage and owner.
    if (!attack_target_CH || !OBJ_Pool::me) return;
    if (POINT < 0 || static_cast<std::size_t>(POINT) >= Shot_Point.size() || !Shot_Point[static_cast<std::size_t>(POINT)])
        return;
    misile = OBJ_Pool::take_next(OBJ_Pool::me->Fireball_misile, OBJ_Pool::Fireball_misile_Number);
    if (!misile) return;
    misile->Clear();
    engine::Transform& mt = misile->transform();
    mt.set_position(Shot_Point[static_cast<std::size_t>(POINT)]->position());
    misile->owner = this;
    misile->KnockBack = Basic_Data.Knockback;
    misile->Speed = Basic_Data.Misile_Speed;
    misile->Oneshot = ONESHOT_DEFAULT;
    if (!DIRECT_SHOT) misile->target = aim_of(*attack_target_CH);
    misile->Missile_ID = missile_id_for_shot();

    // The roll decides the damage, so it comes first.
    const bool steam_pack = Main_Player::me && Main_Player::me->SteamPACK;
    misile->Critical = steam_pack || Basic_Data.Lucky * LUCK_FACTOR > static_cast<float>(engine::Random::range(0, CRITICAL_RANGE));
    float scale = NORMAL_SCALE;
    if (Minimun) {
        scale = SMALL_SCALE;
        misile->DMG = Basic_Data.ATK / engine::BigInteger(SMALL_SHOT_DIVISOR);
        // The mini volley spreads one shot's worth over every muzzle.
        misile->DMG = misile->DMG / engine::BigInteger(static_cast<long long>(Shot_Point.size()));
    } else if (misile->Critical) {
        scale = CRITICAL_SCALE;
        misile->DMG = Basic_Data.ATK * Basic_Data.Critical_DMG / engine::BigInteger(CRITICAL_DIVISOR);
    } else {
        misile->DMG = Basic_Data.ATK;
    }
    mt.set_local_scale({scale, scale, scale});

    if (Piercing_ATTACKER) {
        misile->Piercing = true;
    } else {
        const float piercing = Now_Data::me ? Now_Data::me->PIERCING_ATTACK : 0.0f;
        misile->Piercing =
            piercing > PIERCING_FLOOR && piercing > static_cast<float>(engine::Random::range(0, PIERCING_RANGE));
    }

    if (DIRECT_SHOT || UnconditionalDirect) {
        misile->Direct = true;
        misile->Oneshot = false;
        if (Direct_direction) mt.set_rotation(Direct_direction->rotation());
        const engine::Vec3 hit = aim_of(*attack_target_CH)->position();
        mt.set_position({hit.x + DIRECT_OFFSET.x, hit.y + DIRECT_OFFSET.y, hit.z});
    } else {
        misile->Direct = false;
    }
    if (SoundManager::me) SoundManager::me->Attack_CH(CH_ID);
    // Shown afresh even when the slot was still flying, so its launch set-up reads the new shot.
    engine::show_again(&misile->game_object());
}
