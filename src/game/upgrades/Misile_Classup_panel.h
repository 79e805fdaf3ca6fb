#pragma once
// One class-up card of the missile popup: the launcher part it offers, with the part's picture,
// name and bonus. Pressing the card takes the part. The popup deals the cards.
#include "engine/Behaviour.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Misile_Classup_panel : public engine::Behaviour {
public:
    int Misile_ID = 0;
    ui::Sprite* Parts_IMG = nullptr;
    ui::Label* label_Name = nullptr;
    ui::Label* label_Word = nullptr;

    // Shows part ID; a part without an option keeps the bonus text the card had.
    void Setting(int ID);
    // The card pressed: the class-up popup closes and the part is the player's.
    void Choose();
};
