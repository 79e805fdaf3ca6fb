// The automatic player on the small game scene: what it does with a flying fairy, what it presses
// when a screen asks for a choice, and what it reports as on screen.
#include "game/scene/Auto_Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/Fight_Master.h"
#include "game/data/Constants.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "support/SceneFixture.h"

namespace {
class AutoPlayerTest : public test_support::SceneFixture {
protected:
    AutoPlayerTest() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        scene->save_state->LV = 20;
        scene->hub->fairybox_POPUP->At_Once_Per = 0;
    }
    // The player looks for a while, a frame passing between two looks; what it did meanwhile.
    std::string looks(double seconds) {
        for (const double end = m_now + seconds; m_now < end; m_now += Auto_Player::LOOK_PERIOD) {
            player.update(m_now);
            w().frame(Auto_Player::LOOK_PERIOD);
        }
        return player.take_log();
    }
    Auto_Player player{w(), *scene, 1};

private:
    double m_now = 0;
};
}  // namespace

// A fairy ignores taps while a popup is open; a tap spent then would hold the next one back for the
// player's whole wait between fairy taps, and the fairy flies off untouched.
TEST_F(AutoPlayerTest, AFairyIsTappedOnceNoPopupCoversItAndThenOpensItsBox) {
    UI_Master& hub = *scene->hub;
    looks(2.0);  // through the start screen, which closes every popup
    scene->director->BoxFairy_BOY->Setting(Fairybox_POPUP::KIND_GOLD_BOY);
    hub.Popup(hub.Go_Shop_panel_Uranium);
    ASSERT_LT(2.0, Auto_Player::STRAY_POPUP_WAIT) << "the popup stays up while the player looks";
    const std::string covered = looks(2.0);
    EXPECT_EQ(covered.find("tapped a fairy"), std::string::npos) << covered;

    hub.Close_Popup();
    ASSERT_TRUE(scene->director->BoxFairy_BOY->game_object().active_self()) << "still flying";
    const std::string open = looks(1.0);
    EXPECT_NE(open.find("tapped a fairy"), std::string::npos) << open;
    EXPECT_NE(open.find("fairy box"), std::string::npos) << open << ": the box opened and was taken";
}

namespace {
class PlayerChoiceTest : public test_support::SceneFixture {
protected:
    PlayerChoiceTest() : SceneFixture(small_with_tables()) {
        // Past the start screen, in the battle.
        scene->hub->Start_Screen->set_active(false);
        scene->director->GS = GS_RUNNING;
    }
    Now_Data& data() { return *scene->save_state; }
    UI_Master& hub() { return *scene->hub; }
    // The player looks between frames on its own clock, as headless play runs it.
    void play(Auto_Player& player, double seconds) {
        constexpr double dt = 1.0 / 60;
        for (double end = m_now + seconds; m_now < end; m_now += dt) {
            player.update(m_now);
            w().frame(dt);
        }
    }
    double m_now = 0;
};
}  // namespace

TEST_F(PlayerChoiceTest, AClearedDungeonsResultIsTakenWithAChoiceAnUnbuiltBuildingFirst) {
    data().NOW_Selected_Dungeon = 0;
    data().NOW_DUNGEON_LV = 0;
    Dungeon_Clear_Popup& result = *hub().Dungeon_Clear_Popup;
    result.Setting(true);
    run(Dungeon_Clear_Popup::SHOW_WAIT + 0.1);
    const auto building = static_cast<std::size_t>(result.Target_Builing_ID);
    ASSERT_LT(building, data().Building_LV.size());
    ASSERT_EQ(data().Building_LV[building], 0);

    Auto_Player player(w(), *scene, 1);
    play(player, 2.0);
    EXPECT_FALSE(result.game_object().active_self());
    EXPECT_EQ(data().Building_LV[building], 1) << "closed with a choice, not with nothing taken";
    const std::string did = player.take_log();
    EXPECT_NE(did.find("took a dungeon reward"), std::string::npos) << did;
}

