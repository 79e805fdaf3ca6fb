#pragma once
// One option name of the option table: the name the other tables write in their option columns
// and the ID the derived bonuses switch on.
#include <string>

struct Status_Data {
    std::string Name;
    int ID = 0;
    int Max_value = 0;  // declared by the table layout; nothing fills or reads it
};
