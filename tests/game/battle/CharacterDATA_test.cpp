/*
 * Checks how character records are added, copied, cleared and searched, and pins the numbers of a
 * few enum members. Records are built from one base number, so each expected value can be worked
 * out from the bases that went in. The checks cover the fields an operation must leave alone as
 * well as those it changes.
 */
#include "game/battle/CharacterDATA.h"

#include <gtest/gtest.h>

#include <cstdio>

using engine::BigInteger;

namespace {
// With base 5 the big numbers are 5000, the drains 0.5 and Open_Skill runs 5, 6, 7 and on, so a
// value taken from the wrong record shows at once.
CharacterDATA record(int base) {
    CharacterDATA d;
    char name[16];
    std::snprintf(name, sizeof name, "r%d", base);  // "r" + text draws a false overlap warning
    d.Name = name;
    d.INFI_COUNT = base;
    d.Base_Class_LV = base;
    d.Battle_Point = float(base);
    d.HP = d.ATK = d.Critical_DMG = d.Gold = d.NEED_MP = BigInteger(base * 1000);
    d.Lucky = float(base);
    d.Move_Speed = d.HP_Drain = d.MP_Drain = float(base) / 10;
    d.ATK_TYPE = base;
    d.Tribe = Tribe_Type::ORC;
    for (std::size_t i = 0; i < CharacterDATA::ARRAY_LENGTH; ++i) {
        d.Open_Skill[i] = base + int(i);
        d.Open_Skill_LV[i] = base;
        d.Item_Number[i] = base;
    }
    return d;
}
}  // namespace

TEST(CharacterDATA, AddingSumsTheStatsAndCapsLuck) {
    // A sum of exactly 100 stays as it is, while 100.5 and 149 both come out as LUCK_CAP.
    struct Case {
        float luck_a, luck_b, expected;
    } cases[] = {{40, 60, 100}, {40, 60.5f, CharacterDATA::LUCK_CAP}, {99, 50, CharacterDATA::LUCK_CAP}, {1, 2, 3}};
    for (const auto& c : cases) {
        for (bool class_change : {false, true}) {
            CharacterDATA a = record(1), b = record(2);
            a.Lucky = c.luck_a;
            b.Lucky = c.luck_b;
            a.ADD_That(b, class_change);
            EXPECT_FLOAT_EQ(a.Lucky, c.expected);
            EXPECT_EQ(a.HP, BigInteger(3000));
            EXPECT_EQ(a.Critical_DMG, BigInteger(3000));
            EXPECT_FLOAT_EQ(a.HP_Drain, 0.3f);
            EXPECT_EQ(a.NEED_MP, BigInteger(1000)) << "not a summed stat";
            EXPECT_EQ(a.ATK_TYPE, 1);
            EXPECT_EQ(a.Open_Skill[0], 1);
        }
    }
}

TEST(CharacterDATA, CopyKeepsItsOwnDrainsCountersAndArrays) {
    CharacterDATA mine = record(1);
    // Remembers the address of the array's storage, to show later that the copy reused it.
    const auto* own_array = mine.Open_Skill.data();
    const CharacterDATA theirs = record(5);
    mine.Copy_That(theirs);
    EXPECT_EQ(mine.Name, "r5");
    EXPECT_EQ(mine.HP, BigInteger(5000));
    EXPECT_EQ(mine.Tribe, Tribe_Type::ORC);
    EXPECT_EQ(mine.Base_Class_LV, 5);
    EXPECT_EQ(mine.Open_Skill, theirs.Open_Skill);
    EXPECT_EQ(mine.Open_Skill.data(), own_array) << "copied into its own array";
    EXPECT_FLOAT_EQ(mine.HP_Drain, 0.1f);
    EXPECT_FLOAT_EQ(mine.MP_Drain, 0.1f);
    EXPECT_EQ(mine.ATK_TYPE, 1);
    EXPECT_EQ(mine.INFI_COUNT, 1);
    EXPECT_FLOAT_EQ(mine.Battle_Point, 1);
    EXPECT_EQ(mine.NEED_MP, BigInteger(1000));
    EXPECT_EQ(mine.Open_Skill_LV[0], 1);

    // Arrays of other lengths copy over the positions both have.
    CharacterDATA shorter = record(9);
    // Only the first three positions exist in both, so mine takes three 9s and keeps its five 5s;
    // copying the other way does not lengthen the short array.
    shorter.Item_Number.resize(3);
    mine.Copy_That(shorter);
    EXPECT_EQ(mine.Item_Number, (std::vector<int>{9, 9, 9, 5, 5, 5, 5, 5}));
    shorter.Copy_That(theirs);
    EXPECT_EQ(shorter.Item_Number, (std::vector<int>{5, 5, 5}));

    // The copy is a value: changing one record leaves the other.
    mine.HP += BigInteger(1);
    EXPECT_EQ(theirs.HP, BigInteger(5000));
}

TEST(CharacterDATA, ClearResetsStatsAndKeepsIdentity) {
    CharacterDATA d = record(3);
    d.Clear();
    EXPECT_EQ(d.HP, BigInteger(0));
    EXPECT_EQ(d.Gold, BigInteger(0));
    EXPECT_EQ(d.Lucky, 0);
    EXPECT_EQ(d.Size, CharacterDATA::DEFAULT_SIZE);
    EXPECT_EQ(d.Tribe, Tribe_Type::HUMAN);
    EXPECT_EQ(d.Open_Skill, std::vector<int>(CharacterDATA::ARRAY_LENGTH, 0));
    EXPECT_EQ(d.Name, "r3");
    EXPECT_EQ(d.ATK_TYPE, 3);
    EXPECT_EQ(d.NEED_MP, BigInteger(3000));
    EXPECT_EQ(d.Open_Skill_LV[0], 3);
}

TEST(CharacterDATA, SkillCheckFindsTheFirstPosition) {
    CharacterDATA d;
    d.Open_Skill = {4, 7, 9, 7, 0, 0, 0, 0};
    // The 7 stands at positions 1 and 3, and the lower one is returned.
    EXPECT_EQ(d.Skill_Check(7), 1);
    EXPECT_EQ(d.Skill_Check(4), 0);
    EXPECT_EQ(d.Skill_Check(8), CharacterDATA::NOT_FOUND);
}

TEST(ActorTypes, EachMemberIsItsPosition) {
    // A member inserted or removed before one of these shifts its number and fails the check.
    EXPECT_EQ(static_cast<int>(PlayerState::PLAYER_MOVE), 11);
    EXPECT_EQ(static_cast<int>(Tribe_Type::DRAGON), 15);
    EXPECT_EQ(static_cast<int>(Misile_Type::Earth), 8);
    EXPECT_EQ(static_cast<int>(Ch_Type::NPC), 4);
}
