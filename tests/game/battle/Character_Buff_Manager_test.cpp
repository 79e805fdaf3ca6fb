// Speed recompute from buffs and flags, buff timers and poison on the tick, and the clear on the
// way back to the pool.
#include "game/battle/Character_Buff_Manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/UnitField.h"

using engine::BigInteger;

namespace {
// Keeps every buff reported as ended, the way a buff kind would hear of it.
class RecordingBuffs : public Character_Buff_Manager {
public:
    std::vector<int> ended;
    // Only records the end. It takes nothing off Now_Buffs, which is why a buff that has run out
    // stays listed and is reported again in the timer test.
    void Buff_CTRL(bool START_or_END, int ID, int, float, float, float, float) override {
        if (START_or_END == BUFF_END) ended.push_back(ID);
    }
};

// Which of the three values is read, and for which speed, depends on the kind.
BUFF speed_buff(int kind, float a, float b, float c) {
    BUFF buff;
    buff.Speed_Buff = kind;
    buff.Buff_Value_A = a;
    buff.Buff_Value_B = b;
    buff.Buff_Value_C = c;
    return buff;
}

BUFF timed(int id, float time, bool sign = BUFF::POSITIVE) {
    BUFF buff;
    buff.Buff_ID = id;
    buff.Buff_Time = time;
    buff.Positive_Negative = sign;
    return buff;
}

class Buffs : public test_support::UnitField {
protected:
    static constexpr double FRAME = 0.05;  // the tick interval is a whole number of frames

    // The manager sits on a child object of the unit, and the two point at each other: it writes
    // speeds and damage to the unit, and the unit clears it on the way to the pool.
    Buffs() : unit(make_unit("unit", {0, 0, 0})) {
        auto& holder = w().create("unit_buffs", &unit.game_object());
        buffs = &holder.add<RecordingBuffs>();
        buffs->character = &unit;
        unit.character_Buff_Manager = buffs;
        unit.GetDMG_Label = &w().create("unit_dmg", &unit.game_object()).add<ui::Label>();
        unit.sprite_Renderer = &unit.game_object().add<engine::SpriteRenderer>();
        unit.Basic_Data.Move_Speed = 2.0f;
        unit.Basic_Data.ATK_Speed = 1.0f;
        unit.HP_time = Character::LIFE_FLOOR;  // lives until it is killed
    }
    // Starts the tick and lets it run for `seconds` of battle.
    void tick_for(double seconds) { w().run_for(seconds, FRAME); }

    Character& unit;
    RecordingBuffs* buffs = nullptr;
};
}  // namespace

