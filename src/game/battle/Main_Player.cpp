#include "game/battle/Main_Player.h"

#include "engine/Registry.h"

Main_Player* Main_Player::me = nullptr;

void Main_Player::awake() { engine::register_me(me, this); }

void Main_Player::on_destroy() { engine::unregister_me(me, this); }

void Main_Player::Status_Setting() {}
