/*
 * Carries out the two clip-driven steps of a field reset. Shake takes the enemies off first, then
 * hides the units, leaving effects where they stood when there is a pool to draw from.
 * Dropport_End only passes the restart on to the director. Without a director both steps play
 * their sound and do nothing more.
 */
#include "game/battle/Dropport_CTRL.h"

#include <vector>

#include "engine/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/shell/SoundManager.h"

void Dropport_CTRL::on_animation_event(std::string_view event) {
    if (event == EVENT_SHAKE) Shake();
    else if (event == EVENT_DROPPORT_END) Dropport_End();
}

void Dropport_CTRL::Shake() {
    if (SoundManager::me) SoundManager::me->DropPort_Shake();
    Fight_Master* fm = Fight_Master::me;
    if (!fm) return;
    fm->CameraShake_Long();
    OBJ_Pool* pool = OBJ_Pool::me;
    // Remove leaves the list alone, so the walk runs over a copy and the list is emptied after.
    const std::vector<Enemy*> live = fm->Live_Enemies;
    for (Enemy* e : live) {
        if (!e) continue;
        e->Invincible = false;
        // Read before Remove, so the spill appears where the enemy stood.
        const engine::Vec3 at = e->transform().position();
        e->Remove();
        if (pool) OBJ_Pool::Make_OBJ(pool->DeadSpill, OBJ_Pool::DeadSpill_Number, at);
    }
    fm->Live_Enemies.clear();
    for (Character* unit : fm->Units) {
        if (!unit) continue;
        engine::GameObject& body = unit->game_object();
        if (body.active_in_hierarchy()) {
            const engine::Vec3 at = unit->transform().position();
            if (pool) {
                OBJ_Pool::Make_OBJ(pool->effect_boom, OBJ_Pool::effect_boom_Number, at);
                // A shown unit at height -1 gets both effects, one at 0 or higher only the boom.
                if (at.y < LOW_LINE) OBJ_Pool::Make_OBJ(pool->Player_DeadSpill, OBJ_Pool::Player_DeadSpill_Number, at);
            }
        }
        // Outside the check on purpose of order: a unit hidden only through its parent is switched
        // off as well, without effects.
        body.set_active(false);
    }
}

void Dropport_CTRL::Dropport_End() {
    if (SoundManager::me) SoundManager::me->DropPort_End();
    if (Fight_Master::me) Fight_Master::me->NEW_Start_by_d();
}
