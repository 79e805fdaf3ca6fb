/*
 * Resets, copies and sums stat records by naming their fields one by one. The three operations
 * cover different sets of fields, so a field added to the class takes part in one only where it is
 * written in. Arrays keep their lengths throughout; only their elements change.
 */
#include "game/battle/CharacterDATA.h"

#include <algorithm>

using engine::BigInteger;

void CharacterDATA::Clear() {
    Tribe = Tribe_Type::HUMAN;
    attack_type = Attack_Type::Melee;
    misile_type = Misile_Type::Normal;
    idle_type = Idle_Type::Idle;
    heal_type = Heal_Type::NONE;
    Q_Item = 0;
    ATK_Element = DEF_Element = 0;
    for (BigInteger* b : {&HP, &MP, &ATK, &DEF, &INT, &DEX, &Critical_DMG, &Gold, &GETEXP}) *b = BigInteger(0);
    for (float* f : {&Size, &HP_Heal, &MP_Heal, &Lucky, &ATK_Speed, &ATK_Range, &Move_Speed, &Misile_Speed,
                     &Charge_Delay, &Knockback, &KB_Regist, &HP_Drain, &MP_Drain, &Death_HP_Drain, &Death_MP_Drain,
                     &Drop_Per, &MINUS_Cool, &MINUS_MANA})
        *f = 0;
    // Has to follow the loop above, which also sets Size to 0.
    Size = DEFAULT_SIZE;  // a record of size zero would vanish from the field
    // Filling keeps the lengths, which Copy_That() relies on, as it never grows an array.
    for (auto* a : {&Base_Class_Number, &NEXT_Class_Number, &Open_Skill, &Item_Number}) std::fill(a->begin(), a->end(), 0);
}

void CharacterDATA::Copy_That(const CharacterDATA& t) {
    Name = t.Name;
    Tribe = t.Tribe;
    Size = t.Size;
    HP = t.HP, MP = t.MP, ATK = t.ATK, DEF = t.DEF, INT = t.INT, DEX = t.DEX;
    MP_Heal = t.MP_Heal, HP_Heal = t.HP_Heal, Lucky = t.Lucky;
    Critical_DMG = t.Critical_DMG;
    ATK_Speed = t.ATK_Speed, ATK_Range = t.ATK_Range, Move_Speed = t.Move_Speed, Misile_Speed = t.Misile_Speed;
    Charge_Delay = t.Charge_Delay, Knockback = t.Knockback, KB_Regist = t.KB_Regist;
    Death_HP_Drain = t.Death_HP_Drain, Death_MP_Drain = t.Death_MP_Drain;
    attack_type = t.attack_type, misile_type = t.misile_type, idle_type = t.idle_type, heal_type = t.heal_type;
    Gold = t.Gold, GETEXP = t.GETEXP;
    Drop_Per = t.Drop_Per, Q_Item = t.Q_Item, ATK_Element = t.ATK_Element, DEF_Element = t.DEF_Element;
    MINUS_Cool = t.MINUS_Cool, MINUS_MANA = t.MINUS_MANA;
    Base_Class_LV = t.Base_Class_LV;
    // Element by element into this record's own arrays, over the positions both have.
    auto copy = [](std::vector<int>& to, const std::vector<int>& from) {
        // With 8 places here and 3 in the source, places 0 to 2 are copied and 3 to 7 keep their
        // old ids; with 10 in the source, its last two are left out.
        std::copy_n(from.begin(), std::min(to.size(), from.size()), to.begin());
    };
    copy(Base_Class_Number, t.Base_Class_Number);
    copy(NEXT_Class_Number, t.NEXT_Class_Number);
    copy(Open_Skill, t.Open_Skill);
    copy(Item_Number, t.Item_Number);
}

void CharacterDATA::ADD_That(const CharacterDATA& t, bool /*Class_Change*/) {
    HP += t.HP, MP += t.MP, ATK += t.ATK, DEF += t.DEF, INT += t.INT, DEX += t.DEX;
    MP_Heal += t.MP_Heal, HP_Heal += t.HP_Heal;
    Lucky += t.Lucky;
    // 70 plus 45 gives 115 and is stored as 100. The excess is gone, so adding -45 later gives 55,
    // not 70. There is no lower limit.
    if (Lucky > LUCK_LIMIT) Lucky = LUCK_CAP;
    Critical_DMG += t.Critical_DMG;
    ATK_Speed += t.ATK_Speed, ATK_Range += t.ATK_Range, Move_Speed += t.Move_Speed, Misile_Speed += t.Misile_Speed;
    Charge_Delay += t.Charge_Delay, Knockback += t.Knockback, KB_Regist += t.KB_Regist;
    HP_Drain += t.HP_Drain, MP_Drain += t.MP_Drain, Death_HP_Drain += t.Death_HP_Drain;
    Death_MP_Drain += t.Death_MP_Drain;
    Gold += t.Gold, GETEXP += t.GETEXP;
    Drop_Per += t.Drop_Per, MINUS_Cool += t.MINUS_Cool, MINUS_MANA += t.MINUS_MANA;
}

int CharacterDATA::Skill_Check(int Skill_ID) const {
    // The first match wins. Unfilled places hold 0, so in 5, 3, 0, 0 skill 3 is at 1 and skill 0
    // at 2, while 9 gives NOT_FOUND.
    for (std::size_t i = 0; i < Open_Skill.size(); ++i)
        if (Open_Skill[i] == Skill_ID) return static_cast<int>(i);
    return NOT_FOUND;
}
