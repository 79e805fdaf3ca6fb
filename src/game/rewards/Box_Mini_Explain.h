#pragma once
// A small explanation of one box kind, placed by the scene wherever a box needs one: its P-stones
// and, for the kinds that have one, its summary line. Fills itself each time it is shown.
#include "engine/Behaviour.h"

namespace ui {
class Label;
}

class Box_Mini_Explain : public engine::Behaviour {
public:
    int ID = 0;
    ui::Label* Text = nullptr;
    ui::Label* Hellstone_Label = nullptr;

    void on_enable() override;
};
