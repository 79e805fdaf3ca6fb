#pragma once
// Sits on the director's drop-port animation; the animation's clip events call its two steps:
// the burst that clears the field, and the restart once the reset has played out.
#include <string_view>

#include "engine/Behaviour.h"

class Dropport_CTRL : public engine::Behaviour {
public:
    // Names of the clip events, as the drop-port clip carries them.
    static constexpr std::string_view EVENT_SHAKE = "Shake";
    static constexpr std::string_view EVENT_DROPPORT_END = "Dropport_End";
    // A unit standing lower than this is blown apart, not only swept away.
    static constexpr float LOW_LINE = 0.0f;

    void on_animation_event(std::string_view event) override;

    // Every live enemy leaves the field without a death, so nothing is paid or counted, and every
    // unit is blown off the field.
    void Shake();
    // Starts the director's restart after the reset; the director owns it, since the animation
    // this sits on is hidden on the way.
    void Dropport_End();
};
