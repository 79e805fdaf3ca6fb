// The cannon's timed skills and its two boosters in the small game scene with the shipped skill
// table: each skill's time with its bonuses and its end, the forced steam pack's critical bonus,
// the boosters' doubled and extended time with its save, levels and items, their popups, and the
// medal-paid cool-down reset.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

using engine::BigInteger;

namespace {

// Starts each test with a running battle, the skill tables loaded and every active skill at level
// 1, since several expected numbers are level 1 table values.
class CannonSkillTest : public test_support::SceneFixture {
protected:
    // The levels are filled in before All_setting and the zero-length frame, so the cannon and its
    // buttons are set up with the skills already learnt.
    CannonSkillTest() : SceneFixture(small_with_tables()) {
        data = scene->save_state;
        c = scene->cannon;
        data->Active_Skill_LV.assign(Now_Data::SKILLS, 1);
        scene->director->GS = GS_RUNNING;
        scene->director->All_setting();
        w().frame(0);
    }
    void step(int n) {
        for (int i = 0; i < n; ++i) w().frame(engine::World::kFixedStep);
    }
    Skill_Use_BTN& button(int s) { return *scene->hub->skill_Use_BTNs[static_cast<std::size_t>(s)]; }
    std::string warning() { return scene->hub->Warining_MSG->text; }
    // Finds the medal balance by asking MEDAL_Possible for 1, 2, 3 and so on until one is refused:
    // with 30 medals the ask for 31 fails and the result is 30. The search gives up at 1000, so
    // larger balances read as 1000.
    int medals_affordable() {
        int n = 0;
        while (n < 1000 && data->MEDAL_Possible(BigInteger(n + 1))) ++n;
        return n;
    }

