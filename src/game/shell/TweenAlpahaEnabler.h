#pragma once
// Plays its object's fade from the start each time the object is shown.
#include "game/shell/Show_Effect_Enabler.h"
#include "ui/TweenAlpha.h"

class TweenAlpahaEnabler : public Show_Effect_Enabler<ui::TweenAlpha> {
public:
    ui::TweenAlpha*& _ta = m_effect;
};
