/*
 * Fills the confirmation window from one shop row and hands the purchase back to that row. Setting
 * stores the row, refreshes its price and hides the parts another row may have switched on; then
 * box_row or pack_row shows and fills the parts this row needs, and only after that does the
 * window open. Box rows take their texts from LINE_SETS, pack rows from PACK_CONTENTS and the
 * localization table. Both helpers read target_BTN without a null test, so they must run only
 * after Setting has stored it.
 */
#include "game/rewards/Box_buy_window.h"

#include <cstddef>

#include "game/data/Sprite_DB.h"
#include "game/rewards/Shop_Item_BTN.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
using L = Box_buy_window;
constexpr engine::Color MISSILE_COLOR{1.0f, 0.85f, 0.3f, 1}, PART_COLOR{0.4f, 0.8f, 1.0f, 1},
    DIABLO_COLOR{1.0f, 0.3f, 0.3f, 1};
// LINE_SETS keeps pointers to these lines, so they have to stay at namespace scope, where they
// live as long as the program.
constexpr L::Option_Line SILVER_A{"option_missile", MISSILE_COLOR, "Word_Missile_Parts", "x8"};
constexpr L::Option_Line SILVER_B{"option_parts", PART_COLOR, "Word_Rare_Parts", "x4"};
constexpr L::Option_Line GOLD_A{"option_missile", MISSILE_COLOR, "Word_Missile_Parts", "x10"};
constexpr L::Option_Line GOLD_B{"option_parts", PART_COLOR, "Word_Rare_Parts", "x5"};
constexpr L::Option_Line PLATINUM_A{"option_missile", MISSILE_COLOR, "Word_Missile_Parts", "x12"};
constexpr L::Option_Line PLATINUM_B{"option_parts", PART_COLOR, "Word_Rare_Parts", "x6"};
constexpr L::Option_Line LEGEND_A{"option_legend", DIABLO_COLOR, "Word_Legend_Parts", "x20"};

std::string format(const char* pattern, std::initializer_list<std::string> args) {
    return ui::Localization::format(pattern, args);
}
}  // namespace

// A set's position is its box kind minus FIRST_KIND, so the order here must follow the kinds: kind
// 4 is index 2, gold. The totals are literals of their own, not sums: silver's x8 and x4 go with
// 12+, so changing an amount means changing its total too.
const std::array<Box_buy_window::Line_Set, Box_buy_window::EXPLAINED_KINDS> Box_buy_window::LINE_SETS{{
    {"5~10", nullptr, nullptr, nullptr, nullptr},                      // bronze: P-stones only
    {"10~20", &SILVER_A, &SILVER_B, "Word_Total_Parts", " 12+"},       // silver
    {"20~40", &GOLD_A, &GOLD_B, "Word_Total_Parts", " 15+"},           // gold
    {"40~80", &PLATINUM_A, &PLATINUM_B, "Word_Total_Parts", " 18+"},   // platinum
    {"80~150", &LEGEND_A, nullptr, "Word_Total_Parts", " 20+"},        // legend: one line only
}};

// Kinds 2 to 6 map to indexes 0 to 4; kind 1 gives -1 and kind 7 gives 5, and both return null.
const Box_buy_window::Line_Set* Box_buy_window::Lines_Of(int kind) {
    const int i = kind - FIRST_KIND;
    return i >= 0 && i < EXPLAINED_KINDS ? &LINE_SETS[static_cast<std::size_t>(i)] : nullptr;
}

std::string Box_buy_window::Stone_Text(const Line_Set& set) {
    return format("{0} {1}", {ui::Localization::get("Word_P_Stone"), set.stone_amount});
}

// The suffix brings its own leading space, so this pattern has none between its two parts.
std::string Box_buy_window::Total_Text(const Line_Set& set) {
    return set.total_key ? format("{0}{1}", {ui::Localization::get(set.total_key), set.total_suffix}) : std::string();
}

// Only ever hides the line, never shows it, so the caller must switch it on first.
void Box_buy_window::option(engine::GameObject* line, ui::Sprite* sprite, ui::Label* label, const Option_Line* o) {
    if (!o) {
        engine::set_shown(line, false);
        return;
    }
    if (sprite) sprite->sprite_name = o->sprite;
    if (label) {
        label->color = o->color;
        label->text = format("{0} {1}", {ui::Localization::get(o->word_key), o->amount});
    }
}

