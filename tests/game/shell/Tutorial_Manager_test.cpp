/*
 * Plays the tutorial inside a whole game scene and checks which locks show, when a step's trigger
 * fires and what its pictures teach. A saved step goes in through Security before scene->reload(),
 * while progress is written to save_state after it, and stepped frames let the manager react to
 * both. A firing trigger clears CHECK, sets the tutorial's time scale and shows a picture; the
 * picture buttons then open the screen, save the next step, return the speed and arm CHECK again.
 * A test that waits for a trigger therefore needs GS_RUNNING, an armed CHECK and enough frames.
 */
#include "game/shell/Tutorial_Manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"

namespace {
class TutorialTest : public test_support::SceneFixture {
protected:
    // Goes through the scene on each call, so it also gives the right manager after a reload.
    Tutorial_Manager& tut() { return *scene->tutorial; }
};
}  // namespace

TEST_F(TutorialTest, TheLocksAtStartFollowTheSavedStepAndTheProgress) {
    struct Case {
        int step, dropports, parts, best_lv;
        // The expected active states: true for a lock means that it still shows and its area is
        // closed.
        bool manager, marine, missile, dungeon, artifact, time_atk;
    };
    // The level limits count as reached when met exactly: in the third row best_lv equals
    // TIME_ATK_OPEN_LEVEL and the time attack lock is gone. In the last row the drop ports hide
    // the marine, missile and artifact locks at step 3, while best_lv 5 leaves the dungeon and
    // time attack locks up.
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
        // The manager takes its step from the save as the scene is built, so this has to come
        // before the reload.
        Security::SetInt(SaveKeys::Tutorial_Step, c.step);
        scene->reload();
        EXPECT_EQ(tut().Tutorial_Step, c.step);
        // Fetched after the reload, because the progress must go into the new scene's data; the
        // frame below then brings the locks in line with it.
        auto& d = *scene->save_state;
        d.ALL_DROPPORT = c.dropports;
        d.Misile_Parts.assign(4, 0);
        // Only the third of four entries is filled, so a lock that looked at the first part alone
        // would fail the second row.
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
    // Called directly, this tutorial needs neither gold nor a matching step. It clears CHECK so
    // that the main series cannot put a picture of its own on top.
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
        // Triggers are not tested unless the battle runs, and the frame below lets the scene
        // settle before a test changes anything.
        scene->director->GS = GS_RUNNING;
        data().Price_Free_Misile = 0;
        data().Price_Free_Unit = 0;
        w().frame(1.0 / 60);
    }
    Tutorial_Manager& tut() { return *scene->tutorial; }
    Now_Data& data() { return *scene->save_state; }
    // GOLD is stored with PASWORD_KI_A added on top. With an offset of 1000, a stored 1100 means
    // 100 gold.
    engine::BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    // GoldChange takes a difference, not a total: going from 300 gold to 100 passes -200.
    void set_gold(int amount) { data().GoldChange(engine::BigInteger(amount) - gold()); }
    bool shown(int img) { return tut().Tutorial_IMGs[static_cast<std::size_t>(img)]->active_self(); }
    // The button on a step picture, as the player presses it.
    void press(int img) {
        auto* picture = tut().Tutorial_IMGs[static_cast<std::size_t>(img)];
        // The button is expected to be the picture's first child. A failed ASSERT leaves only this
        // helper, so the calling test still runs on after it.
        ASSERT_TRUE(picture->active_in_hierarchy());
        ASSERT_TRUE(picture->children().at(0)->get<ui::Button>()->click());
    }
    // The default of -1 tells a step that was never saved from a saved step 0.
    int saved_step() { return Security::GetInt(SaveKeys::Tutorial_Step, -1); }
    void step_frames(int n = 3) {
        // Three frames of 1/30 s make 0.1 s, which at speed 1 covers about five physics steps of
        // 0.02 s, so a trigger that holds has time to fire.
        for (int i = 0; i < n; ++i) w().frame(1.0 / 30);
    }
    static bool live(engine::GameObject* button) {
        // A null or hidden button gives false here, so callers may pass the result of a failed
        // lookup. Being visible is not enough either: without a handler in on_click a press would
        // do nothing.
        const ui::Button* b = button && button->active_in_hierarchy() ? button->get<ui::Button>() : nullptr;
        return b && b->interactable && b->is_live() && b->on_click;
    }
    static bool has_live_button(engine::GameObject* picture) {
        if (!picture || !picture->active_in_hierarchy()) return false;
        // Looks at direct children only; a button nested deeper in the picture does not count.
        for (engine::GameObject* child : picture->children())
            if (live(child)) return true;
        return false;
    }
    // A game standing still must show a tutorial picture the player can press on.
    void expect_a_way_out() {
        // Any speed other than exactly zero passes at once, since the game then moves on without a
        // press.
        if (w().time_scale() != 0) return;
        // The drop port's explanation is not one of Tutorial_IMGs, so it has to be asked
        // separately.
        bool way_out = has_live_button(tut().Drop_port_Tuto);
        for (auto* picture : tut().Tutorial_IMGs) way_out = way_out || has_live_button(picture);
        EXPECT_TRUE(way_out) << "the game stands still with nothing to press";
    }
    // As the window presses a button: queued, and run in the next frame's input step.
    void press_in_world(engine::GameObject* button) {
        ASSERT_TRUE(live(button)) << (button ? button->name : "no button");
        auto* b = button->get<ui::Button>();
        // The queued function keeps a bare pointer to the button, which is fine only because the
        // very next frame runs it.
        w().queue_input([b] { b->click(); });
        w().frame(1.0 / 30);
        expect_a_way_out();
    }
    // Frames until the condition holds, at most a game minute at the first speed.
    template <class F>
    void frames_until(const F& done) {
        // 1800 frames of 1/30 s are 60 s. Running out of frames is not reported here, so a caller
        // has to assert its condition afterwards.
        for (int i = 0; i < 1800 && !done(); ++i) {
            w().frame(1.0 / 30);
            expect_a_way_out();
        }
    }
    // The speed a tutorial must give back: the chosen speed plus the bought one.
    float player_speed() { return data().Changed_GameSpeed + data().IAP_GameSpeed; }
};
}  // namespace

