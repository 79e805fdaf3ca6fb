#pragma once
// The shot fields of a missile as a plain record, for handing a shot's values around without its
// screen object.
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"

class Character;

struct Misile_Value {
    static constexpr int START_DMG = 1;
    static constexpr float DEFAULT_KNOCKBACK = 0.0f;
    static constexpr float DEFAULT_LIFE = 3.0f;

    int Main_Ele = 0;
    float Speed = 0;
    engine::BigInteger DMG{START_DMG};
    engine::BigInteger T_DMG{START_DMG};
    float KnockBack = DEFAULT_KNOCKBACK;
    engine::Vec3 direction{};
    bool Oneshot = false;
    bool Bomb = true;
    bool After_Bomb = false;
    Character* owner = nullptr;
    Character* EX_Player = nullptr;
    engine::Transform* ThisTransform = nullptr;
    bool Critical = false;
    float Life_time = DEFAULT_LIFE;
};
