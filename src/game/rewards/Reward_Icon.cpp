/*
 * Fills one reward slot with a picture and an amount, or blanks it. The Setting methods choose
 * both and hand them to show, which clears Empty and switches the widgets back on, so a slot can
 * be filled again after Set_Empty.
 */
#include "game/rewards/Reward_Icon.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {
// A picture from one of the sprite holder's lists; an id outside it shows no picture.
const char* picture(const std::vector<Sprite_DB::Sprite>& list, int id) {
    // The pointer refers to text inside the list and is good only while the list stays unchanged,
    // so it should be used at once, as show does.
    return id >= 0 && static_cast<std::size_t>(id) < list.size() ? list[static_cast<std::size_t>(id)].c_str() : "";
}
void resize(ui::Sprite* s, float size) {
    if (!s) return;
    s->width = size;
    s->height = size;
}
std::string amount(int value) { return Now_Data::INT_to_ABC(engine::BigInteger(value)); }
}  // namespace

// Only hides the widgets; the old picture and text stay in them until the next show replaces them.
void Reward_Icon::Set_Empty() {
    Empty = true;
    engine::set_shown(Target_sprite ? &Target_sprite->game_object() : nullptr, false);
    engine::set_shown(Count_Label ? &Count_Label->game_object() : nullptr, false);
}

void Reward_Icon::show(const char* sprite, const std::string& count) {
    Empty = false;
    if (Target_sprite) Target_sprite->sprite_name = sprite;
    if (Count_Label) Count_Label->text = count;
    engine::set_shown(Target_sprite ? &Target_sprite->game_object() : nullptr, true);
    engine::set_shown(Count_Label ? &Count_Label->game_object() : nullptr, true);
}

void Reward_Icon::Setting_Misile(int ID, int value) {
    const Sprite_DB* db = Sprite_DB::me;
    show(db ? picture(db->Parts_Sprite, ID) : "", amount(value));
}

void Reward_Icon::Setting_P_stone(int value) {
    resize(Target_sprite, P_STONE_SIZE);
    show(Sprite_DB::me ? Sprite_DB::me->P_stone.c_str() : "", amount(value));
}

void Reward_Icon::Setting_Box(int ID, int value) {
    resize(Target_sprite, BOX_SIZE);
    const Sprite_DB* db = Sprite_DB::me;
    // A count at or below the threshold is left blank, so the box picture stands alone.
    show(db ? picture(db->BOX_Icon, ID) : "", value > BOX_COUNT_THRESHOLD ? ui::count_text(value) : std::string());
}
