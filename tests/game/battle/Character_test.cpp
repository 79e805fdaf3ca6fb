// Births, the entry drop, hits, healing, the life timer, death, removal and the clip events.
#include "game/battle/Character.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/battle/Character_Buff_Manager.h"
#include "game/battle/Controller.h"
#include "game/battle/Fight_Item.h"
#include "game/shell/SoundManager.h"
#include "support/EnableCounter.h"
#include "support/TableTestFiles.h"
#include "support/UnitField.h"
#include "ui/Localization.h"

using engine::BigInteger;
using engine::Vec3;

namespace {
// Each test creates its units and props first and then calls start() or wake_all(), so the links
// it sets are in place when the world begins. Where time matters, run_for moves it on in steps of
// 0.02.
class UnitLife : public test_support::UnitField {
protected:
    // Counts the sounds asked for by name.
    int played(const std::string& clip) const {
        int n = 0;
        // The comparison adds 0 or 1, so a clip asked for twice gives 2 and one that was never
        // asked for gives 0.
        for (const auto& s : world->played_sounds()) n += s.clip == clip;
        return n;
    }
};
}  // namespace

TEST_F(UnitLife, ShowingDropsTheUnitOntoItsRestPointAndOnlyAWalkerLandsWithEffects) {
    auto& sounds = w().create("sound").add<SoundManager>();
    sounds.CH.push_back(&w().create("source").add<engine::AudioSource>());
    auto& landing = w().create("landing");
    landing.add<test_support::EnableCounter>();
    // The effect starts hidden, so showing it at the landing is a real change that the counter
    // sees once.
    landing.set_active(false);
    pool->Opening_C = {&landing};
    Character& walker = make_unit("walker", {1, 2, 0});
    Character& flyer = make_unit("flyer", {3, 2, 0});
    // The kind comes from the table row of this ID, so these two numbers make one unit a walker
    // and the other a flyer.
    walker.CH_ID = 0;
    flyer.CH_ID = 1;
    w().wake_all();
    // Waking alone, before any time has run, has already lifted the walker from its placed height
    // of 2.
    EXPECT_FLOAT_EQ(walker.transform().position().y, 2 + Character::DROP_HEIGHT);
    // The rest point does not keep the z of 0 the walker was placed with. It gets its own depth,
    // which the full position comparisons below also check.
    EXPECT_FLOAT_EQ(walker.Origin_Position.z, 2 * 1 * Character::DEPTH_FACTOR);
    // Both units are checked after one wait, so it must cover the flyer's entry as well as the
    // walker's; 0.1 is the margin.
    w().run_for(Character::FLYING_ENTRY_TIME + 0.1, 0.02);
    EXPECT_EQ(walker.transform().position(), walker.Origin_Position);
    EXPECT_EQ(flyer.transform().position(), flyer.Origin_Position);
    EXPECT_EQ(played(sounds.Landing_sound), 1) << "only the walker lands";
    EXPECT_EQ(landing.get<test_support::EnableCounter>()->enables, 1);
    EXPECT_EQ(landing.transform().position(), walker.Origin_Position);

    // Shown again after moving away, it drops back onto the point of its first showing.
    walker.game_object().set_active(false);
    walker.transform().set_position({9, 9, 9});
    walker.game_object().set_active(true);
    // The walker is the one unit dropping now, so the landing entry time is enough here.
    w().run_for(Character::LANDING_ENTRY_TIME + 0.1, 0.02);
    EXPECT_EQ(walker.transform().position(), walker.Origin_Position);
}

