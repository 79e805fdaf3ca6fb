// The map buildings: their look by level, the work timer that makes them ready, the rewards they
// pay when tapped, and their popup.
#include "game/upgrades/Building_Icon.h"

#include <gtest/gtest.h>

#include <set>

#include "game/battle/Fight_Master.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/data/Unit_DB.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Buidling_Popup.h"
#include "game/upgrades/NEW_Misile.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

using engine::BigInteger;
using B = Building_Icon;

namespace {
// Sets up a running scene with a player at level 50 and short ways to reach the map, its building
// popup and the save data. Tests name a building by its position; the save arrays and the icon
// list are indexed by that position plus FIRST_BUILDING_ID, which at() and icon() add.
class BuildingTest : public test_support::SceneFixture {
protected:
    BuildingTest() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        data().LV = 50;
    }
    Now_Data& data() { return *scene->save_state; }
    Dungeon_Popup& map() { return *scene->hub->dungeon_Popup; }
    Buidling_Popup& popup() { return *map().Building_Intro_Popup; }
    Building_Icon& icon(int position) {
        return *popup().building_Icons[static_cast<std::size_t>(B::FIRST_BUILDING_ID + position)];
    }
    std::size_t at(int position) { return static_cast<std::size_t>(B::FIRST_BUILDING_ID + position); }
    // Builds the building at `position` at `lv` with its work done.
    void ready(int position, int lv = 1) {
        // The level goes in before the two recounts so that they see it. The timer and the ready
        // flag are written last, so the building ends up ready whatever the recounts leave there.
        data().Building_LV[at(position)] = lv;
        data().Status_Chogihwa();
        data().All_Buff_Counting();
        data().Buidling_Working_time_Check[at(position)] = 0;
        data().Buidling_Woriking_Possible[at(position)] = true;
    }
    // Gold and stones are stored with an offset each, PASWORD_KI_A and PASWORD_KI_D, which must
    // come off before comparing amounts.
    BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    BigInteger p_stones() { return data().P_STONE - data().PASWORD_KI_D; }
    std::string warning() { return scene->hub->Warining_MSG->text; }
    bool still_ready(int position) { return data().Buidling_Woriking_Possible[at(position)]; }
};
}  // namespace

TEST_F(BuildingTest, AnUnbuiltBuildingShowsNoWorkAndItsPopupOffersNothing) {
    map().Setting();
    Building_Icon& gold_mine = icon(B::GOLD);
    // An unbuilt building uses the shared NOT_BUILT_PICTURE entry instead of a picture of its own.
    EXPECT_EQ(gold_mine.Building_Icon_sprite->sprite_name, Sprite_DB::me->Map_Icon[B::NOT_BUILT_PICTURE]);
    // Lets a few frames pass, so the icons are checked after their updates have run.
    run(0.1);
    EXPECT_FALSE(gold_mine.Working_ICON->active_self());
    EXPECT_FALSE(gold_mine.Possible_ICON->active_self());

    gold_mine.Touch();
    ASSERT_TRUE(popup().game_object().active_self());
    EXPECT_EQ(popup().Building_Option_A_Value_label->text, Buidling_Popup::NOT_BUILT_VALUE);
    EXPECT_FALSE(popup().Upgrade_BTN->active_self());
    EXPECT_FALSE(popup().YET_BTN->active_self());
    EXPECT_EQ(popup().Building_sprite->color, Buidling_Popup::NOT_BUILT_TINT);
    EXPECT_EQ(gold(), 0) << "a tap on an unbuilt building pays nothing";
}

