/*
 * Writes a damage figure to the label, which must be set, and keeps the digits of 64-bit values so
 * that an equal figure can skip the writing.
 */
#include "game/battle/DMG_panel.h"

#include <cstring>

void DMG_panel::write(const engine::BigInteger& value) {
    std::string& text = DMG_label->text;
    value.write_text(text);
    if (value.fits_int64() && text.size() <= sizeof m_written) {
        m_written_value = value.to_int64();
        m_written_size = static_cast<std::uint8_t>(text.size());
        std::memcpy(m_written, text.data(), text.size());
    } else {
        m_written_size = 0;
    }
}