TEST_F(UnitLife, StatusComesFromTheUnitTableAndTheSaveState) {
    // The real tables, for the damage curve, in place of the hand-made rows.
    Unit_DB::me = nullptr;
    Misile_DB::me = nullptr;
    test_support::LoadedTables tables;
    Character& unit = make_unit("unit", {0, 0, 0});
    start();
    const auto& rows = tables.unit.unit_DB;
    for (Unit_Type type : {Unit_Type::Human, Unit_Type::Mechanic, Unit_Type::Air}) {
        int id = 0;
        while (id < int(rows.size()) && rows[std::size_t(id)].unit_TYPE != type) ++id;
        // When no row has the kind, id stops at rows.size(). The assert ends the test there,
        // before id is used as an index.
        ASSERT_LT(id, int(rows.size())) << "the shipped table has every unit kind";
        save->Now_Unit_LV[std::size_t(id)] = 7;
        save->Unit_Ciritical[std::size_t(id)] = 12.5f;
        save->HUMAN_CRITICAL_DMG_PER = 150.9f;
        save->Mechanin_CRITICAL_DMG_PER = 210.2f;
        unit.CH_ID = id;
        unit.Status_Setting();
        const auto& row = rows[std::size_t(id)];
        EXPECT_EQ(unit.Basic_Data.ATK, tables.unit.DMG_by_LV(id, 7));
        EXPECT_EQ(unit.Basic_Data.ATK_TYPE, row.ATK_TYPE);
        // The record holds a quotient, not the table's number: a row with twice the speed gives
        // half the value.
        EXPECT_FLOAT_EQ(unit.Basic_Data.ATK_Speed, Character::ATK_SPEED_NUMERATOR / row.ATK_SPEED);
        EXPECT_FLOAT_EQ(unit.Basic_Data.ATK_Range, Character::UNIT_ATTACK_RANGE);
        EXPECT_FLOAT_EQ(unit.Basic_Data.Lucky, 12.5f);
        // The percentage loses its fraction and is not rounded: 150.9 gives 150 for the human and
        // the air unit, 210.2 gives 210 for the mechanic.
        EXPECT_EQ(unit.Basic_Data.Critical_DMG, BigInteger(type == Unit_Type::Mechanic ? 210 : 150));
    }
    // A table speed of nothing makes a unit that never fires on its own, not one that fires
    // every step.
    tables.unit.unit_DB[0].ATK_SPEED = 0;
    unit.CH_ID = 0;
    unit.Status_Setting();
    EXPECT_EQ(unit.Basic_Data.ATK_Speed, 0);
    // An ID past the table leaves the record as it was instead of reading a row that is not there.
    const BigInteger atk = unit.Basic_Data.ATK;
    unit.CH_ID = int(rows.size()) + 5;
    unit.Status_Setting();
    EXPECT_EQ(unit.Basic_Data.ATK, atk);
}

TEST_F(UnitLife, LifeTimerEndsInDeathThenRemovalAndABirthRevivesAtFullStrength) {
    Character& unit = make_unit("unit", {0, 0, 0});
    Character& forever = make_unit("forever", {0, 1, 0});
    auto& buffs = unit.game_object().add<Character_Buff_Manager>();
    unit.character_Buff_Manager = &buffs;
    unit.sprite_Renderer = &unit.game_object().add<engine::SpriteRenderer>();
    // Maximum and remaining time are set together, because the bar shows one as a share of the
    // other and a birth refills the time from the maximum.
    unit.HP_time_MAX = unit.HP_time = 0.5f;
    forever.HP_time = Character::LIFE_FLOOR;
    start();
    director->GS = GS_RUNNING;
    w().run_for(0.25, 0.02);
    // 0.25 of 0.5 has run, so half is left. One step of 0.02 is 0.04 of the bar, which the
    // tolerance of 0.05 covers.
    EXPECT_NEAR(unit.HP_Slider->value(), 0.5f, 0.05f) << "the bar shows the life left";
    // That makes 0.55 in all, just past the life time of 0.5, so the unit is dead but its fade has
    // barely begun.
    w().run_for(0.3, 0.02);
    EXPECT_EQ(unit.PS, PS_DEAD);
    EXPECT_EQ(unit.game_object().layer, Character::DEAD_LAYER);
    EXPECT_TRUE(unit.animator->get_bool(Character::DEATH_FLAG));
    EXPECT_FALSE(unit.HP_Slider->game_object().active_self());
    EXPECT_TRUE(unit.game_object().active_self()) << "it fades before it goes";

    // Removal comes after the delay and all the fade steps, so the wait adds them up; 0.1 is
    // spare.
    w().run_for(Character::DEATH_FADE_DELAY + Character::FADE_STEPS * Character::FADE_INTERVAL + 0.1, 0.02);
    EXPECT_EQ(unit.PS, PS_POOLED);
    EXPECT_FALSE(unit.game_object().active_self());
    // The renderer has its plain colour again once the unit is pooled, so the next birth does not
    // begin with a faded sprite.
    EXPECT_EQ(unit.sprite_Renderer->color, Character::PLAIN_COLOR);
    EXPECT_EQ(forever.PS, PS_ALIVE) << "a life time at the floor never runs out";

    unit.Attack();
    unit.Die();
    unit.Healing(10);
    EXPECT_EQ(unit.PS, PS_POOLED) << "a pooled unit ignores all of these";

    // A birth has to undo what death left behind: the hidden object, the dead layer, the death
    // flag and the spent timer. The checks below take these in turn.
    unit.Birth_Unit(0);
    EXPECT_TRUE(unit.game_object().active_self());
    EXPECT_EQ(unit.PS, PS_ALIVE);
    EXPECT_EQ(unit.HP, unit.Basic_Data.HP);
    EXPECT_FLOAT_EQ(unit.HP_time, unit.HP_time_MAX);
    EXPECT_NE(unit.game_object().layer, Character::DEAD_LAYER);
    EXPECT_FALSE(unit.animator->get_bool(Character::DEATH_FLAG));
    // 0.4 of the new 0.5 leaves the unit alive, and the 0.2 after it makes 0.6 and ends it. A
    // timer that was not refilled would fail the first check.
    w().run_for(0.4, 0.02);
    EXPECT_EQ(unit.PS, PS_ALIVE) << "born again, it lives out a whole life time";
    w().run_for(0.2, 0.02);
    EXPECT_EQ(unit.PS, PS_DEAD);
}

