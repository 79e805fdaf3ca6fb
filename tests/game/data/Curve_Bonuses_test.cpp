/*
 * Checks the set of bonuses the level curves work with, once taken from a save state with units on
 * the field and once with the registry cleared. Damage and price calls given no bonuses must match
 * calls given a set filled in by hand.
 */
#include "game/data/Curve_Bonuses.h"

#include <gtest/gtest.h>

#include "support/BattleFixture.h"

namespace {
class CurveBonuses : public test_support::BattleFixture {};
}  // namespace

TEST_F(CurveBonuses, TheCurvesReadTheSaveStateAndTheUnitsOnTheField) {
    w().wake_all();
    now->LV_Misile = 150;
    now->MISSILE_DMG_PER = 40;
    now->Price_Discount_Unit = 12.5f;
    now->Now_Unit_LV = {30, 0, 12};
    Character& on_field = shooter(Ch_Type::Friend);
    Character& away = shooter(Ch_Type::Friend);
    away.game_object().set_active(false);
    // An active unit, an inactive one and an empty slot: the last two must both read as false.
    director->Units = {&on_field, &away, nullptr};

    const Curve_Bonuses b = Curve_Bonuses::current();
    EXPECT_EQ(b.LV_Misile, 150);
    EXPECT_EQ(b.unit_LV(2), 12);
    EXPECT_EQ(b.Units_Active, (std::vector<bool>{true, false, false}));

    Curve_Bonuses by_hand;
    by_hand.LV_Misile = 150;
    by_hand.MISSILE_DMG_PER = 40;
    by_hand.Price_Discount_Unit = 12.5f;
    EXPECT_EQ(tables.misile.DMG_by_LV(0, 150), tables.misile.DMG_by_LV(0, 150, by_hand));
    // Default bonuses must give another damage, or the equality above would hold even if bonuses
    // were ignored.
    EXPECT_NE(tables.misile.DMG_by_LV(0, 150), tables.misile.DMG_by_LV(0, 150, Curve_Bonuses{}));
    EXPECT_EQ(tables.unit.Price_by_LV(1, 40), tables.unit.Price_by_LV(1, 40, by_hand));
}

TEST(CurveBonusesAlone, WithoutASaveStateEverythingIsNeutral) {
    engine::Registry::clear_all();
    const Curve_Bonuses b = Curve_Bonuses::current();
    EXPECT_FALSE(b.LV_Misile.has_value());
    EXPECT_EQ(b.MISSILE_DMG_PER, 0);
    EXPECT_TRUE(b.Units_Active.empty());
}
