// The cannon in the small game scene: taps and the rate limiter, the tap counters and their saves,
// the steam pack at different game speeds, the auto volley, the status and its launcher rules,
// the battle end, and the saved buffs coming back after a reload.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Vec.h"
#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Now_Data.h"
#include "game/rewards/BoxFairy.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/battle/Sprite_Animator.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {

// A running battle with the cannon shown and set up, plus helpers that tap and advance time in
// exact fixed steps, so the tests can count steps instead of seconds.
class CannonTest : public test_support::SceneFixture {
protected:
    CannonTest() { begin_battle(); }

    // The director's refresh before a stage shows the cannon; one frame runs its set-up.
    void begin_battle() {
        data = scene->save_state;
        cannon = scene->cannon;
        scene->director->GS = GS_RUNNING;
        scene->director->All_setting();
        step(1);
    }
    // Taps the middle of the battle field `n` times within one frame.
    void taps(int n) {
        // The taps are queued before a frame of zero length, so no game time passes between them
        // and the rate limiter sees them all at one moment.
        const engine::Vec3 at = scene->tap_area->transform().position();
        for (int i = 0; i < n; ++i) w().queue_tap(at);
        w().frame(0);
    }
    // n frames of exactly one fixed step each.
    void step(int n) {
        for (int i = 0; i < n; ++i) w().frame(engine::World::kFixedStep);
    }
    // Shots are counted by their sound, and the count runs on through a test, so tests that need
    // one stretch take the difference of two readings.
    int shots() { return played("player_shot"); }
    // Steps until the rate limiter lets the next shot through.
    void open_limiter() {
        // Gives up after 100 steps. The assert returns from this helper only, so a calling test
        // runs on and reports its own failures as well.
        for (int n = 0; n < 100 && !cannon->Shot_Possible; ++n) step(1);
        ASSERT_TRUE(cannon->Shot_Possible);
    }
    // Fixed steps until the steam pack is off, at most `limit`.
    int steps_until_steam_pack_ends(int limit) {
        // Returns the number of the step on which the pack went off, counted from 1, or -1 when it
        // is still on after `limit` steps; -1 then fails the caller's comparison.
        for (int n = 1; n <= limit; ++n) {
            step(1);
            if (!cannon->SteamPACK) return n;
        }
        return -1;
    }

    Now_Data* data = nullptr;
    Main_Player* cannon = nullptr;
};

TEST_F(CannonTest, TenTapsInOneFrameFireOneShotAndCountTenOnce) {
    data->sub_quest_count = 5;  // more slots than the hub has rows
    taps(10);
    EXPECT_EQ(shots(), 1);
    EXPECT_EQ(data->ALL_TAP, BigInteger(10)) << "each tap counted once";
    EXPECT_EQ(data->NOW_TAP, BigInteger(10));
    EXPECT_EQ(Security::GetString(SaveKeys::ALL_TAP, ""), "10") << "saved on the multiple of the period";
    EXPECT_EQ(Security::GetString(SaveKeys::NOW_TAP, ""), "10");

    const int before = static_cast<int>(w().fixed_step_count());
    open_limiter();
    EXPECT_NEAR(static_cast<int>(w().fixed_step_count()) - before, Main_Player::SHOT_INTERVAL / Main_Player::SHOT_STEP, 1);
    taps(2);
    EXPECT_EQ(shots(), 2) << "the limiter opened once more";
    EXPECT_EQ(data->ALL_TAP, BigInteger(12));
    EXPECT_EQ(Security::GetString(SaveKeys::ALL_TAP, ""), "10") << "only multiples of the period are saved";
}

// The fairy is placed over the tap area, so the same tap could go to either. Neither the tap count
// nor the shot count may move.
TEST_F(CannonTest, AFairyInTheFieldTakesItsOwnTapInsteadOfTheCannon) {
    engine::GameObject& fairy = scene->director->BoxFairy_BOY->game_object();
    fairy.transform().set_position({1.0f, 2.0f, 0});
    fairy.set_active(true);
    w().queue_tap(fairy.transform().position());
    w().frame(0);
    EXPECT_EQ(data->ALL_TAP, BigInteger(0));
    EXPECT_EQ(shots(), 0);
    // Which of the three sounds plays is left open; their sum of 1 says exactly one did.
    EXPECT_EQ(played(scene->sound->Fairy_sound[0]) + played(scene->sound->Fairy_sound[1]) +
                  played(scene->sound->Fairy_sound[2]),
              1);
}