void Box_buy_window::Setting(Shop_Item_BTN* target) {
    if (!target) return;
    target_BTN = target;
    // The price shown is the price paid: a row the shop never set up has none yet.
    target->Setting();
    for (engine::GameObject* o : {GET_Uranium_obj, Hellstone_obj, Booster_OBJ, IAP_BTN, URANIUM_BTN, Option_A, Option_B,
                                  GET_Box_obj})
        engine::set_shown(o, false);
    if (target_box_sprite) engine::set_shown(&target_box_sprite->game_object(), false);
    if (Total_Label) Total_Label->text.clear();
    if (Bazuka_Label) Bazuka_Label->text.clear();
    for (engine::GameObject* pack : Bazuka_Pack) engine::set_shown(pack, false);
    if (Box_Name) Box_Name->text = ui::Localization::get("Shop_Item_Name_" + std::to_string(target->Item_ID));
    // Ids up to 4 are box rows; id 5, the booster pack, is the first to go to pack_row.
    if (target->Item_ID < PACK_SPLIT)
        box_row();
    else
        pack_row();
    UI_Master::Popup_Self(game_object());
}

void Box_buy_window::box_row() {
    // Row 0 sells kind 2 and row 4 sells kind 6, which spans exactly the kinds LINE_SETS explains.
    Box_ID = target_BTN->Item_ID + BOX_KIND_OFFSET;
    if (target_box_sprite) {
        engine::set_shown(&target_box_sprite->game_object(), true);
        const Sprite_DB* sprites = Sprite_DB::me;
        if (sprites && Box_ID >= 0 && static_cast<std::size_t>(Box_ID) < sprites->BOX_Icon.size())
            target_box_sprite->sprite_name = sprites->BOX_Icon[static_cast<std::size_t>(Box_ID)];
    }
    engine::set_shown(URANIUM_BTN, true);
    if (Uranium_Label) Uranium_Label->text = format("{0}", {target_BTN->Price.to_string()});
    // Both lines go on here, and option() below takes off a line the set leaves null, such as the
    // second one of kind 6.
    if (Box_ID != KIND_WITHOUT_OPTIONS) {
        engine::set_shown(Option_A, true);
        engine::set_shown(Option_B, true);
    }
    engine::set_shown(Hellstone_obj, true);
    const Line_Set* set = Lines_Of(Box_ID);
    if (!set) return;
    if (Hellstone_Label) Hellstone_Label->text = Stone_Text(*set);
    // This kind is finished: Setting has already hidden both option lines and cleared the total.
    if (Box_ID == KIND_WITHOUT_OPTIONS) return;
    option(Option_A, Option_A_Sprite, Option_A_Label, set->option_a);
    option(Option_B, Option_B_Sprite, Option_B_Label, set->option_b);
    if (Total_Label) Total_Label->text = Total_Text(*set);
}

void Box_buy_window::pack_row() {
    const int id = target_BTN->Item_ID;
    const std::string price_key = "Shop_Price_" + std::to_string(id);
    engine::set_shown(IAP_BTN, true);
    engine::set_shown(GET_Uranium_obj, true);
    // The localized text is itself the pattern, so each pack's translation decides where needCoin
    // ({0}) and Price ({1}) stand.
    const std::string price = format(ui::Localization::get(price_key).c_str(), {std::to_string(target_BTN->needCoin),
                                                                               target_BTN->Price.to_string()});
    if (IAP_Price) IAP_Price->text = price;
    // The booster pack borrows the uranium line for its lock-on amount and returns before the box
    // parts are shown.
    if (id == BOOSTER_PACK_ROW) {
        engine::set_shown(Booster_OBJ, true);
        if (GET_Uranium_Label)
            GET_Uranium_Label->text = format("{0} {1}", {ui::Localization::get("Word_Lockon"), BOOSTER_PACK_AMOUNT});
        return;
    }
    engine::set_shown(GET_Box_obj, true);
    // Pictures start one id before the filled packs: id 17 has picture 0 and no content entry,
    // while id 18 has picture 1 and content entry 0.
    const int picture = id - PACK_PICTURE_OFFSET;
    if (picture >= 0 && static_cast<std::size_t>(picture) < Bazuka_Pack.size())
        engine::set_shown(Bazuka_Pack[static_cast<std::size_t>(picture)], true);
    const int filled = id - FIRST_FILLED_PACK;
    if (filled < 0 || filled >= FILLED_PACKS) return;
    const Pack_Content& c = PACK_CONTENTS[static_cast<std::size_t>(filled)];
    if (GET_Uranium_Label) GET_Uranium_Label->text = format("{0} {1}", {ui::Localization::get("Word_Uranium"), c.uranium});
    const Sprite_DB* sprites = Sprite_DB::me;
    // Only the upper bound needs a test, because the kinds in PACK_CONTENTS are the constants 3, 4
    // and 5.
    if (GET_Box_Sprite && sprites && static_cast<std::size_t>(c.box_kind) < sprites->BOX_Icon.size())
        GET_Box_Sprite->sprite_name = sprites->BOX_Icon[static_cast<std::size_t>(c.box_kind)];
    if (GET_Box_Label) GET_Box_Label->text = c.boxes;
    if (Bazuka_Label) Bazuka_Label->text = ui::Localization::get("Shop_Pack_Word_" + std::to_string(id));
}

void Box_buy_window::Buy() {
    if (target_BTN) target_BTN->REAL_BUY();
}
