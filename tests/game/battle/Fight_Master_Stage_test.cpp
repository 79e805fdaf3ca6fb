// The stage flow on the game scene as built: levels start with their portal and boss, a won boss
// raises and stores the level, a lost one is farmed until the boss button is pressed, the special
// bosses come on their levels, and closing the stage stops what is still pending.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Random.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Sprite_Animator.h"
#include "game/battle/Character.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"
#include "quenza/PlayerDataModel.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace levels = Stage_Levels;

namespace {
Game_Scene::Sizes stage_scene() {
    Game_Scene::Sizes s = Game_Scene::Sizes::small();
    s.tables = true;
    s.monster_ids = 26;
    return s;
}

class StageTest : public test_support::SceneFixture {
protected:
    StageTest() : SceneFixture(stage_scene()) {}
    Fight_Master& fm() { return *scene->director; }
    Now_Data& nd() { return *scene->save_state; }
    // Enters the normal stage at a level, with no groups coming unless asked.
    void enter(int lv, bool groups = false) {
        // The level has to be in place first, because entering the stage picks the boss, the
        // portal and the stage type from it.
        nd().LV = lv;
        fm().PLAY_TO_NORMAL_STAGE_Setting();
        if (!groups) fm().Mop_delay = std::numeric_limits<float>::max();
    }
    // Returns the first match in list order, or null when there is none. Tests that dereference
    // the result directly rely on the level having brought that enemy.
    Enemy* listed(bool (*what)(const Enemy&)) {
        for (Enemy* e : fm().Live_Enemies)
            if (what(*e)) return e;
        return nullptr;
    }
    static bool boss(const Enemy& e) { return e.BOSS; }
    static bool portal(const Enemy& e) { return e.Portal; }
    static bool field_boss(const Enemy& e) { return e.DUNGEON_BOSS_FIELD; }
    // Follows the current theme, so it gives the right id only once a level has been entered and
    // its theme chosen.
    int boss_id() { return Monster_DB::me->Monster_Groups[nd().NOW_Theme].Boss_ID; }
};
}  // namespace

TEST_F(StageTest, ABossLevelBringsTheThemesBossAndItsKillStoresTheNextLevel) {
    const int boss_lv = levels::START_LV + levels::BOSS_POSITION;
    // The best level starts equal to the level being fought, so a win has to raise it by one along
    // with the level itself.
    nd().BEST_LV = boss_lv;
    enter(boss_lv);
    EXPECT_TRUE(fm().BOSS_FIGHT);
    Enemy* b = listed(boss);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->CH_ID, boss_id());
    EXPECT_NE(listed(portal), nullptr);
    EXPECT_EQ(fm().stage_type, Stage_Type::Normal);

    // The save counter belongs to a shared instance that may already have counted, so only the
    // difference from this starting value is checked.
    const std::size_t saves = quenza::PlayerDataModel::GetInstance().saves();
    // The win is handled inside this call: level, stored keys and save count are all checked
    // before any time runs.
    b->Die();
    EXPECT_EQ(nd().LV, boss_lv + 1);
    EXPECT_EQ(Security::GetInt(SaveKeys::LV, 0), boss_lv + 1);
    EXPECT_EQ(nd().BEST_LV, boss_lv + 1);
    EXPECT_EQ(Security::GetInt(SaveKeys::BEST_LV, 0), boss_lv + 1);
    EXPECT_EQ(quenza::PlayerDataModel::GetInstance().saves(), saves + 1);
    // The new stage row fades in first; its old portal, killed meanwhile, wins nothing more.
    listed(portal)->Die();
    EXPECT_EQ(nd().LV, boss_lv + 1);
    EXPECT_EQ(quenza::PlayerDataModel::GetInstance().saves(), saves + 1);
    run(1.0);
    EXPECT_FALSE(fm().BOSS_FIGHT);
    // With groups held off by the delay set in enter, the new level's portal is the one enemy left
    // on the field.
    EXPECT_EQ(fm().Live_Enemies.size(), 1u);
    EXPECT_NE(listed(portal), nullptr);
    EXPECT_FALSE(b->game_object().active_self()) << "the fallen boss left with the old level";

    // Replaying a lower level leaves the best level alone.
    nd().BEST_LV = 100;
    enter(boss_lv);
    listed(boss)->Die();
    EXPECT_EQ(nd().BEST_LV, 100);
    // The 100 above was set in memory only. The stored key still holds the value from the first
    // win, which shows that a win below the best level does not write it.
    EXPECT_EQ(Security::GetInt(SaveKeys::BEST_LV, 0), boss_lv + 1);
}