// With every slot full, a missile better than the weakest one equipped goes in through the slot
// chooser, and the player then leaves the collection instead of opening the chooser again.
TEST_F(PlayerChoiceTest, TheBestMissileTakesTheWeakestSlotThroughTheChooser) {
    // Four missiles of one rarity: three equipped at tier 1, the fourth at a higher tier.
    const auto& rows = Misile_DB::me->misile_DB;
    std::vector<int> ids;
    for (std::size_t id = 0; id < rows.size() && ids.size() < 4; ++id)
        if (rows[id].Rare == rows[0].Rare) ids.push_back(static_cast<int>(id));
    ASSERT_EQ(ids.size(), 4u);
    std::fill(data().Misile_TIER.begin(), data().Misile_TIER.end(), Misile_Parts_Manager::LOCKED_TIER);
    for (int id : ids) data().Misile_TIER[static_cast<std::size_t>(id)] = 1;
    data().Misile_TIER[static_cast<std::size_t>(ids[3])] = 5;
    data().EQUIP_POSSILBEs_Count = 3;
    data().EQUIP_MISILEs = {ids[0], ids[1], ids[2]};
    engine::set_shown(scene->tutorial->Missile_LOCK, false);

    Auto_Player player(w(), *scene, 1);
    play(player, 20.0);
    const std::vector<int>& slots = data().EQUIP_MISILEs;
    EXPECT_EQ(std::count(slots.begin(), slots.end(), ids[3]), 1);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), ids[0]) + std::count(slots.begin(), slots.end(), ids[1]) +
                  std::count(slots.begin(), slots.end(), ids[2]),
              2);
    EXPECT_FALSE(hub().misile_Parts_Manager->game_object().active_self()) << "left once nothing better waits";
    EXPECT_FALSE(hub().misile_Parts_Manager->Equips_Panel->active_self());
    const std::string did = player.take_log();
    EXPECT_NE(did.find("equipped missile " + std::to_string(ids[3])), std::string::npos) << did;
    EXPECT_EQ(did.find("equipped missile " + std::to_string(ids[3]) + " x"), std::string::npos) << "once: " << did;
}

TEST_F(PlayerChoiceTest, TheScreenReportNamesThePopupOnTopOfTheStack) {
    hub().Popup(hub().Quest_Change_Popup);
    EXPECT_EQ(Auto_Player::top_popup(&hub()), hub().Quest_Change_Popup);
    EXPECT_NE(Auto_Player::on_screen(w(), *scene).find("top popup Quest_Change_Popup"), std::string::npos);
    hub().Close_Popup();
    EXPECT_EQ(Auto_Player::top_popup(&hub()), nullptr);
}

// The drop port is weighed by its shown gain: the first one is taken once the climb stands still
// for a while; back at the same level, the same gain is not worth a second reset so soon.
TEST_F(PlayerChoiceTest, TheDropPortIsTakenOnceTheClimbSlowsAndDeclinedWhileItsGainHasNotGrown) {
    const auto at_level = [&](int lv) {
        data().LV = lv;
        Security::SetInt(SaveKeys::LV, lv);
    };
    data().ALL_DROPPORT = 1;  // past its explanation
    at_level(200);            // far past what the cannon with no upgrades can kill: the level stands
    Auto_Player player(w(), *scene, 1);
    play(player, Auto_Player::DROP_PORT_SLOW + 30);
    EXPECT_EQ(data().ALL_DROPPORT, 2);
    EXPECT_LT(data().LV, 200);
    std::string did = player.take_log();
    EXPECT_NE(did.find("used the drop port"), std::string::npos) << did;

    at_level(200);
    play(player, Auto_Player::DROP_PORT_PERIOD + Auto_Player::DROP_PORT_SLOW + 30);
    EXPECT_EQ(data().ALL_DROPPORT, 2);
    did = player.take_log();
    EXPECT_NE(did.find("weighed the drop port"), std::string::npos) << did;
    EXPECT_EQ(did.find("used the drop port"), std::string::npos) << did;
}
