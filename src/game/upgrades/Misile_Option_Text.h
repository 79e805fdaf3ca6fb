#pragma once
// The one way an option becomes a name text and a value text, so that the missile collection's
// detail card, the new-missile card, the tier-up preview and the launcher-part cards agree. It
// holds nothing: every text is worked out afresh from the tables, the save state and the current
// language.
#include <optional>
#include <string>

#include "game/data/Misile_Data.h"
#include "game/data/Misile_Option.h"

// Which card asks: each writes the value its own way.
enum class Option_Card { Detail, New_Misile, Tier_Preview };

struct Option_Texts {
    std::string Name;
    std::string Value;
    bool operator==(const Option_Texts&) const = default;
};

class Misile_Option_Text {
public:
    // Keys of the language table; item keys end in the option or part ID.
    static constexpr const char* NAME_KEY = "Option_Name_";
    static constexpr const char* UNIT_KEY = "Option_Unit_";
    static constexpr const char* PLAIN_FORMAT_KEY = "Option_Value";             // number, unit
    static constexpr const char* PREFIXED_FORMAT_KEY = "Option_Value_Prefixed";  // number, unit
    static constexpr const char* LOCKED_KEY = "Option_Locked";
    static constexpr const char* EQUIP_C_LOCKED_KEY = "Option_Locked_Equip_C";
    static constexpr const char* BOX_B_LOCKED_KEY = "Option_Locked_Box_B";
    static constexpr const char* BOX_C_LOCKED_KEY = "Option_Locked_Box_C";
    static constexpr const char* PART_NAME_KEY = "Bazuka_Parts_Name_";
    static constexpr const char* PART_BONUS_KEY = "Bazuka_Parts_Bonus";            // name, amount, unit
    static constexpr const char* PART_BONUS_HIGH_KEY = "Bazuka_Parts_Bonus_High";  // name, amount, unit
    static constexpr const char* PART_ICON_KEY = "Bazuka_Parts_Icon";              // name, total
    // Fixed texts: what the new-missile card writes before a prefixed value, and what stands
    // between the current and the next value on the tier-up preview.
    static constexpr const char* NEW_CARD_PREFIX = "+";
    static constexpr const char* NEXT_SEPARATOR = " > ";
    // Most decimals a number shows; trailing zeros are dropped.
    static constexpr int DECIMALS = 2;
    // A launcher part whose per-part amount is above this gets the highlighted bonus text.
    static constexpr float PART_BONUS_THRESHOLD = 4;

    // Slot `slot` of missile `Misile_ID` at its saved tier, as card `card` writes it. A missile
    // outside the table gives two empty texts.
    static Option_Texts Slot(int Misile_ID, Option_Slot slot, Option_Card card);
    // The same for a given row and tier.
    static Option_Texts Slot(const Misile_Data& row, Option_Slot slot, int tier, Option_Card card);

    // The option's name text; empty for the no-option ID and any ID the option table lacks.
    static std::string Name(int option_id);
    static std::string Number(float value);

    // A launcher part's own name text.
    static std::string Part_Name(int part_id);
    // The class-up card's bonus text; none when the part has no option (the card keeps its text).
    static std::optional<std::string> Part_Bonus(int part_id);
    // The part icon's option text for `count` parts held.
    static std::string Part_Icon(int part_id, int count);

private:
    static std::string Value_Text(const Misile_Option& o, Option_Display display, int tier);
};