TEST_F(UnitLife, HitsAndHealingKeepHitPointsBetweenZeroAndTheMaximum) {
    Character& unit = make_unit("unit", {0, 0, 0});
    Character& other = make_unit("other", {0, 1, 0});
    start();

    unit.HP_MINUS(0, false);
    EXPECT_EQ(unit.HP, BigInteger(100));
    EXPECT_EQ(OBJ_Pool::DMG_panel_Number, 0) << "no number for no damage";
    EXPECT_FLOAT_EQ(unit.HP_Slider->value(), 1.0f);

    // The least damage is applied in Hurt, not in HP_MINUS: the same 0 passed straight to HP_MINUS
    // above took nothing.
    unit.Hurt(0, 0, 0, {}, &other, false);
    EXPECT_EQ(unit.HP, BigInteger(100 - Character::MIN_DAMAGE)) << "a hit of nothing still hurts a little";
    EXPECT_EQ(unit.PS, PS_HURT);
    EXPECT_EQ(unit.attacked_BY, &other);
    w().run_for(Character::HURT_TIME + 0.05, 0.02);
    EXPECT_EQ(unit.PS, PS_ALIVE) << "back to idle after the hurt time";

    unit.HP_MINUS(40, true);
    // One number came from the hit through Hurt and one from these 40 points; the damage of 0
    // added none.
    EXPECT_EQ(OBJ_Pool::DMG_panel_Number, 2);
    unit.Healing(1000);
    EXPECT_EQ(unit.HP, BigInteger(100)) << "healing fills exactly to the maximum";

    unit.Basic_Data.HP = 0;  // a record without a maximum must not divide by zero
    // HPUpdate decides on death as well as drawing the bar. With a maximum of 0 the share is taken
    // as 0 and the unit dies, although HP stood at 100 a moment ago.
    unit.HPUpdate();
    EXPECT_FLOAT_EQ(unit.HP_Slider->value(), 0.0f);
    EXPECT_EQ(unit.PS, PS_DEAD);

    // A hit on a dead, pooled or hidden unit only records who struck.
    for (auto setup : {+[](Character& c) { c.PS = PS_DEAD; }, +[](Character& c) { c.PS = PS_POOLED; },
                       +[](Character& c) { c.PS = PS_ALIVE; c.game_object().set_active(false); }}) {
        // The round before left this unit dead, pooled or hidden, so it is made shown, alive and
        // hurtable again before setup changes one thing.
        other.game_object().set_active(true);
        other.PS = PS_ALIVE;
        other.HP = 50;
        // The unary plus in the list turns each lambda into a plain function pointer. Without it
        // the three closures have different types and the braced list has no common one.
        setup(other);
        other.attacked_BY = nullptr;
        other.Hurt(0, 10, 0, {}, &unit, false);
        EXPECT_EQ(other.HP, BigInteger(50));
        EXPECT_EQ(other.attacked_BY, &unit);
    }
}

