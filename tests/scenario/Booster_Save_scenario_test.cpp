// A running booster in the game scene as built: the battle keeps its time in the store as it
// runs down, so a game that stops without saving brings it back with at most one save period more.
#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "support/SceneFixture.h"

namespace {
class BoosterSaveScenario : public test_support::SceneFixture {};
}  // namespace

TEST_F(BoosterSaveScenario, ABoosterComesBackWithAtMostOneSavePeriodMoreThanItHad) {
    constexpr float BOUGHT = 60.0f, PLAYED = 25.0f;
    scene->director->GS = GS_RUNNING;
    scene->save_state->Missile_Buff_Time = BOUGHT;
    scene->cannon->Autoshot_ING = true;
    run(PLAYED);
    const float left = scene->save_state->Missile_Buff_Time;
    ASSERT_LT(left, BOUGHT - PLAYED + 1.0f);
    // What a stop without a save leaves: the store as the battle wrote it while running.
    const float stored = Security::GetFloat(SaveKeys::Missile_Buff_Time, BOUGHT);
    EXPECT_LT(stored, BOUGHT) << "the battle saved it while it ran";
    EXPECT_LE(stored, left + Fight_Master::SAVE_INTERVAL + 0.1f);
    EXPECT_GE(stored, left);
}
