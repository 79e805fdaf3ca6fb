#pragma once
// The ready enemies of one monster id, with their own hand-out cursor (the pool keeps one group
// per monster id).
#include <vector>

class Enemy;

struct Enemy_group {
    std::vector<Enemy*> enemy;
    int enemy_Number = 0;
};
