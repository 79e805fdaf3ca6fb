#pragma once
// Plays its object's scale tween from the start each time the object is shown.
#include "game/shell/Show_Effect_Enabler.h"
#include "ui/TweenScale.h"

class TweenScaleEnabler : public Show_Effect_Enabler<ui::TweenScale> {
public:
    ui::TweenScale*& _ts = m_effect;
};
