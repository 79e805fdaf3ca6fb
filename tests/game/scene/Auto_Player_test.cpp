// The automatic player on the small game scene: what it does with a flying fairy.
#include "game/scene/Auto_Player.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/shell/UI_Master.h"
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
