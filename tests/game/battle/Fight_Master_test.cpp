/*
 * Checks the director's own state and its small actions, apart from the stage flow: starting
 * values, fire modes, the flash, camera shakes, the scene rebuild and the engine speed. Most tests
 * work on a built scene and reach the director through it, running game time where an effect has
 * to play out. The overlay test builds a bare world instead, because it needs the overlay awake
 * before any director exists. The director is also reachable through a shared static pointer, so
 * tests that make or replace one check that pointer or clear the registry.
 */
#include "game/battle/Fight_Master.h"

#include <gtest/gtest.h>

#include "engine/Tween.h"
#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/shell/Scene_Change.h"
#include "game/shell/ScreenChange_by_ratio.h"
#include "game/shell/SoundManager.h"
#include "support/EnableCounter.h"
#include "support/GameFixture.h"
#include "support/SceneFixture.h"

using engine::Vec3;

namespace {
class DirectorTest : public test_support::SceneFixture {
protected:
    Fight_Master& fm() { return *scene->director; }
};
}  // namespace

TEST_F(DirectorTest, RegistersAtCreationWithItsStartingValues) {
    EXPECT_EQ(Fight_Master::me, scene->director);
    const Fight_Master& d = fm();
    EXPECT_EQ(d.GS, GameState::None);
    EXPECT_EQ(d.stage_type, Stage_Type::Normal);
    struct Made {
        const char* field;
        float value, expected;
    };
    // The first row names its type so the compiler can deduce the list. The integer fields are
    // cast because braces refuse to narrow a non-constant int to float.
    for (auto [field, value, expected] : {
             Made{"Game_Speed", d.Game_Speed, Fight_Master::START_GAME_SPEED},
             {"Mop_delay", d.Mop_delay, Fight_Master::START_MOP_DELAY},
             {"BoxFairy_BOY_time_Origin", d.BoxFairy_BOY_time_Origin, Fight_Master::START_FAIRY_BOY_TIME},
             {"BoxFairy_BOY_time", d.BoxFairy_BOY_time, Fight_Master::START_FAIRY_BOY_TIME},
             {"BoxFairy_BOY_time_NOW", d.BoxFairy_BOY_time_NOW, 0},
             {"BoxFairy_MAN_time_Origin", d.BoxFairy_MAN_time_Origin, Fight_Master::START_FAIRY_MAN_TIME},
             {"BoxFairy_MAN_time", d.BoxFairy_MAN_time, Fight_Master::START_FAIRY_MAN_TIME},
             {"BoxFairy_MAN_time_NOW", d.BoxFairy_MAN_time_NOW, 0},
             {"Rae_Portal_time", d.Rae_Portal_time, Fight_Master::START_RARE_PORTAL_TIME},
             {"Dungeon_Key_time", d.Dungeon_Key_time, 0},
             {"Group_count", float(d.Group_count), float(Fight_Master::START_GROUP_COUNT)},
             {"Group_ID", float(d.Group_ID), float(Fight_Master::FIRST_MONSTER_ID)},
         })
        EXPECT_EQ(value, expected) << field;
    EXPECT_GT(d.Game_Speed, 0) << "a battle made at speed zero would stand still";
    EXPECT_EQ(d.SAVE_POPUP_ID, Fight_Master::NO_SAVED_POPUP) << "0 is a real shop row";
    EXPECT_TRUE(d.Live_Enemies.empty());
    // One background slot per stage type, so the list can be indexed by the type.
    EXPECT_EQ(d.stage_Background.size(), std::size_t(STAGE_TYPE_COUNT));
}

TEST(Fight_Master, ASceneChangeOverlayFadesOutOnceTheDirectorExists) {
    // This test runs without the fixture, so it empties the registry itself before making its
    // world.
    engine::Registry::clear_all();
    engine::World w;
    auto& overlay = w.create("overlay");
    auto& change = overlay.add<Scene_Change>();
    change.Origin = &w.create("origin");
    change.Fade = &w.create("fade");
    change.Fade->set_active(false);
    // The overlay wakes while there is no director yet; the second wake further down is the one
    // that brings the director in.
    w.wake_all();

    w.create("director").add<Fight_Master>();
    w.wake_all();
    // Half as long again as the exit wait, so the change has happened by the time it is checked.
    w.run_for(Scene_Change::EXIT_WAIT * 1.5);
    EXPECT_FALSE(change.Origin->active_self());
    EXPECT_TRUE(change.Fade->active_self());
    // The world is destroyed at the end of this test, so its entries must not stay registered for
    // the next one.
    engine::Registry::clear_all();
}

