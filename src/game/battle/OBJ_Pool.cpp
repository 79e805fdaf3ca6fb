/*
 * Hands out enemies from arrays filled in advance and holds the static cursors that say where each
 * search starts. The enemy functions share one path: find_free picks a slot whose state is dead or
 * pooled, place_fresh marks it taken and shows it at its place, the birth sets it up for its
 * level, and the cursor then steps past it. While no pool is registered in me these functions
 * return at once. A request that finds no free slot is dropped, not queued.
 */
#include "game/battle/OBJ_Pool.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"

OBJ_Pool* OBJ_Pool::me = nullptr;
int OBJ_Pool::DMG_panel_Number = 0;
int OBJ_Pool::effect_Hitted_Number = 0;
int OBJ_Pool::effect_die_Number = 0;
int OBJ_Pool::effect_boom_Number = 0;
int OBJ_Pool::Fireball_misile_Number = 0;
int OBJ_Pool::Big_misile_Number = 0;
int OBJ_Pool::Small_misile_Number = 0;
int OBJ_Pool::Fire_misile_Number = 0;
int OBJ_Pool::DeadSpill_Number = 0;
int OBJ_Pool::BIG_DeadSpill_Number = 0;
int OBJ_Pool::Player_DeadSpill_Number = 0;
int OBJ_Pool::DUNGEON_DeadSpill_Number = 0;
int OBJ_Pool::Beams_Number = 0;
int OBJ_Pool::Boom_Number = 0;
int OBJ_Pool::enemy_Number = 0;
int OBJ_Pool::Dungeon_Boss_A_Number = 0;
int OBJ_Pool::Dungeon_Boss_B_Number = 0;
int OBJ_Pool::Dungeon_Boss_C_Number = 0;
int OBJ_Pool::Dungeon_Boss_E_Number = 0;
int OBJ_Pool::Coin_Number = 0;
int OBJ_Pool::Items_Number = 0;
int OBJ_Pool::Crystal_Number = 0;
int OBJ_Pool::Opening_C_Number = 0;
bool OBJ_Pool::BIG = false;
int OBJ_Pool::Make_Stop_Monster_try = 0;

// Only static state needs this. stop_enemy_Number is an instance member, so a new pool starts it
// at 0 by itself.
void OBJ_Pool::reset_cursors() {
    for (int* c : {&DMG_panel_Number, &effect_Hitted_Number, &effect_die_Number, &effect_boom_Number,
                   &Fireball_misile_Number, &Big_misile_Number, &Small_misile_Number, &Fire_misile_Number,
                   &DeadSpill_Number, &BIG_DeadSpill_Number, &Player_DeadSpill_Number, &DUNGEON_DeadSpill_Number,
                   &Beams_Number, &Boom_Number, &enemy_Number, &Dungeon_Boss_A_Number, &Dungeon_Boss_B_Number,
                   &Dungeon_Boss_C_Number, &Dungeon_Boss_E_Number, &Coin_Number, &Items_Number, &Crystal_Number,
                   &Opening_C_Number, &Make_Stop_Monster_try})
        *c = 0;
    BIG = false;
}

void OBJ_Pool::awake() {
    // A rebuilt scene starts every cursor at the first slot, whatever the last scene left.
    reset_cursors();
    engine::register_me(me, this);
    // The statics outlive any one pool object, so they also go back to zero when the registry is
    // cleared. The callback captures nothing and needs no living pool.
    engine::Registry::on_clear(&DMG_panel_Number, [] { reset_cursors(); });
}

void OBJ_Pool::on_destroy() { engine::unregister_me(me, this); }

void OBJ_Pool::warn_empty_effects() { engine::Log::warning("Make_OBJ: empty effect pool"); }

// The position is set while the object is hidden, so whatever runs on showing already finds it at
// C.
void OBJ_Pool::show_again_at(engine::GameObject& obj, engine::Vec3 C) {
    obj.set_active(false);
    obj.transform().set_position(C);
    obj.set_active(true);
}

// On success the cursor stays on the returned enemy, and the caller must advance it after use.
// With five slots, the cursor at 3 and slots 3 and 4 busy, it goes 3, 4, 0 and returns slot 0 if
// that one is free. After a full round without success it is back where it started.
Enemy* OBJ_Pool::find_free(std::vector<Enemy*>& arr, int& cursor, int* budget) {
    const int n = static_cast<int>(arr.size());
    if (n == 0) return nullptr;
    // Cursors can outlive the array they were used with, so one beyond the present length restarts
    // at 0 instead of reading past the end.
    if (cursor < 0 || cursor >= n) cursor = 0;
    for (int looked = 0; looked < n; ++looked) {
        if (budget) {
            // Each slot looked at costs one try, the one that is returned included. With a budget
            // of 2 and two busy slots, the third is never looked at and the cursor waits on it for
            // the next call.
            if (*budget <= STOP_MONSTER_TRY_FLOOR) return nullptr;
            --*budget;
        }
        Enemy* e = arr[cursor];
        // Empty slots are passed over like busy ones, so an array may contain null entries.
        if (e && Is_Free_State(e->PS)) return e;
        cursor = cursor + 1 >= n ? 0 : cursor + 1;
    }
    return nullptr;
}

