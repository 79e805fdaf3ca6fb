#include "game/battle/Dungeon_Boss.h"

#include "engine/GameObject.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"

void Dungeon_Boss::Kill_CHECK() {
    Enemy* body = game_object().get<Enemy>();
    Fight_Master* fm = Fight_Master::me;
    if (!body || !fm || !body->DUNGEON_BOSS_FIELD) return;
    if (boss_type == Stage_Type::Dungeon_B && OBJ_Pool::me) {
        for (Enemy* other : OBJ_Pool::me->Dungeon_Boss_B)
            if (other && other != body && other->DUNGEON_BOSS_FIELD && !Is_Free_State(other->PS) &&
                other->game_object().active_in_hierarchy())
                return;
    }
    body->DUNGEON_BOSS_FIELD = false;
    fm->Next_LV_START();
}
