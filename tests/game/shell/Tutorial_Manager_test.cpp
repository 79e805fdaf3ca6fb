#include "game/shell/Tutorial_Manager.h"

#include <gtest/gtest.h>

#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "support/SceneFixture.h"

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
