#include "game/shell/Tutorial_Manager.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"

namespace {
class TutorialTest : public test_support::SceneFixture {
protected:
    Tutorial_Manager& tut() { return *scene->tutorial; }
};
}  // namespace

TEST_F(TutorialTest, TheLocksAtStartFollowTheSavedStepAndTheProgress) {
    struct Case {
        int step, dropports, parts, best_lv;
        bool manager, marine, missile, dungeon, artifact, time_atk;
    };
    const Case cases[] = {
        // a new player: every lock shows
        {0, 0, 0, 1, true, true, true, true, true, true},
        // past the unit step, with missile parts; the dungeon lock waits for its own tutorial
        {2, 0, 3, Tutorial_Manager::DUNGEON_OPEN_LEVEL, true, false, false, true, true, true},
        // a finished tutorial: the manager is off and its four locks hidden; time attack by level
        {Tutorial_Manager::FINISHED_STEP, 1, 0, Tutorial_Manager::TIME_ATK_OPEN_LEVEL, false, false, false, false,
         false, false},
        // many drop ports open every lock, but a low best level keeps the dungeons closed
        {3, Tutorial_Manager::ALL_OPEN_DROPPORTS + 1, 0, 5, true, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        Security::SetInt(SaveKeys::Tutorial_Step, c.step);
        scene->reload();
        EXPECT_EQ(tut().Tutorial_Step, c.step);
        auto& d = *scene->save_state;
        d.ALL_DROPPORT = c.dropports;
        d.Misile_Parts.assign(4, 0);
        d.Misile_Parts[2] = c.parts;
        d.BEST_LV = c.best_lv;
        w().frame(1.0 / 60);
        SCOPED_TRACE("step " + std::to_string(c.step));
        EXPECT_EQ(tut().game_object().active_self(), c.manager);
        EXPECT_EQ(tut().Marine_LOCK->active_self(), c.marine);
        EXPECT_EQ(tut().Missile_LOCK->active_self(), c.missile);
        EXPECT_EQ(tut().Dungeon_LOCK->active_self(), c.dungeon);
        EXPECT_EQ(tut().Artifact_LOCK->active_self(), c.artifact);
        EXPECT_EQ(tut().TIME_ATK_LOCK->active_self(), c.time_atk);
    }
}

TEST_F(TutorialTest, TheDungeonStepHoldsTheGameOnItsPictureAndOpensTheLock) {
    tut().Set_Dungeon_Tuto();
    EXPECT_EQ(w().time_scale(), Tutorial_Manager::TUTORIAL_TIME_SCALE);
    EXPECT_TRUE(tut().Tutorial_IMGs[Tutorial_Manager::DUNGEON_IMG]->active_self());
    EXPECT_FALSE(tut().Dungeon_LOCK->active_self());
    EXPECT_FALSE(tut().CHECK);
}

namespace {
// The tutorial's first steps on a fresh save, with the tables the prices need.
class TutorialSeries : public test_support::SceneFixture {
protected:
    TutorialSeries() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        data().Price_Free_Misile = 0;
        data().Price_Free_Unit = 0;
        w().frame(1.0 / 60);
    }
    Tutorial_Manager& tut() { return *scene->tutorial; }
    Now_Data& data() { return *scene->save_state; }
    engine::BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    void set_gold(int amount) { data().GoldChange(engine::BigInteger(amount) - gold()); }
    bool shown(int img) { return tut().Tutorial_IMGs[static_cast<std::size_t>(img)]->active_self(); }
    // The button on a step picture, as the player presses it.
    void press(int img) {
        auto* picture = tut().Tutorial_IMGs[static_cast<std::size_t>(img)];
        ASSERT_TRUE(picture->active_in_hierarchy());
        ASSERT_TRUE(picture->children().at(0)->get<ui::Button>()->click());
    }
    int saved_step() { return Security::GetInt(SaveKeys::Tutorial_Step, -1); }
    void step_frames(int n = 3) {
        for (int i = 0; i < n; ++i) w().frame(1.0 / 30);
    }
};
}  // namespace

TEST_F(TutorialSeries, ATriggerIsTestedOnlyWhileArmedAndWhileTheBattleRuns) {
    set_gold(Tutorial_Manager::MISSILE_TUTO_GOLD);
    tut().CHECK = false;
    step_frames();
    EXPECT_FALSE(shown(Tutorial_Manager::MISSILE_IMG_A));
    tut().CHECK = true;
    scene->director->GS = GS_PAUSED;
    step_frames();
    EXPECT_FALSE(shown(Tutorial_Manager::MISSILE_IMG_A));
    for (int step : {-1, Tutorial_Manager::FINISHED_STEP + 1}) {
        tut().Tutorial_Step = step;
        scene->director->GS = GS_RUNNING;
        step_frames();
        EXPECT_TRUE(tut().CHECK) << "step " << step << " has no trigger";
    }
}

