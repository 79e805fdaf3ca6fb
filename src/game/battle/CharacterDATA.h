#pragma once
// The stat record of every fighting actor (a unit, the cannon's body, an enemy, a dungeon boss's
// body). The actor owns it by value; the scene fills it and the actor's own set-up overwrites
// part of it. Big integers are values, so copies never share a number.
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "game/battle/Actor_Types.h"

class CharacterDATA {
public:
    static constexpr float DEFAULT_SIZE = 1.0f;
    static constexpr int INFI_COUNT_START = 0;
    // Length of each of the five arrays made with the record.
    static constexpr std::size_t ARRAY_LENGTH = 8;
    // A luck above the limit is set to the cap.
    static constexpr float LUCK_LIMIT = 100.0f;
    static constexpr float LUCK_CAP = LUCK_LIMIT;
    static constexpr int NOT_FOUND = -1;

    std::string Name;
    Tribe_Type Tribe = Tribe_Type::HUMAN;
    float Size = DEFAULT_SIZE;
    int INFI_COUNT = INFI_COUNT_START;
    int Base_Class_LV = 0;
    std::vector<int> Base_Class_Number = std::vector<int>(ARRAY_LENGTH, 0);
    std::vector<int> NEXT_Class_Number = std::vector<int>(ARRAY_LENGTH, 0);
    std::vector<int> Open_Skill = std::vector<int>(ARRAY_LENGTH, 0);
    std::vector<int> Open_Skill_LV = std::vector<int>(ARRAY_LENGTH, 0);
    float Battle_Point = 0;
    engine::BigInteger HP, MP, ATK, DEF, INT, DEX;
    float MP_Heal = 0, HP_Heal = 0;
    float Lucky = 0;
    engine::BigInteger Critical_DMG;
    int ATK_TYPE = 0;
    float ATK_Speed = 0, ATK_Range = 0, Move_Speed = 0, Misile_Speed = 0, Charge_Delay = 0;
    float Knockback = 0, KB_Regist = 0;
    float HP_Drain = 0, MP_Drain = 0, Death_HP_Drain = 0, Death_MP_Drain = 0;
    Attack_Type attack_type = Attack_Type::Melee;
    Misile_Type misile_type = Misile_Type::Normal;
    Idle_Type idle_type = Idle_Type::Idle;
    Heal_Type heal_type = Heal_Type::NONE;
    engine::BigInteger Gold, GETEXP, NEED_MP;
    float Drop_Per = 0;
    std::vector<int> Item_Number = std::vector<int>(ARRAY_LENGTH, 0);
    int Q_Item = 0;
    int ATK_Element = 0, DEF_Element = 0;
    float MINUS_Cool = 0, MINUS_MANA = 0;

    // Stats, kinds and the four id arrays back to zero; names, counters, levels, the attack type,
    // Open_Skill_LV and NEED_MP stay.
    void Clear();
    // Takes over the other record's stats and id arrays (over their common length); the drains,
    // counters, levels, attack type and NEED_MP stay this record's own.
    void Copy_That(const CharacterDATA& Target_Data);
    // Adds the other record's stats to this one; Class_Change has no effect.
    void ADD_That(const CharacterDATA& Target_Data, bool Class_Change);
    // Position of the skill in Open_Skill, or NOT_FOUND.
    int Skill_Check(int Skill_ID) const;
};
