// The skill buttons in the small game scene with the shipped skill table: a press on a ready
// button fires its skill and starts the cool-down, locked and cooling buttons refuse, and the
// cool-down counts only while the skill is neither ready nor running, saved as it goes.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/ActionMan.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {

// Holds the running scene and a shortcut to its save data. Tests reach buttons by skill number,
// and saved() reads the stored value instead of the one in memory.
class SkillButtonTest : public test_support::SceneFixture {
protected:
    SkillButtonTest() : SceneFixture(small_with_tables()) { begin(); }

    void begin() {
        data = scene->save_state;
        // The levels must be in place before All_setting, so that the buttons are set up with
        // every skill unlocked. The reload test repeats this order for the same reason.
        data->Active_Skill_LV.assign(Now_Data::SKILLS, 1);
        scene->director->GS = GS_RUNNING;
        scene->director->All_setting();
        // A frame of zero length lets the world run once without taking any time off a cool-down.
        w().frame(0);
    }
    Skill_Use_BTN& button(int s) { return *scene->hub->skill_Use_BTNs[static_cast<std::size_t>(s)]; }
    float cool(int s) { return Misile_DB::me->skill_DB_Basic[static_cast<std::size_t>(s)].COOL; }
    float saved(int s) {
        // The default of -1 cannot be mistaken for a stored cool-down that has run down to about
        // zero.
        return Security::GetFloat(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, static_cast<std::size_t>(s)), -1);
    }
    std::string warning() { return scene->hub->Warining_MSG->text; }
    // Each frame is exactly one fixed step long, so n frames can be counted as n countdown steps.
    void step(int n) {
        for (int i = 0; i < n; ++i) w().frame(engine::World::kFixedStep);
    }

    Now_Data* data = nullptr;
};

TEST_F(SkillButtonTest, PressingAReadySkillFiresItStartsItsCoolDownAndCountsTheUse) {
    Main_Player& c = *scene->cannon;
    // What each button's skill leaves running on the cannon; the big shot runs nothing.
    const bool Main_Player::*flags[] = {nullptr,
                                        &Main_Player::Add_Mineral_ING,
                                        &Main_Player::Cloudshot_ING,
                                        &Main_Player::Double_Shot_ING,
                                        &Main_Player::Add_SteamPACK_ING,
                                        &Main_Player::FAST_MARINE_ING};
    for (int s = 0; s < Skill_Use_BTN::CANNON_SKILLS; ++s) {
        Skill_Use_BTN& b = button(s);
        ASSERT_TRUE(b.Possible) << s;
        b.OnClick();
        EXPECT_FALSE(b.Possible) << s;
        EXPECT_FLOAT_EQ(b.Skill_Cooltime_now, cool(s)) << s;
        EXPECT_FLOAT_EQ(saved(s), cool(s)) << "saved at once " << s;
        EXPECT_TRUE(b.Sec_label->game_object().active_self()) << s;
        EXPECT_EQ(b.USE_ING, flags[s] != nullptr) << s;
        EXPECT_EQ(b.ING_EF->active_self(), flags[s] != nullptr) << s;
        if (flags[s]) {
            EXPECT_TRUE(c.*flags[s]) << s;
        }
    }
    EXPECT_TRUE(scene->pool->Big_misile_misile[0]->game_object().active_self()) << "the big shot flies";
    // One use for each of the six entries in flags. The counters are big integers and are stored
    // as decimal text, hence the string comparison below.
    EXPECT_EQ(data->NOW_SKILL_USE, BigInteger(6));
    EXPECT_EQ(data->ALL_SKILL_USE, BigInteger(6));
    EXPECT_EQ(Security::GetString(SaveKeys::NOW_SKILL_USE, ""), "6");
    EXPECT_EQ(Security::GetString(SaveKeys::ALL_SKILL_USE, ""), "6");
}