TEST_F(CannonTest, ATapOutsideARunningBattleIsCountedButFiresNothing) {
    for (GameState gs : {GS_PAUSED, GS_STOPPED, GameState::None}) {
        scene->director->GS = gs;
        step(10);
        const BigInteger before = data->ALL_TAP;
        taps(1);
        EXPECT_EQ(data->ALL_TAP, before + 1);
        EXPECT_EQ(shots(), 0);
        EXPECT_EQ(cannon->Now_Tap_Count, 0) << "no shot, no gauge";
    }
}

TEST_F(CannonTest, TheSteamPackStartsOnItsTapsAndDoesNotFillWhileOn) {
    data->SteamPACK_Need_tap = 3;
    data->SteamPACK_Limit_Time = 1.0f;
    for (int i = 0; i < 2; ++i) {
        // The gauge fills by shots, not by taps, so each tap has to wait for the limiter or it
        // would add nothing to the gauge.
        open_limiter();
        taps(1);
    }
    EXPECT_FALSE(cannon->SteamPACK);
    EXPECT_FLOAT_EQ(cannon->SteamPACK_Slider->value(), 2.0f / 3.0f);
    EXPECT_EQ(cannon->SteamPACK_Count_label->text, "2/3");
    open_limiter();
    taps(1);
    EXPECT_TRUE(cannon->SteamPACK);
    EXPECT_EQ(cannon->Now_Tap_Count, 0);
    EXPECT_FLOAT_EQ(data->MISSILE_SPEED, Main_Player::STEAMPACK_MISSILE_SPEED);
    EXPECT_TRUE(cannon->SteamPACK_ING_Icon->active_self());
    EXPECT_TRUE(cannon->SteamPACK_sprite->active_self());
    // The one-second steam pack has to outlast this wait; if it ended first, the tap would count
    // towards the next one and the gauge would read 1.
    open_limiter();
    taps(1);
    EXPECT_EQ(cannon->Now_Tap_Count, 0) << "taps during the steam pack do not fill the gauge";
}

// A fixed step takes TIMER_STEP times Game_Speed off the time, so one second lasts about 50 steps
// at speed 1 and 25 at speed 2. With one tap needed, each pass starts its own steam pack with a
// single shot.
TEST_F(CannonTest, TheSteamPackEndsInHalfTheStepsAtDoubleSpeedAndRestoresTheMissileSpeed) {
    data->SteamPACK_Need_tap = 1;
    data->SteamPACK_Limit_Time = 1.0f;
    std::vector<int> lengths;
    for (float speed : {1.0f, 2.0f}) {
        scene->director->Game_Speed = speed;
        open_limiter();
        taps(1);
        ASSERT_TRUE(cannon->SteamPACK);
        lengths.push_back(steps_until_steam_pack_ends(200));
        EXPECT_FLOAT_EQ(data->MISSILE_SPEED, Main_Player::NORMAL_MISSILE_SPEED);
        EXPECT_FALSE(cannon->SteamPACK_ING_Icon->active_self());
        EXPECT_FALSE(cannon->SteamPACK_sprite->active_self());
    }
    EXPECT_NEAR(lengths[0], 50, 1);
    EXPECT_NEAR(lengths[1], 25, 1);
}