TEST_F(UnitLife, ClipEventsEndTheAttackOfTheirUnit) {
    Character& unit = make_unit("unit", {0, 0, 0});
    auto& body = w().create("body", &unit.game_object());
    auto& clips = body.add<engine::Animator>();
    auto& controller = body.add<Controller>();
    controller.character = &unit;
    clips.add_clip("idle", {1.0f, true, {}});
    // The event sits at 0.2 in a clip of 0.3. The checks fall at about 0.1 and 0.25, before the
    // event and then after it but before the clip's end, so it is the event that ends the attack.
    clips.add_clip("shoot", {0.3f, false, {{0.2f, std::string(Controller::EVENT_ATTACK_FIN)}}});
    clips.set_default_clip("idle");
    Enemy& target = enemy(3);
    start();
    unit.attack_target_CH = &target;
    clips.play("shoot");
    w().run_for(0.1, 0.02);
    EXPECT_EQ(unit.attack_target_CH, &target);
    w().run_for(0.15, 0.02);
    EXPECT_EQ(unit.attack_target_CH, nullptr) << "the attack has ended";
    EXPECT_EQ(unit.animator->trigger_log().back(), Character::IDLE_TRIGGER);

    // Without a unit the end events do nothing; the exit event hides the body.
    controller.character = nullptr;
    controller.on_animation_event(Controller::EVENT_FIGHT_END);
    controller.on_animation_event(Controller::EVENT_EXIT);
    EXPECT_FALSE(body.active_self());
    // The exit event hides the object that carries the Controller, not the unit above it.
    EXPECT_TRUE(unit.game_object().active_self());
}

TEST_F(UnitLife, SkillUnitHitsWithItsShareOfTheCannonsAttack) {
    Character& body = make_unit("body", {0, 0, 0});
    Character& skill = make_unit("skill", {0, 1, 0});
    body.CH_TYPE = Ch_Type::Player;
    cannon->player = &body;
    body.Basic_Data.ATK = 2000;
    Skill_Data level;
    level.Value = 30;
    // The saved level is the index into this list: level 2 reads the third entry, the one with the
    // value 30. The first two are fillers.
    missiles.skill_DB[Main_Player::SKILL_CLOUD_SHOT].Skill_LV = {Skill_Data{}, Skill_Data{}, level};
    save->Active_Skill_LV[Main_Player::SKILL_CLOUD_SHOT] = 2;
    save->SKILL_Value_Plus[Main_Player::SKILL_CLOUD_SHOT] = 50;  // 30 % × 150 % = 45 %
    skill.game_object().set_active(false);
    start();
    skill.Birth_Skill_Unit();
    // 45 % of the body's 2000 is 900; the skill unit's own attack plays no part.
    EXPECT_EQ(skill.Basic_Data.ATK, BigInteger(900));
    EXPECT_EQ(skill.PS, PS_SKILL_UNIT_START);
    EXPECT_TRUE(skill.DIRECT_SHOT);
    EXPECT_EQ(skill.game_object().active_self(), Character::SKILL_UNIT_START_SHOWN);
    skill.GO_IDLE();
    EXPECT_EQ(skill.PS, PS_SKILL_UNIT_START) << "the skill unit does not go idle";
}