TEST_F(TutorialSeries, TheMissileAndUnitStepsTeachTheirScreensAndOpenTheUnits) {
    // Too poor for the first missile level: nothing yet.
    set_gold(Tutorial_Manager::MISSILE_TUTO_GOLD - 1);
    step_frames();
    EXPECT_FALSE(shown(Tutorial_Manager::MISSILE_IMG_A));

    set_gold(Tutorial_Manager::MISSILE_TUTO_GOLD);
    tut().Tutorial_IMGs[Tutorial_Manager::OPENING_IMG]->set_active(true);
    step_frames();
    EXPECT_TRUE(shown(Tutorial_Manager::MISSILE_IMG_A));
    EXPECT_FALSE(shown(Tutorial_Manager::OPENING_IMG)) << "the trigger takes the opening picture away";
    EXPECT_EQ(w().time_scale(), Tutorial_Manager::TUTORIAL_TIME_SCALE);
    EXPECT_FALSE(tut().CHECK);

    press(Tutorial_Manager::MISSILE_IMG_A);
    EXPECT_TRUE(scene->hub->Misile_Upgrade_Popup->game_object().active_self()) << "the missile popup opened";
    EXPECT_EQ(w().time_scale(), data().Changed_GameSpeed + data().IAP_GameSpeed);
    EXPECT_TRUE(shown(Tutorial_Manager::MISSILE_IMG_B));
    EXPECT_EQ(tut().Tutorial_Step, Tutorial_Manager::UNIT_STEP);
    EXPECT_EQ(saved_step(), Tutorial_Manager::UNIT_STEP);
    const int missile_lv = data().LV_Misile;
    press(Tutorial_Manager::MISSILE_IMG_B);
    EXPECT_EQ(data().LV_Misile, missile_lv + 1) << "the level-up pressed for the player";
    EXPECT_FALSE(shown(Tutorial_Manager::MISSILE_IMG_B));

    // The units stay locked until the unit step comes: enough gold, a few stages in.
    EXPECT_TRUE(tut().Marine_LOCK->active_self());
    set_gold(Tutorial_Manager::UNIT_TUTO_GOLD);
    data().LV = Tutorial_Manager::UNIT_TUTO_LV - 1;
    step_frames();
    EXPECT_FALSE(shown(Tutorial_Manager::UNIT_IMG_A));
    data().LV = Tutorial_Manager::UNIT_TUTO_LV;
    step_frames();
    EXPECT_TRUE(shown(Tutorial_Manager::UNIT_IMG_A));
    EXPECT_FALSE(tut().Marine_LOCK->active_self());

    press(Tutorial_Manager::UNIT_IMG_A);
    EXPECT_TRUE(scene->hub->unit_Explain_panel->game_object().active_self()) << "the units screen opened";
    EXPECT_EQ(saved_step(), Tutorial_Manager::BOOSTER_STEP);
    press(Tutorial_Manager::UNIT_IMG_B);
    EXPECT_EQ(data().Now_Unit_LV[Tutorial_Manager::UNIT_TUTO_ROW], 1) << "the first unit joined for the player";
    EXPECT_FALSE(shown(Tutorial_Manager::UNIT_IMG_B));

    // A restart resumes after the last handler pressed, with the units open.
    scene->reload();
    w().frame(1.0 / 60);
    EXPECT_EQ(scene->tutorial->Tutorial_Step, Tutorial_Manager::BOOSTER_STEP);
    EXPECT_FALSE(scene->tutorial->Marine_LOCK->active_self());
}

TEST_F(TutorialSeries, APictureShowingWhenTheGameStoppedComesBackWithItsTrigger) {
    set_gold(Tutorial_Manager::UNIT_TUTO_GOLD);
    data().LV = Tutorial_Manager::UNIT_TUTO_LV;
    step_frames();
    press(Tutorial_Manager::MISSILE_IMG_A);
    step_frames();
    ASSERT_TRUE(shown(Tutorial_Manager::UNIT_IMG_A));
    // Gone before the unit picture's button: the step and the lock are as the last handler left them.
    scene->reload();
    // A new run: the game goes at its speed again.
    w().set_time_scale(1);
    w().frame(1.0 / 60);
    EXPECT_EQ(scene->tutorial->Tutorial_Step, Tutorial_Manager::UNIT_STEP);
    EXPECT_TRUE(scene->tutorial->Marine_LOCK->active_self());
    EXPECT_FALSE(shown(Tutorial_Manager::UNIT_IMG_A));
    scene->director->GS = GS_RUNNING;
    scene->save_state->LV = Tutorial_Manager::UNIT_TUTO_LV;
    step_frames();
    EXPECT_TRUE(shown(Tutorial_Manager::UNIT_IMG_A));
}

