/*
 * Blows up missiles entering the trigger through Boom, which hides them, and ignores colliders
 * lacking a Misile or MISSILE_TAG.
 */
#include "game/battle/Misile_Cleaner.h"

#include "engine/GameObject.h"
#include "game/battle/Battle_Physics.h"
#include "game/battle/Misile.h"

void Misile_Cleaner::on_trigger_enter(engine::Collider2D& other) {
    misile = other.game_object().get<Misile>();
    if (!misile || other.game_object().tag != MISSILE_TAG) return;
    misile->Boom();
}

void Misile_Cleaner::Exit() { game_object().set_active(false); }
