/*
 * At start, its object's active state follows AppFaceMgr's answer.
 */
#include "game/store/IsShowShop_N.h"

#include "engine/GameObject.h"
#include "game/store/AppFaceMgr.h"

void IsShowShop_N::start() { game_object().set_active(AppFaceMgr::Instance().IsShowShop()); }
