#pragma once
// One timed buff or debuff on an allied actor, held by value in its buff manager's list. A plain
// record: every field but the sign starts at zero.
struct BUFF {
    // The sign of a new record: a buff, not a debuff.
    static constexpr bool POSITIVE = true, NEGATIVE = false;
    static constexpr bool DEFAULT_SIGN = POSITIVE;
    // Speed kinds: which of the record's values the speed recompute adds to which speed.
    static constexpr int NO_SPEED = 0;
    static constexpr int MOVE_AND_ATTACK = 1;    // move + value A, attack + value B
    static constexpr int ATTACK_ONLY = 2;        // attack + value B
    static constexpr int MOVE_AND_ATTACK_B = 3;  // move + value B, attack + value C

    int Buff_ID = 0;
    int Buff_INDEX = 0;
    int Buff_LV = 0;
    // Seconds left; the manager's lasting marker never counts down.
    float Buff_Time = 0;
    int Buff_Key_A = 0;
    float Buff_Value_A = 0;
    int Buff_Key_B = 0;
    float Buff_Value_B = 0;
    int Buff_Key_C = 0;
    float Buff_Value_C = 0;
    bool Positive_Negative = DEFAULT_SIGN;
    int Speed_Buff = NO_SPEED;
};