TEST_F(CannonTest, ZeroSteamPackLimitsNeverDivideByZero) {
    // With no taps needed the first shot starts the pack, and with no time to run the first step
    // ends it. A fill of 0 / 0 would be NaN, which the isfinite checks catch.
    data->SteamPACK_Need_tap = 0;
    data->SteamPACK_Limit_Time = 0;
    taps(1);
    EXPECT_TRUE(cannon->SteamPACK);
    step(1);
    EXPECT_FALSE(cannon->SteamPACK) << "no time to run";
    EXPECT_TRUE(std::isfinite(cannon->SteamPACK_Slider->value()));
    // The forced steam pack with no time left divides by its own time.
    cannon->Add_SteamPACK_ING = cannon->SteamPACK = true;
    cannon->Now_SteamPACK_Time = 1;
    // Half a timer step is left, so a single step takes the forced time below zero, while the
    // ordinary time of 1 is far from its end.
    cannon->Now_Add_SteamPACK_Time = Main_Player::TIMER_STEP / 2;
    step(1);
    EXPECT_FALSE(cannon->Add_SteamPACK_ING);
    EXPECT_TRUE(std::isfinite(cannon->SteamPACK_Slider->value()));
}

TEST_F(CannonTest, TheGaugeBonusAddsAShareOfTheNeededTapsEveryCountOfShots) {
    struct Case {
        int count;
        int gauge_after_four_shots;
    };
    // With 100 taps needed the bonus is 1. Count 2 adds it on the second and fourth shot, 4 + 2 =
    // 6; count 1 adds it on every shot, 4 + 4 = 8; count 0 turns it off and leaves 4.
    for (const Case& c : {Case{0, 4}, Case{2, 6}, Case{1, 8}}) {
        data->SteamPACK_Need_tap = 100;  // the bonus is a hundredth of it
        data->COUNT_for_SteamPack = c.count;
        cannon->Now_Tap_Count = cannon->Now_Tap_Count_for_AddSteampack = 0;
        for (int i = 0; i < 4; ++i) {
            open_limiter();
            taps(1);
        }
        EXPECT_EQ(cannon->Now_Tap_Count, c.gauge_after_four_shots) << "count " << c.count;
    }
}

TEST_F(CannonTest, TheBigShotByCountTakesAFreeBigMissileAndNoneWhenAllAreFlying) {
    data->COUNT_BigShot = 1;  // every shot
    auto& big = scene->pool->Big_misile_misile;
    ASSERT_EQ(big.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        open_limiter();
        taps(1);
    }
    for (Misile* m : big) {
        EXPECT_TRUE(m->game_object().active_self());
        EXPECT_LT(std::abs(m->transform().position().y - cannon->Bigshot_Point->position().y), 0.5f)
            << "starts at the big-shot point and flies straight";
    }
    EXPECT_EQ(OBJ_Pool::Big_misile_Number, 0) << "wrapped after the last one";
    // Kept to tell flight from a relaunch: a missile that flew on has a greater x, while one
    // launched again would be back near Bigshot_Point.
    const engine::Vec3 flying = big[0]->transform().position();
    open_limiter();
    taps(1);
    EXPECT_EQ(OBJ_Pool::Big_misile_Number, 0);
    EXPECT_GT(big[0]->transform().position().x, flying.x) << "a missile in flight is not launched again";
}

TEST_F(CannonTest, TheAutoVolleyFiresItsCountPastTheLimiterOnlyWhileTheBattleRuns) {
    struct Case {
        bool volley_owned;
        int launcher;
        GameState gs;
        int shots;
    };
    // The count grows with the launcher's index, so launcher 2 fires VOLLEY_BASE + 2 *
    // VOLLEY_STEP_SHOTS. The volley needs the owned flag, a launcher other than the first and a
    // running battle; the last three rows each take away one of these.
    const Case cases[] = {
        {true, 2, GS_RUNNING, Main_Player::VOLLEY_BASE + 2 * Main_Player::VOLLEY_STEP_SHOTS},
        {true, 1, GS_RUNNING, Main_Player::VOLLEY_BASE + 1 * Main_Player::VOLLEY_STEP_SHOTS},
        {true, 0, GS_RUNNING, 0},  // the first launcher leaves the volley off
        {false, 2, GS_RUNNING, 0},
        {true, 2, GS_PAUSED, 0},
    };
    for (const Case& c : cases) {
        data->Bazuka_Possible[Main_Player::BAZUKA_VOLLEY] = c.volley_owned ? 1 : 0;
        data->Bazuka_ID = c.launcher;
        data->AUTOShot_delay = 0;  // what the bonus recount leaves before the status
        cannon->AUTOShot_delay = 0;
        cannon->Status_Setting();
        scene->director->GS = c.gs;
        const int before = shots();
        // A volley's shots come a gap apart, closer than the limiter would let taps through.
        run(Main_Player::VOLLEY_ARMED_INTERVAL + 1.0);
        EXPECT_EQ(shots() - before, c.shots) << "launcher " << c.launcher << " owned " << c.volley_owned;
        // The battle runs again even after the paused case, so anything still pending ends here
        // and is not counted among the next case's shots.
        scene->director->GS = GS_RUNNING;
        run(1.0);  // the volley in flight, if any, ends
    }
}

