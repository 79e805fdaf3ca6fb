#pragma once
// Tints the sprite and the label of its object from one colour to another.
#include "engine/Vec.h"
#include "ui/Tweener.h"

namespace ui {

class TweenColor : public Tweener {
public:
    engine::Color from{}, to{};

protected:
    void sample(float t) override;
};

}  // namespace ui
