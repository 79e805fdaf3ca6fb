/*
 * Builds the name and value texts of missile options and launcher parts. The ID form of Slot looks
 * up the row and the saved tier, then passes them to the row form, which rejects an empty slot,
 * then a locked one, and only then writes the value in the asking card's style. Part texts read
 * the part's first equip option and use its Plus amount directly, with no tier. Numbers go through
 * Number, and the wording comes from the language table.
 */
#include "game/upgrades/Misile_Option_Text.h"

#include <charconv>
#include <limits>

#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "ui/Localization.h"

using ui::Localization;

namespace {
std::string keyed(const char* key, int id) {
    std::string k = key;
    k += std::to_string(id);
    return k;
}

const Status_Data* option_row(int option_id) { return Misile_DB::me ? Misile_DB::me->Option_of(option_id) : nullptr; }

std::string unit(int option_id) { return Localization::get(keyed(Misile_Option_Text::UNIT_KEY, option_id)); }

// Meant for slots that a tier can lock. Whatever is not EQUIP_C or BOX_B falls through to the
// BOX_C text, so another lockable slot needs its own case here.
const char* locked_value_key(Option_Slot slot) {
    switch (slot) {
        case Option_Slot::EQUIP_C: return Misile_Option_Text::EQUIP_C_LOCKED_KEY;
        case Option_Slot::BOX_B: return Misile_Option_Text::BOX_B_LOCKED_KEY;
        default: return Misile_Option_Text::BOX_C_LOCKED_KEY;
    }
}

// The part's row, or null for an ID outside the launcher-part table.
const Misile_Data* part_row(int part_id) {
    if (!Misile_DB::me || part_id < 0) return nullptr;
    const auto& parts = Misile_DB::me->Bazuka_Parts_DB;
    return static_cast<std::size_t>(part_id) < parts.size() ? &parts[static_cast<std::size_t>(part_id)] : nullptr;
}
}  // namespace

Option_Texts Misile_Option_Text::Slot(int Misile_ID, Option_Slot slot, Option_Card card) {
    if (!Misile_DB::me || Misile_ID < 0) return {};
    const auto id = static_cast<std::size_t>(Misile_ID);
    if (id >= Misile_DB::me->misile_DB.size()) return {};
    // Without a save state, or with a tier list too short for this ID, the option is shown as at
    // tier 0.
    int tier = 0;
    if (Now_Data::me && id < Now_Data::me->Misile_TIER.size()) tier = Now_Data::me->Misile_TIER[id];
    return Slot(Misile_DB::me->misile_DB[id], slot, tier, card);
}

Option_Texts Misile_Option_Text::Slot(const Misile_Data& row, Option_Slot slot, int tier, Option_Card card) {
    const Misile_Option o = Misile_Option::of(row, slot);
    const Status_Data* option = option_row(o.ID);
    // An empty slot stays empty even while locked: there is nothing for the tier to open.
    if (!option) return {};
    if (!Misile_Option::Open(slot, tier)) return {Localization::get(LOCKED_KEY), Localization::get(locked_value_key(slot))};

    Option_Texts t{Name(o.ID), {}};
    switch (card) {
        case Option_Card::Detail: t.Value = Value_Text(o, option->Display, tier); break;
        case Option_Card::New_Misile:
            // A fresh missile shows the amount it grows by tier, whatever the option's class.
            if (option->Display == Option_Display::Prefixed) t.Value = NEW_CARD_PREFIX;
            // Appended, not assigned, because the value may already hold the prefix.
            t.Value += Localization::format(Localization::get(PLAIN_FORMAT_KEY), {Number(o.Linear(tier)), unit(o.ID)});
            break;
        case Option_Card::Tier_Preview: {
            // At the largest int the tier stays put, since adding one would overflow, which is
            // undefined for a signed int.
            const int next = tier < std::numeric_limits<int>::max() ? tier + 1 : tier;
            t.Value = Value_Text(o, option->Display, tier);
            t.Value += NEXT_SEPARATOR;
            t.Value += Value_Text(o, option->Display, next);
            break;
        }
    }
    return t;
}

std::string Misile_Option_Text::Value_Text(const Misile_Option& o, Option_Display display, int tier) {
    const char* format = display == Option_Display::Prefixed ? PREFIXED_FORMAT_KEY : PLAIN_FORMAT_KEY;
    return Localization::format(Localization::get(format), {Number(o.At(display, tier)), unit(o.ID)});
}

std::string Misile_Option_Text::Name(int option_id) {
    return option_row(option_id) ? Localization::get(keyed(NAME_KEY, option_id)) : std::string();
}

// Rounds to DECIMALS places and then trims: 2.50 becomes "2.5", and 3.00 loses its zeros and then
// its bare point to become "3".
std::string Misile_Option_Text::Number(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, DECIMALS);
    if (ec != std::errc()) return std::to_string(value);
    std::string s(buf, end);
    // Zeros are trimmed only after a decimal point has been found; otherwise a text such as "100"
    // would shrink to "1".
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";  // a tiny negative amount rounds to nothing, not to a signed nothing
    return s;
}

std::string Misile_Option_Text::Part_Name(int part_id) {
    return part_row(part_id) ? Localization::get(keyed(PART_NAME_KEY, part_id)) : std::string();
}

std::optional<std::string> Misile_Option_Text::Part_Bonus(int part_id) {
    const Misile_Data* row = part_row(part_id);
    // No value tells the caller to leave its label alone, which an empty string could not express.
    if (!row) return std::nullopt;
    const Misile_Option o = Misile_Option::of(*row, Option_Slot::EQUIP_A);
    if (!option_row(o.ID)) return std::nullopt;
    // The comparison is strict: a part giving exactly 4 still gets the ordinary text.
    const char* format = o.Plus > PART_BONUS_THRESHOLD ? PART_BONUS_HIGH_KEY : PART_BONUS_KEY;
    return Localization::format(Localization::get(format), {Name(o.ID), Number(o.Plus), unit(o.ID)});
}

std::string Misile_Option_Text::Part_Icon(int part_id, int count) {
    const Misile_Data* row = part_row(part_id);
    if (!row) return {};
    const Misile_Option o = Misile_Option::of(*row, Option_Slot::EQUIP_A);
    if (!option_row(o.ID)) return {};
    // The total is the per-part amount times the parts held, so 1.5 with 3 parts reads 4.5, and a
    // count of 0 reads 0.
    return Localization::format(Localization::get(PART_ICON_KEY), {Name(o.ID), Number(o.Plus * static_cast<float>(count))});
}