TEST_F(SkillButtonTest, LockedCoolingAndUnknownButtonsWarnAndChangeNothing) {
    data->Active_Skill_LV[2] = 0;
    // LOAD makes the button take up the level just set to 0. The scene was set up with it at 1.
    button(2).LOAD();
    button(2).OnClick();
    EXPECT_EQ(warning(), ui::Localization::get(Skill_Use_BTN::LOCKED_KEY));
    EXPECT_TRUE(button(2).game_object().active_self()) << "a locked button is shown";
    EXPECT_FALSE(scene->cannon->Cloudshot_ING);

    // The first press is accepted and starts the cool-down. The second is refused and must not
    // start it afresh, which is why the time left is noted in between.
    button(1).OnClick();
    const float left = button(1).Skill_Cooltime_now;
    button(1).OnClick();
    EXPECT_EQ(warning(), ui::Localization::get(Skill_Use_BTN::NOT_READY_KEY));
    EXPECT_FLOAT_EQ(button(1).Skill_Cooltime_now, left);

    // A button whose id answers to no skill costs neither a cool-down nor a use.
    data->Active_Skill_LV.assign(Now_Data::SKILLS + 3, 1);
    // The level list was made longer so that the id set below, one past the last known skill,
    // still finds a level of 1. The press then gets as far as the unknown-skill warning instead of
    // stopping at the locked one.
    Skill_Use_BTN& odd = button(3);
    odd.Skill_ID = Skill_Use_BTN::MINI_ALLY_SKILL_ID + 1;
    odd.Possible = true;
    odd.OnClick();
    EXPECT_EQ(warning(), ui::Localization::get(Skill_Use_BTN::UNKNOWN_KEY));
    EXPECT_TRUE(odd.Possible);
    EXPECT_EQ(data->NOW_SKILL_USE, BigInteger(1)) << "only the one real use";
}

TEST_F(SkillButtonTest, TheCoolDownWaitsForTheEffectThenCountsAtGameSpeedAndIsSaved) {
    const int s = Main_Player::SKILL_FAST_UNITS;
    Skill_Use_BTN& b = button(s);
    scene->director->Game_Speed = 2;
    b.OnClick();
    step(20);
    EXPECT_FLOAT_EQ(b.Skill_Cooltime_now, cool(s)) << "no countdown while the effect runs";
    // Ending the effect on the cannon also clears USE_ING on the button, and the countdown may
    // begin only then.
    scene->cannon->OFF_FAST_MARINE();
    ASSERT_FALSE(b.USE_ING);

    // At game speed 2 each step removes 2 * STEP. The division drops any fraction, so one step is
    // added to be sure a save falls inside the run: a period worth 50 such steps is run for 51.
    const int period = static_cast<int>(Skill_Use_BTN::SAVE_PERIOD / (2 * Skill_Use_BTN::STEP)) + 1;
    step(period);
    EXPECT_NEAR(b.Skill_Cooltime_now, cool(s) - period * 2 * Skill_Use_BTN::STEP, 1e-3);
    // The stored value may lag behind the live one by up to a save period. The next check shows
    // that it has moved on from the value saved at the press.
    EXPECT_NEAR(saved(s), b.Skill_Cooltime_now, Skill_Use_BTN::SAVE_PERIOD) << "saved once a period";
    EXPECT_LT(saved(s), cool(s));
    EXPECT_NEAR(b.Cool_sprite->fill_amount(), b.Skill_Cooltime_now / cool(s), 1e-4);

    // Leaving the game now and loading again gives back what was saved last.
    const float at_save = saved(s);
    scene->reload();
    // After the reload the save data, director and button are fetched from the scene again. The
    // older data and b are not used from here on.
    scene->save_state->Active_Skill_LV.assign(Now_Data::SKILLS, 1);
    scene->director->All_setting();
    w().frame(0);
    Skill_Use_BTN& again = button(s);
    EXPECT_FLOAT_EQ(again.Skill_Cooltime_now, at_save);
    EXPECT_FALSE(again.Possible);

    scene->director->Game_Speed = 2;
    // The two extra steps make up for the dropped fraction and for rounding, so the threshold is
    // surely crossed.
    const int to_ready = static_cast<int>(at_save / (2 * Skill_Use_BTN::STEP)) + 2;
    step(to_ready);
    EXPECT_TRUE(again.Possible);
    EXPECT_FALSE(again.Sec_label->game_object().active_self());
    EXPECT_LE(saved(s), Skill_Use_BTN::READY_THRESHOLD) << "saved when it turns ready";
    // The countdown stops at whatever value crossed the threshold, so the test notes that value
    // instead of expecting zero.
    const float ready_at = again.Skill_Cooltime_now;
    step(10);
    EXPECT_FLOAT_EQ(again.Skill_Cooltime_now, ready_at) << "a ready skill does not count";
}

