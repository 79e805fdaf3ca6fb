#pragma once
// Replays the effect on its own object each time the object is shown, so a panel or a label animates
// in on every opening rather than only the first. Placed next to the effect in the scene; the named
// enablers give the held effect its field name.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

template <class Effect>
class Show_Effect_Enabler : public engine::Behaviour {
public:
    void awake() override { m_effect = game_object().template get<Effect>(); }
    void on_enable() override {
        if (m_effect) m_effect->replay();
    }

protected:
    Effect* m_effect = nullptr;
};