TEST_F(DirectorTest, FireModeSwitchesAndFlashReplaysItsEffect) {
    fm().Change_to_Yunsok();
    EXPECT_EQ(fm().ONE_or_DDEA, Fight_Master::FIRE_CONTINUOUS);
    EXPECT_EQ(fm().Mop_delay, Fight_Master::CONTINUOUS_MOP_DELAY);
    fm().Change_Hold();
    EXPECT_EQ(fm().ONE_or_DDEA, Fight_Master::FIRE_SINGLE);
    // If the two constants were equal, the mode checks above would pass without any switch.
    EXPECT_NE(Fight_Master::FIRE_SINGLE, Fight_Master::FIRE_CONTINUOUS);

    auto& counter = fm().Flash_obj->add<test_support::EnableCounter>();
    fm().Flash_obj->set_active(true);
    fm().Flash();
    fm().Flash();
    // One enable comes from switching the object on and one from each flash. A flash that only set
    // an already active object active would leave the count at 1.
    EXPECT_EQ(counter.enables, 3);
    EXPECT_TRUE(fm().Flash_obj->active_self());
}

TEST_F(DirectorTest, EveryShakeEndsWithTheCameraWhereTheCurrentZoomPutsIt) {
    using Shake = void (Fight_Master::*)();
    auto& cam = scene->camera->transform();
    for (Shake shake : {&Fight_Master::CameraShake, &Fight_Master::CameraShake_Long, &Fight_Master::CameraShake_LongLong}) {
        scene->layout->Main_size = ScreenChange_by_ratio::PRESETS[1].size;
        scene->layout->Setting();
        (fm().*shake)();
        // A single tween on the camera means the shake does not stack several movements on the
        // same position.
        EXPECT_EQ(w().tweens().count_for(&cam), 1);
        run(0.05);
        EXPECT_NE(cam.position(), ScreenChange_by_ratio::PRESETS[1].position) << "the camera shakes";
        // The unit opening widens the view while the camera still shakes.
        scene->layout->Main_size = ScreenChange_by_ratio::PRESETS[3].size;
        run(1.0);
        EXPECT_EQ(w().tweens().count_for(&cam), 0);
        EXPECT_EQ(cam.position(), ScreenChange_by_ratio::PRESETS[3].position);
        EXPECT_GE(scene->camera->orthographic_size, ScreenChange_by_ratio::PRESETS[3].size);
    }
    // The loop has played all three shakes by now, so a count of 1 means two of them were silent.
    EXPECT_EQ(played(scene->sound->Boom_sound), 1) << "only the longest shake has its sound";
}

TEST_F(DirectorTest, AgainRebuildsTheGameSceneAfterTheFrame) {
    Fight_Master* old = &fm();
    // Marks the old director. A new one could be built at the same address, so comparing pointers
    // would prove nothing, while a count back at 0 does.
    old->WaveCount = 7;
    // Queued as input so that the call comes from inside a frame, as a button press would. The old
    // pointer must not be used after that frame, since the scene is rebuilt.
    w().queue_input([old] { old->Again(); });
    w().frame(1.0 / 60);
    ASSERT_NE(Fight_Master::me, nullptr);
    EXPECT_EQ(Fight_Master::me, scene->director);
    EXPECT_EQ(Fight_Master::me->WaveCount, 0) << "a new director, not the old one";
}

TEST_F(DirectorTest, AllSettingRunsTheEngineAtTheRebuiltFreePlusTheBoughtSpeedAndShowsTheCannon) {
    ASSERT_FALSE(scene->cannon->game_object().active_self());
    scene->save_state->Changed_GameSpeed = 3.0f;  // stale: the refresh rebuilds it from the bonuses
    scene->save_state->IAP_GameSpeed = 1.25f;
    fm().Game_Speed = 0.5f;
    fm().All_setting();
    EXPECT_EQ(scene->save_state->Changed_GameSpeed, Now_Data::BASE_GAME_SPEED);
    // The free part is rebuilt to 1.0 and the bought 1.25 is added, giving 2.25. Keeping the stale
    // 3.0 would give 4.25, and multiplying by the battle's 0.5 would give 1.125.
    EXPECT_FLOAT_EQ(w().time_scale(), 2.25f);
    EXPECT_EQ(fm().Game_Speed, 0.5f) << "the battle clock factor is not the engine's time scale";
    EXPECT_TRUE(scene->cannon->game_object().active_self());

    const auto steps = w().fixed_step_count();
    run(1.0);
    // One second at this scale should hold 2.25 seconds' worth of fixed steps; the tolerance of
    // two covers partial steps at either end.
    EXPECT_NEAR(double(w().fixed_step_count() - steps), 2.25 / engine::World::kFixedStep, 2.0);
}
