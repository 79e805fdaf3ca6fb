#pragma once
// One launcher-part kind in the missile popup's list: how many the player holds and the bonus
// they give together. The popup refreshes every icon with itself.
#include "engine/Behaviour.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class BazukaParts_Component_Icon : public engine::Behaviour {
public:
    // The part kind; set in the scene.
    int ID = 0;
    // Its parent object is the count badge.
    ui::Label* Parts_count_Label = nullptr;
    ui::Sprite* Parts_IMG = nullptr;
    ui::Label* Option_Label = nullptr;

    void Setting();
};
