#pragma once
// One line of the info popup: a bonus of the save state by its localised name, and its present
// value with the bonus's unit. The info popup owns the rows; it tells each which bonus to show and
// asks it to show it. Rows only read the save state, which keeps the bonuses up to date itself.
#include <limits>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"

namespace ui {
class Label;
}
class Now_Data;

class Status_UI : public engine::Behaviour {
public:
    // Keys of the language table; each ends in the status id.
    static constexpr const char* NAME_KEY = "Status_Name_";
    static constexpr const char* UNIT_KEY = "Status_Unit_";
    // The status ids run from FIRST_STATUS_ID over STATUS_COUNT numbers; BONUS_COUNT of them show
    // a bonus, the others are left empty so that an id names the same bonus as the option of that
    // ID wherever the option feeds one shown bonus.
    static constexpr int FIRST_STATUS_ID = 1;
    static constexpr int STATUS_COUNT = 109;
    static constexpr int BONUS_COUNT = 104;
    // The value a row holds before it reads its bonus, and keeps when its id has none; a row
    // holding it shows nothing. No bonus ever gets this low.
    static constexpr float NO_VALUE = std::numeric_limits<float>::lowest();

    int Status_ID = 0;
    float Value_F = NO_VALUE;
    engine::BigInteger Value;  // never set: every bonus shown is a float or a whole number
    ui::Label* Name_label = nullptr;
    ui::Label* Word_label = nullptr;

    // Shows the bonus of `Status_ID` as the save state holds it now.
    void Setting();

    // Whether the id selects a bonus at all.
    static bool Has_Bonus(int status_id);
    // The bonus the id selects, read from the save state (whole-number bonuses as floats); none
    // for an id without one or an array entry the save state lacks.
    static std::optional<float> Bonus(int status_id, const Now_Data& data);
};
