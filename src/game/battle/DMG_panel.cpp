#include "game/battle/DMG_panel.h"

void DMG_panel::write(const engine::BigInteger& value) {
    value.write_text(DMG_label->text);
    if (value.fits_int64()) {
        m_written_value = value.to_int64();
        m_written_text = DMG_label->text;
    } else {
        m_written_text.clear();
    }
}
