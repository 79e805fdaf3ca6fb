/*
 * Matches clip events by name and ignores names it does not know. Attack_Fin and Fight_End both
 * end in the actor's Fight_End, so a clip may carry either; without an actor they do nothing.
 */
#include "game/battle/Controller.h"

#include "engine/GameObject.h"
#include "game/battle/Character.h"

void Controller::on_animation_event(std::string_view event) {
    if (event == EVENT_ATTACK) Attack();
    else if (event == EVENT_ATTACK_FIN) Attack_Fin();
    else if (event == EVENT_FIGHT_END) Fight_End();
    else if (event == EVENT_CHARGE) Charge();
    else if (event == EVENT_SKILL) Skill();
    else if (event == EVENT_EXIT) EXIT();
}

void Controller::Attack_Fin() {
    if (character) character->Fight_End();
}

void Controller::Fight_End() {
    if (character) character->Fight_End();
}

void Controller::EXIT() { game_object().set_active(false); }
