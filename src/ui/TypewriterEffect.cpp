#include "ui/TypewriterEffect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "ui/Label.h"

namespace ui {

namespace {
// The byte length of the first `chars` characters of UTF-8 text: the texts are localised, and a
// character cut in half would show as garbage.
std::size_t prefix_bytes(const std::string& text, std::size_t chars) {
    std::size_t i = 0;
    for (; i < text.size() && chars > 0; --chars) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
}  // namespace

void TypewriterEffect::take_new_text(Label& label) {
    if (m_taken && label.text == m_shown) return;
    m_full = label.text;
    m_taken = true;
}

void TypewriterEffect::show(Label& label, std::size_t bytes) {
    m_shown.assign(m_full, 0, bytes);
    label.text = m_shown;
}

void TypewriterEffect::reset_to_beginning() {
    m_elapsed = 0;
    if (auto* label = game_object().get<Label>()) {
        take_new_text(*label);
        show(*label, 0);
    }
}

void TypewriterEffect::update() {
    auto* label = game_object().get<Label>();
    if (!label) return;
    take_new_text(*label);
    m_elapsed += step_seconds();
    const float typed = chars_per_second > 0 ? std::floor(m_elapsed * chars_per_second) : INFINITY;
    const std::size_t bytes =
        typed >= static_cast<float>(m_full.size()) ? m_full.size() : prefix_bytes(m_full, static_cast<std::size_t>(typed));
    show(*label, bytes);
    if (bytes == m_full.size()) set_enabled(false);
}

}  // namespace ui