TEST_F(TutorialSeries, ATriggerIsTestedOnlyWhileArmedAndWhileTheBattleRuns) {
    // The gold meets the missile trigger from here to the end, so whatever holds the picture back
    // is the one thing changed in each part.
    set_gold(Tutorial_Manager::MISSILE_TUTO_GOLD);
    tut().CHECK = false;
    step_frames();
    EXPECT_FALSE(shown(Tutorial_Manager::MISSILE_IMG_A));
    tut().CHECK = true;
    scene->director->GS = GS_PAUSED;
    step_frames();
    EXPECT_FALSE(shown(Tutorial_Manager::MISSILE_IMG_A));
    // The two values lie just outside the series at either end. Battle, gold and CHECK are all
    // ready, so a step wrongly matched to a trigger would show itself by clearing CHECK.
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
    // Turned on by hand, so that the trigger has an opening picture to take away.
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
    // The step is saved by the first picture's button, before the level-up on the second has been
    // taught. A restart between the two resumes at UNIT_STEP.
    EXPECT_EQ(saved_step(), Tutorial_Manager::UNIT_STEP);
    const int missile_lv = data().LV_Misile;
    press(Tutorial_Manager::MISSILE_IMG_B);
    EXPECT_EQ(data().LV_Misile, missile_lv + 1) << "the level-up pressed for the player";
    EXPECT_FALSE(shown(Tutorial_Manager::MISSILE_IMG_B));

    // The units stay locked until the unit step comes: enough gold, a few stages in.
    EXPECT_TRUE(tut().Marine_LOCK->active_self());
    set_gold(Tutorial_Manager::UNIT_TUTO_GOLD);
    // The gold is there but the stage is one short, which shows that the unit step needs both.
    data().LV = Tutorial_Manager::UNIT_TUTO_LV - 1;
    step_frames();
    EXPECT_FALSE(shown(Tutorial_Manager::UNIT_IMG_A));
    data().LV = Tutorial_Manager::UNIT_TUTO_LV;
    step_frames();
    EXPECT_TRUE(shown(Tutorial_Manager::UNIT_IMG_A));
    // The lock opens with the trigger, not with the button, and it is not saved; the restart test
    // below relies on this.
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
    // This gold also covers the missile trigger, so the missile step comes first, and pressing its
    // first button moves the series on to the unit step.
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
    // The reloaded scene has its own director and save data, so the battle and the stage are set
    // again before the trigger can hold.
    scene->director->GS = GS_RUNNING;
    scene->save_state->LV = Tutorial_Manager::UNIT_TUTO_LV;
    step_frames();
    EXPECT_TRUE(shown(Tutorial_Manager::UNIT_IMG_A));
}