    Now_Data* data = nullptr;
    Main_Player* c = nullptr;
};

TEST_F(CannonSkillTest, TimedSkillsRunForTheirBonusedTimeAndEndWithTheirButtons) {
    struct Case {
        int s;
        bool Main_Player::*flag;
        float Main_Player::*time;
        float base;
    };
    // The double shot's seconds are its table value at level 1 (10 + 1), doubled by its bonus.
    const Case cases[] = {
        {Main_Player::SKILL_EXTRA_GOLD, &Main_Player::Add_Mineral_ING,
         &Main_Player::Now_Add_Mineral_Time, Main_Player::EXTRA_GOLD_SECONDS},
        {Main_Player::SKILL_CLOUD_SHOT, &Main_Player::Cloudshot_ING,
         &Main_Player::Now_Cloudshot_Time, Main_Player::CLOUD_SHOT_SECONDS},
        {Main_Player::SKILL_DOUBLE_SHOT, &Main_Player::Double_Shot_ING,
         &Main_Player::Now_Double_Shot_Time, 22.0f},
        {Main_Player::SKILL_FORCED_STEAM_PACK, &Main_Player::Add_SteamPACK_ING,
         &Main_Player::Now_Add_SteamPACK_Time, Main_Player::FORCED_STEAM_PACK_SECONDS},
        {Main_Player::SKILL_FAST_UNITS, &Main_Player::FAST_MARINE_ING,
         &Main_Player::Now_FAST_MARINE_Time, Main_Player::FAST_UNITS_SECONDS},
    };
    // The two time bonuses are percentages that add before they multiply: 10 for every skill and
    // 50 for the one in hand make 1 + 0.6 = 1.6, not 1.1 * 1.5 = 1.65. The double shot thus runs
    // 22 * 1.6 = 35.2 seconds.
    data->ALL_SKILL_Effectivetime = 10;
    data->SKILL_Value_Plus[Main_Player::SKILL_DOUBLE_SHOT] = 100;
    for (const Case& k : cases) {
        data->SKILL_Effectivetime[k.s] = 50;
        button(k.s).OnClick();
        ASSERT_TRUE(c->*k.flag) << k.s;
        EXPECT_FLOAT_EQ(c->*k.time, k.base * 1.6f) << k.s;
        // Cut the time short so that the step loop ends it.
        c->*k.time = 2 * Main_Player::TIMER_STEP;
        // Two timer steps are left and a fixed step takes one at normal speed, so the third step
        // is a margin for float rounding.
        step(3);
        EXPECT_FALSE(c->*k.flag) << k.s;
        EXPECT_FALSE(button(k.s).USE_ING) << k.s;
        EXPECT_FALSE(button(k.s).ING_EF->active_self()) << k.s;
    }
    EXPECT_FALSE(c->Skill_Unit->game_object().active_self()) << "the cloud-shot unit left";
    EXPECT_FALSE(c->SteamPACK) << "the forced steam pack took the steam pack with it";
}

TEST_F(CannonSkillTest, TheDoubleShotShowsTheSecondBarrelOfTheLauncherInUse) {
    data->Bazuka_ID = 2;
    c->Status_Setting();
    c->Skill_D();
    // Every launcher is checked, so a second barrel left showing on another one fails too.
    // Shot_Point holds the first barrels from index 0 and the second barrels from
    // SECOND_BARREL_OFFSET, in the same launcher order.
    for (int b = 0; b < Main_Player::LAUNCHERS; ++b) {
        EXPECT_EQ(c->Second_Bazuka[b]->active_self(), b == 2) << b;
        EXPECT_EQ(c->player->Shot_Point[Main_Player::SECOND_BARREL_OFFSET + b]->game_object().active_self(), b == 2) << b;
    }
    EXPECT_TRUE(c->Double_Shot_sprite->active_self());
}

TEST_F(CannonSkillTest, TheForcedSteamPackStartedTwiceGivesBackExactlyWhatItAdded) {
    data->MISSILE_CRITICAL_DMG_PER = 150;
    c->Status_Setting();
    Character& body = *c->player;
    c->Skill_E();
    // Level 1 of the table: 50 + 5, raised by no bonus.
    EXPECT_EQ(body.Basic_Data.Critical_DMG, BigInteger(205));
    EXPECT_TRUE(c->SteamPACK);
    EXPECT_FLOAT_EQ(data->MISSILE_SPEED, Main_Player::STEAMPACK_MISSILE_SPEED);
    // Adding on top of the running bonus would give 205 + 55 = 260, and the single end below would
    // then leave 205 instead of 150.
    c->Skill_E();
    EXPECT_EQ(body.Basic_Data.Critical_DMG, BigInteger(205)) << "a second start replaces the bonus";
    c->OFF_Add_SteamPACK();
    EXPECT_EQ(body.Basic_Data.Critical_DMG, BigInteger(150));
    EXPECT_FLOAT_EQ(data->MISSILE_SPEED, Main_Player::NORMAL_MISSILE_SPEED);
}

TEST_F(CannonSkillTest, BoostersTakeTheirDoubledAndExtendedTimeRunAndEnd) {
    struct Booster {
        const char* name;
        bool mineral;
        float Now_Data::*time;
        std::string_view key;
        float base;
    };
    const Booster boosters[] = {
        {"auto shot", false, &Now_Data::Missile_Buff_Time, SaveKeys::Missile_Buff_Time,
         static_cast<float>(Main_Player::AUTOSHOT_BASE_SECONDS)},
        {"mineral", true, &Now_Data::Mineral_Buff_Time, SaveKeys::Mineral_Buff_Time,
         Main_Player::MINERAL_BOOSTER_SECONDS},
    };
    struct Case {
        bool by_AD;
        float double_per, add_time, factor;
    };
    // The doubling and the added time multiply, 2 * 1.5 = 3, and the third row expects a use by_AD
    // to stay undoubled even with Booster_DOUBLE_PER at 100.
    const Case cases[] = {{false, 0, 0, 1}, {false, 100, 0, 2}, {true, 100, 0, 1}, {false, 100, 50, 3}, {false, 0, 50, 1.5f}};
    for (const Booster& b : boosters) {
        for (const Case& k : cases) {
            data->Booster_DOUBLE_PER = k.double_per;
            data->Booster_ADD_Time = k.add_time;
            if (b.mineral) c->Set_Mineral_Bonus(k.by_AD);
            else c->Set_AutoShot(k.by_AD);
            // No time passes between uses, so this also shows that a use replaces the remaining
            // time: the second row expects 2 * base, where adding to the first would give 3 *
            // base.
            EXPECT_FLOAT_EQ(data->*b.time, b.base * k.factor) << b.name << " x" << k.factor;
            // The default of -1 makes a missing save differ from each expected time.
            EXPECT_FLOAT_EQ(Security::GetFloat(b.key, -1), data->*b.time) << b.name << ": saved as it runs";
        }
    }
    EXPECT_TRUE(c->Autoshot_ING && c->Autoshot_sprite->active_self());
    // The fifth use raised the level only after it took its bonus.
    EXPECT_EQ(data->MINERALBOOM_LV, 1);
    // Mineral_Bonus_ING is a percentage in which PERCENT_BASE alone means no bonus, which is why
    // the end below expects it to fall back to exactly that.
    EXPECT_EQ(c->Mineral_Bonus_ING, PERCENT_BASE + Main_Player::MINERAL_BASE_PERCENT);
    EXPECT_TRUE(c->Mineral_Bonus_sprite->active_self());

    data->Missile_Buff_Time = data->Mineral_Buff_Time = 2 * Main_Player::TIMER_STEP;
    step(3);
    EXPECT_FALSE(c->Autoshot_ING || c->Autoshot_sprite->active_self());
    EXPECT_EQ(c->Mineral_Bonus_ING, PERCENT_BASE);
    EXPECT_FALSE(c->Mineral_Bonus_sprite->active_self());
    EXPECT_EQ(warning(), ui::Localization::get(Main_Player::BOOSTER_ENDED_KEY));
}

TEST_F(CannonSkillTest, ABoosterItemIsSpentSavedAndRaisesTheLevelAfterEnoughUses) {
    data->Booster_LOCKON = 0;
    c->Set_AutoShot_by_Booster();
    EXPECT_FALSE(c->Autoshot_ING) << "no item, no booster";

    data->Booster_LOCKON = 1;
    // One use short of a level: the next use brings the count to BOOSTER_EXP_PER_LV, which sets it
    // back to 0 and moves the level from 2 to 3. Both are read back from the save too.
    data->Autoshot_EXP = Main_Player::BOOSTER_EXP_PER_LV - 1;
    data->Autoshot_LV = 2;
    c->Set_AutoShot_by_Booster();
    EXPECT_TRUE(c->Autoshot_ING);
    EXPECT_EQ(Security::GetInt(SaveKeys::Booster_LOCKON, -1), 0);
    EXPECT_EQ(data->Autoshot_EXP, 0);
    EXPECT_EQ(data->Autoshot_LV, 3);
    EXPECT_EQ(Security::GetInt(SaveKeys::Autoshot_EXP, -1), 0);
    EXPECT_EQ(Security::GetInt(SaveKeys::Autoshot_LV, -1), 3);

    data->Booster_MINERAL_MINE = 2;
    // An ordinary use, short of a level: one item of two goes and the use count moves from 0 to 1.
    c->Set_Mineral_Bonus_by_Booster();
    EXPECT_EQ(Security::GetInt(SaveKeys::Booster_MINERAL_MINE, -1), 1);
    EXPECT_EQ(data->MINERALBOOM_EXP, 1);
    EXPECT_EQ(Security::GetInt(SaveKeys::MINERALBOOM_EXP, -1), 1);
}

TEST_F(CannonSkillTest, ABoosterPopupShowsTheNextLevelOrRefusesWhileTheBoosterRuns) {
    data->Autoshot_LV = 1;
    data->Autoshot_EXP = 2;
    data->Booster_LOCKON = 4;
    c->Open_Autoshot_Popup();
    EXPECT_TRUE(c->Autoshot_Popup->active_self());
    // The popup names the level one above the stored one, so Autoshot_LV 1 reads LV.2.
    EXPECT_EQ(c->Autoshot_LV_label->text, "LV.2");
    EXPECT_NE(c->Autoshot_Wording_label->text.find("75"), std::string::npos) << c->Autoshot_Wording_label->text;
    EXPECT_FLOAT_EQ(c->Autoshot_count_Slider->value(), 2.0f / Main_Player::BOOSTER_SLIDER_SCALE);
    EXPECT_NE(c->Autoshot_Booster_count_label->text.find('4'), std::string::npos);
    EXPECT_FALSE(c->Autoshot_Booster_BTN_AD->active_self());

    // A value above PERCENT_BASE is what marks the mineral booster as running, so setting the
    // field is enough for the popup to be refused.
    c->Mineral_Bonus_ING = PERCENT_BASE + 10;
    c->Open_Mineral_Bonus_Popup();
    EXPECT_FALSE(c->Mineral_Bonus_Popup->active_self());
    EXPECT_EQ(warning(), ui::Localization::get(Main_Player::BOOSTER_RUNNING_KEY));
}

TEST_F(CannonSkillTest, TheCoolDownResetIsPaidInMedalsAndClearsEveryButton) {
    data->Active_Skill_LV[Main_Player::COOLTIME_GATE_SKILL] = 0;
    c->OPEN_All_Cooltiem();
    EXPECT_FALSE(c->Cooltime_Popup->active_self());
    EXPECT_EQ(warning(), ui::Localization::get(Main_Player::COOLTIME_LOCKED_KEY));

    data->Active_Skill_LV[Main_Player::COOLTIME_GATE_SKILL] = 1;
    data->CoolReset_Discount = 30;
    c->OPEN_All_Cooltiem();
    EXPECT_TRUE(c->Cooltime_Popup->active_self());
    // The discount comes off a price of PERCENT_BASE medals: 100 - 30 = 70.
    EXPECT_EQ(c->cooltime_reset_price, PERCENT_BASE - 30);
    EXPECT_NE(c->cooltime_reset_label->text.find("70"), std::string::npos);

    for (Skill_Use_BTN* b : scene->hub->skill_Use_BTNs) b->Skill_Cooltime_now = 50;
    const int before = medals_affordable();
    // The refusal can be tested only with fewer than 70 medals at hand; with more, the call would
    // pay and clear the buttons.
    ASSERT_LT(before, 70);
    c->All_Cooltiem_Clear();
    EXPECT_EQ(medals_affordable(), before) << "too few medals: nothing paid";
    EXPECT_FLOAT_EQ(button(0).Skill_Cooltime_now, 50);

    scene->hub->Close_Popup();  // the player leaves the medal offer
    ASSERT_TRUE(c->Cooltime_Popup->active_self());
    // Tops the balance up to exactly 100, whatever the start was, so paying 70 must leave 30.
    data->MEDAL_Change(BigInteger(100 - before));
    c->All_Cooltiem_Clear();
    EXPECT_EQ(medals_affordable(), 30);
    for (Skill_Use_BTN* b : scene->hub->skill_Use_BTNs) EXPECT_FLOAT_EQ(b->Skill_Cooltime_now, Main_Player::COOLTIME_CLEARED);
    EXPECT_FALSE(c->Cooltime_Popup->active_self());
}

}  // namespace
