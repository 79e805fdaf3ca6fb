#pragma once
// The units screen: the scroll list of unit rows above which the selected unit is shown. The
// screen hub holds it. So far it sets its rows up, reveals one unit still to join after the last
// joined one, keeps the selection and carries the unlock highlight that a row moves onto the buff
// line of a level point it reached.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace ui {
class Label;
}
class Unit_Upgrade_BTN;

class Unit_Explain_panel : public engine::Behaviour {
public:
    // The selected unit; kept between openings.
    int Unit_ID = 0;
    // Row i shows unit i.
    std::vector<Unit_Upgrade_BTN*> unit_upgrade_BTNs;
    // One buff line per level point, in level-point order.
    std::vector<ui::Label*> label_each_word;
    engine::GameObject* Unlock_Highlight = nullptr;

    // Opens the screen: every row set up in full, the last selection shown, the screen stacked.
    void Setting();
    void Setting_ID(int ID);
    // Sets every row up (in full with OPEN, else its prices only) and shows row i only once unit
    // i - 1 has joined; row 0 keeps its visibility.
    void Set_BTNs(bool OPEN);
};