TEST_F(StageTest, ALostBossIsFarmedWithoutItUntilTheBossButton) {
    const int boss_lv = levels::START_LV + levels::BOSS_POSITION;
    enter(boss_lv);
    fm().Stage_Fail();
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_TRUE(nd().BOSS_Failed);
    EXPECT_FLOAT_EQ(w().time_scale(), Fight_Master::DEFEAT_TIME_SCALE);
    // Raised by hand as a marker: a second failure that went through its work again would show up
    // as a change to this flag.
    fm().BOSS_FIGHT = true;
    fm().Stage_Fail();
    EXPECT_TRUE(fm().BOSS_FIGHT) << "a second failure while stopped does nothing";
    // The marker is taken down again so that the restart below begins from the state the real
    // failure left.
    fm().BOSS_FIGHT = false;

    // The restart goes through three waits in turn; the extra half second gives the level time to
    // be running again after the last one.
    run(Fight_Master::RESTART_FIRST_WAIT + Fight_Master::RESTART_SECOND_WAIT + Fight_Master::RESTART_LAST_WAIT + 0.5);
    EXPECT_EQ(fm().GS, GS_RUNNING);
    // The slowed defeat time scale has to give way to the player's own speed, which is the sum of
    // the two saved parts.
    EXPECT_FLOAT_EQ(w().time_scale(), nd().Changed_GameSpeed + nd().IAP_GameSpeed);
    // Losing to the boss does not cost a level: the same one is played again, now without the
    // boss.
    EXPECT_EQ(nd().LV, boss_lv);
    EXPECT_EQ(listed(boss), nullptr);
    EXPECT_NE(listed(portal), nullptr);
    EXPECT_TRUE(fm().BOSS_BTN->active_self());

    // The portal of a farmed level replays the level.
    listed(portal)->Die();
    EXPECT_EQ(nd().LV, boss_lv);
    EXPECT_TRUE(fm().BOSS_BTN->active_self());

    // The boss comes back through its button, the only way a person has.
    ASSERT_TRUE(fm().BOSS_BTN->get<ui::Button>()->click());
    // Clearing this flag is what separates a farmed level from a boss level, so the button has to
    // reset it for the boss to return.
    EXPECT_FALSE(nd().BOSS_Failed);
    EXPECT_FALSE(fm().BOSS_BTN->active_self());
    EXPECT_NE(listed(boss), nullptr);
    EXPECT_TRUE(fm().BOSS_FIGHT);
}

// The cannon falls while the level after a beaten boss fades in, the boss fight not yet over:
// the loss must not leave that level farmed for a boss it does not have.
TEST_F(StageTest, ALossJustAfterABeatenBossReplaysTheNextLevelAndItIsWonAsUsual) {
    const int boss_lv = levels::START_LV + levels::BOSS_POSITION;
    enter(boss_lv);
    listed(boss)->Die();
    ASSERT_EQ(nd().LV, boss_lv + 1);
    ASSERT_TRUE(fm().BOSS_FIGHT) << "the fight ends when the next level starts";
    fm().Stage_Fail();
    run(Fight_Master::RESTART_FIRST_WAIT + Fight_Master::RESTART_SECOND_WAIT + Fight_Master::RESTART_LAST_WAIT + 1.0);
    EXPECT_EQ(fm().GS, GS_RUNNING);
    EXPECT_EQ(nd().LV, boss_lv + 1);
    // This flag decides what the portal does: while it is set the portal replays the level, as in
    // the test above, and while it is clear the portal wins it.
    EXPECT_FALSE(nd().BOSS_Failed);
    ASSERT_NE(listed(portal), nullptr);
    listed(portal)->Die();
    EXPECT_EQ(nd().LV, boss_lv + 2) << "the replayed level is won by its portal";
}