TEST_F(CannonTest, TheStatusRecomputesTheAttackAndDressesOnlyAChangedLauncher) {
    data->MISSILE_CRITICAL_PER = 12;
    // The fraction is there to be dropped: 180.7 becomes 180, where rounding would give 181.
    data->MISSILE_CRITICAL_DMG_PER = 180.7f;
    data->Bazuka_ID = 2;
    cannon->Status_Setting();
    Character& body = *cannon->player;
    EXPECT_EQ(body.Basic_Data.Lucky, 12);
    EXPECT_EQ(body.Basic_Data.Critical_DMG, BigInteger(180));
    EXPECT_EQ(body.Basic_Data.ATK_Range, Main_Player::CANNON_RANGE);
    for (int b = 0; b < Main_Player::LAUNCHERS; ++b) {
        EXPECT_EQ(cannon->Main_Bazuka[b]->active_self(), b == 2) << b;
        EXPECT_EQ(body.Shot_Point[b]->game_object().active_self(), b == 2) << b;
    }

    // The same launcher again: its pictures are left as they are, the attack is still redone.
    cannon->Main_Bazuka[2]->set_active(false);
    data->MISSILE_CRITICAL_DMG_PER = 200;
    cannon->Status_Setting();
    // Hidden by hand above, the picture stays hidden: dressing happens only when Bazuka_ID differs
    // from the launcher last dressed.
    EXPECT_FALSE(cannon->Main_Bazuka[2]->active_self());
    EXPECT_EQ(body.Basic_Data.Critical_DMG, BigInteger(200));

    // A saved launcher the scene has no picture for shows none and breaks nothing.
    data->Bazuka_ID = 99;
    cannon->Status_Setting();
    for (auto* o : cannon->Main_Bazuka) EXPECT_FALSE(o->active_self());
}

// Pictures are copied up to the shorter of the two lists. Two suit names dress parts 0 and 1 and
// leave part 2 as it was; six run names fill the animator's four frames and the last two are
// dropped.
TEST_F(CannonTest, TheBodyTakesAsManyPicturesAsBothSidesHave) {
    auto& holder = w().create("Sprite_DB");
    Sprite_DB& sprites = holder.add<Sprite_DB>();
    w().wake_all();
    sprites.Player_Suite_A = {"suit_0", "suit_1"};  // fewer than the body's parts
    sprites.Player_Suite_A_RUN = {"run_0", "run_1", "run_2", "run_3", "run_4", "run_5"};  // more than its frames
    cannon->Player_Body[2]->sprite = "old";
    cannon->Status_Setting();
    EXPECT_EQ(cannon->Player_Body[0]->sprite, "suit_0");
    EXPECT_EQ(cannon->Player_Body[1]->sprite, "suit_1");
    EXPECT_EQ(cannon->Player_Body[2]->sprite, "old");
    EXPECT_EQ(cannon->player->S_animator->Move_Sprite,
              (std::vector<std::string>{"run_0", "run_1", "run_2", "run_3"}));
}

