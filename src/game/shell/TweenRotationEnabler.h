#pragma once
// Plays its object's turn from the start each time the object is shown.
#include "game/shell/Show_Effect_Enabler.h"
#include "ui/TweenRotation.h"

class TweenRotationEnabler : public Show_Effect_Enabler<ui::TweenRotation> {
public:
    ui::TweenRotation*& _tr = m_effect;
};
