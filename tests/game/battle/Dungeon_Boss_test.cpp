// The dungeon bosses on the game scene as built: the kidnapper's tongue takes a shown unit on its
// timer, the Diablo boss breaks one part per hit and casts the skills of its broken parts, and a
// boss death pays once and ends the fight only when the last boss falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/battle/Character.h"
#include "game/battle/Dungeon_Boss.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Stage_Levels.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

using engine::BigInteger;

namespace {
// The row of three bosses matters to the boss-row test, which uses the indexes 0 to 2 and expects
// the fight to end with the third.
Game_Scene::Sizes boss_scene() {
    Game_Scene::Sizes s = Game_Scene::Sizes::small();
    s.tables = true;
    s.monster_ids = 26;
    s.dungeon_boss_B = 3;
    return s;
}

class DungeonBossTest : public test_support::SceneFixture {
protected:
    // Each test starts from a normal stage at the start level and then switches to its own fight.
    // The huge group delay keeps further monsters from joining and disturbing what is listed.
    DungeonBossTest() : SceneFixture(boss_scene()) {
        nd().LV = Stage_Levels::START_LV;
        fm().PLAY_TO_NORMAL_STAGE_Setting();
        fm().Mop_delay = std::numeric_limits<float>::max();
    }
    Fight_Master& fm() { return *scene->director; }
    Now_Data& nd() { return *scene->save_state; }
    OBJ_Pool& pool() { return *scene->pool; }
    int broken(const Dungeon_Boss& b) { return static_cast<int>(std::count(b.Parts_Broken_ING.begin(), b.Parts_Broken_ING.end(), true)); }
    // Counts the part objects that are hidden, while broken() counts the flags. The two must agree
    // after each hit.
    int hidden_parts(const Dungeon_Boss& b) {
        return static_cast<int>(std::count_if(b.Parts.begin(), b.Parts.end(), [](auto* p) { return !p->active_self(); }));
    }
    // Dungeon bosses are left out, so a boss that shares the ID is not taken for a summoned
    // monster.
    bool listed(int monster_id) {
        return std::any_of(fm().Live_Enemies.begin(), fm().Live_Enemies.end(),
                           [&](Enemy* e) { return e->CH_ID == monster_id && !e->DUNGEON_BOSS; });
    }
};
}  // namespace

TEST_F(DungeonBossTest, TheKidnapperTakesAShownUnitOnItsTimerAndDropsTheShotWhenNoneIsLeft) {
    fm().PLAY_TO_Dungen_A_Setting();
    Dungeon_Boss& boss = *pool().Dungeon_Boss_A.front()->boss_data;
    Character& unit = *fm().Units.back();
    // With a single unit shown, the tongue has one possible target and the test knows whom it
    // takes.
    for (Character* u : fm().Units) u->game_object().set_active(u == &unit);
    boss.Kidnap_Time = 0.2f;
    run(0.1);
    EXPECT_FALSE(boss.Tongue->active_self());
    EXPECT_NEAR(boss.Skill_slider->value(), 0.5f, 0.1f) << "the slider shows the share of time left";
    // 0.1 and 0.12 make 0.22, just over the kidnap time of 0.2.
    run(0.12);
    EXPECT_TRUE(boss.Tongue->active_self()) << "the tongue shoots when the timer is full";
    // A long timer keeps a second shot from starting while the first is still going out and back.
    boss.Kidnap_Time = 100;
    // Despite their names, both speeds are used as durations here: the way out plus the way back.
    run(boss.Go_speed + boss.Back_speed + 0.1);
    EXPECT_FALSE(unit.game_object().active_self()) << "the unit is taken";
    EXPECT_FALSE(boss.Tongue->active_self());

    // Nobody left to take: the shot is dropped and the timer starts again.
    boss.Kidnap_Time = 0.1f;
    // Counting starts from zero, so the run of 0.11 passes the new time of 0.1 once.
    boss.shot_time_check = 0;
    run(0.11);
    EXPECT_FALSE(boss.Tongue->active_self());
    // A dropped shot must not leave the timer full.
    EXPECT_LT(boss.shot_time_check, boss.Kidnap_Time);
}