// Owning a launcher sets a floor for its extra and does not fix the value. A lower level or sub
// quest count is raised to the floor, while a level of 7 or two sub quests above the floor is left
// alone.
TEST_F(CannonTest, OwnedLaunchersOpenTheirExtrasWithoutLoweringWhatIsAlreadyHigher) {
    data->Bazuka_Possible[Main_Player::BAZUKA_SKILL_UNLOCK] = 1;
    data->Bazuka_Possible[Main_Player::BAZUKA_SUB_QUESTS] = 1;
    data->sub_quest_count = 1;
    cannon->Status_Setting();
    EXPECT_EQ(data->Active_Skill_LV[Main_Player::UNLOCKED_SKILL], Main_Player::UNLOCKED_SKILL_LV);
    EXPECT_TRUE(scene->hub->skill_Use_BTNs[Main_Player::UNLOCKED_SKILL]->Possible) << "its button is ready";
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Active_Skill_LV, Main_Player::UNLOCKED_SKILL), -1),
              Main_Player::UNLOCKED_SKILL_LV)
        << "kept like a learnt level";
    EXPECT_EQ(data->sub_quest_count, Main_Player::UNLOCKED_SUB_QUESTS);

    data->Active_Skill_LV[Main_Player::UNLOCKED_SKILL] = 7;
    data->sub_quest_count = Main_Player::UNLOCKED_SUB_QUESTS + 2;
    cannon->Status_Setting();
    EXPECT_EQ(data->Active_Skill_LV[Main_Player::UNLOCKED_SKILL], 7);
    EXPECT_EQ(data->sub_quest_count, Main_Player::UNLOCKED_SUB_QUESTS + 2);
}

// Status_Setting rebuilds the critical damage from MISSILE_CRITICAL_DMG_PER, so a running bonus
// has to go back on top: 150 + 40 = 190. Ending the pack takes the 40 off once, and a second end
// finds nothing left to take.
TEST_F(CannonTest, TheForcedSteamPacksCriticalBonusSurvivesAStatusAndComesOffExactlyOnce) {
    data->MISSILE_CRITICAL_DMG_PER = 150;
    cannon->Status_Setting();
    Character& body = *cannon->player;
    // What the skill's start does: the bonus kept, added and the steam pack on.
    cannon->Add_SteamPACK_ING = cannon->SteamPACK = true;
    cannon->Now_Add_SteamPACK_Time = cannon->Now_SteamPACK_Time = 5;
    cannon->ADD_CRITIC = 40;
    body.Basic_Data.Critical_DMG += 40;
    cannon->Status_Setting();
    EXPECT_EQ(body.Basic_Data.Critical_DMG, BigInteger(190));
    cannon->OFF_Add_SteamPACK();
    EXPECT_EQ(body.Basic_Data.Critical_DMG, BigInteger(150));
    cannon->OFF_Add_SteamPACK();
    EXPECT_EQ(body.Basic_Data.Critical_DMG, BigInteger(150)) << "a second end takes nothing more";
}

TEST_F(CannonTest, TheBattleEndEndsEverySkillEffectButNoBooster) {
    // Every button is marked in use, though only those of the five timed skills are checked after
    // the end.
    for (Skill_Use_BTN* b : scene->hub->skill_Use_BTNs) {
        b->USE_ING = true;
        b->ING_EF->set_active(true);
    }
    cannon->Double_Shot_ING = cannon->Add_Mineral_ING = cannon->FAST_MARINE_ING = true;
    cannon->Double_Shot_sprite->set_active(true);
    cannon->Second_Bazuka[0]->set_active(true);
    cannon->player->Shot_Point[Main_Player::SECOND_BARREL_OFFSET]->game_object().set_active(true);
    cannon->Autoshot_ING = true;
    data->Missile_Buff_Time = 30;
    // SteamPACK itself stays off here, so the normal speed has to come back even when no steam
    // pack is running to be ended.
    data->MISSILE_SPEED = Main_Player::STEAMPACK_MISSILE_SPEED;

    cannon->Gameove();
    EXPECT_FALSE(cannon->Double_Shot_ING || cannon->Add_Mineral_ING || cannon->FAST_MARINE_ING ||
                 cannon->Cloudshot_ING || cannon->Add_SteamPACK_ING || cannon->SteamPACK);
    EXPECT_FALSE(cannon->Double_Shot_sprite->active_self());
    EXPECT_FALSE(cannon->Second_Bazuka[0]->active_self());
    EXPECT_FALSE(cannon->player->Shot_Point[Main_Player::SECOND_BARREL_OFFSET]->game_object().active_self());
    EXPECT_FLOAT_EQ(data->MISSILE_SPEED, Main_Player::NORMAL_MISSILE_SPEED);
    for (int s : {Main_Player::SKILL_EXTRA_GOLD, Main_Player::SKILL_CLOUD_SHOT, Main_Player::SKILL_DOUBLE_SHOT,
                  Main_Player::SKILL_FORCED_STEAM_PACK, Main_Player::SKILL_FAST_UNITS}) {
        EXPECT_FALSE(scene->hub->skill_Use_BTNs[s]->USE_ING) << s;
        EXPECT_FALSE(scene->hub->skill_Use_BTNs[s]->ING_EF->active_self()) << s;
    }
    EXPECT_TRUE(cannon->Autoshot_ING) << "boosters run on";
}

