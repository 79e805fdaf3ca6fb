#pragma once
// The missile collection screen: the owned missiles, their parts and tier-ups. The screen hub
// holds it; so far it carries the test that tells the hub whether any owned missile has the parts
// for its next tier, which the save state runs after every P-stone change.
#include "engine/Behaviour.h"
#include "game/data/Constants.h"

namespace ui {
class Label;
}

class Misile_Parts_Manager : public engine::Behaviour {
public:
    // A missile at this tier is not owned; one at TOP_TIER has no tier left to reach.
    static constexpr int LOCKED_TIER = ::LOCKED_TIER;
    static constexpr int TOP_TIER = 20;

    // Fill the collection's rows and select a missile when the parts tab opens; the hub puts the
    // screen on the stack.
    void Full_Setting() {}
    void Setting(int ID, bool /*Show_Again*/) { Selected_ID = ID; }
    // The missile the screen shows.
    int Selected_ID = 0;
    // The selected missile's P-stone price for its next tier, as the detail card shows it.
    ui::Label* Need_P_Stone_Label = nullptr;

    // Shows the hub's missile badge when some owned missile below the top tier holds the parts its
    // next tier needs, and hides it otherwise.
    void AnyMisile_PossibleCheck();
};
