/*
 * Runs the bound action only while the button is interactable and live.
 */
#include "ui/Button.h"

namespace ui {

bool Button::click() {
    if (!interactable || !is_live() || !on_click) return false;
    on_click();
    return true;
}

}  // namespace ui
