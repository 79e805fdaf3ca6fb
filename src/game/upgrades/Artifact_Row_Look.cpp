/*
 * Paints the widgets common to both kinds of artifact row, in a locked or an owned look, and
 * composes buff lines. Widgets may be unbound, so a null pointer is passed over instead of written
 * through. Both looks set the same background and labels, so a row can switch between them without
 * a reset in between.
 */
#include "game/upgrades/Artifact_Row_Look.h"

#include "game/upgrades/Misile_Option_Text.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
void set_text(ui::Label* l, const std::string& text) {
    if (l) l->text = text;
}
void show(ui::Label* l, bool on) { engine::set_shown(l ? &l->game_object() : nullptr, on); }
}  // namespace

void Artifact_Row_Look::show_locked() {
    if (Main_BG) Main_BG->color = LOCKED_TINT;
    show(Artifact_LV_label, false);
    set_text(Artifact_Name_label, LOCKED_TEXT);
    set_text(Artifact_Word_A_label, LOCKED_TEXT);
    set_text(Artifact_Word_B_label, "");
}

void Artifact_Row_Look::show_owned(int LV, const std::string& name, const std::string& line_a,
                                   const std::string& line_b) {
    if (Main_BG) Main_BG->color = NORMAL_TINT;
    set_text(Artifact_LV_label, ui::Localization::format(LV_FORMAT, {std::to_string(LV)}));
    show(Artifact_LV_label, true);
    set_text(Artifact_Name_label, name);
    set_text(Artifact_Word_A_label, line_a);
    set_text(Artifact_Word_B_label, line_b);
}

// The format places name, value and unit as {0}, {1} and {2}; the unit text is looked up under
// UNIT_KEY followed by the type number.
std::string Artifact_Row_Look::buff_text(const char* format, int type, float value) {
    return ui::Localization::format(format, {Misile_Option_Text::Name(type), Misile_Option_Text::Number(value),
                                             ui::Localization::get(Misile_Option_Text::UNIT_KEY + std::to_string(type))});
}
