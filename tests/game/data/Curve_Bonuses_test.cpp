#include "game/data/Curve_Bonuses.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "support/GameFixture.h"

namespace {

using Curve_BonusesTest = test_support::GameFixture;

TEST_F(Curve_BonusesTest, NeutralWithoutSaveStateOrBattle) {
    const Curve_Bonuses b = Curve_Bonuses::current();
    EXPECT_FALSE(b.LV_Misile.has_value());
    EXPECT_EQ(b.MISSILE_DMG_PER, 0);
    EXPECT_TRUE(b.Units_Active.empty());
    EXPECT_EQ(b.unit_LV(3), 0);
}

TEST_F(Curve_BonusesTest, ReadsTheSaveStateAndWhichUnitsAreShown) {
    auto& data = w().create("data").add<Now_Data>();
    auto& fight = w().create("fight").add<Fight_Master>();
    auto& shown = w().create("unit a").add<Character>();
    auto& hidden = w().create("unit b").add<Character>();
    w().wake_all();
    hidden.game_object().set_active(false);
    fight.Units = {&hidden, &shown, nullptr};
    data.LV_Misile = 250;
    data.MISSILE_DMG_PER = 12.5f;
    data.Price_Discount_Misile = 30;
    data.Now_Unit_LV = {4, 7};

    const Curve_Bonuses b = Curve_Bonuses::current();
    EXPECT_EQ(b.LV_Misile, 250);
    EXPECT_EQ(b.MISSILE_DMG_PER, 12.5f);
    EXPECT_EQ(b.Price_Discount_Misile, 30);
    EXPECT_EQ(b.unit_LV(1), 7);
    EXPECT_EQ(b.unit_LV(2), 0);  // past the save's array: neutral
    EXPECT_EQ(b.Units_Active, (std::vector<bool>{false, true, false}));
}

}  // namespace
