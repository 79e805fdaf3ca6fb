#pragma once
// Plays its object's move from the start each time the object is shown.
#include "game/shell/Show_Effect_Enabler.h"
#include "ui/TweenPosition.h"

class TweenPositionEnabler : public Show_Effect_Enabler<ui::TweenPosition> {
public:
    ui::TweenPosition*& _tp = m_effect;
};
