// The artifact panel in the game scene as built: the owned lists and tabs, the draw paid once with
// its animation and result popup, and its refusals.
#include "game/upgrades/Artifact_Panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/Fight_Master.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Artifact_Upgrde_BTN.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
// Works on the panel and save state that the scene itself built; p and data only point into it.
// The battle is set running before any test opens the panel.
class ArtifactPanel : public test_support::SceneFixture {
protected:
    ArtifactPanel() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        p = scene->hub->artifact_Panel;
        data = scene->save_state;
    }
    // CRYSTAL is held with PASWORD_KI_B added, so this difference is the real balance.
    BigInteger crystal() const { return data->CRYSTAL - data->PASWORD_KI_B; }
    // CRYSTAL_Change takes a difference, not a total. Passing the target less the present balance
    // works in both directions: going from 10 to 4 passes -6.
    void set_crystal(const BigInteger& amount) { data->CRYSTAL_Change(amount - crystal()); }
    // The price depends on how many artifacts are owned, not on which: entry 0 is the price of the
    // first draw, entry 1 that of the second.
    static BigInteger draw_price(std::size_t owned) { return BigInteger(Artifact_DB::GET_ARTIFACT_PRICE[owned]) * BigInteger(LV_BASE); }
    bool press(const char* name) { return w().find(name)->get<ui::Button>()->click(); }
    // The panel is put on the hub's popup stack before it is filled, so the hub's closing calls
    // can take it down again.
    void open() {
        scene->hub->Popup(&p->game_object());
        p->Setting();
    }
    // Level 0 means not owned, so the count of levels above 0 is the index of the next draw's
    // price.
    std::size_t owned() const {
        return static_cast<std::size_t>(std::count_if(data->Now_Artifact_LV.begin(), data->Now_Artifact_LV.end(), [](int l) { return l > 0; }));
    }
    // Runs the draw's animation to its end.
    void watch() {
        // Bounded at about ten seconds, so a draw that never finishes fails the assertion below
        // instead of looping forever. A failed ASSERT in a helper leaves only the helper; the
        // calling test goes on.
        for (double t = 0; t < 10 && p->GET_ING; t += 0.1) run(0.1);
        ASSERT_FALSE(p->GET_ING);
    }
    std::string warning() const { return scene->hub->Warining_MSG->text; }

    Artifact_Panel* p = nullptr;
    Now_Data* data = nullptr;
};
}  // namespace

// One crystal below the price is the closest refusal: the badge stays dark and the button takes
// its unaffordable sprite, while the price itself is still shown.
TEST_F(ArtifactPanel, WithNothingOwnedTheListsShowTheirNoticesAndTheFirstDrawsPrice) {
    set_crystal(draw_price(0) - BigInteger(1));
    open();
    EXPECT_TRUE(p->NO_Artifact->active_self());
    EXPECT_TRUE(p->NO_Diablo_Artifact->active_self());
    EXPECT_TRUE(p->Normal_Artifact_Scroll->active_self());
    EXPECT_FALSE(p->Diablo_Artifact_Scroll->active_self());
    // The rows exist even when nothing is owned; they are hidden, not absent.
    for (auto* row : p->artifact_Upgrde_BTNs) EXPECT_FALSE(row->game_object().active_self());
    EXPECT_EQ(p->Get_Artifact_Price, draw_price(0));
    EXPECT_EQ(p->Get_Artifact_Price_label->text, Now_Data::INT_to_ABC(draw_price(0)));
    EXPECT_FALSE(scene->hub->Artifact_Alram->active_self()) << "one crystal short";
    EXPECT_EQ(p->Artifact_Get_BTN_sprite->sprite_name, Artifact_Panel::UNAFFORDABLE_SPRITE);
    using ui::Localization;
    // Three localized pieces enclose two figures. With no parts these are 0 and the full total;
    // once three parts are held, the total less 3 has to appear.
    EXPECT_EQ(p->Diablo_remain_Label->text, Localization::get(Artifact_Panel::DIABLO_HEAD_KEY) + "0" +
                                                Localization::get(Artifact_Panel::DIABLO_MIDDLE_KEY) +
                                                std::to_string(Artifact_Panel::DIABLO_TOTAL_PARTS) +
                                                Localization::get(Artifact_Panel::DIABLO_TAIL_KEY));

    // A balance equal to the price is enough. Price_Count is called to judge the new balance.
    set_crystal(draw_price(0));
    p->Price_Count();
    EXPECT_TRUE(scene->hub->Artifact_Alram->active_self());

    // Written straight into the save state while the normal tab is showing, so pressing the other
    // tab has to collect the owned artifacts and recount the parts.
    data->Diablo_Artifact_LV[2] = 1;
    data->Diablo_Artifact_Parts_count[2] = 3;
    press("Tap_Diablor_Artifact_BTN");
    EXPECT_EQ(p->Selected_Category, Artifact_Panel::DIABLO_TAB);
    EXPECT_TRUE(p->Diablo_Artifact_Scroll->active_self());
    EXPECT_FALSE(p->Normal_Artifact_Scroll->active_self());
    EXPECT_FALSE(p->NO_Diablo_Artifact->active_self());
    EXPECT_EQ(p->SHOW_things_diablo, std::vector<int>{2});
    EXPECT_NE(p->Diablo_remain_Label->text.find(std::to_string(Artifact_Panel::DIABLO_TOTAL_PARTS - 3)), std::string::npos);
}

