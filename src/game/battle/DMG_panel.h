#pragma once
// One floating damage number of the pool. Its object carries its own animation, which plays each
// time the panel is shown; the caller places it above the hurt actor after Setting.
#include <string>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/Vec.h"

namespace ui {
class Label;
}

class DMG_panel : public engine::Behaviour {
public:
    static constexpr engine::Color CRITICAL_COLOR{1.0f, 0.85f, 0.1f, 1.0f};
    static constexpr engine::Color NORMAL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float CRITICAL_SCALE = 1.4f;
    static constexpr float NORMAL_SCALE = 1.0f;

    ui::Label* DMG_label = nullptr;

    // Shows the full digits of the damage, tinted and sized by whether the hit was critical.
    void Setting(const engine::BigInteger& value, bool critical);

private:
    // The damage its label was last given and the text written then: the hits of a stage mostly
    // deal the same damage, and a label that still reads that text needs no digits written again.
    long long m_written_value = 0;
    std::string m_written_text;
};