TEST_F(BuildingTest, TheRewardCountRisesEveryLevelStep) {
    // The cases sit on both sides of a step: with a step of S, level S - 1 still gives
    // FIRST_COUNT, level S gives one more, and 3S + 1 gives three more.
    const std::pair<int, int> cases[] = {{1, B::FIRST_COUNT},
                                         {B::REWARD_LEVEL_STEP - 1, B::FIRST_COUNT},
                                         {B::REWARD_LEVEL_STEP, B::FIRST_COUNT + 1},
                                         {3 * B::REWARD_LEVEL_STEP + 1, B::FIRST_COUNT + 3}};
    for (auto [lv, n] : cases) {
        data().Building_LV[at(B::P_STONES)] = lv;
        // Reward_Count wants the building id, so the offset is added to the position here.
        EXPECT_EQ(B::Reward_Count(B::FIRST_BUILDING_ID + B::P_STONES), n) << lv;
    }
}

TEST_F(BuildingTest, AWorkTimerPaysWhenDoneAndStartsOverAtTheFullTime) {
    data().Building_LV[at(B::GOLD)] = 1;
    data().Status_Chogihwa();
    data().All_Buff_Counting();
    // Kept as the value the timer must return to after the payout; the check above zero makes sure
    // there is real work to wait for.
    const float full = data().Buidling_Working_time[at(B::GOLD)];
    ASSERT_GT(full, 0.0f);
    // Two seconds remain: the run of 0.5 leaves about 1.5, and the later run of 2.0 goes past the
    // end.
    data().Buidling_Working_time_Check[at(B::GOLD)] = 2.0f;
    map().Setting();
    run(0.5);
    EXPECT_TRUE(icon(B::GOLD).Working_ICON->active_self());
    EXPECT_LT(icon(B::GOLD).Cool_Time->fill_amount(), 1.0f);
    icon(B::GOLD).Touch();
    EXPECT_EQ(gold(), 0) << "not done: the tap only shows the popup";

    run(2.0);
    EXPECT_TRUE(still_ready(B::GOLD));
    EXPECT_TRUE(scene->hub->Dungeon_Alram->active_self());
    EXPECT_TRUE(icon(B::GOLD).Possible_ICON->active_self());
    EXPECT_TRUE(icon(B::GOLD).Possible);
    // Worked out before the tap, and required to be above zero so that a payout of nothing cannot
    // pass.
    const BigInteger expected = B::Gold_Reward(B::FIRST_COUNT);
    ASSERT_GT(expected, 0);
    icon(B::GOLD).Touch();
    EXPECT_EQ(gold(), expected);
    EXPECT_FALSE(still_ready(B::GOLD));
    EXPECT_FALSE(scene->hub->Dungeon_Alram->active_self());
    // No frame runs between the tap and this check, so the timer still stands at its full time.
    EXPECT_FLOAT_EQ(data().Buidling_Working_time_Check[at(B::GOLD)], full);
    // The default of -1 can't be mistaken for a real time, so a value that was never saved fails.
    EXPECT_FLOAT_EQ(Security::GetFloat(SaveKeys::indexed(SaveKeys::Buidling_Working_time_Check, at(B::GOLD)), -1), full);
    icon(B::GOLD).Touch();
    EXPECT_EQ(gold(), expected) << "paid once";
}