TEST_F(ArtifactPanel, ADrawIsPaidOnceAndLandsInTheOwnedListAfterItsAnimation) {
    // Enough for the first draw and one crystal short of the second, so the remainder shows that
    // exactly the first price was taken.
    set_crystal(draw_price(0) + draw_price(1) - BigInteger(1));
    open();
    ASSERT_TRUE(press("Get_Artifact_BTN"));
    EXPECT_TRUE(p->GET_ING);
    EXPECT_TRUE(p->ING_BG->active_self()) << "the backdrop covers the panel while the draw runs";
    // Payment, grant and saving are all complete at the press. The animation only delays the
    // result popup, so leaving the game midway loses nothing.
    EXPECT_EQ(crystal(), draw_price(1) - BigInteger(1));
    EXPECT_EQ(owned(), 1u);
    // The test does not fix which artifact comes, so the checks that follow go by the id the panel
    // reports.
    const int got = p->Artifact_ID;
    EXPECT_EQ(data->Now_Artifact_LV[static_cast<std::size_t>(got)], 1);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Now_Artifact_LV, static_cast<std::size_t>(got)), 0), 1);
    EXPECT_EQ(data->Artifact_COUNT, 1);
    EXPECT_EQ(p->artifact_Upgrde_BTNs[0]->Artifact_ID, got);
    EXPECT_TRUE(p->artifact_Upgrde_BTNs[0]->game_object().active_self());
    EXPECT_FALSE(p->NO_Artifact->active_self());
    EXPECT_EQ(p->Get_Artifact_Price, draw_price(1)) << "the price moves to the next entry";
    EXPECT_EQ(p->Get_Artifact_Name_label->text, Artifact_Upgrde_BTN::Name(got));
    EXPECT_EQ(p->Get_Artifact_Word_label->text,
              Artifact_Upgrde_BTN::Buff_Line(got, true, 1, true) + Artifact_Upgrde_BTN::Buff_Line(got, false, 1, true));

    // A second tap while the station runs is refused and changes nothing.
    set_crystal(draw_price(1));
    // The balance now covers a second draw, so only the running one can be the reason for
    // refusing. The old warning is cleared to prove that the text is new.
    scene->hub->Warining_MSG->text.clear();
    p->Get_Artifact();
    EXPECT_EQ(warning(), ui::Localization::get(Artifact_Panel::DRAWING_KEY));
    EXPECT_EQ(crystal(), draw_price(1));
    EXPECT_EQ(owned(), 1u);

    EXPECT_FALSE(p->Get_Artifact_popup->active_self());
    watch();
    EXPECT_TRUE(p->Get_Artifact_popup->active_self());
    EXPECT_FALSE(p->ING_BG->active_self());
    EXPECT_FALSE(p->Gas_station_Icon->active_self());
    EXPECT_TRUE(p->Gas_station_Open_Icon->active_self());
    EXPECT_EQ(p->Get_Artifact_sprite->sprite_name, Sprite_DB::me->Artifact_Sprite[static_cast<std::size_t>(got)]);

    // Closing the result popup takes only the popup away and brings back the closed station icon
    // for the next draw.
    ASSERT_TRUE(press("Get_Artifact_popup_Close_BTN"));
    EXPECT_FALSE(p->Get_Artifact_popup->active_self());
    EXPECT_TRUE(p->game_object().active_self()) << "the panel stays open under the popup";
    EXPECT_TRUE(p->Gas_station_Icon->active_self());
}