TEST_F(StageTest, TheSpecialLevelsFightTheirDungeonBossAloneAndAFailedOnePlaysNormally) {
    struct Case {
        int lv;
        Stage_Type type;
        bool Fight_Master::*flag;
    };
    const Case cases[] = {
        {levels::SPECIAL_A_POSITION, Stage_Type::Dungeon_A, &Fight_Master::SPECIAL_BOSS_A},
        {levels::SPECIAL_B_POSITION, Stage_Type::Dungeon_B, &Fight_Master::SPECIAL_BOSS_B},
        {levels::SPECIAL_D_POSITION, Stage_Type::Dungeon_D, &Fight_Master::SPECIAL_BOSS_D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        // The previous round ends with the flag set, which would turn this special level into a
        // normal one.
        nd().BOSS_Failed = false;
        enter(c.lv);
        EXPECT_EQ(fm().stage_type, c.type);
        EXPECT_TRUE(fm().*c.flag);
        EXPECT_TRUE(fm().Givup_BTN->active_self());
        ASSERT_NE(listed(field_boss), nullptr);
        EXPECT_EQ(listed(portal), nullptr) << "no wave portal is left behind on a special level";
        // Two flags are involved: the search above looks for the field boss, while this one must
        // be set on every enemy present, so an ordinary monster in the list would fail.
        for (Enemy* e : fm().Live_Enemies) EXPECT_TRUE(e->DUNGEON_BOSS);

        // The same level is entered again with the boss marked as lost. It must now have the
        // normal type, a portal and the boss button, with its special flag lowered.
        nd().BOSS_Failed = true;
        enter(c.lv);
        EXPECT_EQ(fm().stage_type, Stage_Type::Normal);
        EXPECT_FALSE(fm().*c.flag);
        EXPECT_NE(listed(portal), nullptr);
        EXPECT_TRUE(fm().BOSS_BTN->active_self());
    }
    // Beating a special boss wins its level.
    nd().BOSS_Failed = false;
    enter(levels::SPECIAL_A_POSITION);
    listed(field_boss)->Die();
    EXPECT_EQ(nd().LV, levels::SPECIAL_A_POSITION + 1);
}

TEST_F(StageTest, ANewLevelTakesTheOldEnemiesOffBeforeItsPortalComes) {
    enter(levels::START_LV);
    std::vector<Enemy*> old;
    for (int i = 0; i < 3; ++i) {
        OBJ_Pool::Make_Enemy(i, Game_Scene::NORMAL_ENEMY_SPAWN, false, nd().LV);
        // A newly made enemy is appended to the live list, so the last entry is the one just
        // spawned.
        old.push_back(fm().Live_Enemies.back());
    }
    // Kept for the last check, since the pool may hand this same object out again as the new
    // level's portal.
    Enemy* first_portal = listed(portal);
    fm().Next_LV_START();
    for (Enemy* e : old) EXPECT_EQ(e->PS, PS_POOLED);
    ASSERT_EQ(fm().Live_Enemies.size(), 1u);
    EXPECT_TRUE(fm().Live_Enemies[0]->Portal);
    EXPECT_EQ(fm().Live_Enemies[0]->PS, PS_ALIVE);
    // Holds in both outcomes: a reused portal is alive because it is the new one, and a portal
    // that was not reused must no longer be alive.
    EXPECT_EQ(first_portal->PS == PS_ALIVE, first_portal == fm().Live_Enemies[0]);
}

TEST_F(StageTest, StagesPastTheTableDrawAThemeInsideTheMonsterGroupsAndASkipIsStored) {
    // The first level tried is the stage count times the levels per stage, and the seeds 0 to 7
    // carry the test through the seven levels after it.
    const int past = levels::Stage_Count() * levels::LEVELS_PER_STAGE;
    for (int seed = 0; seed < 8; ++seed) {
        // Seeding each round makes the drawn theme repeatable, so a failure comes back on the next
        // run.
        engine::Random::seed(seed);
        nd().LV = past + seed;
        fm().Wave_Start(true);
        EXPECT_GE(nd().NOW_Theme, 0);
        EXPECT_LT(nd().NOW_Theme, static_cast<int>(Monster_DB::me->Monster_Groups.size()));
    }
    // The current stage is set back so that the level below counts as a new stage, which is when a
    // skip is taken.
    nd().NOW_STAGE = 0;
    nd().Stage_Skip = 3;
    nd().LV = levels::START_LV + levels::LEVELS_PER_STAGE;
    fm().Wave_Start(true);
    // The skip is added to the level just reached: a skip of 3 lands three levels further on, and
    // that sum is what gets stored.
    EXPECT_EQ(nd().LV, levels::START_LV + levels::LEVELS_PER_STAGE + 3);
    EXPECT_EQ(Security::GetInt(SaveKeys::LV, 0), nd().LV);
    EXPECT_EQ(scene->hub->Good_MSG_Label->text, ui::Localization::get(Fight_Master::STAGE_SKIP_KEY));

    // Within the same stage the skip is not taken again at every level start.
    const int skipped_to = nd().LV;
    // The skip value has not been cleared by the test, so a second start within the stage would
    // add 3 again if the stage change were not required.
    fm().Wave_Start(true);
    EXPECT_EQ(nd().LV, skipped_to);
    EXPECT_EQ(Security::GetInt(SaveKeys::LV, 0), skipped_to);
}

TEST_F(StageTest, ClosingTheStageStopsAPendingThemeChangeAndBackdropsNeverGoNegative) {
    enter(levels::START_LV);
    nd().LV = levels::START_LV + levels::LEVELS_PER_STAGE;  // the next stage row: a fade first
    fm().Wave_Start(true);
    fm().Stage_Close();
    // In the boss test one second is enough for the fade to end and the next level to start, so an
    // empty field here means the pending change was stopped.
    run(1.0);
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_TRUE(fm().Live_Enemies.empty()) << "the closed stage started no level";

    nd().LV = 0;
    nd().NOW_STAGE = 0;
    fm().REAL_START(false);
    // Level 0 lies before the first level, and its backdrop wraps round to the last theme instead
    // of giving index -1. With four themes, for example, it would be 3.
    EXPECT_EQ(fm().BG_Number, static_cast<int>(fm().Normal_theme.size()) - 1);
    EXPECT_TRUE(fm().Normal_theme[fm().BG_Number]->active_self());
}

TEST_F(StageTest, ClosingTheStageRetiresEveryMissileInFlightAndStopsTheBodysRun) {
    enter(levels::START_LV);
    OBJ_Pool& pool = *scene->pool;
    std::vector<Misile*> flying;
    // All four missile pools are switched on in full, so a kind left out when the stage closes
    // would be caught by name below.
    for (auto* set : {&pool.Fireball_misile, &pool.Big_misile_misile, &pool.Small_misile_misile, &pool.Fire_misile_misile})
        for (Misile* m : *set) {
            m->DMG = engine::BigInteger(500);
            m->game_object().set_active(true);
            flying.push_back(m);
        }
    Sprite_Animator& body = *fm().Player->S_animator;
    body.Move();
    ASSERT_TRUE(body.Move_ING);
    fm().Stage_Close();
    for (Misile* m : flying) {
        EXPECT_FALSE(m->game_object().active_self()) << m->game_object().name << ": nothing flies into what comes next";
        // Hiding the object is not enough: the missile's working flag must be down as well.
        EXPECT_FALSE(m->WORK_Possible);
    }
    // The run was confirmed as under way before the close, so this cannot pass merely because the
    // body never moved.
    EXPECT_FALSE(body.Move_ING);
}

TEST_F(StageTest, GroupsComeWhileANormalLevelRunsAndNeverIntoADungeon) {
    enter(levels::START_LV, true);
    run(4.0);
    EXPECT_GT(fm().WaveCount, 0);
    // The portal alone makes one, so more than one means that group monsters have joined it.
    EXPECT_GT(fm().Live_Enemies.size(), 1u);
    for (Enemy* e : fm().Live_Enemies) EXPECT_FALSE(e->BOSS);

    fm().Stage_Close();
    // The running state and the dungeon type are set by hand after the close, so that only the
    // group timer is tested and no dungeon is really entered.
    fm().GS = GS_RUNNING;
    fm().stage_type = Stage_Type::Dungeon_C;
    const int waves = fm().WaveCount;
    run(4.0);
    EXPECT_EQ(fm().WaveCount, waves);
    // The opposite pair: the type is normal again but the game is stopped. Groups need both a
    // normal stage and a running game, so the count must not move here either.
    fm().GS = GS_STOPPED;
    fm().stage_type = Stage_Type::Normal;
    run(4.0);
    EXPECT_EQ(fm().WaveCount, waves);
}

TEST_F(StageTest, GivingUpASpecialFightLosesItThroughTheResultAndTheLevelIsThenFarmed) {
    enter(levels::SPECIAL_D_POSITION);
    ASSERT_TRUE(fm().SPECIAL_BOSS_D);
    // The whole parent chain has to be shown, not just the button's own object, or the player
    // could not see it to press it.
    ASSERT_TRUE(fm().Givup_BTN->active_in_hierarchy());
    ASSERT_TRUE(fm().Givup_BTN->get<ui::Button>()->click()) << "the give-up button is pressable";
    Dungeon_Clear_Popup& result = *scene->hub->Dungeon_Clear_Popup;
    EXPECT_TRUE(result.game_object().active_self());
    EXPECT_EQ(scene->hub->popups[0], &result.game_object()) << "stacked, so it can be closed";
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_TRUE(nd().BOSS_Failed);
    run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
    result.Fail_Reward();  // closing the result goes back to the normal stage
    EXPECT_EQ(fm().GS, GS_RUNNING);
    EXPECT_EQ(fm().stage_type, Stage_Type::Normal);
    EXPECT_EQ(nd().LV, levels::SPECIAL_D_POSITION);
    EXPECT_TRUE(fm().BOSS_BTN->active_self());
    EXPECT_EQ(listed(field_boss), nullptr);

    // Outside a special fight, giving up is the stage's own failure.
    fm().Giveup();
    // The checks match what a direct stage failure leaves behind: a stopped game and the defeat
    // time scale, with no dungeon result popup.
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_FLOAT_EQ(w().time_scale(), Fight_Master::DEFEAT_TIME_SCALE);
    EXPECT_FALSE(result.game_object().active_self());
}

TEST_F(StageTest, ATimeLimitedSpecialFightIsLostOnceWhenItsTimeRunsOut) {
    enter(levels::SPECIAL_A_POSITION);
    EXPECT_FLOAT_EQ(fm().GameOver_time_check, Fight_Master::SPECIAL_A_TIME_LIMIT);
    // Cuts the remaining time to one second so the test need not wait out the full limit.
    fm().GameOver_time_check = 1.0f;
    // Two seconds at speed 0 are longer than the one second left, so a clock that ignored the
    // speed would already have lost the fight.
    fm().Game_Speed = 0;
    run(2.0);
    EXPECT_EQ(fm().GS, GS_RUNNING) << "a stopped game speed stops the clock";
    fm().Game_Speed = 1;
    run(0.5);
    // Part of the last second is gone, yet the label still reads 1 and not 0.
    EXPECT_EQ(scene->hub->Stage_label->text, "1");
    run(1.0);
    Dungeon_Clear_Popup& result = *scene->hub->Dungeon_Clear_Popup;
    EXPECT_TRUE(result.game_object().active_self());
    EXPECT_EQ(fm().GS, GS_STOPPED);
    EXPECT_TRUE(nd().BOSS_Failed);
    EXPECT_EQ(scene->hub->Stage_label->text, ui::Localization::get(Fight_Master::TIME_OVER_KEY));
    // Three more seconds give an expired clock the chance to report the loss again; a second
    // report would fill the next popup slot.
    run(3.0);
    EXPECT_EQ(scene->hub->popups[0], &result.game_object());
    EXPECT_EQ(scene->hub->popups[1], nullptr) << "the loss is reported once";
}