TEST_F(DungeonBossTest, EachHitBreaksAtMostOnePartAndOnlyBrokenPartsCastTheirSkills) {
    fm().PLAY_TO_Dungen_D_Setting();
    Enemy& diablo = *pool().Dungeon_Boss_D;
    Dungeon_Boss& boss = *diablo.boss_data;
    ASSERT_EQ(boss.Parts_LV, Dungeon_Boss::PART_COUNT);
    run(0.5);
    for (float t : boss.Skill_Time_Check) EXPECT_EQ(t, Fight_Master::DUNGEON_D_PART_TIMER_START) << "no whole part casts";

    const BigInteger full = diablo.Basic_Data.HP;
    struct Hit {
        BigInteger damage;
        int parts_left;
    };
    // 70% left passes the first line; 30% passes two more lines but breaks one; the next hit the other.
    const Hit hits[] = {{full * 3 / 10, 3}, {full * 4 / 10, 2}, {BigInteger(1), 1}};
    // The health left goes from 100 % to 70 %, then 30 %, then a point less. The parts go 4, 3, 2,
    // 1: the last hit crosses no line of its own but breaks the part still owed from the second.
    for (const Hit& h : hits) {
        diablo.HP_MINUS(h.damage, false);
        EXPECT_EQ(boss.Parts_LV, h.parts_left);
        EXPECT_EQ(broken(boss), Dungeon_Boss::PART_COUNT - h.parts_left);
        EXPECT_EQ(hidden_parts(boss), Dungeon_Boss::PART_COUNT - h.parts_left);
    }

    // Only the broken parts' timers run; a skill puts the other broken parts' timers back.
    std::fill(boss.Parts_Broken_ING.begin(), boss.Parts_Broken_ING.end(), false);
    std::fill(boss.Skill_Time_Check.begin(), boss.Skill_Time_Check.end(), 0.0f);
    // Which parts the hits broke is not assumed. With flags and timers cleared, the wall and the
    // wave are chosen by hand, and the wall's short time makes it cast first.
    boss.Parts_Broken_ING[Dungeon_Boss::WALL_PART] = true;
    boss.Skill_Time[Dungeon_Boss::WALL_PART] = 0.1f;
    boss.Parts_Broken_ING[Dungeon_Boss::WAVE_PART] = true;
    boss.Skill_Time_Check[Dungeon_Boss::WAVE_PART] = 5.0f;
    ASSERT_FALSE(listed(Dungeon_Boss::WALL_MONSTER_ID));
    run(0.15);
    EXPECT_TRUE(listed(Dungeon_Boss::WALL_MONSTER_ID)) << "the wall came on its part's timer";
    // The wave timer gains about 0.15 during the run and loses the stagger when the wall casts.
    // From 5 it ends near 5.15 less the stagger, inside the margin of 0.2.
    EXPECT_LT(boss.Skill_Time_Check[Dungeon_Boss::WAVE_PART], 5.0f - Dungeon_Boss::SKILL_STAGGER + 0.2f);
    // The EMP part is whole, so its timer has not moved at all.
    EXPECT_EQ(boss.Skill_Time_Check[Dungeon_Boss::EMP_PART], 0.0f);
}

TEST_F(DungeonBossTest, TheBossRowFightsOnUntilItsLastBossAndEachDeathPaysOnce) {
    fm().PLAY_TO_Dungen_B_Setting();
    const auto& bosses = pool().Dungeon_Boss_B;
    const BigInteger kills = nd().ALL_BOSSKILL;
    const BigInteger gold = nd().GOLD - nd().PASWORD_KI_A;
    bosses[0]->Die();
    EXPECT_EQ(nd().ALL_BOSSKILL, kills + BigInteger(1));
    EXPECT_GT(nd().GOLD - nd().PASWORD_KI_A, gold);
    EXPECT_EQ(fm().GS, GS_RUNNING) << "two bosses still stand";
    // One death gives each boss still standing one speed step on top of the base speed.
    for (Enemy* b : {bosses[1], bosses[2]})
        EXPECT_FLOAT_EQ(b->Changed_Speed, Fight_Master::BOSS_B_SPEED + Dungeon_Boss::KNOCKBACK_SPEED_STEP);
    EXPECT_EQ(scene->hub->Stage_label->text,
              ui::Localization::format(ui::Localization::get(Fight_Master::SPECIAL_B_LABEL_KEY), {"2"}));

    bosses[1]->Die();
    bosses[1]->Die();  // a dead boss does not die again
    EXPECT_EQ(fm().GS, GS_RUNNING);
    bosses[2]->Die();
    // Four calls to Die add three kills, as the repeated one on the second boss is not counted.
    EXPECT_EQ(nd().ALL_BOSSKILL, kills + BigInteger(3));
    EXPECT_EQ(fm().GS, GS_STOPPED);
    // The popup comes after a wait, so the stack is read once that has passed.
    run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
    const auto& stack = scene->hub->popups;
    EXPECT_EQ(std::count(stack.begin(), stack.end(), &scene->hub->Dungeon_Clear_Popup->game_object()), 1);
    EXPECT_TRUE(scene->hub->Dungeon_Clear_Popup->Win);
}

TEST_F(DungeonBossTest, ASpecialBossThatOpensTheTimeAttackStillWinsItsLevel) {
    nd().LV = nd().BEST_LV = Stage_Levels::SPECIAL_D_POSITION;
    // Winning raises the level by one, and that must be the level that opens the time attack. If
    // the two constants drift apart, the test stops here instead of passing without meeting the
    // case.
    ASSERT_EQ(Stage_Levels::SPECIAL_D_POSITION + 1, Dungeon_Boss::TIME_ATK_TUTO_LV);
    fm().PLAY_TO_NORMAL_STAGE_Setting();
    ASSERT_TRUE(fm().SPECIAL_BOSS_D);
    pool().Dungeon_Boss_D->Die();
    EXPECT_EQ(nd().LV, Stage_Levels::SPECIAL_D_POSITION + 1);
    // The tutorial opens over the stage and must not change its type.
    EXPECT_EQ(fm().stage_type, Stage_Type::Normal);
    EXPECT_TRUE(scene->tutorial->game_object().active_self()) << "the time-attack tutorial shows on top";
}
