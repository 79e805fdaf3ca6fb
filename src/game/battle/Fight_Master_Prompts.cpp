// The director's two prompts: the tutorial's opening picture a new player first sees in the
// battle, and the review prompt.
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"

engine::Routine Fight_Master::F_Tuto() {
    co_await engine::wait_seconds(HINT_DELAY);
    Tutorial_Manager* tuto = Tutorial_Manager::me;
    const Now_Data* nd = Now_Data::me;
    if (!tuto || !tuto->game_object().active_in_hierarchy() || !tuto->CHECK || !nd) co_return;
    // Once the first drop port is used the player has seen the picture's point.
    if (nd->ALL_DROPPORT >= engine::BigInteger(HINT_DROPPORTS)) co_return;
    const auto hint = static_cast<std::size_t>(Tutorial_Manager::OPENING_IMG);
    if (hint < tuto->Tutorial_IMGs.size()) engine::set_shown(tuto->Tutorial_IMGs[hint], true);
}

void Fight_Master::REVIEW_CHECK() { start_routine(REVIEW_OPEN()); }

engine::Routine Fight_Master::REVIEW_OPEN() {
    co_await engine::wait_seconds(REVIEW_DELAY);
    if (SoundManager::me) SoundManager::me->Congretu();
    if (UI_Master::me && UI_Master::me->REVIEW_ASK_Popup) UI_Master::me->Popup(UI_Master::me->REVIEW_ASK_Popup);
}
