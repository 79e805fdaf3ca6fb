// The death of an enemy and what it yields. So far a death makes the enemy dead, pays the kill
// in gold, tells a dungeon boss's body and the monster dungeon, and returns the enemy to the pool;
// the level advance after a boss or portal kill, parts, stones, boxes, candy and the kill
// counters come with the drops' own work.
#include <algorithm>

#include "engine/GameObject.h"
#include "game/battle/Battle_Physics.h"
#include "game/battle/Dungeon_Boss.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"

using engine::BigInteger;

namespace {
// Gold of the second golem is worth this much more.
constexpr int GOLD_MINERAL_FACTOR = 2;
}  // namespace

void Enemy::TRUE_DEATH() {
    PS = PS_DEAD;
    HP = BigInteger(0);
    Changed_Speed = STOP_SPEED;
    game_object().layer = DEAD_ENEMY_LAYER;
    if (OBJ_Pool::me) OBJ_Pool::Make_OBJ(OBJ_Pool::me->effect_die, OBJ_Pool::effect_die_Number, hit_point().position());

    if (DUNGEON_BOSS && boss_data) boss_data->Kill_CHECK();
    if (GOLREM_HELLSTONE) {
        if (Fight_Master::me) ++Fight_Master::me->Dungeon_E_Hell_stone_BOX_Count;
    } else if (DUNGEON_MONSTER) {
        Dungeon_Monster_Check();
    }

    if (!DUNGEON_MONSTER && Now_Data::me && Curves_Ready(CH_ID)) {
        const Now_Data& nd = *Now_Data::me;
        const float bonus = nd.GOLD_BONUS_PER_ALL + nd.GOLD_BONUS_PER_NORMAL +
                            static_cast<float>(Main_Player::me ? Main_Player::me->Mineral_Bonus_ING : PERCENT_BASE);
        Drop_GOLD(Monster_DB::me->Monster_Gold_by_LV(CH_ID, nd.LV, false) * BigInteger::from_float(bonus) / PERCENT_BASE,
                  1);
    }

    // Every dead enemy leaves the list at once, so nothing aims at it; stage bosses and portal
    // monsters stay on the field until the next level's set-up takes them off.
    Leave_Live_Enemies();
    if (!BOSS && !Portal) Remove();
}

void Enemy::Dungeon_Monster_Check() {
    Fight_Master* fm = Fight_Master::me;
    if (!fm || fm->Dungeon_C_monster_Kill_Count <= 0) return;
    --fm->Dungeon_C_monster_Kill_Count;
    if (fm->Dungeon_C_monster_Kill_Count > 0) return;
    // The last required kill wins the run once; a kill after the run has ended changes nothing.
    if (fm->GS != GS_RUNNING) return;
    // The popup stops the battle itself, after it has joined the popup stack (which only takes
    // popups while the battle runs).
    Show_Dungeon_Result(true);
}

void Enemy::Drop_GOLD(const BigInteger& value, int /*icon_count*/) {
    if (!Now_Data::me) return;
    Now_Data::me->GoldChange(CH_ID == SECOND_GOLEM_ID ? value * GOLD_MINERAL_FACTOR : value);
}

void Enemy::Make_P_Stone(const BigInteger& /*value*/) {}
