/*
 * Shows one dungeon against the player's progress and answers its tap. Setting compares the icon's
 * row number with NOW_DUNGEON_LV, paints the result and stores Go_Possible; Touch reads only that
 * stored flag. Setting therefore has to run again after progress changes, or the tap answers from
 * the old state.
 */
#include "game/rewards/Map_Icon.h"

#include <string>
#include <vector>

#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
// Null stands for no such picture; paint then keeps the sprite's present picture and still applies
// the tint.
const std::string* picture(const std::vector<std::string>* list, int index) {
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return &(*list)[static_cast<std::size_t>(index)];
}

void paint(ui::Sprite* s, const std::string* name, const engine::Color& tint) {
    if (!s) return;
    if (name) s->sprite_name = *name;
    s->color = tint;
}
}  // namespace

void Map_Icon::Setting() {
    const Dungeon_DB* db = Dungeon_DB::me;
    const Now_Data* data = Now_Data::me;
    if (!db || !data || Dungeon_ID < 0 || static_cast<std::size_t>(Dungeon_ID) >= db->dungeon_DB.size()) return;
    const Dungeon_Data& row = db->dungeon_DB[static_cast<std::size_t>(Dungeon_ID)];
    const Sprite_DB* sprites = Sprite_DB::me;
    const std::string* building = picture(sprites ? &sprites->Map_Icon : nullptr, row.Building_TYPE);
    const std::string* monster = picture(sprites ? &sprites->Monster_Icon : nullptr, row.Dungeon_TYPE);

    // With progress at 3, rows 0 to 2 are cleared, row 3 is open with its monster showing, and
    // rows from 4 on are locked.
    const bool cleared = Dungeon_ID < data->NOW_DUNGEON_LV;
    const bool locked = Dungeon_ID > data->NOW_DUNGEON_LV;
    const engine::Color& tint = locked ? LOCKED_TINT : OPEN_TINT;
    paint(Map_Icon_sprite, building, tint);
    paint(Monster_sprite, monster, tint);
    if (Monster_sprite) engine::set_shown(&Monster_sprite->game_object(), !cleared);
    engine::set_shown(Flag, cleared);
    Go_Possible = !locked;
}

void Map_Icon::Touch() {
    if (SoundManager::me) SoundManager::me->Click();
    Dungeon_Popup* screen = UI_Master::me ? UI_Master::me->dungeon_Popup : nullptr;
    if (!screen) return;
    if (Hell_P_Golrem) {
        screen->DUNGEON_Intro_P_Stone();
        return;
    }
    if (Go_Possible) {
        screen->DUNGEON_Intro_Popup_Setting(Dungeon_ID);
        return;
    }
    // The hub needs no null test here, since the screen found above came from it.
    UI_Master::me->Warning(ui::Localization::get(Dungeon_Popup::LOCKED_KEY));
}
