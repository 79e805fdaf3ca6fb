#pragma once
// The currency shop's confirmation popup for its box and pack rows: what one row holds and what
// it costs; its buy button hands the purchase back to the row, which pays and grants. Opened by a
// shop row's buy press and by a fairy tap on a saved offer. Held by the shop as `box_buy_window`.
#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"

namespace ui {
class Label;
class Sprite;
}
class Shop_Item_BTN;

class Box_buy_window : public engine::Behaviour {
public:
    // Rows below the split are box rows, their box kind the id plus the offset; the rest are packs.
    static constexpr int PACK_SPLIT = 5;
    static constexpr int BOX_KIND_OFFSET = 2;
    // The booster pack among the pack rows, the first row shown by the pack pictures, and the
    // first of the three packs that list their uranium and box.
    static constexpr int BOOSTER_PACK_ROW = 5;
    static constexpr int PACK_PICTURE_OFFSET = 17;
    static constexpr int FIRST_FILLED_PACK = 18, FILLED_PACKS = 3;
    // The five explained box kinds, from FIRST_KIND on; the first of them has no option lines.
    static constexpr int FIRST_KIND = 2, EXPLAINED_KINDS = 5, KIND_WITHOUT_OPTIONS = 2;

    // One option line: a picture, a colour, a word and an amount.
    struct Option_Line {
        const char* sprite;
        engine::Color color;
        const char* word_key;
        const char* amount;
    };
    // What a box kind explains: its P-stones, up to two option lines, and its summary (none: empty).
    struct Line_Set {
        const char* stone_amount;
        const Option_Line* option_a;
        const Option_Line* option_b;
        const char* total_key;
        const char* total_suffix;
    };
    static const std::array<Line_Set, EXPLAINED_KINDS> LINE_SETS;
    // What each of the three filled packs holds: uranium, a box kind and its count.
    struct Pack_Content {
        const char* uranium;
        int box_kind;
        const char* boxes;
    };
    static constexpr std::array<Pack_Content, FILLED_PACKS> PACK_CONTENTS{
        {{"x100", 3, "x1"}, {"x200", 4, "x1"}, {"x300", 5, "x1"}}};
    static constexpr const char* BOOSTER_PACK_AMOUNT = "x20";

    Shop_Item_BTN* target_BTN = nullptr;
    int Box_ID = 0;
    ui::Label* Box_Name = nullptr;
    ui::Sprite* target_box_sprite = nullptr;
    engine::GameObject* URANIUM_BTN = nullptr;
    ui::Label* Uranium_Label = nullptr;
    engine::GameObject* IAP_BTN = nullptr;
    ui::Label* IAP_Price = nullptr;
    engine::GameObject* Hellstone_obj = nullptr;
    ui::Label* Hellstone_Label = nullptr;
    engine::GameObject* Option_A = nullptr;
    ui::Sprite* Option_A_Sprite = nullptr;
    ui::Label* Option_A_Label = nullptr;
    engine::GameObject* Option_B = nullptr;
    ui::Sprite* Option_B_Sprite = nullptr;
    ui::Label* Option_B_Label = nullptr;
    ui::Label* Total_Label = nullptr;
    engine::GameObject* GET_Uranium_obj = nullptr;
    ui::Label* GET_Uranium_Label = nullptr;
    engine::GameObject* GET_Box_obj = nullptr;
    ui::Sprite* GET_Box_Sprite = nullptr;
    ui::Label* GET_Box_Label = nullptr;
    std::vector<engine::GameObject*> Bazuka_Pack;
    ui::Label* Bazuka_Label = nullptr;
    engine::GameObject* Booster_OBJ = nullptr;

    // Fills the window for the row (its price refreshed first) and opens it on the popup stack.
    void Setting(Shop_Item_BTN* target);
    // The buy button: the latest row's purchase, which checks and pays itself.
    void Buy();

    // The explained kind's line set, or null for a kind outside the five.
    static const Line_Set* Lines_Of(int kind);
    static std::string Stone_Text(const Line_Set& set);
    static std::string Total_Text(const Line_Set& set);

private:
    void box_row();
    void pack_row();
    static void option(engine::GameObject* line, ui::Sprite* sprite, ui::Label* label, const Option_Line* o);
};
