/*
 * Registers the object as `me` on awake and unregisters it on destroy or destruction.
 */
#include "game/data/Sprite_DB.h"

#include "engine/Registry.h"

Sprite_DB* Sprite_DB::me = nullptr;

Sprite_DB::~Sprite_DB() { engine::unregister_me(me, this); }

void Sprite_DB::awake() { engine::register_me(me, this); }

void Sprite_DB::on_destroy() { engine::unregister_me(me, this); }