TEST_F(TutorialSeries, EachLaterTutorialIsLeftThroughItsPicturesWithTheGameRunning) {
    // One later tutorial: its starter and its lock are member pointers applied to tut(), and its
    // pictures are listed in the order they must follow each other. The screen is a plain pointer
    // into the scene, valid because this test never reloads.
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
        // Clears what the case before left open, so each tutorial starts from the bare main
        // screen.
        hub.Popup_Close_All();
        // The lock is put up first, so finding it hidden afterwards shows that the starter itself
        // opened it.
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
            // Each button but the last must hand over to the next picture; with {A, B, C},
            // pressing A shows B and pressing B shows C.
            if (i + 1 < c.pictures.size()) {
                EXPECT_TRUE(shown(c.pictures[i + 1]));
            }
        }
        EXPECT_EQ(w().time_scale(), data().Changed_GameSpeed + data().IAP_GameSpeed) << "the game runs again";
        EXPECT_TRUE(tut().CHECK) << "the main series goes on after it";
        for (auto* picture : tut().Tutorial_IMGs) EXPECT_FALSE(picture->active_self()) << picture->name;
    }
}

TEST_F(TutorialSeries, TheDungeonTutorialEntersTheFirstDungeonForThePlayer) {
    data().BEST_LV = data().LV = Tutorial_Manager::DUNGEON_OPEN_LEVEL;
    tut().Set_Dungeon_Tuto();
    press(Tutorial_Manager::DUNGEON_IMG);
    press(Tutorial_Manager::DUNGEON_IMG_B);
    // CHECK is already armed again here, although the third picture is still waiting to be
    // pressed.
    EXPECT_TRUE(tut().CHECK);
    EXPECT_TRUE(scene->hub->dungeon_Popup->DUNGEON_Intro_Popup->active_self()) << "the first dungeon's intro";
    press(Tutorial_Manager::DUNGEON_IMG_C);
    EXPECT_EQ(data().NOW_Selected_Dungeon, Tutorial_Manager::DUNGEON_TUTO_ICON);
    EXPECT_NE(scene->director->stage_type, Stage_Type::Normal) << "the battle went to the dungeon";
}

