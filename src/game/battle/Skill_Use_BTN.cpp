#include "game/battle/Skill_Use_BTN.h"

#include <cstddef>

#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {
void show(ui::Label* l, bool on) { engine::set_shown(l ? &l->game_object() : nullptr, on); }
}  // namespace

bool Skill_Use_BTN::Locked() const {
    const Now_Data* d = Now_Data::me;
    // A button for a skill the save state does not know stays locked.
    if (!d || Skill_ID < 0 || static_cast<std::size_t>(Skill_ID) >= d->Active_Skill_LV.size()) return true;
    return d->Active_Skill_LV[static_cast<std::size_t>(Skill_ID)] <= LOCKED_LEVEL;
}

void Skill_Use_BTN::load_cooltime() {
    Skill_Cooltime_now = Security::GetFloat(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, static_cast<std::size_t>(Skill_ID)),
                                            DEFAULT_COOLTIME);
}

void Skill_Use_BTN::show_locked() {
    show(Sec_label, false);
    Possible = false;
    if (Cool_sprite) Cool_sprite->set_fill_amount(LOCKED_FILL);
}

void Skill_Use_BTN::LOAD() {
    if (Locked()) {
        show_locked();
    } else {
        load_cooltime();
        if (Skill_Cooltime_now > READY_THRESHOLD) {
            show(Sec_label, true);
        } else {
            Possible = true;
            if (Cool_sprite) Cool_sprite->set_fill_amount(READY_FILL);
        }
    }
    // Locked buttons show too: a press explains that the skill is locked.
    game_object().set_active(true);
}

void Skill_Use_BTN::Setting() {
    if (Locked()) {
        show_locked();
    } else {
        load_cooltime();
        if (!Possible) {
            Possible = true;
            if (Cool_sprite) Cool_sprite->set_fill_amount(READY_FILL);
        }
    }
    engine::show_again(Flash);
}
