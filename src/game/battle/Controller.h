#pragma once
// Receives the clip events of an actor's animated body and hands the two end events to the actor;
// the scene sets `character` (none for bodies that only play clips).
#include <string_view>

#include "engine/Behaviour.h"

class Character;

class Controller : public engine::Behaviour {
public:
    // Names of the clip events, as the clips carry them.
    static constexpr std::string_view EVENT_ATTACK = "Attack";
    static constexpr std::string_view EVENT_ATTACK_FIN = "Attack_Fin";
    static constexpr std::string_view EVENT_FIGHT_END = "Fight_End";
    static constexpr std::string_view EVENT_CHARGE = "Charge";
    static constexpr std::string_view EVENT_SKILL = "Skill";
    static constexpr std::string_view EVENT_EXIT = "EXIT";

    Character* character = nullptr;
    bool Mute = false;

    void on_animation_event(std::string_view event) override;

    void Attack() {}
    void Attack_Fin();
    void Fight_End();
    void Charge() {}
    void Skill() {}
    // Hides the body this controller sits on.
    void EXIT();
};
