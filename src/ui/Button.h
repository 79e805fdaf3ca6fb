#pragma once
// A pressable widget. The scene binds its click action; a press on a hidden or non-interactable
// button does nothing, as on screen.
#include <functional>

#include "engine/Behaviour.h"

namespace ui {

class Button : public engine::Behaviour {
public:
    std::function<void()> on_click;
    bool interactable = true;

    // Presses the button; returns whether the action ran.
    bool click();
};

}  // namespace ui
