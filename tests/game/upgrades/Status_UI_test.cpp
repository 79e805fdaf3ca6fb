// Status rows read in the shipped English table: name and value text per status id, against
// values put into the save state by hand.
#include "game/upgrades/Status_UI.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "game/data/Now_Data.h"
#include "support/GameFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"

using ui::Localization;

namespace {
class StatusRowTest : public test_support::GameFixture {
protected:
    StatusRowTest() {
        data = &w().create("save state").add<Now_Data>();
        auto& o = w().create("row");
        row = &o.add<Status_UI>();
        row->Name_label = &w().create("name", &o).add<ui::Label>();
        row->Word_label = &w().create("word", &o).add<ui::Label>();
        w().wake_all();
        Localization::set_language("English");
    }
    ~StatusRowTest() override { Localization::clear(); }

    std::pair<std::string, std::string> show(int id) {
        row->Status_ID = id;
        row->Setting();
        return {row->Name_label->text, row->Word_label->text};
    }

    Now_Data* data = nullptr;
    Status_UI* row = nullptr;
};
}  // namespace

TEST_F(StatusRowTest, EachKindOfBonusByIdWithItsNameAndUnit) {
    struct Case {
        int id;
        std::function<void(Now_Data&)> set;
        const char* name;
        const char* word;
    } cases[] = {
        {1, [](Now_Data& d) { d.MISSILE_DMG_PER = 12.5f; }, "Missile damage", "12.5%"},
        // Bonuses placed off their option's ID.
        {36, [](Now_Data& d) { d.DMG_PLUS_PER_ALL = 3; }, "All damage", "3%"},
        {47, [](Now_Data& d) { d.SteamPACK_Fin_Boom = 2; }, "Steam pack final blast", "2"},
        {48, [](Now_Data& d) { d.SteamPACK_Limit_Time = 10; }, "Steam pack time", "10s"},
        {109, [](Now_Data& d) { d.DMG_PER_ARTIFACT_FINAL = 20, d.Artifact_Effect = 5; }, "Final artifact damage", "25%"},
        // Whole numbers, two decimals at most, a starting value and a negative one.
        {71, [](Now_Data& d) { d.SteamPACK_Need_tap = 100; }, "Steam pack taps needed", "100"},
        {104, [](Now_Data& d) { d.SKILL_Effectivetime[1] = 1.257f; }, "Skill 2 time", "1.26s"},
        {46, [](Now_Data& d) { d.AUTOShot_delay = 0; }, "Auto-shot delay", "0s"},
        {46, [](Now_Data& d) { d.AUTOShot_delay = -0.5f; }, "Auto-shot delay", "-0.5s"},
        // Array entries in index order.
        {82, [](Now_Data& d) { d.Misile_Tierup_Discount_Per[0] = 4; }, "Tier-up discount, common", "4%"},
        {87, [](Now_Data& d) { d.Misile_Tierup_Discount_Per[5] = 9; }, "Tier-up discount, mythic", "9%"},
        {91, [](Now_Data& d) { d.Portal_Add_Effective_by_Color[0] = 1.5f; }, "Red portal effect", "1.5%"},
        {94, [](Now_Data& d) { d.Portal_Add_Effective_by_Color[3] = 6; }, "Black portal effect", "6%"},
        {95, [](Now_Data& d) { d.SKILL_Value_Plus[3] = 7; }, "Skill 4 power", "7%"},
        {103, [](Now_Data& d) { d.SKILL_Cooltime_Minus[5] = 30; }, "Skill 6 cool-down", "30s"},
    };
    for (const Case& c : cases) {
        c.set(*data);
        EXPECT_EQ(show(c.id), std::make_pair(std::string(c.name), std::string(c.word))) << c.id;
    }
}

TEST_F(StatusRowTest, EveryBonusIdHasItsTextsAndTheRestShowNothing) {
    int bonuses = 0;
    for (int id = Status_UI::FIRST_STATUS_ID; id < Status_UI::FIRST_STATUS_ID + Status_UI::STATUS_COUNT; ++id) {
        const bool empty = id == 12 || id == 13 || id == 55 || id == 56 || id == 72;
        EXPECT_EQ(Status_UI::Has_Bonus(id), !empty) << id;
        if (empty) continue;
        ++bonuses;
        EXPECT_TRUE(Localization::has(Status_UI::NAME_KEY + std::to_string(id))) << id;
        EXPECT_TRUE(Localization::has(Status_UI::UNIT_KEY + std::to_string(id))) << id;
    }
    EXPECT_EQ(bonuses, Status_UI::BONUS_COUNT);

    // A row that showed a bonus and is then given an id without one is blanked, not left stale;
    // so is an entry the save state's array does not hold, and any row while there is no save state.
    const std::pair<std::string, std::string> blank;
    for (int id : {12, 72, 0, 110, INT_MIN, INT_MAX}) {
        ASSERT_NE(show(1), blank);
        EXPECT_EQ(show(id), blank) << id;
        EXPECT_EQ(row->Value_F, Status_UI::NO_VALUE) << id;
    }
    data->Portal_Add_Effective_by_Color.resize(2);
    EXPECT_NE(show(92), blank);
    EXPECT_EQ(show(93), blank);
    Now_Data::me = nullptr;
    EXPECT_EQ(show(1), blank);
}
