#include "game/battle/Enemy.h"

void Enemy::Birth(int lv) {
    LV = lv;
    PS = PS_ALIVE;
}

void Enemy::Birth_Dungeon_C_MONSTER(int lv) {
    LV = lv;
    PS = PS_ALIVE;
}