TEST_F(BuildingTest, TheStoneAndUnitBuildingsPayTheirKinds) {
    // A level of one full step makes the count FIRST_COUNT + 1, so a reward that ignored the level
    // would be noticed.
    ready(B::P_STONES, B::REWARD_LEVEL_STEP);
    icon(B::P_STONES).Touch();
    EXPECT_EQ(p_stones(), B::P_Stone_Reward(B::FIRST_COUNT + 1));
    EXPECT_EQ(popup().Building_Option_B_Value_label->text,
              ui::Localization::format(ui::Localization::get(Buidling_Popup::P_STONE_FORMAT_KEY),
                                       {std::to_string(B::P_Stone_Reward(B::FIRST_COUNT + 1))}));

    // Only joined units of the building's kind take the levels, spread at random.
    const auto& units = Unit_DB::me->unit_DB;
    // Level 0 means not joined; clearing all levels leaves just the units chosen below as
    // candidates.
    data().Now_Unit_LV.assign(data().Now_Unit_LV.size(), 0);
    std::vector<std::size_t> humans;
    for (std::size_t i = 0; i < units.size() && i < data().Now_Unit_LV.size(); ++i)
        if (units[i].unit_TYPE == Unit_Type::Human && humans.size() < 3) humans.push_back(i);
    ASSERT_EQ(humans.size(), 3u);
    data().Now_Unit_LV[humans[0]] = 5;
    data().Now_Unit_LV[humans[1]] = 5;  // humans[2] has not joined
    std::set<std::size_t> raised;
    // Repeated because the pick is random: if each tap chose evenly between the two units, one
    // would be left out of all 20 about once in 500,000 runs.
    for (int k = 0; k < 20; ++k) {
        // A payout uses up the finished work, so the building is made ready again each round.
        ready(B::HUMAN_UNITS);
        const std::vector<int> before = data().Now_Unit_LV;
        icon(B::HUMAN_UNITS).Touch();
        for (std::size_t i = 0; i < before.size(); ++i)
            if (data().Now_Unit_LV[i] != before[i]) {
                raised.insert(i);
                EXPECT_EQ(data().Now_Unit_LV[i], before[i] + B::FIRST_COUNT);
                EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Now_Unit_LV, i), -1), data().Now_Unit_LV[i]);
            }
    }
    // Equal sets prove two things: both joined humans were reached, and no other unit ever was.
    EXPECT_EQ(raised, (std::set<std::size_t>{humans[0], humans[1]}));
    EXPECT_EQ(data().Now_Unit_LV[humans[2]], 0);

    // No joined unit of the kind: refused, and the building stays ready.
    ready(B::AIR_UNITS);
    // Only air units are cleared; the two humans stay joined, so the refusal shows that the kind
    // is checked and not just whether anyone has joined.
    for (std::size_t i = 0; i < units.size() && i < data().Now_Unit_LV.size(); ++i)
        if (units[i].unit_TYPE == Unit_Type::Air) data().Now_Unit_LV[i] = 0;
    icon(B::AIR_UNITS).Touch();
    EXPECT_TRUE(still_ready(B::AIR_UNITS));
    EXPECT_EQ(warning(), ui::Localization::get(B::NO_UNIT_KEY));
}

TEST_F(BuildingTest, TheMissileBuildingsGiveOwnedMissilesPartsAndLevelsUpToAClassUp) {
    // With every tier locked there is no missile to receive parts, so the first tap must be
    // refused.
    data().Misile_TIER.assign(data().Misile_TIER.size(), LOCKED_TIER);
    ready(B::MISSILE_PARTS);
    icon(B::MISSILE_PARTS).Touch();
    EXPECT_TRUE(still_ready(B::MISSILE_PARTS)) << "no missile owned";
    // Missile 4 becomes the only candidate, which makes the result certain. The refused tap left
    // the building ready, so it is not prepared again.
    data().Misile_TIER[4] = 1;
    const int parts = data().Misile_Parts[4];
    icon(B::MISSILE_PARTS).Touch();
    EXPECT_FALSE(still_ready(B::MISSILE_PARTS));
    EXPECT_EQ(data().Misile_Parts[4], parts + B::FIRST_COUNT);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Misile_Parts, 4), -1), parts + B::FIRST_COUNT);
    EXPECT_EQ(scene->hub->new_misile->Misile_ID, 4) << "the card shows the missile";

    // Three levels from two below a class-up: one given, then refused; the building stays ready.
    ready(B::MISSILE_LEVELS, 2 * B::REWARD_LEVEL_STEP);
    // With an interval of C the level starts at 3C - 2 and may rise to 3C - 1; the next level, 3C,
    // needs the class-up.
    data().LV_Misile = 3 * Misile_DB::CLASS_INTERVAL - 2;
    icon(B::MISSILE_LEVELS).Touch();
    EXPECT_EQ(data().LV_Misile, 3 * Misile_DB::CLASS_INTERVAL - 1);
    EXPECT_EQ(Security::GetInt(SaveKeys::LV_Misile, -1), data().LV_Misile) << "stored where it changes";
    EXPECT_TRUE(still_ready(B::MISSILE_LEVELS));
    EXPECT_EQ(warning(), ui::Localization::get(B::CLASS_UP_KEY));
    // At the limit there is no room for even one level, so this tap must leave the level as it is.
    icon(B::MISSILE_LEVELS).Touch();
    EXPECT_EQ(data().LV_Misile, 3 * Misile_DB::CLASS_INTERVAL - 1) << "never past the class-up";

    // Far enough below a class-up for the whole reward: FIRST_COUNT + 2 levels are added to 1, and
    // only now is the work used up.
    data().LV_Misile = 1;
    icon(B::MISSILE_LEVELS).Touch();
    EXPECT_EQ(data().LV_Misile, 1 + B::FIRST_COUNT + 2);
    EXPECT_FALSE(still_ready(B::MISSILE_LEVELS));
}

