/*
 * Supplies the shared look of a missile from its ID: picture, name, description, rarity and option
 * texts. Row is the bounds-checked way into the missile table, and Rare builds on it, while
 * Options hands each slot to Misile_Option_Text and only spreads the results over the labels.
 * Labels and sprites that are null are skipped, so a card may leave some out.
 */
#include "game/upgrades/Misile_Look.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "game/data/Misile_DB.h"
#include "game/data/Misile_Option.h"
#include "game/data/Sprite_DB.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
constexpr engine::Color NORMAL_COLOUR{1, 1, 1, 1};

std::string keyed(const char* key, int id) {
    std::string k = key;
    k += std::to_string(id);
    return k;
}
}  // namespace

const Misile_Data* Misile_Look::Row(int Misile_ID) {
    if (!Misile_DB::me || Misile_ID < 0) return nullptr;
    const auto& rows = Misile_DB::me->misile_DB;
    return static_cast<std::size_t>(Misile_ID) < rows.size() ? &rows[static_cast<std::size_t>(Misile_ID)] : nullptr;
}

void Misile_Look::Picture(ui::Sprite* sprite, int Misile_ID) {
    if (!sprite) return;
    const Sprite_DB* sprites = Sprite_DB::me;
    if (sprites && Misile_ID >= 0 && static_cast<std::size_t>(Misile_ID) < sprites->Misile_Sprite.size())
        sprite->sprite_name = sprites->Misile_Sprite[static_cast<std::size_t>(Misile_ID)];
    sprite->color = NORMAL_COLOUR;
    // A sprite 60 wide puts its holder at x = (100 - 60) / 200 = 0.2, and one 140 wide at -0.2.
    if (engine::Transform* holder = sprite->transform().parent())
        holder->set_local_position({(ALIGN_WIDTH - sprite->width) / ALIGN_DIVISOR, HOLDER_Y, HOLDER_Z});
}

std::string Misile_Look::Name(int Misile_ID) { return ui::Localization::get(keyed(NAME_KEY, Misile_ID)); }

std::string Misile_Look::Word(int Misile_ID) { return ui::Localization::get(keyed(WORD_KEY, Misile_ID)); }

std::string Misile_Look::Rare(int Misile_ID) {
    const Misile_Data* row = Row(Misile_ID);
    return row ? ui::Localization::get(keyed(RARE_KEY, row->Rare)) : std::string();
}

void Misile_Look::Options(int Misile_ID, Option_Card card, const Option_Labels& labels) {
    // The loop index is cast straight to Option_Slot, so the label pairs must match the option
    // columns in number and order.
    static_assert(std::tuple_size_v<Option_Labels> == Misile_Option::COLUMNS.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Option_Texts t = Misile_Option_Text::Slot(Misile_ID, static_cast<Option_Slot>(i), card);
        if (labels[i].first) labels[i].first->text = t.Name;
        if (labels[i].second) labels[i].second->text = t.Value;
    }
}
