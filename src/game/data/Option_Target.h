#pragma once
// Where each option of the option table lands in the save state's derived bonuses, and the base
// each of those bonuses is rebuilt from. One entry per option ID, in ID order, named as the option
// table names the option; the bonus recount and its reset both walk this one list, so an option
// can never raise a bonus that the reset forgets.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

class Now_Data;

struct Option_Target {
    enum class Kind {
        None,             // an unused ID: changes nothing
        Add,              // float bonus += v
        Add_Whole,        // float bonus += the whole part of v
        Add_Whole_Int,    // int bonus += the whole part of v
        Entry_Add,        // entry `Index` of a float list += v
        Entry_Whole,      // entry `Index` of a float list += the whole part of v
        Entry_Whole_Int,  // entry `Index` of an int list += the whole part of v
        Per_Source,       // entry Self_ID of a float list += v
        Artifact_Final,   // += v and the artifact effect reached so far
        Game_Speed,       // the free game speed, stacked and then scaled
        SteamPack_Time,   // the boost's time, multiplied by v as a share
    };

    const char* Name = "";
    Kind kind = Kind::None;
    float Now_Data::*Float = nullptr;
    int Now_Data::*Int = nullptr;
    std::vector<float> Now_Data::*Floats = nullptr;
    std::vector<int> Now_Data::*Ints = nullptr;
    std::size_t Index = 0;
    float Base = 0;  // the value of a single bonus before any option; lists are reset apart

    static constexpr int FIRST_OPTION_ID = 1;
    static constexpr std::size_t COUNT = 114;

    static const std::array<Option_Target, COUNT>& All();
    // The target of an option ID; null for an ID outside the table and for the unused ones.
    static const Option_Target* of(int option_id);
    // The ID of the option of this name; the no-option ID when no option has it.
    static int ID_of(std::string_view name);
};
