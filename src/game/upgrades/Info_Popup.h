#pragma once
// The information screen of the pause menu: every bonus of the save state, one status row each,
// in status-id order. The screen hub holds it; its rows are read afresh each time it opens and do
// not follow later changes while it is open.
#include <vector>

#include "engine/Behaviour.h"

class Status_UI;

class Info_Popup : public engine::Behaviour {
public:
    std::vector<Status_UI*> status_UIs;

    // Fills the rows with the bonuses in order, passing over the ids without one, then opens the
    // popup through the hub's popup stack. Rows beyond the last bonus show nothing.
    void Setting();
};
