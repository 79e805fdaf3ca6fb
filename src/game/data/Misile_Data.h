#pragma once
// One missile of the missile table (index = missile ID), or one launcher part (only option A).
// Each option is an option ID with its base value and its per-tier value.

struct Misile_Data {
    int Type = 0;  // 1 for the marked kind of missile
    float Missile_Speed = 0;
    int Rare = 0;  // index into Misile_DB::RARE_misile_DB
    int EQUIP_Option_A = 0;
    float EQUIP_Option_A_Value = 0, EQUIP_Option_A_Plus = 0;
    int EQUIP_Option_B = 0;
    float EQUIP_Option_B_Value = 0, EQUIP_Option_B_Plus = 0;
    int EQUIP_Option_C = 0;
    float EQUIP_Option_C_Value = 0, EQUIP_Option_C_Plus = 0;
    int BOX_Option_A = 0;
    float BOX_Option_A_Value = 0, BOX_Option_A_Plus = 0;
    int BOX_Option_B = 0;
    float BOX_Option_B_Value = 0, BOX_Option_B_Plus = 0;
    int BOX_Option_C = 0;
    float BOX_Option_C_Value = 0, BOX_Option_C_Plus = 0;
};