TEST_F(BuildingTest, AnUpgradeNeedsItsPriceAndItsPoints) {
    const std::size_t b = at(B::GOLD);
    data().Building_LV[b] = 2;
    data().Building_Point[b] = 100;
    data().CRYSTAL_Change(1000);
    // Selects the building that Upgrade acts on.
    popup().Setting(static_cast<int>(b));
    popup().Upgrade();
    EXPECT_EQ(data().Building_LV[b], 2) << "no price set: nothing is on sale";
    EXPECT_EQ(data().Building_Point[b], 100);

    // Sets the price directly on the popup; it stays for both tries below, so just the points
    // differ between them.
    popup().Upgrade_Price = 50;
    data().Building_Point[b] = Buidling_Popup::POINT_BASE + 1;
    popup().Upgrade();
    EXPECT_EQ(data().Building_LV[b], 2) << "short of points";
    EXPECT_EQ(warning(), ui::Localization::get(Buidling_Popup::NO_POINT_KEY));

    // At level 2 the upgrade takes POINT_BASE + 2 points: POINT_BASE + 1 was one too few, and
    // POINT_BASE + 5 leaves 3.
    data().Building_Point[b] = Buidling_Popup::POINT_BASE + 5;
    popup().Upgrade();
    EXPECT_EQ(data().Building_LV[b], 3);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Building_LV, b), -1), 3);
    EXPECT_EQ(data().Building_Point[b], 3);
    // 1000 less one price of 50: the two refused tries cost nothing.
    EXPECT_EQ(data().CRYSTAL - data().PASWORD_KI_B, 950);
}

TEST_F(BuildingTest, TheMapScrollsToItsBuildingsWhenOneIsReady) {
    map().Setting();
    run(0.1);
    EXPECT_FALSE(map().Menu_Panel->springing()) << "nothing ready";
    // Closes the map so that the next Setting is a new opening, this time with a building ready.
    scene->hub->Popup_Close_All();
    ready(B::GOLD);
    map().Setting();
    run(0.1);
    // The target is checked early, while the spring may still be moving; the place it reaches is
    // checked after the longer run.
    EXPECT_EQ(map().Menu_Panel->spring_target(), Dungeon_Popup::BUILDING_AREA);
    run(3.0);
    // This local at is the panel's position and hides the fixture's helper of the same name for
    // the rest of the test.
    const engine::Vec3 at = map().Menu_Panel->content->transform().local_position();
    // A spring closes in on its target gradually, so a small distance is allowed instead of exact
    // equality.
    EXPECT_LT(engine::Vec3::distance(at, Dungeon_Popup::BUILDING_AREA), 0.01f) << "the map sprang to its buildings";
    EXPECT_TRUE(icon(B::GOLD).Possible_ICON->active_self());
}
