#include "game/battle/DMG_panel.h"

#include "engine/GameObject.h"
#include "ui/Label.h"

void DMG_panel::Setting(const engine::BigInteger& value, bool critical) {
    const float s = critical ? CRITICAL_SCALE : NORMAL_SCALE;
    transform().set_local_scale({s, s, 1});
    if (DMG_label) {
        DMG_label->color = critical ? CRITICAL_COLOR : NORMAL_COLOR;
        value.write_text(DMG_label->text);
    }
    engine::show_again(&game_object());
}