TEST_F(TutorialSeries, ClosingABoxWhileTheCollectionIsLockedTeachesTheCollectionOnce) {
    Box_Open_Panel& box = *scene->hub->box_Open_Panel;
    // The lock alone decides whether closing a box starts this tutorial. Starting it hides the
    // lock, which is why the second Close() below shows nothing.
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

TEST_F(TutorialSeries, AFreshSaveWalksTheWholeSeriesInOrderEachStepOnItsTrigger) {
    using T = Tutorial_Manager;
    UI_Master& hub = *scene->hub;
    // A bought speed, which every step must give back when the game goes on.
    data().IAP_GameSpeed = 1;
    // The bought part makes this speed differ from Changed_GameSpeed alone, so a step that gave
    // back only the chosen speed would fail the check at the end of the loop.
    w().set_time_scale(player_speed());
    const int missile_lv = data().LV_Misile;
    // One step of the series as a script: short_of brings the game just below the trigger, trigger
    // adds the missing bit, the pictures are pressed in order, and taught checks what the lesson
    // left behind. State carries over from one entry to the next, so the order of the entries
    // matters.
    struct Step {
        const char* name;
        int step;
        std::function<void()> short_of;  // everything the trigger needs but the last bit
        std::function<void()> trigger;
        std::vector<int> pictures;
        std::function<void()> taught;
    };
    const Step steps[] = {
        {"missile",
         T::MISSILE_STEP,
         [&] { set_gold(T::MISSILE_TUTO_GOLD - 1); },
         [&] { set_gold(T::MISSILE_TUTO_GOLD); },
         {T::MISSILE_IMG_A, T::MISSILE_IMG_B},
         [&] {
             EXPECT_EQ(data().LV_Misile, missile_lv + 1);
             EXPECT_EQ(hub.sub_quest_ui.at(0)->Sub_Quest_ID, Sub_Quest_UI::FIRST_QUEST) << "a first play's quest";
         }},
        {"unit",
         T::UNIT_STEP,
         [&] {
             // Gold is filled up first and the stage held one back, so that the trigger below adds
             // only the stage.
             set_gold(T::UNIT_TUTO_GOLD);
             data().LV = T::UNIT_TUTO_LV - 1;
         },
         [&] { data().LV = T::UNIT_TUTO_LV; },
         {T::UNIT_IMG_A, T::UNIT_IMG_B},
         [&] { EXPECT_EQ(data().Now_Unit_LV[T::UNIT_TUTO_ROW], 1); }},
        {"booster",
         T::BOOSTER_STEP,
         [&] { data().LV = T::BOOSTER_TUTO_LV - 1; },
         [&] { data().LV = T::BOOSTER_TUTO_LV; },
         {T::BOOSTER_IMG_A, T::BOOSTER_IMG_B},
         [&] {
             // The lesson starts the booster for real. The used-up charge is checked both in
             // memory and in the save, so that a restart could not hand it out again.
             EXPECT_TRUE(scene->cannon->Autoshot_ING);
             EXPECT_EQ(data().Booster_LOCKON, 0) << "the given charge started the booster";
             EXPECT_EQ(Security::GetInt(SaveKeys::Booster_LOCKON, -1), 0);
         }},
        {"second unit",
         T::UNIT_B_STEP,
         [&] {
             // The other way round from the first unit: the stage is reached and one piece of gold
             // is missing.
             data().LV = T::UNIT_B_TUTO_LV;
             set_gold(T::UNIT_B_TUTO_GOLD - 1);
         },
         [&] { set_gold(T::UNIT_B_TUTO_GOLD); },
         {T::UNIT_B_IMG_A, T::UNIT_B_IMG_B},
         [&] { EXPECT_EQ(data().Now_Unit_LV[T::UNIT_B_TUTO_ROW], 1); }},
        {"skill",
         T::SKILL_STEP,
         [&] { set_gold(T::SKILL_TUTO_GOLD - 1); },
         [&] { set_gold(T::SKILL_TUTO_GOLD); },
         {T::SKILL_IMG_A, T::SKILL_IMG_B, T::SKILL_IMG_C},
         [&] {
             EXPECT_EQ(data().Active_Skill_LV[T::SKILL_TUTO_ROW], 1);
             // Learning the skill has to reach the battle screen as well, and the popup it was
             // learnt in must be gone for the button to be pressed.
             EXPECT_FALSE(hub.skill_Use_BTNs[T::SKILL_TUTO_ROW]->Locked()) << "its battle button is open";
             EXPECT_FALSE(hub.Misile_Upgrade_Popup->game_object().active_self()) << "out of the button's way";
         }},
        {"drop port",
         T::DROPPORT_STEP,
         [&] { data().LV = data().BEST_LV = T::DROPPORT_TUTO_LV - 1; },
         [&] { data().LV = data().BEST_LV = T::DROPPORT_TUTO_LV; },
         {T::DROPPORT_IMG_A, T::DROPPORT_IMG_B},
         [&] { EXPECT_TRUE(tut().Drop_port_Tuto->active_in_hierarchy()) << "the drop port's explanation"; }},
        {"artifact",
         T::ARTIFACT_STEP,
         [] {},
         // The player goes on through the explanation and uses the drop port.
         [&] {
             // The explanation's button leads to the question popup, and the button there uses the
             // drop port. That brings ALL_DROPPORT to 1, which the artifact step waits for.
             press_in_world(tut().Drop_port_Tuto->find_child("Drop_port_Tuto_BTN"));
             press_in_world(hub.dungeon_Popup->DropPort_ASK_Popup->find_child("DropPort_BTN"));
         },
         {T::ARTIFACT_IMG},
         [&] {
             EXPECT_EQ(data().ALL_DROPPORT, engine::BigInteger(1));
             EXPECT_TRUE(hub.artifact_Panel->game_object().active_self()) << "the artifact screen opened";
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Ties the table to the game's own order: an entry out of place stops the test here
        // instead of failing somewhere later.
        ASSERT_EQ(tut().Tutorial_Step, s.step);
        s.short_of();
        // Ten frames are a third of a second, time enough for a trigger that fires too early to be
        // seen.
        step_frames(10);
        EXPECT_FALSE(shown(s.pictures.front())) << "not before its trigger";
        EXPECT_TRUE(tut().CHECK);

        s.trigger();
        // Waits on the condition, not a fixed number of frames, because the artifact picture comes
        // only after the drop port has run its course.
        frames_until([&] { return shown(s.pictures.front()); });
        ASSERT_TRUE(shown(s.pictures.front()));
        EXPECT_EQ(w().time_scale(), T::TUTORIAL_TIME_SCALE);
        EXPECT_FALSE(tut().CHECK);
        for (int picture : s.pictures) {
            ASSERT_TRUE(shown(picture)) << "picture " << picture;
            // Pressed through the input queue, so after every press the helper also checks that
            // the game has not come to a halt with nothing to press.
            press_in_world(tut().Tutorial_IMGs[static_cast<std::size_t>(picture)]->children().at(0));
            EXPECT_FALSE(shown(picture));
        }
        s.taught();
        for (auto* picture : tut().Tutorial_IMGs)
            EXPECT_FALSE(picture->active_in_hierarchy()) << picture->name;
        EXPECT_EQ(w().time_scale(), player_speed()) << "the game goes on at the player's speed";
        // Every step saves its own number plus one, so the step constants have to stay consecutive
        // up to FINISHED_STEP.
        EXPECT_EQ(saved_step(), s.step + 1) << "the step reached is saved";
    }
    EXPECT_EQ(tut().Tutorial_Step, T::FINISHED_STEP);
    EXPECT_FALSE(tut().game_object().active_self()) << "a finished tutorial switches itself off";
    // The time attack lock is left out, because it follows the best level and not the tutorial.
    for (auto* lock : {tut().Missile_LOCK, tut().Marine_LOCK, tut().Dungeon_LOCK, tut().Artifact_LOCK})
        EXPECT_FALSE(lock->active_self()) << lock->name;
}

TEST_F(TutorialSeries, AStepWhoseAimIsReachedIsPassedWithoutItsPicture) {
    using T = Tutorial_Manager;
    // A step whose lesson the player has already learnt alone: reached brings that state about,
    // next is the step expected after it, and picture is the one that must stay hidden.
    struct Case {
        const char* name;
        int step;
        std::function<void()> reached;
        int next;
        int picture;
    };
    const Case cases[] = {
        {"booster running", T::BOOSTER_STEP, [&] { scene->cannon->Autoshot_ING = true; }, T::UNIT_B_STEP,
         T::BOOSTER_IMG_A},
        {"second unit joined", T::UNIT_B_STEP, [&] { data().Now_Unit_LV[T::UNIT_B_TUTO_ROW] = 1; },
         T::SKILL_STEP, T::UNIT_B_IMG_A},
        {"skill learnt", T::SKILL_STEP, [&] { data().Active_Skill_LV[T::SKILL_TUTO_ROW] = 1; },
         T::DROPPORT_STEP, T::SKILL_IMG_A},
        {"drop port used", T::DROPPORT_STEP, [&] { data().ALL_DROPPORT = engine::BigInteger(1); },
         T::ARTIFACT_STEP, T::DROPPORT_IMG_A},
        {"artifact owned", T::ARTIFACT_STEP,
         [&] {
             data().ALL_DROPPORT = engine::BigInteger(1);
             // Any entry counts as owning an artifact, even one with the value 0.
             data().Artifact_Possesion = {0};
         },
         T::FINISHED_STEP, T::ARTIFACT_IMG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Security::SetInt(SaveKeys::Tutorial_Step, c.step);
        scene->reload();
        // A known speed of 1 at the start, so the same value at the end shows that no picture
        // slowed or stopped the game.
        w().set_time_scale(1);
        w().frame(1.0 / 60);
        scene->director->GS = GS_RUNNING;
        // Every trigger's own test holds as well: the reached aim comes first.
        data().LV = data().BEST_LV = T::DROPPORT_TUTO_LV;
        set_gold(T::SKILL_TUTO_GOLD);
        // Runs after the reload, because it writes to the new scene's objects; anything set
        // earlier would be lost with the old ones.
        c.reached();
        // One physics step.
        w().frame(0.02);
        // Only one step is passed in that single physics step, even though the triggers of other
        // steps hold as well.
        EXPECT_EQ(tut().Tutorial_Step, c.next);
        EXPECT_EQ(saved_step(), c.next);
        EXPECT_FALSE(shown(c.picture));
        EXPECT_EQ(w().time_scale(), 1.0f);
    }
    EXPECT_FALSE(tut().game_object().active_self()) << "the artifact owner finished the tutorial at once";
}

TEST_F(TutorialSeries, AStepsScreenThatAlreadyShowsStaysOpenForItsLesson) {
    // The player was looking at the missile popup when the missile step came.
    scene->hub->Open_Misile_Popup();
    ASSERT_TRUE(scene->hub->Misile_Upgrade_Popup->game_object().active_self());
    set_gold(Tutorial_Manager::MISSILE_TUTO_GOLD);
    step_frames();
    // The popup's opener is a toggle that closes a popup already showing. A handler that called it
    // without looking would shut the screen its lesson needs.
    press(Tutorial_Manager::MISSILE_IMG_A);
    EXPECT_TRUE(scene->hub->Misile_Upgrade_Popup->game_object().active_self());
}

TEST_F(TutorialSeries, AfterARestartTheArtifactPictureStillOpensTheArtifactScreen) {
    // The first drop port opened the artifacts; the game stopped before the artifact picture's button.
    Security::SetInt(SaveKeys::Tutorial_Step, Tutorial_Manager::ARTIFACT_STEP);
    scene->reload();
    data().ALL_DROPPORT = engine::BigInteger(1);
    w().frame(1.0 / 60);
    // One drop port is not enough to hide the lock for good, and the artifact opener refuses while
    // it shows. The step therefore has to open the lock again before its button can bring up the
    // screen.
    ASSERT_TRUE(tut().Artifact_LOCK->active_self()) << "a restart shows the artifact lock again";
    scene->director->GS = GS_RUNNING;
    w().set_time_scale(1);
    step_frames();
    ASSERT_TRUE(shown(Tutorial_Manager::ARTIFACT_IMG));
    press_in_world(tut().Tutorial_IMGs[Tutorial_Manager::ARTIFACT_IMG]->children().at(0));
    EXPECT_TRUE(scene->hub->artifact_Panel->game_object().active_self());
    EXPECT_EQ(saved_step(), Tutorial_Manager::FINISHED_STEP);
}
