/*
 * Drives the gift popup inside a whole scene: Setting with a spot's id opens it, and only closing
 * it through the hub pays the medals, marks the spot and raises the stored count. The outcome is
 * read from the save data, the popup stack and the sounds played. A scene reload separates what
 * was stored from what lived only in memory.
 */
#include "game/rewards/Uranium_Gift_Popup.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/Fight_Master.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
using G = Uranium_Gift_Popup;

class UraniumGiftTest : public test_support::SceneFixture {
protected:
    UraniumGiftTest() { running(); }
    // The popup stack only takes popups while the battle runs.
    void running() { scene->director->GS = GS_RUNNING; }
    Uranium_Gift_Popup& gift() { return *scene->hub->uranium_Gift_Popup; }
    bool shown() { return gift().game_object().active_self(); }
    Now_Data& data() { return *scene->save_state; }
    // MEDAL is held with PASSWORD_KI_C added to it, so the plain balance is the difference.
    engine::BigInteger medals() { return data().MEDAL - data().PASWORD_KI_C; }
    // Counts the slots instead of asking whether the popup is present, so a second push of the
    // same popup would give 2.
    int stacked() {
        int n = 0;
        for (auto* slot : scene->hub->popups) n += slot == &gift().game_object();
        return n;
    }
    // Running is set again after the rebuild, because a test that calls Setting next needs the
    // popup stack to accept it.
    void reload() {
        scene->reload();
        running();
    }
};
}  // namespace

TEST_F(UraniumGiftTest, AGiftPaysOnceWhenClosedAndNeverAgainAlsoAfterAReload) {
    gift().Setting(G::GIFT_MUSEUM);
    ASSERT_TRUE(shown());
    EXPECT_EQ(stacked(), 1);
    EXPECT_EQ(played("congratulations"), 1);
    EXPECT_EQ(gift().Word_Label->text, ui::Localization::get("Uranium_Gift_Word_" + std::to_string(G::GIFT_MUSEUM)));
    EXPECT_EQ(medals(), 0) << "nothing is paid before the popup closes";

    scene->hub->Close_Popup();
    EXPECT_EQ(medals(), G::GIFT_AMOUNT);
    EXPECT_EQ(data().ALL_HIDDEN, 1);
    // The default of -1 cannot be mistaken for a count, so a key that was never written fails
    // here.
    EXPECT_EQ(Security::GetInt(SaveKeys::ALL_HIDDEN, -1), 1);

    gift().Setting(G::GIFT_MUSEUM);
    EXPECT_FALSE(shown());
    reload();
    gift().Setting(G::GIFT_MUSEUM);
    EXPECT_FALSE(shown()) << "the found mark is stored";
    EXPECT_EQ(medals(), G::GIFT_AMOUNT);
    EXPECT_EQ(data().ALL_HIDDEN, 1);

    // Every other spot keeps its own gift.
    gift().Setting(G::GIFT_LANGUAGE);
    EXPECT_TRUE(shown());
    scene->hub->Close_Popup();
    EXPECT_EQ(medals(), 2 * G::GIFT_AMOUNT);
    EXPECT_EQ(data().ALL_HIDDEN, 2);
}

TEST_F(UraniumGiftTest, PressesWhileThePopupShowsChangeNothing) {
    gift().Setting(G::GIFT_PAUSE_MENU);
    scene->hub->Close_Popup();
    ASSERT_EQ(medals(), G::GIFT_AMOUNT);

    gift().Setting(G::GIFT_SOUND_TOGGLE);
    gift().Setting(G::GIFT_SOUND_TOGGLE);  // the same spot pressed again
    gift().Setting(G::GIFT_PAUSE_MENU);    // a spot whose gift is found already
    gift().Setting(G::GIFT_MUSIC_TOGGLE);  // another waiting spot
    EXPECT_EQ(stacked(), 1);
    // One sound comes from the pause menu gift and one from this opening; the three further
    // presses add none.
    EXPECT_EQ(played("congratulations"), 2);
    scene->hub->Close_Popup();
    EXPECT_FALSE(shown());
    EXPECT_EQ(medals(), 2 * G::GIFT_AMOUNT) << "only the gift on screen is paid";
    EXPECT_EQ(data().ALL_HIDDEN, 2);
    EXPECT_EQ(data().HIDDEN[G::GIFT_MUSIC_TOGGLE], G::NOT_FOUND) << "it waits for its own spot";
}

TEST_F(UraniumGiftTest, LeavingTheGameWithThePopupOpenKeepsTheGiftWaiting) {
    gift().Setting(G::GIFT_BAZUKA_CHANGE);
    ASSERT_TRUE(shown());
    // The reload takes the place of closing, so the gift is neither paid nor marked and the next
    // Setting opens it again.
    reload();
    EXPECT_EQ(medals(), 0);
    EXPECT_EQ(data().ALL_HIDDEN, 0);
    gift().Setting(G::GIFT_BAZUKA_CHANGE);
    EXPECT_TRUE(shown());
}

TEST_F(UraniumGiftTest, AnIdWithoutAGiftShowsNothing) {
    // These are the ids just outside the range: one below zero, and one past the last HIDDEN
    // entry.
    for (int id : {-1, static_cast<int>(data().HIDDEN.size())}) {
        gift().Setting(id);
        EXPECT_FALSE(shown()) << id;
    }
    // Showing and hiding the object directly, with no gift chosen, must not pay anything.
    gift().game_object().set_active(true);
    gift().game_object().set_active(false);
    EXPECT_EQ(medals(), 0);
}

TEST(UraniumGiftTexts, EveryGiftHasItsTextInTheShippedEnglishTable) {
    ASSERT_TRUE(ui::Localization::set_language("English"));
    EXPECT_TRUE(ui::Localization::has(G::REWARD_WORD_KEY));
    for (int id = 0; id < G::GIFT_COUNT; ++id)
        EXPECT_TRUE(ui::Localization::has(G::WORD_KEY_PREFIX + std::to_string(id))) << id;
}