TEST_F(SkillButtonTest, TheCoolDownTakesItsBonusesItsFloorAndTheBuff) {
    struct Case {
        float all_minus, own_minus;
        bool buff;
        float share;  // of the full cool-down; a negative share stands for the floor
    };
    // The two reductions are percentages that add up: 10 + 20 takes off 30, leaving 0.7 of the
    // cool-down, and the buff halves that to 0.35. With 60 + 50 the sum passes 100 and would leave
    // less than nothing, so the floor applies.
    const Case cases[] = {{0, 0, false, 1.0f}, {10, 20, false, 0.7f}, {10, 20, true, 0.35f}, {60, 50, false, -1}};
    const int s = Main_Player::SKILL_EXTRA_GOLD;
    for (const Case& c : cases) {
        data->ALL_SKILL_Cooltime_Minus = c.all_minus;
        data->SKILL_Cooltime_Minus[s] = c.own_minus;
        scene->cannon->Cooltime_Buff_ING = c.buff;
        Skill_Use_BTN& b = button(s);
        // Set by hand, because the cool-down from the round before is still running and would
        // refuse the press.
        b.Possible = true;
        b.OnClick();
        // Ends the effect, so the next round does not press a button whose skill is still running.
        scene->cannon->OFF_Add_Mineral();
        const float expected = c.share < 0 ? Skill_Use_BTN::COOLTIME_FLOOR : cool(s) * c.share;
        EXPECT_NEAR(b.Skill_Cooltime_now, expected, 1e-3) << c.all_minus << "/" << c.own_minus << " buff " << c.buff;
    }
}

TEST_F(SkillButtonTest, AfterUseRollsSendTheBigAllyAndClearTheCoolDown) {
    ActionMan& big = *scene->director->action_man;
    Skill_Use_BTN& b = button(Main_Player::SKILL_BIG_SHOT);
    // Both chances are zero for the first press, so neither follow-up may happen whatever is
    // rolled.
    data->SKILL_after_ACTION_MAN_PER = 0;
    data->SKILL_after_COOL_RESET_PER = 0;
    b.OnClick();
    EXPECT_FALSE(big.game_object().active_self());
    EXPECT_FLOAT_EQ(b.Skill_Cooltime_now, cool(Main_Player::SKILL_BIG_SHOT)) << "no roll at zero chance";

    // A chance as high as the bound of the roll makes both follow-ups certain, which keeps the
    // test free of luck.
    data->SKILL_after_ACTION_MAN_PER = static_cast<float>(Skill_Use_BTN::ROLL_BOUND);
    data->SKILL_after_COOL_RESET_PER = static_cast<float>(Skill_Use_BTN::ROLL_BOUND);
    b.Possible = true;
    b.OnClick();
    EXPECT_TRUE(big.game_object().active_self());
    EXPECT_EQ(big.Go_Stage_Count, Skill_Use_BTN::ACTION_MAN_ENTRY);
    // A cleared cool-down is a small value left to run out, not an instant reset. The button
    // therefore stays unready until the next step carries it over the threshold.
    EXPECT_FLOAT_EQ(b.Skill_Cooltime_now, Skill_Use_BTN::CLEARED_COOLTIME);
    EXPECT_FALSE(b.Possible);
    step(1);
    EXPECT_TRUE(b.Possible) << "ready on the next step";
}

}  // namespace
