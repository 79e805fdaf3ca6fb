#pragma once
// Moves its object's local position from one value to another.
#include "engine/Vec.h"
#include "ui/Tweener.h"

namespace ui {

class TweenPosition : public Tweener {
public:
    engine::Vec3 from{}, to{};

protected:
    void sample(float t) override;
};

}  // namespace ui