// The panel can be closed while its draw animates (the back key, the tab): the draw was already
// paid and granted, and the panel opened again draws once more instead of refusing for good.
TEST_F(ArtifactPanel, APanelClosedDuringTheDrawDrawsAgainWhenOpenedAgain) {
    set_crystal(draw_price(0) + draw_price(1));
    open();
    ASSERT_TRUE(press("Get_Artifact_BTN"));
    run(0.3);
    scene->hub->Close_Popup();
    ASSERT_FALSE(p->game_object().active_self());
    // Far longer than the animation needs: time passing with the panel hidden must not grant a
    // second artifact.
    run(10.0);
    EXPECT_EQ(owned(), 1u);

    open();
    // Opening again has to clear what the interrupted draw left behind, or the backdrop would
    // still cover the panel and the next press would be refused.
    EXPECT_FALSE(p->ING_BG->active_self());
    ASSERT_TRUE(press("Get_Artifact_BTN"));
    EXPECT_EQ(owned(), 2u);
    // Exactly two prices were put in, so an empty balance shows that each draw was paid once.
    EXPECT_EQ(crystal(), BigInteger(0));
    watch();
    EXPECT_TRUE(p->Get_Artifact_popup->active_self());
}

TEST_F(ArtifactPanel, TooLittleCrystalRefusesTheDrawWithTheNotEnoughText) {
    set_crystal(draw_price(0) - BigInteger(1));
    open();
    press("Get_Artifact_BTN");
    EXPECT_EQ(warning(), ui::Localization::get(Artifact_Upgrde_BTN::NOT_ENOUGH_KEY));
    EXPECT_FALSE(p->GET_ING);
    EXPECT_EQ(owned(), 0u);
    EXPECT_EQ(crystal(), draw_price(0) - BigInteger(1));
}

TEST_F(ArtifactPanel, TheLastUnownedArtifactIsAlwaysDrawnAndThenTheButtonGoes) {
    const std::size_t n = Artifact_DB::me->artifact_DB.size();
    // Both ends and the middle of the table are tried, as an off-by-one in choosing among unowned
    // artifacts would show at an end.
    for (std::size_t last : {std::size_t{0}, n / 2, n - 1}) {
        std::fill(data->Now_Artifact_LV.begin(), data->Now_Artifact_LV.end(), 1);
        data->Now_Artifact_LV[last] = 0;
        // With all but one owned, the draw costs entry n - 1 of the price table.
        set_crystal(draw_price(n - 1));
        open();
        ASSERT_TRUE(p->Get_Artifact_BTN->active_self());
        p->Get_Artifact();
        EXPECT_EQ(p->Artifact_ID, static_cast<int>(last));
        EXPECT_EQ(data->Now_Artifact_LV[last], 1);
        // The button goes as soon as the artifact is granted, before the animation has run.
        EXPECT_FALSE(p->Get_Artifact_BTN->active_self()) << "every artifact owned";
        watch();
        // Clears the popup stack so that the next round opens the panel from the same starting
        // point.
        scene->hub->Popup_Close_All();
    }
}
