// A new player's first upgrades, in the game scene as built: the battle pays gold, the tutorial
// shows the missile popup and then the units screen and makes the first purchase of each for the
// player, and from then on the tabs open both screens, where gold earned in the battle buys more
// damage for the cannon and for the unit that joined.
#include <gtest/gtest.h>

#include <functional>

#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Unit_DB.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"

using engine::BigInteger;

namespace {
class UpgradeScenario : public test_support::SceneFixture {
protected:
    UpgradeScenario() : SceneFixture(small_with_tables()) {}
    UI_Master& hub() { return *scene->hub; }
    Now_Data& data() { return *scene->save_state; }
    bool press(const std::string& name) {
        engine::GameObject* o = w().find(name);
        return o && o->active_in_hierarchy() && o->get<ui::Button>()->click();
    }
    bool picture(int img) { return scene->tutorial->Tutorial_IMGs[static_cast<std::size_t>(img)]->active_self(); }
    BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    // The player taps the battle field until the condition holds; false if a few minutes pass first.
    bool play_until(const std::function<bool()>& done) {
        for (int frame = 0; frame < 60 * 300; ++frame) {
            if (done()) return true;
            if (frame % 4 == 0) w().queue_tap(scene->tap_area->transform().position());
            w().frame(1.0 / 60);
        }
        return done();
    }
    BigInteger cannon_attack() { return scene->cannon->player->Basic_Data.ATK; }
};
}  // namespace

TEST_F(UpgradeScenario, ANewPlayerIsLedToTheMissileAndUnitScreensAndBuysDamageWithBattleGold) {
    UI_Master::isSTARTING = false;
    w().frame(1.0 / 60);
    ASSERT_TRUE(press("Start_BTN"));
    run(6 * UI_Master::CARTOON_PAGE_WAIT);
    ASSERT_TRUE(press("GO_GAME_BTN")) << "a first play reads the comic";
    EXPECT_TRUE(scene->tutorial->Marine_LOCK->active_self());
    ASSERT_TRUE(press("Tab_BTN_2"));
    EXPECT_FALSE(hub().unit_Explain_panel->game_object().active_self()) << "the units are locked at first";

    // The first gold brings the missile step.
    ASSERT_TRUE(play_until([&] { return picture(Tutorial_Manager::MISSILE_IMG_A); }));
    ASSERT_TRUE(press("Tutorial_BTN_1"));
    EXPECT_TRUE(hub().Misile_Upgrade_Popup->game_object().active_self());
    const int missile_lv = data().LV_Misile;
    const BigInteger attack = cannon_attack();
    ASSERT_TRUE(press("Tutorial_BTN_2"));
    EXPECT_EQ(data().LV_Misile, missile_lv + 1);
    EXPECT_GT(cannon_attack(), attack);

    // A few stages on, the unit step opens the units and the first unit joins.
    ASSERT_TRUE(play_until([&] { return picture(Tutorial_Manager::UNIT_IMG_A); }));
    ASSERT_TRUE(press("Tutorial_BTN_3"));
    EXPECT_TRUE(hub().unit_Explain_panel->game_object().active_self());
    ASSERT_TRUE(press("Tutorial_BTN_4"));
    ASSERT_EQ(data().Now_Unit_LV[0], 1);
    Character& unit = *scene->director->Units[0];
    EXPECT_TRUE(unit.game_object().active_self()) << "the unit comes onto the field";

    // From now on the tabs open the screens, and battle gold buys the levels.
    ASSERT_TRUE(play_until([&] { return data().Gold_Possible(Misile_Popup::levels_price(data().LV_Misile, 1)); }));
    ASSERT_TRUE(press("Tab_BTN_0"));
    ASSERT_TRUE(hub().Misile_Upgrade_Popup->game_object().active_self());
    const BigInteger before_missile = cannon_attack();
    ASSERT_TRUE(press("Misile_LV_Upgrade_BTN"));
    EXPECT_GT(cannon_attack(), before_missile);

    ASSERT_TRUE(play_until([&] { return data().Gold_Possible(Unit_DB::me->Price_by_LV(0, 1)); }));
    ASSERT_TRUE(press("Tab_BTN_2"));
    ASSERT_TRUE(hub().unit_Explain_panel->game_object().active_self()) << "the units stay open";
    const BigInteger before_unit = unit.Basic_Data.ATK;
    ASSERT_TRUE(press("Unit_Upgrade_BTN_0_Upgrade_BTN"));
    EXPECT_EQ(data().Now_Unit_LV[0], 2);
    EXPECT_GT(unit.Basic_Data.ATK, before_unit);
}
