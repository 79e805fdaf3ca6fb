#pragma once
// Plays its object's colour tween from the start each time the object is shown.
#include "game/shell/Show_Effect_Enabler.h"
#include "ui/TweenColor.h"

class TweenColorEnabler : public Show_Effect_Enabler<ui::TweenColor> {
public:
    ui::TweenColor*& _ta = m_effect;
};