TEST_F(CannonTest, EffectsCountDownAtTheGameSpeedAndEndWithTheirButtons) {
    Skill_Use_BTN& button = *scene->hub->skill_Use_BTNs[Main_Player::SKILL_FAST_UNITS];
    button.USE_ING = true;
    cannon->FAST_MARINE_ING = true;
    cannon->Now_FAST_MARINE_Time = 1.0f;
    scene->director->Game_Speed = 2;
    step(10);
    // Ten steps at speed 2 take 10 * 2 * 0.02 = 0.4 off, leaving 0.6. The label then reads 1, so a
    // part of a second is not shown as 0.
    EXPECT_NEAR(cannon->Now_FAST_MARINE_Time, 1.0f - 10 * 2 * Main_Player::TIMER_STEP, 1e-4);
    EXPECT_EQ(button.Sec_label->text, "1");
    scene->director->Game_Speed = 0;  // paused: nothing moves
    step(10);
    EXPECT_NEAR(cannon->Now_FAST_MARINE_Time, 0.6f, 1e-4);
    scene->director->Game_Speed = 2;
    // Twenty steps at speed 2 can take 0.8 seconds, more than the 0.6 left.
    step(20);
    EXPECT_FALSE(cannon->FAST_MARINE_ING);
    EXPECT_FALSE(button.USE_ING);
}

TEST_F(CannonTest, TheAutoShotBoosterFiresOnItsOwnAndEndsWithItsLevelShownAndSaved) {
    data->Autoshot_LV = 2;
    // The booster is switched on by its fields, without the popup or an item, and no tap is queued
    // in the test, so the shots come from the booster alone.
    cannon->Autoshot_ING = true;
    data->Missile_Buff_Time = 0.5f;
    run(0.25);
    EXPECT_GE(shots(), 2);
    EXPECT_FALSE(cannon->Autoshot_time_label->text.empty());
    run(0.5);
    EXPECT_FALSE(cannon->Autoshot_ING);
    // The label shows the level one above the stored one: Autoshot_LV 2 reads LV.3.
    EXPECT_EQ(cannon->Autoshot_time_label->text, "LV.3");
    EXPECT_LE(Security::GetFloat(SaveKeys::Missile_Buff_Time, -1), 0.0f) << "the spent booster is saved";
    const int after = shots();
    run(0.5);
    EXPECT_EQ(shots(), after);
}

// Starts without a battle, so that a test can write saved values first and set the scene up
// afterwards.
class CannonReload : public test_support::SceneFixture {};

