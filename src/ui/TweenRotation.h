#pragma once
// Turns its object about z from one angle to another (degrees, local).
#include "ui/Tweener.h"

namespace ui {

class TweenRotation : public Tweener {
public:
    float from = 0, to = 0;

protected:
    void sample(float t) override;
};

}  // namespace ui