TEST_F(Buffs, SpeedsComeFromTheBaseStatsPlusEverySpeedBuffUnlessAFlagStopsOrSlowsTheActor) {
    start();
    // The 9s stand in values their kind must not read, so using one would throw the sum far off.
    // All together, move is 2 + 0.5 + 0.25 = 2.75 and attack is 1 + 0.25 + 0.5 + 0.75 = 2.5.
    const std::vector<BUFF> all = {speed_buff(BUFF::MOVE_AND_ATTACK, 0.5f, 0.25f, 9),
                                   speed_buff(BUFF::ATTACK_ONLY, 9, 0.5f, 9),
                                   speed_buff(BUFF::MOVE_AND_ATTACK_B, 9, 0.25f, 0.75f),
                                   speed_buff(BUFF::NO_SPEED, 9, 9, 9), speed_buff(7, 9, 9, 9)};
    struct Case {
        const char* name;
        std::vector<BUFF> list;
        // Sets the state flags after the clear. Being stopped wins over being slowed, and slowing
        // replaces only the move speed, so attack speed still gets its buffs.
        void (*flags)(Character_Buff_Manager&);
        PlayerState ps;
        float move, atk;  // the expected Changed_Speed (= move_Speed) and Changed_ATK_Speed
        float play_speed;
    };
    const float slow = Character_Buff_Manager::SLOWED_MOVE_SPEED;
    const float fast = Character_Buff_Manager::FAST_PLAY_SPEED;
    const float stopped = Character_Buff_Manager::STOPPED_SPEED;
    const Case cases[] = {
        {"no buff", {}, [](Character_Buff_Manager&) {}, PS_ALIVE, 2.0f, 1.0f, 0},
        {"move and attack", {all[0]}, [](Character_Buff_Manager&) {}, PS_ALIVE, 2.5f, 1.25f, fast},
        {"attack only", {all[1]}, [](Character_Buff_Manager&) {}, PS_ALIVE, 2.0f, 1.5f, fast},
        {"second form", {all[2]}, [](Character_Buff_Manager&) {}, PS_ALIVE, 2.25f, 1.75f, fast},
        {"no-speed and unknown kinds", {all[3], all[4]}, [](Character_Buff_Manager&) {}, PS_ALIVE, 2.0f, 1.0f, 0},
        {"all together add up", all, [](Character_Buff_Manager&) {}, PS_HURT, 2.75f, 2.5f, fast},
        {"a slower buff", {speed_buff(BUFF::MOVE_AND_ATTACK, -1, -0.5f, 0)}, [](Character_Buff_Manager&) {},
         PS_ALIVE, 1.0f, 0.5f, 0},
        {"stunned", all, [](Character_Buff_Manager& m) { m.Stun = true; }, PS_ALIVE, stopped, stopped, 0},
        {"frozen", all, [](Character_Buff_Manager& m) { m.Frozen = true; }, PS_ALIVE, stopped, stopped, 0},
        {"asleep", all, [](Character_Buff_Manager& m) { m.Sleeping = true; }, PS_ALIVE, stopped, stopped, 0},
        {"slowed", all, [](Character_Buff_Manager& m) { m.Slow = true; }, PS_ALIVE, slow, 2.5f,
         Character_Buff_Manager::SLOW_PLAY_SPEED},
        {"stunned and slowed", all, [](Character_Buff_Manager& m) { m.Stun = m.Slow = true; }, PS_ALIVE, stopped,
         stopped, 0},
        {"dead", all, [](Character_Buff_Manager&) {}, PS_DEAD, 7.0f, 7.0f, 0},
        {"pooled", all, [](Character_Buff_Manager& m) { m.Slow = true; }, PS_POOLED, 7.0f, 7.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buffs->All_Clear();
        // The animator values are reset by hand for each case, so an expected play speed of 0
        // means that the recompute left it alone.
        unit.animator->set_float(Character_Buff_Manager::PLAY_SPEED, 0);
        unit.animator->set_bool(Character_Buff_Manager::HOLD_FLAG, false);
        buffs->Now_Buffs = c.list;
        c.flags(*buffs);
        unit.PS = c.ps;
        // None of the living cases expects a 7, so finding it afterwards shows that the recompute
        // skipped a dead or pooled actor.
        unit.Changed_Speed = unit.move_Speed = unit.Changed_ATK_Speed = 7.0f;
        buffs->Speed_Arrange();
        EXPECT_FLOAT_EQ(unit.Changed_Speed, c.move);
        EXPECT_FLOAT_EQ(unit.move_Speed, c.move);
        EXPECT_FLOAT_EQ(unit.Changed_ATK_Speed, c.atk);
        EXPECT_FLOAT_EQ(unit.animator->get_float(Character_Buff_Manager::PLAY_SPEED), c.play_speed);
        EXPECT_EQ(unit.animator->get_bool(Character_Buff_Manager::HOLD_FLAG), c.move == stopped);
    }
}

TEST_F(Buffs, TimersCountDownOnlyWhileTheBattleRunsAndARunOutBuffIsReportedOnEveryLaterTick) {
    start();
    EXPECT_EQ(buffs->Find_Buff(4), Character_Buff_Manager::NOT_FOUND);
    // Two entries share id 4, so the lookup has a duplicate to choose from, and the one with
    // LASTING_TIME must never count down.
    buffs->Now_Buffs = {timed(4, 0.5f), timed(5, Character_Buff_Manager::LASTING_TIME), timed(4, 3.0f)};
    EXPECT_EQ(buffs->Find_Buff(4), 0) << "the first of two";
    EXPECT_EQ(buffs->Find_Buff(5), 1);

    buffs->start_routine(buffs->Update_Co());  // the first tick runs at once
    EXPECT_FLOAT_EQ(buffs->Now_Buffs[0].Buff_Time, 0.5f - Character_Buff_Manager::BUFF_TICK_STEP);
    EXPECT_TRUE(buffs->ended.empty());
    tick_for(0.1);
    EXPECT_TRUE(buffs->ended.empty()) << "one tick per interval, not per frame";
    // Brings the time to 0.3 seconds, past the tick at 0.25 but short of the one at 0.5.
    tick_for(0.2);  // second tick: the half-second buff runs out
    EXPECT_EQ(buffs->ended, (std::vector<int>{4}));

    director->GS = GS_PAUSED;
    tick_for(2.0);
    EXPECT_EQ(buffs->ended.size(), 1u) << "paused, nothing counts";
    // Two steps in all, both from before the pause; the two paused seconds took nothing.
    EXPECT_FLOAT_EQ(buffs->Now_Buffs[2].Buff_Time, 3.0f - 2 * Character_Buff_Manager::BUFF_TICK_STEP);

    director->GS = GS_RUNNING;
    tick_for(0.5);  // two more ticks
    EXPECT_EQ(buffs->ended, (std::vector<int>{4, 4, 4})) << "still listed, so reported again";
    EXPECT_EQ(buffs->Now_Buffs.size(), 3u);
    EXPECT_FLOAT_EQ(buffs->Now_Buffs[1].Buff_Time, Character_Buff_Manager::LASTING_TIME);

    // The clearing calls report without touching the list; debuffs only where asked.
    buffs->Now_Buffs[1].Positive_Negative = BUFF::NEGATIVE;
    buffs->ended.clear();
    // With only entry 5 negative, the expected reports are the whole list, 4, 5, 4, followed by 5
    // once more.
    buffs->Buff_CLEAR();
    buffs->DeBuff_CLEAR();
    EXPECT_EQ(buffs->ended, (std::vector<int>{4, 5, 4, 5}));
    EXPECT_EQ(buffs->Now_Buffs.size(), 3u);
}

TEST_F(Buffs, PoisonStrikesOncePerPeriodWithItsRoundedDamageAndKillsThroughTheNormalDeath) {
    start();
    buffs->Poisoned = true;
    // Rounded to 11 for each strike, which gives 100, 89, 78 and 67.
    buffs->Poison_DMG = 10.6f;
    buffs->start_routine(buffs->Update_Co());
    // Ticks fall at 0, 0.25, 0.5 ... and the period is four of them.
    tick_for(0.6);
    EXPECT_EQ(unit.HP, BigInteger(100));
    // At 0.6 seconds three ticks had passed. The fourth falls at 0.75, completes the period and
    // brings the first strike.
    tick_for(0.25);
    EXPECT_EQ(unit.HP, BigInteger(89));
    EXPECT_EQ(unit.GetDMG_Label->text, "11");
    EXPECT_FLOAT_EQ(unit.HP_Slider->value(), 0.89f);
    tick_for(2.0);
    EXPECT_EQ(unit.HP, BigInteger(67)) << "two more periods, two more strikes";

    director->GS = GS_PAUSED;
    tick_for(3.0);
    EXPECT_EQ(unit.HP, BigInteger(67));
    director->GS = GS_RUNNING;

    // A figure that would heal, or is no number at all, deals nothing.
    for (float figure : {-30.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // Neither figure may change the life: a negative one would add to it, and NaN has no whole
        // number to round to. One second is a full period, so a strike is due each time.
        buffs->Poison_DMG = figure;
        tick_for(1.0);
        EXPECT_EQ(unit.HP, BigInteger(67)) << figure;
    }

    buffs->Poison_DMG = 40.0f;
    // Time for two strikes: 67 goes to 27, and the next stops at 0 instead of -13.
    tick_for(2.0);
    EXPECT_EQ(unit.HP, BigInteger(0));
    EXPECT_EQ(unit.PS, PS_DEAD);
    EXPECT_TRUE(unit.animator->get_bool(Character::DEATH_FLAG));
    // Emptied so that another strike on the dying unit would show up as new text.
    unit.GetDMG_Label->text.clear();
    tick_for(Character::DEATH_FADE_DELAY);
    EXPECT_FALSE(unit.HP_Slider->game_object().active_self()) << "poison leaves the dying alone";
    EXPECT_EQ(unit.GetDMG_Label->text, "");
    tick_for(Character::FADE_STEPS * Character::FADE_INTERVAL + 0.1);
    EXPECT_EQ(unit.PS, PS_POOLED) << "faded and back in the pool";
    EXPECT_FALSE(unit.game_object().active_self());
    EXPECT_FALSE(buffs->Poisoned) << "the pool cleared the poison";
}

TEST_F(Buffs, ReturnToThePoolClearsEverythingButTheUnusedFieldsAndStopsTheTick) {
    start();
    // Binary floats hold neither 0.3 nor 0.7 exactly, so adding buffs and subtracting them again
    // could leave a small remainder. The exact comparisons below hold only if the speeds are
    // worked out afresh from the base.
    unit.Basic_Data.Move_Speed = 0.3f;
    unit.Basic_Data.ATK_Speed = 0.7f;
    auto stack_up = [&] {
        buffs->Now_Buffs = {speed_buff(BUFF::MOVE_AND_ATTACK, 0.1f, 0.2f, 0),
                            speed_buff(BUFF::MOVE_AND_ATTACK_B, 0, 0.7f, 0.1f), timed(3, 5.0f)};
        buffs->Poisoned = buffs->Frozen = buffs->Invinsible = buffs->Mirror = buffs->NO_HURT = true;
        buffs->SAFE_Stun = buffs->All_Safe = 2;
        buffs->Poison_DMG = buffs->DEF_Broken = buffs->ATK_Broken = buffs->MAX_HP_Broken = 5;
        buffs->attack_target = &unit;
        // This and the two flags below are fields the clear leaves as they are, checked again
        // after it.
        buffs->Effect_ID = 8;
        buffs->Working_Possible = buffs->Imun = true;
    };
    stack_up();
    buffs->start_routine(buffs->Update_Co());
    tick_for(0.3);
    // A frozen unit would have its speed stopped, so the flag goes off before the buffed sum of
    // 1.1 is checked.
    buffs->Frozen = false;
    buffs->Speed_Arrange();
    EXPECT_FLOAT_EQ(unit.Changed_Speed, 0.3f + 0.1f + 0.7f);

    buffs->All_Clear();
    buffs->Speed_Arrange();
    EXPECT_EQ(unit.Changed_Speed, 0.3f) << "recomputed from the base, so exactly the base";
    EXPECT_EQ(unit.move_Speed, 0.3f);
    EXPECT_EQ(unit.Changed_ATK_Speed, 0.7f);
    EXPECT_TRUE(buffs->Now_Buffs.empty());
    EXPECT_FALSE(buffs->Poisoned || buffs->Frozen || buffs->Invinsible || buffs->Mirror || buffs->NO_HURT);
    EXPECT_EQ(buffs->SAFE_Stun + buffs->All_Safe, 0);
    EXPECT_EQ(buffs->Poison_DMG + buffs->DEF_Broken + buffs->ATK_Broken + buffs->MAX_HP_Broken, 0);
    EXPECT_EQ(buffs->attack_target, nullptr);
    EXPECT_FLOAT_EQ(buffs->_sec, 2 * Character_Buff_Manager::POISON_STEP) << "the poison timer is kept";
    EXPECT_EQ(buffs->Effect_ID, 8);
    EXPECT_TRUE(buffs->Working_Possible && buffs->Imun);

    // The tick was stopped with the clear: poison put back afterwards does nothing.
    buffs->Poisoned = true;
    buffs->Poison_DMG = 10;
    // Long enough for two poison periods, so a tick still running would have brought the life down
    // to 80.
    tick_for(2.0);
    EXPECT_EQ(unit.HP, BigInteger(100));

    // Fading away through the manager ends in the pool, cleared, with the sprite faded on the way.
    stack_up();
    buffs->DIE();
    // Looks in the middle of the fade: the sprite is already fainter, while the unit still counts
    // as alive until the fade is done.
    tick_for(Character_Buff_Manager::FADE_DELAY + Character::FADE_INTERVAL * 2);
    EXPECT_LT(unit.sprite_Renderer->color.a, Character::FADE_START);
    EXPECT_EQ(unit.PS, PS_ALIVE);
    tick_for(Character::FADE_STEPS * Character::FADE_INTERVAL);
    EXPECT_EQ(unit.PS, PS_POOLED);
    EXPECT_FALSE(unit.game_object().active_self());
    // The manager's own object is switched off as well, not just hidden along with its parent.
    EXPECT_FALSE(buffs->game_object().active_self());
    EXPECT_TRUE(buffs->Now_Buffs.empty());
    EXPECT_FALSE(buffs->Poisoned);
}
