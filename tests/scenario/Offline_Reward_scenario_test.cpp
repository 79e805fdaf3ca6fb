// Coming back to the game: the player quits with a booster running, the clock moves on two hours,
// and the next start pays the time away once, runs the booster down by it, and pays nothing more
// when the game is killed right after the take.
#include <gtest/gtest.h>

#include <chrono>

#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "support/ManualClock.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

using namespace std::chrono_literals;

namespace {
class OfflineRewardScenario : public test_support::SceneFixture {
protected:
    OfflineRewardScenario() : SceneFixture(small_with_tables()) { w().set_preferences(&store.prefs()); }
    ~OfflineRewardScenario() override { w().set_preferences(nullptr); }
    Now_Data& data() { return *scene->save_state; }
    UI_Master& hub() { return *scene->hub; }
    engine::BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    bool press(const char* name) {
        engine::GameObject* o = w().find(name);
        return o && o->get<ui::Button>()->click();
    }
    void start() {
        scene->load();
        run(UI_Master::REST_FIRST_WAIT + 0.1);
    }
    test_support::ManualClock clock;
};
}  // namespace

TEST_F(OfflineRewardScenario, TwoHoursAwayPayOnceAndRunTheBoosterDown) {
    // A first start puts the visit on record and pays nothing.
    run(UI_Master::REST_FIRST_WAIT + 0.1);
    EXPECT_FALSE(hub().Rest_Mineral_Popup->active_self());
    data().LV = 50;
    Security::SetInt(SaveKeys::LV, data().LV);
    data().Mineral_Buff_Time = 3 * 3600.0f;
    Security::SetFloat(SaveKeys::Mineral_Buff_Time, data().Mineral_Buff_Time);
    run(20);
    const float booster_at_quit = Security::GetFloat(SaveKeys::Mineral_Buff_Time, -1);
    ASSERT_GT(booster_at_quit, 2 * 3600.0f);

    scene->destroy();
    clock.advance(2h);
    start();

    ASSERT_TRUE(hub().Rest_Mineral_Popup->active_self());
    EXPECT_EQ(hub().LastTime, 2 * 3600);
    const engine::BigInteger pay =
        Monster_DB::me->Monster_Gold_by_LV(UI_Master::REST_GOLD_MONSTER, 50, UI_Master::REST_GOLD_BOSS) *
        (2 * 3600 / UI_Master::REST_UNIT);
    EXPECT_EQ(hub().REST_Mineral_Value_Label->text, Now_Data::INT_to_ABC(pay));
    EXPECT_FLOAT_EQ(data().Mineral_Buff_Time, booster_at_quit - 2 * 3600.0f);
    EXPECT_FLOAT_EQ(Security::GetFloat(SaveKeys::Mineral_Buff_Time, -1), booster_at_quit - 2 * 3600.0f);

    const engine::BigInteger before = gold();
    EXPECT_TRUE(press("REST_MINERAL_GET_BTN"));
    EXPECT_FALSE(press("REST_MINERAL_GET_BTN")) << "the popup went with the take";
    hub().REST_MINERAL_GET();
    EXPECT_EQ(gold(), before + pay);

    // Killed a moment after the take: what reached the save stays, nothing is paid again.
    run(0.3);
    scene->destroy();
    store.prefs().abandon();
    start();
    EXPECT_FALSE(hub().Rest_Mineral_Popup->active_self());
    EXPECT_EQ(gold(), before + pay);
}
