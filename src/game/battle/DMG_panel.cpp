#include "game/battle/DMG_panel.h"

#include <bit>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/SoundName.h"
#include "ui/Label.h"

namespace {
// Bit for bit, so that a scale set to what it holds already is known as such whatever the values.
bool same_bits(engine::Vec3 a, engine::Vec3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}
}  // namespace

void DMG_panel::Setting(const engine::BigInteger& value, bool critical) {
    const float s = critical ? CRITICAL_SCALE : NORMAL_SCALE;
    const engine::Vec3 scale{s, s, 1};
    // A scale set again to what it is changes nothing that anyone reads.
    if (!same_bits(transform().local_scale(), scale)) transform().set_local_scale(scale);
    if (DMG_label) {
        DMG_label->color = critical ? CRITICAL_COLOR : NORMAL_COLOR;
        std::string& text = DMG_label->text;
        // The label is anyone's to write, so it is trusted only while it reads what was written.
        const bool kept = value.fits_int64() && value.to_int64() == m_written_value && !m_written_text.empty() &&
                          engine::same_text(text, m_written_text);
        if (!kept) {
            value.write_text(text);
            if (value.fits_int64()) {
                m_written_value = value.to_int64();
                m_written_text = text;
            } else {
                m_written_text.clear();
            }
        }
    }
    engine::show_again(&game_object());
}
