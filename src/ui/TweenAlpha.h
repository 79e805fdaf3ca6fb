#pragma once
// Fades the widgets of its object: a panel's alpha, and the alpha of its sprite's and label's tints.
#include "ui/Tweener.h"

namespace ui {

class TweenAlpha : public Tweener {
public:
    float from = 0, to = 1;

protected:
    void sample(float t) override;
};

}  // namespace ui