TEST_F(UnitLife, BirthMakesTheCannonsBodySayTheUnitsLine) {
    ui::Localization::load_text("English", "Unit_Birth_Chat_1=Walker ready");
    Character& body = make_unit("body", {0, 0, 0});
    auto& bubble = w().create("bubble", &body.game_object());
    bubble.add<test_support::EnableCounter>();
    // The test hands over just the label, so the bubble has to be found through the object tree.
    // Keep the nesting of bubble, holder and text.
    auto& holder = w().create("holder", &bubble);
    body.Text = &w().create("text", &holder).add<ui::Label>();
    cannon->player = &body;
    Character& unit = make_unit("unit", {0, 1, 0});
    unit.game_object().set_active(false);
    start();
    // Starting the world can already count as an enable, so the birth is measured as a difference
    // from here.
    const int shown_before = bubble.get<test_support::EnableCounter>()->enables;
    unit.Birth_Unit(1);
    EXPECT_EQ(body.Text->text, "Walker ready");
    EXPECT_TRUE(bubble.active_self());
    EXPECT_EQ(bubble.get<test_support::EnableCounter>()->enables, shown_before + 1) << "the bubble shows its line afresh";
    // The texts are shared static state and would otherwise still be loaded for the tests that run
    // after this one.
    ui::Localization::clear();
}

TEST_F(UnitLife, KnockBackIsResistedAndKeptWithinItsBounds) {
    Character& unit = make_unit("unit", {0, 0, 0});
    unit.rigidbody2D = &unit.game_object().add<engine::Rigidbody2D>();
    unit.rigidbody2D->gravity_scale = 0;
    start();
    struct Case {
        float k, resist, expected;
    };
    const Case cases[] = {
        {3, 0, 3 * Character::PUSH_FACTOR},
        {3, 100, (3 - 100 * Character::RESIST_FACTOR) * Character::PUSH_FACTOR},
        {1, 1000, Character::PUSH_FLOOR},
        {1000, 0, Character::PUSH_CEILING},
    };
    // The rows cover a plain push, a resistance taken off before the factor is applied, a result
    // below the floor and one above the ceiling.
    for (const Case& c : cases) {
        unit.Basic_Data.KB_Regist = c.resist;
        // Left-over speed shows whether the push replaces the old velocity: if it were added, x
        // and y would each be 5 too high.
        unit.rigidbody2D->velocity = {5, 5, 0};
        unit.KNOCK_BACK(c.k, {});
        EXPECT_FLOAT_EQ(unit.knockback_value, c.expected);
        EXPECT_EQ(unit.rigidbody2D->velocity, Vec3(c.expected, Character::PUSH_LIFT, 0)) << "stopped, then pushed";
    }
}

TEST_F(UnitLife, MakeCoinSettlesTheCoinAtTheCursorAndDropsItHere) {
    Character& unit = make_unit("unit", {2, 1, 0});
    std::vector<Fight_Item*> coins;
    for (int i = 0; i < 2; ++i) {
        auto& o = w().create("coin" + std::to_string(i));
        o.add<test_support::EnableCounter>();
        o.set_active(false);
        // A scale other than the starting one, so the check below proves that MakeCoin sets it.
        o.transform().set_local_scale({3, 3, 3});
        coins.push_back(&o.add<Fight_Item>());
    }
    pool->Coin = coins;
    start();
    coins[0]->GET_Possible = true;
    unit.MakeCoin(BigInteger(999));
    EXPECT_FALSE(coins[0]->GET_Possible) << "the coin still lying there was collected first";
    EXPECT_EQ(coins[0]->transform().position(), unit.transform().position());
    EXPECT_EQ(coins[0]->transform().local_scale(), Vec3(1, 1, 1) * Character::COIN_START_SCALE);
    EXPECT_TRUE(coins[0]->game_object().active_self());
    EXPECT_EQ(OBJ_Pool::Coin_Number, 1);
    // With two coins the cursor goes 0, 1, 0, 1 over the three calls. The first coin is therefore
    // used twice, which the two enables at the end confirm.
    unit.MakeCoin(BigInteger(0));
    unit.MakeCoin(BigInteger(0));
    EXPECT_EQ(OBJ_Pool::Coin_Number, 1) << "the cursor wraps";
    EXPECT_EQ(coins[0]->game_object().get<test_support::EnableCounter>()->enables, 2);
}
