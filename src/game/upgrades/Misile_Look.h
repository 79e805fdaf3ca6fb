#pragma once
// How a missile looks on every card that shows one: the collection's cells and detail card, the
// new-missile card and the tier-up preview take its picture, name, description and rarity from
// here, so that the same missile reads the same everywhere. Holds nothing.
#include <array>
#include <string>
#include <utility>

namespace ui {
class Label;
class Sprite;
}
struct Misile_Data;
enum class Option_Card;

class Misile_Look {
public:
    // Text keys; the item keys end in the missile ID or the rarity.
    static constexpr const char* NAME_KEY = "Misile_Name_";
    static constexpr const char* WORD_KEY = "Misile_Word_";
    static constexpr const char* RARE_KEY = "Misile_Rare_";
    // Pictures of different sizes line up on their holder: x = (ALIGN_WIDTH - width) / ALIGN_DIVISOR.
    static constexpr float ALIGN_WIDTH = 100.0f;
    static constexpr float ALIGN_DIVISOR = 200.0f;
    static constexpr float HOLDER_Y = 0.0f, HOLDER_Z = 0.0f;

    // The missile's row, or null for an ID the table lacks.
    static const Misile_Data* Row(int Misile_ID);
    // The missile's picture on the sprite in the normal colour, its holder (the sprite's parent)
    // placed to line it up.
    static void Picture(ui::Sprite* sprite, int Misile_ID);
    static std::string Name(int Misile_ID);
    static std::string Word(int Misile_ID);
    // The name text of the missile's rarity.
    static std::string Rare(int Misile_ID);
    // A card's name and value label of each option slot, in slot order (equip A to C, box A to C).
    using Option_Labels = std::array<std::pair<ui::Label*, ui::Label*>, 6>;
    // Writes the six option slots as that card shows them.
    static void Options(int Misile_ID, Option_Card card, const Option_Labels& labels);
};