TEST_F(CannonReload, SavedBuffsResumeAfterAReload) {
    struct Case {
        const char* name;
        std::string_view key;
    };
    const Case cases[] = {{"mineral", SaveKeys::Mineral_Buff_Time},
                          {"auto shot", SaveKeys::Missile_Buff_Time},
                          {"cool-down", SaveKeys::Cooltime_Buff_Time},
                          {"mineral cart", SaveKeys::Mineral_CART_Buff_Time}};
    for (const Case& c : cases) {
        // Saved values outlive the reload, so all four times are cleared first; otherwise the buff
        // of the case before would resume along with the one under test.
        for (const Case& other : cases) Security::SetFloat(other.key, 0);
        Security::SetFloat(c.key, 30);
        scene->reload();
        scene->director->All_setting();
        w().frame(0);
        const Main_Player& m = *scene->cannon;
        const std::string_view k = c.key;
        // Each buff is checked in every case, so one key waking another buff fails. The mineral
        // bonus shows as a percentage on top of PERCENT_BASE instead of a flag.
        EXPECT_EQ(m.Mineral_Bonus_ING, k == SaveKeys::Mineral_Buff_Time
                                           ? PERCENT_BASE + m.Mineral_Bonus_Value()
                                           : PERCENT_BASE)
            << c.name;
        EXPECT_EQ(m.Autoshot_ING, k == SaveKeys::Missile_Buff_Time) << c.name;
        EXPECT_EQ(m.Cooltime_Buff_ING, k == SaveKeys::Cooltime_Buff_Time) << c.name;
        EXPECT_EQ(m.Cooltime_Buff_sprite->active_self(), k == SaveKeys::Cooltime_Buff_Time) << c.name;
        EXPECT_EQ(m.Mineral_CART_ING, k == SaveKeys::Mineral_CART_Buff_Time) << c.name;
        EXPECT_EQ(m.Mineral_CART_sprite->active_self(), k == SaveKeys::Mineral_CART_Buff_Time) << c.name;
        EXPECT_FALSE(m.Autoshot_sprite->active_self() || m.Mineral_Bonus_sprite->active_self())
            << "the boosters' markers are not part of the resumption";
    }
}

TEST_F(CannonReload, TapCountersComeBackAsLastSaved) {
    scene->director->GS = GS_RUNNING;
    scene->director->All_setting();
    w().frame(0);
    // Thirteen taps pass the saving period of ten once, so 10 is saved and the last three are only
    // in memory when the reload comes.
    for (int i = 0; i < 13; ++i) w().queue_tap(scene->tap_area->transform().position());
    w().frame(0);
    scene->reload();
    EXPECT_EQ(scene->save_state->ALL_TAP, BigInteger(10)) << "taps after the last multiple are lost";
    EXPECT_EQ(scene->save_state->NOW_TAP, BigInteger(10));
}

TEST_F(CannonReload, SkillButtonsLoadTheirSavedCoolDownsAndShowLockedOrReady) {
    // Three states are set up before the buttons load: skill 0 learnt with a cool-down of 12.5
    // left, skill 1 learnt with none, and skills 2 to 5 at level 0, of which the third button
    // stands for the locked ones.
    Security::SetFloat(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, 0), 12.5f);
    scene->save_state->Active_Skill_LV = {1, 1, 0, 0, 0, 0};
    scene->director->All_setting();
    w().frame(0);
    const auto& b = scene->hub->skill_Use_BTNs;
    EXPECT_FLOAT_EQ(b[0]->Skill_Cooltime_now, 12.5f);
    EXPECT_FALSE(b[0]->Possible);
    EXPECT_TRUE(b[0]->Sec_label->game_object().active_self());
    EXPECT_TRUE(b[1]->Possible) << "no saved cool-down: ready";
    EXPECT_EQ(b[1]->Cool_sprite->fill_amount(), Skill_Use_BTN::READY_FILL);
    EXPECT_FALSE(b[2]->Possible);
    // The fill tells locked from ready at a glance, while Possible is false for a locked skill and
    // a cooling one alike.
    EXPECT_EQ(b[2]->Cool_sprite->fill_amount(), Skill_Use_BTN::LOCKED_FILL);
    EXPECT_FALSE(b[2]->Sec_label->game_object().active_self());
    for (auto* button : b) EXPECT_TRUE(button->game_object().active_self()) << "shown, locked or not";
}

}  // namespace
