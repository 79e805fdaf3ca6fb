// A dungeon as the player plays it: from the battle through the dungeon tab to the map, onto the
// first dungeon's icon and its play button, the boss raid fought with taps, the result's P-stone
// reward taken, and the next dungeon waiting on the map when the game starts again.
#include <gtest/gtest.h>

#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Map_Icon.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"

using engine::BigInteger;

namespace {
class DungeonScenario : public test_support::SceneFixture {
protected:
    DungeonScenario() : SceneFixture(small_with_tables()) {}
    bool press(const std::string& name) {
        engine::GameObject* o = w().find(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->get<ui::Button>() && o->get<ui::Button>()->click();
    }
    Now_Data& data() { return *scene->save_state; }
    Fight_Master& fm() { return *scene->director; }
    BigInteger p_stones() { return data().P_STONE - data().PASWORD_KI_D; }
    void tap() { w().queue_tap(scene->tap_area->transform().position()); }
};
}  // namespace

TEST_F(DungeonScenario, TheFirstDungeonIsEnteredFromTheMapWonAndPaidAndTheMapMovesOn) {
    // A returning player far enough for the dungeons.
    Security::SetInt(SaveKeys::LV, 100);
    Security::SetInt(SaveKeys::BEST_LV, 100);
    Security::SetString(SaveKeys::ALL_DROPPORT, "1");
    scene->reload();
    w().frame(1.0 / 60);
    ASSERT_TRUE(press("Start_BTN"));
    run(UI_Master::STARTING_WAIT + UI_Master::BARS_SLIDE_TIME + 0.5);
    ASSERT_EQ(fm().GS, GS_RUNNING);
    ASSERT_EQ(data().NOW_DUNGEON_LV, 0);

    ASSERT_TRUE(press("Tab_BTN_3"));
    Dungeon_Popup& map = *scene->hub->dungeon_Popup;
    ASSERT_TRUE(map.game_object().active_in_hierarchy());
    EXPECT_TRUE(map.Map_Icons[0]->Go_Possible);
    EXPECT_FALSE(map.Map_Icons[1]->Go_Possible);
    ASSERT_TRUE(press("Map_Icon_0"));
    ASSERT_TRUE(press("GO_BTN"));
    ASSERT_EQ(fm().stage_type, Stage_Type::Dungeon_A);

    // The raid's boss, worn down beforehand so that a few taps finish it. The player taps once a
    // second: the small scene's two missiles must reach it before they are shot again.
    Enemy& boss = *scene->pool->Dungeon_Boss_A.front();
    ASSERT_TRUE(boss.game_object().active_self());
    boss.HP = BigInteger(1);
    Dungeon_Clear_Popup& result = *scene->hub->Dungeon_Clear_Popup;
    for (double t = 0; t < 20.0 && !result.game_object().active_self(); t += 1.0) {
        tap();
        run(1.0);
    }
    ASSERT_TRUE(result.game_object().active_self()) << "the boss fell to the taps";
    run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
    ASSERT_TRUE(result.Win);
    EXPECT_EQ(data().NOW_DUNGEON_LV, 1);
    const int stones = result.Hellstone_Value;
    const BigInteger before = p_stones();
    ASSERT_TRUE(press("Select_B_BTN"));
    EXPECT_FALSE(result.game_object().active_self());
    EXPECT_EQ(p_stones(), before + stones);
    EXPECT_EQ(fm().stage_type, Stage_Type::Normal) << "back to the stage";
    run(1.0);

    scene->reload();
    EXPECT_EQ(data().NOW_DUNGEON_LV, 1);
    EXPECT_EQ(data().ALL_DUNGEON_CLEAR, 1);
    EXPECT_EQ(p_stones(), before + stones);
    w().frame(1.0 / 60);
    ASSERT_TRUE(press("Start_BTN"));
    run(UI_Master::STARTING_WAIT + UI_Master::BARS_SLIDE_TIME + 0.5);
    ASSERT_TRUE(press("Tab_BTN_3"));
    Dungeon_Popup& again = *scene->hub->dungeon_Popup;
    EXPECT_TRUE(again.Map_Icons[0]->Flag->active_self()) << "the first dungeon is cleared";
    EXPECT_TRUE(again.Map_Icons[1]->Go_Possible) << "the second is the one to play";
    EXPECT_EQ(again.Alram->parent(), &again.Map_Icons[1]->game_object());
}