namespace {
void advance(int& cursor, std::size_t length) {
    cursor = cursor + 1 >= static_cast<int>(length) ? 0 : cursor + 1;
}

// The state changes first: PS_FRESH_ENEMY is not a free state, so from here on find_free passes
// this slot over. The enemy is moved while hidden and shown only at its new place.
void place_fresh(Enemy& e, engine::Vec3 at) {
    e.PS = PS_FRESH_ENEMY;
    e.game_object().set_active(false);
    e.transform().set_position(at);
    e.game_object().set_active(true);
}

// Called only once a slot has been found, so a dropped request leaves Target_Mop_count as it was.
// Make_Stop_Monster does not call it.
void count_made() {
    if (Fight_Master::me) --Fight_Master::me->Target_Mop_count;
}

void log_dropped(const char* what, const std::string& of_what) {
    engine::Log::warning(std::string(what) + ": no free enemy" + of_what + ", dropped");
}
std::string for_monster(int id) { return " for monster " + std::to_string(id); }
}  // namespace

void OBJ_Pool::Make_ANY_Enemy(engine::Vec3 C, int LV) {
    if (!me) return;
    Enemy* e = find_free(me->enemy, enemy_Number, nullptr);
    if (!e) {
        log_dropped("Make_ANY_Enemy", "");
        return;
    }
    count_made();
    const engine::Vec3 offset{engine::Random::range(-ANY_ENEMY_OFFSET_X, ANY_ENEMY_OFFSET_X),
                              engine::Random::range(-ANY_ENEMY_OFFSET_Y, ANY_ENEMY_OFFSET_Y), 0};
    // The offset keeps enemies made at the same point from standing exactly on each other: each
    // axis shifts by up to 0.5 either way.
    place_fresh(*e, C + offset);
    e->Birth(LV);
    advance(enemy_Number, me->enemy.size());
}

void OBJ_Pool::Make_Enemy(int ID, engine::Vec3 C, bool Boss, int LV) {
    if (!me) return;
    // The monster's ID is the index of its group, so it is checked before anything is changed or
    // counted.
    if (ID < 0 || ID >= static_cast<int>(me->enemy_group.size())) {
        engine::Log::warning("Make_Enemy: no enemy group for monster " + std::to_string(ID));
        return;
    }
    Enemy_group& g = me->enemy_group[ID];
    Enemy* e = find_free(g.enemy, g.enemy_Number, nullptr);
    if (!e) {
        log_dropped("Make_Enemy", for_monster(ID));
        return;
    }
    count_made();
    // These fields are written before the birth, so Birth can already read which monster this is
    // and whether it is a boss.
    e->CH_ID = ID;
    e->BOSS = Boss;
    // The slot may last have held a portal of this group; a plain enemy must not act as one.
    e->Portal = false;
    place_fresh(*e, C);
    e->Birth(LV);
    advance(g.enemy_Number, g.enemy.size());
}

void OBJ_Pool::Make_Portal(int ID, engine::Vec3 C, bool Invincible, int LV) {
    if (!me) return;
    if (ID < 0 || ID >= static_cast<int>(me->enemy_group.size())) {
        engine::Log::warning("Make_Portal: no enemy group for monster " + std::to_string(ID));
        return;
    }
    Enemy_group& g = me->enemy_group[ID];
    Enemy* e = find_free(g.enemy, g.enemy_Number, nullptr);
    if (!e) {
        log_dropped("Make_Portal", for_monster(ID));
        return;
    }
    count_made();
    e->BOSS = false;
    e->Portal = true;
    // Portals are only ever raised, by 0 to 0.3, and never shifted sideways.
    place_fresh(*e, C + engine::Vec3{0, engine::Random::range(PORTAL_OFFSET_Y_MIN, PORTAL_OFFSET_Y_MAX), 0});
    e->Birth(LV);
    // Set after the birth, so that the birth's own set-up cannot undo it.
    e->Invincible = Invincible;
    advance(g.enemy_Number, g.enemy.size());
}

void OBJ_Pool::Make_Stop_Monster(int ID, engine::Vec3 C, int LV) {
    if (!me) return;
    // The budget is passed by address, so the tries used here stay used until the caller sets it
    // again.
    Enemy* e = find_free(me->stop_enemy, me->stop_enemy_Number, &Make_Stop_Monster_try);
    if (!e) return;  // the attempt budget ran out: this outside monster is simply not made
    // Draws 0 to 9 out of 0 to 99 make a big monster, a chance of 10 percent. Its level rises by 1
    // to 3, so level 20 becomes 21 to 23.
    if (engine::Random::range(BIG_DRAW_START, BIG_DRAW_BOUND) < BIG_CHANCE) {
        BIG = true;
        LV += engine::Random::range(BIG_LEVEL_BONUS_MIN, BIG_LEVEL_BONUS_MAX);
    } else {
        // BIG is shared by all calls, so it has to be cleared here or the last big monster's value
        // would carry over to this one.
        BIG = false;
    }
    e->CH_ID = ID;
    const float s = BIG ? BIG_SCALE : NORMAL_SCALE;
    // The scale is written for normal monsters too, because a reused slot still has the size of
    // its last monster.
    e->transform().set_local_scale({s, s, 1});
    place_fresh(*e, C);
    e->Birth_Dungeon_C_MONSTER(LV);
    advance(me->stop_enemy_Number, me->stop_enemy.size());
}
