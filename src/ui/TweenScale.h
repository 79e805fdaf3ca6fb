#pragma once
// Grows or shrinks its object: its local scale from one value to another.
#include "engine/Vec.h"
#include "ui/Tweener.h"

namespace ui {

class TweenScale : public Tweener {
public:
    engine::Vec3 from{1, 1, 1}, to{1, 1, 1};

protected:
    void sample(float t) override;
};

}  // namespace ui