TEST_F(TutorialSeries, EachLaterTutorialIsLeftThroughItsPicturesWithTheGameRunning) {
    struct Case {
        const char* name;
        void (Tutorial_Manager::*set)();
        engine::GameObject* Tutorial_Manager::*lock;
        std::vector<int> pictures;
        engine::GameObject* screen;
    };
    UI_Master& hub = *scene->hub;
    const Case cases[] = {
        {"dungeon", &Tutorial_Manager::Set_Dungeon_Tuto, &Tutorial_Manager::Dungeon_LOCK,
         {Tutorial_Manager::DUNGEON_IMG, Tutorial_Manager::DUNGEON_IMG_B, Tutorial_Manager::DUNGEON_IMG_C},
         &hub.dungeon_Popup->game_object()},
        {"missile parts", &Tutorial_Manager::Set_Missile_Tuto, &Tutorial_Manager::Missile_LOCK,
         {Tutorial_Manager::MISSILE_PARTS_IMG_A, Tutorial_Manager::MISSILE_PARTS_IMG_B,
          Tutorial_Manager::MISSILE_PARTS_IMG_C},
         &hub.misile_Parts_Manager->game_object()},
        {"time attack", &Tutorial_Manager::Set_TIME_ATK_Tuto, &Tutorial_Manager::TIME_ATK_LOCK,
         {Tutorial_Manager::TIME_ATK_IMG}, &hub.time_attack_Panel->game_object()},
    };
    // Far enough for every feature these tutorials open.
    data().BEST_LV = data().LV = Tutorial_Manager::TIME_ATK_OPEN_LEVEL;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub.Popup_Close_All();
        engine::set_shown(tut().*c.lock, true);
        (tut().*c.set)();
        EXPECT_FALSE((tut().*c.lock)->active_self());
        EXPECT_EQ(w().time_scale(), Tutorial_Manager::TUTORIAL_TIME_SCALE);
        EXPECT_FALSE(tut().CHECK);
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            ASSERT_TRUE(shown(c.pictures[i])) << "picture " << i;
            press(c.pictures[i]);
            EXPECT_FALSE(shown(c.pictures[i]));
            if (i == 0) {
                EXPECT_TRUE(c.screen->active_self()) << "the first button opens the feature";
            }
            if (i + 1 < c.pictures.size()) {
                EXPECT_TRUE(shown(c.pictures[i + 1]));
            }
        }
        EXPECT_EQ(w().time_scale(), data().Changed_GameSpeed + data().IAP_GameSpeed) << "the game runs again";
        for (auto* picture : tut().Tutorial_IMGs) EXPECT_FALSE(picture->active_self()) << picture->name;
    }
}

TEST_F(TutorialSeries, TheDungeonTutorialEntersTheFirstDungeonForThePlayer) {
    data().BEST_LV = data().LV = Tutorial_Manager::DUNGEON_OPEN_LEVEL;
    tut().Set_Dungeon_Tuto();
    press(Tutorial_Manager::DUNGEON_IMG);
    press(Tutorial_Manager::DUNGEON_IMG_B);
    EXPECT_TRUE(tut().CHECK);
    EXPECT_TRUE(scene->hub->dungeon_Popup->DUNGEON_Intro_Popup->active_self()) << "the first dungeon's intro";
    press(Tutorial_Manager::DUNGEON_IMG_C);
    EXPECT_EQ(data().NOW_Selected_Dungeon, Tutorial_Manager::DUNGEON_TUTO_ICON);
    EXPECT_NE(scene->director->stage_type, Stage_Type::Normal) << "the battle went to the dungeon";
}

TEST_F(TutorialSeries, ClosingABoxWhileTheCollectionIsLockedTeachesTheCollectionOnce) {
    Box_Open_Panel& box = *scene->hub->box_Open_Panel;
    engine::set_shown(tut().Missile_LOCK, true);
    box.game_object().set_active(true);
    box.Close();
    EXPECT_TRUE(shown(Tutorial_Manager::MISSILE_PARTS_IMG_A));
    EXPECT_FALSE(tut().Missile_LOCK->active_self());
    press(Tutorial_Manager::MISSILE_PARTS_IMG_A);
    // The collection open, a later box leaves the tutorial alone.
    box.game_object().set_active(true);
    box.Close();
    EXPECT_FALSE(shown(Tutorial_Manager::MISSILE_PARTS_IMG_A));
}
