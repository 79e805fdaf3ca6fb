#pragma once
// A widget effect that plays while it is enabled and switches itself off when it has played out:
// the tweens and the typewriter. Rewinding and enabling it again plays it once more from the start.
#include "engine/Behaviour.h"

namespace ui {

class Effect : public engine::Behaviour {
public:
    // Real seconds by default, so a paused or fast battle does not change how the screens animate.
    bool ignore_time_scale = true;

    // Puts the widget back at the effect's first state; the effect plays from there when enabled.
    virtual void reset_to_beginning() = 0;
    // Rewinds and enables: one that is still running starts over.
    void replay() {
        reset_to_beginning();
        set_enabled(true);
    }

protected:
    // The seconds this frame moves the effect on.
    float step_seconds() const;
};

}  // namespace ui
