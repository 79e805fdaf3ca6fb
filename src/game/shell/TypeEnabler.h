#pragma once
// Plays its object's typing from the start each time the object is shown.
#include "game/shell/Show_Effect_Enabler.h"
#include "ui/TypewriterEffect.h"

class TypeEnabler : public Show_Effect_Enabler<ui::TypewriterEffect> {
public:
    ui::TypewriterEffect*& _ta = m_effect;
};
