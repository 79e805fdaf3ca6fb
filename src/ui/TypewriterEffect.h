#pragma once
// Types its object's label out a character at a time, then disables itself with the whole text
// shown. A text the game writes to the label meanwhile becomes the text being typed.
#include <string>

#include "ui/Effect.h"

namespace ui {

class Label;

class TypewriterEffect : public Effect {
public:
    float chars_per_second = 20;

    void reset_to_beginning() override;
    void update() override;
    // The text being typed out.
    const std::string& full_text() const { return m_full; }

private:
    // Takes up the label's text when the game has written a new one since we last did.
    void take_new_text(Label& label);
    void show(Label& label, std::size_t bytes);

    std::string m_full;
    std::string m_shown;
    bool m_taken = false;
    float m_elapsed = 0;
};

}  // namespace ui
