#pragma once
// One option name of the option table: the name the other tables write in their option columns,
// the ID the derived bonuses switch on, and how the option's amount grows and is shown.
#include <string>

// How an option's amount is worked out from a missile's tier and written on the cards. Plain and
// prefixed amounts grow by a fixed step per tier; tier-scaled ones follow the tier table and are
// always written plain.
enum class Option_Display { Plain, Prefixed, Tier_Scaled };

struct Status_Data {
    std::string Name;
    int ID = 0;
    int Max_value = 0;  // declared by the table layout; nothing fills or reads it
    Option_Display Display = Option_Display::Plain;
};
