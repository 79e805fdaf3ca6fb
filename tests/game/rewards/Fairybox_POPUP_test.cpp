// The fairy popup by kind: what each kind pays, the instant booster and the uranium paid at once,
// each variant's buttons and labels, the bonus boxes, the saved shop offer and the closing shots.
#include "game/rewards/Fairybox_POPUP.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "game/battle/ActionMan.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Box_buy_window.h"
#include "game/rewards/Shop_Panel.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"

using P = Fairybox_POPUP;

namespace {
// These tests send a fairy of a chosen kind, tap it, and check what its popup offers and pays.
// tap() prepares the boy or man fairy and touches it; the popup then holds the rolled amounts in
// GET_value, GET_value_INT and Get_gold, which the tests read to know what to expect. Random
// outcomes are forced by setting a chance to an extreme, or covered by repetition. Popups left
// open affect later taps, so tests that go on to another kind close them first.
class FairyKindTest : public test_support::SceneFixture {
protected:
    // A zero At_Once_Per keeps uranium from being paid without a popup, so a test that wants this
    // raises the chance itself. The battle runs so that popups join the stack.
    FairyKindTest() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        data().LV = 20;
        popup().At_Once_Per = 0;
    }
    Now_Data& data() { return *scene->save_state; }
    P& popup() { return *scene->hub->fairybox_POPUP; }
    Main_Player& cannon() { return *scene->cannon; }
    BoxFairy& fairy(int kind) { return BoxFairy::Is_Boy_Kind(kind) ? *scene->director->BoxFairy_BOY : *scene->director->BoxFairy_MAN; }
    // Setting() has to come first because it gives the fairy its kind, and Touch() then acts on
    // that kind. The same two fairy objects serve all kinds, so each tap sets the kind again.
    void tap(int kind) {
        fairy(kind).Setting(kind);
        fairy(kind).Touch();
    }
    // As with the other balances, the amount owned is the stored value minus its offset field.
    engine::BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    engine::BigInteger medals() { return data().MEDAL - data().PASWORD_KI_C; }
    bool shown(engine::GameObject* o) { return o->active_self(); }
};
}  // namespace

TEST_F(FairyKindTest, EachKindsPlainTakePaysItsReward) {
    // The man fairy's takes are paid in P-stones, so the balance has to cover every such kind in
    // the loop and the gold after it.
    data().P_STONE_Change(1000);
    // Each kind pays into a different object, so the case carries its own check, which is called
    // only after the reward has been taken.
    struct Case {
        int kind;
        std::function<bool()> paid;
    };
    const Case cases[] = {
        {P::KIND_GOLD_BOY, [] { return true; }},  // its gold is checked below
        {P::KIND_ACTION_MAN, [this] { return scene->action_man->Go_Stage_Count == P::ACTION_MAN_COUNT; }},
        {P::KIND_BOX, [this] { return scene->hub->box_Open_Panel->Target_Box_ID == P::BOX_KIND; }},
        {P::KIND_MINERAL_GOLREM, [this] { return cannon().Now_MINERAL_GOLREM_Time == P::GOLREM_TIME; }},
        {P::KIND_AUTOSHOT_BOOSTER, [this] { return data().Booster_LOCKON == P::AUTOSHOT_STEP; }},
    };
    for (const auto& [kind, paid] : cases) {
        tap(kind);
        ASSERT_TRUE(popup().game_object().active_self()) << kind;
        // The balance is read after the tap and before the take, so the difference holds only what
        // the take itself paid.
        const engine::BigInteger before = gold();
        if (BoxFairy::Is_Boy_Kind(kind))
            popup().Get_Normal();
        else
            popup().Get_by_Stone();  // the man fairy's plain take costs P-stones
        EXPECT_TRUE(paid()) << kind;
        EXPECT_FALSE(popup().game_object().active_self());
        // The payment has two parts, the popup's main value and Get_gold, and leaving out either
        // would make the comparison wrong.
        if (kind == P::KIND_GOLD_BOY) EXPECT_EQ(gold() - before, popup().GET_value + popup().Get_gold);
        // The box kind leaves the box panel open after the take, so it is closed before the next
        // fairy is tapped.
        if (scene->hub->box_Open_Panel->game_object().active_self()) scene->hub->box_Open_Panel->Close();
    }
    // The man's gold: plain for P-stones, doubled for uranium, as its labels say.
    tap(P::KIND_GOLD_MAN);
    // The expected amount goes through the same INT_to_ABC formatting as the label and is searched
    // for inside it, so the wording around it does not matter.
    EXPECT_NE(popup().Medal_BTN_label->text.find(Now_Data::INT_to_ABC(popup().GET_value * P::MAN_GOLD_FACTOR)),
              std::string::npos);
    EXPECT_NE(popup().ADs_BTN_2_label->text.find(Now_Data::INT_to_ABC(popup().GET_value)), std::string::npos);
    const engine::BigInteger before = gold();
    popup().Get_by_Stone();
    EXPECT_EQ(gold() - before, popup().GET_value + popup().Get_gold);
}

TEST_F(FairyKindTest, UraniumComesThroughThePopupOrNowAndThenAtOnce) {
    tap(P::KIND_URANIUM);
    ASSERT_TRUE(popup().game_object().active_self());
    EXPECT_NE(popup().Reward_label->text.find(std::to_string(popup().GET_value_INT)), std::string::npos);
    scene->hub->Close_Popup();

    // Here the roll maximum itself is enough to make the payment certain, whereas the bonus box
    // chances below are set one above theirs.
    popup().At_Once_Per = P::AT_ONCE_ROLL_MAX;
    const engine::BigInteger before = medals();
    const auto counted = data().NOW_FARIY;
    tap(P::KIND_URANIUM);
    EXPECT_FALSE(popup().game_object().active_self()) << "no popup";
    // The amount is still rolled into GET_value_INT when no popup opens, so it can be compared
    // with the uranium gained.
    EXPECT_EQ(medals() - before, popup().GET_value_INT);
    EXPECT_FALSE(fairy(P::KIND_URANIUM).game_object().active_self()) << "the fairy goes";
    EXPECT_EQ(data().NOW_FARIY, counted + 1);
}

TEST_F(FairyKindTest, TheInstantBoosterStartsAShortBoosterButNeverOneAlreadyRunning) {
    // The skill is drawn at random, so several passes are made to meet different ones, and the
    // checks hold for whichever comes.
    for (int i = 0; i < 12; ++i) {
        // Clearing all four flags first means that a flag set afterwards can only come from this
        // tap.
        cannon().Cloudshot_ING = cannon().Double_Shot_ING = cannon().Add_SteamPACK_ING = cannon().FAST_MARINE_ING = false;
        tap(P::KIND_INSTANT_BOOSTER);
        EXPECT_FALSE(popup().game_object().active_self());
        const int skill = popup().GET_value_INT;
        ASSERT_GE(skill, P::BOOSTER_SKILL_MIN);
        // The upper bound is exclusive: BOOSTER_SKILL_MAX itself is never a valid skill.
        ASSERT_LT(skill, P::BOOSTER_SKILL_MAX);
        // The order has to follow the skill numbers, because the array is indexed by skill -
        // BOOSTER_SKILL_MIN: the lowest skill is Cloudshot and the next one Double_Shot.
        const bool running[] = {cannon().Cloudshot_ING, cannon().Double_Shot_ING, cannon().Add_SteamPACK_ING,
                                cannon().FAST_MARINE_ING};
        EXPECT_EQ(std::count(std::begin(running), std::end(running), true), 1) << skill;
        EXPECT_TRUE(running[skill - P::BOOSTER_SKILL_MIN]) << skill;
        if (skill == Main_Player::SKILL_FAST_UNITS) EXPECT_EQ(cannon().Now_FAST_MARINE_Time, P::FAST_UNITS_TIME);
    }
    // One count per pass gives 12, which also relies on the save starting at zero.
    EXPECT_EQ(data().NOW_FARIY, 12) << "each fairy is counted";

    // With all four running, whichever skill is drawn is already active. The time of 99 would
    // change if the short booster replaced or extended it.
    cannon().Cloudshot_ING = cannon().Double_Shot_ING = cannon().Add_SteamPACK_ING = cannon().FAST_MARINE_ING = true;
    cannon().Now_Cloudshot_Time = cannon().Now_Double_Shot_Time = cannon().Now_SteamPACK_Time =
        cannon().Now_FAST_MARINE_Time = 99;
    tap(P::KIND_INSTANT_BOOSTER);
    for (float t : {cannon().Now_Cloudshot_Time, cannon().Now_Double_Shot_Time, cannon().Now_SteamPACK_Time,
                    cannon().Now_FAST_MARINE_Time})
        EXPECT_EQ(t, 99);
}

TEST_F(FairyKindTest, EachVariantShowsItsOwnButtonsAndABonusBoxByItsChance) {
    // One above the highest roll makes the bonus box certain, so the test does not depend on luck.
    data().Fairy_Wood_Box_Per = P::BONUS_ROLL_MAX + 1;
    tap(P::KIND_ACTION_MAN);
    EXPECT_TRUE(shown(popup().Normal_BTN));
    EXPECT_TRUE(shown(popup().ADs_BTN));
    EXPECT_FALSE(shown(popup().ADs_BTN_2));
    EXPECT_EQ(scene->hub->box_Open_Panel->Target_Box_ID, P::WOOD_BOX_KIND) << "the wood box opened at once";
    // The price shown comes from the PRICES entry at the fairy's kind.
    EXPECT_EQ(popup().Medal_price_label->text, std::to_string(P::PRICES[P::KIND_ACTION_MAN].medal));
    scene->hub->Popup_Close_All();

    // The wood box chance is still above its maximum from the first half, yet this kind must end
    // with the supply box as the panel's target.
    data().Fairy_Suply_Box_Per = P::BONUS_ROLL_MAX + 1;
    tap(P::KIND_MINERAL_GOLREM);
    EXPECT_FALSE(shown(popup().Normal_BTN));
    EXPECT_FALSE(shown(popup().ADs_BTN));
    EXPECT_TRUE(shown(popup().ADs_BTN_2));
    EXPECT_TRUE(shown(popup().Medal_BTN));
    EXPECT_EQ(scene->hub->box_Open_Panel->Target_Box_ID, P::SUPPLY_BOX_KIND);
}

TEST_F(FairyKindTest, ClosingFiresTheFairysExtraShots) {
    data().FAIRY_Boom = 3;
    tap(P::KIND_ACTION_MAN);
    // The log is cleared after the tap, so a line found below can only come from closing the
    // popup.
    engine::Log::clear();
    scene->hub->Close_Popup();
    const auto& lines = engine::Log::lines();
    // The burst line must carry the number set in FAIRY_Boom, so the prefix is searched together
    // with the 3.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find(std::string(Main_Player::FAIRY_BURST_LOG) + "3") != std::string::npos; }),
              lines.end());
}

TEST_F(FairyKindTest, ASavedShopOfferOpensOnceInPlaceOfThePopup) {
    auto& fm = *scene->director;
    // The saved id is an index into the shop's item buttons, so 1 must open the buy window for
    // Shop_Item_BTNs[1].
    fm.SAVE_POPUP_ID = 1;
    tap(P::KIND_ACTION_MAN);
    auto& window = *scene->hub->shop_Panel->box_buy_window;
    EXPECT_TRUE(window.game_object().active_self());
    EXPECT_EQ(window.target_BTN, scene->hub->shop_Panel->Shop_Item_BTNs[1]);
    EXPECT_FALSE(popup().game_object().active_self());
    EXPECT_TRUE(fairy(P::KIND_ACTION_MAN).game_object().active_self()) << "the fairy flies on";
    // The offer is used up when it is shown. If the id stayed set, every later tap would open the
    // shop window and never the fairy.
    EXPECT_EQ(fm.SAVE_POPUP_ID, Fight_Master::NO_SAVED_POPUP);
    scene->hub->Popup_Close_All();
    // No Setting() is needed here because the fairy was not consumed and still has its kind.
    fairy(P::KIND_ACTION_MAN).Touch();
    EXPECT_TRUE(popup().game_object().active_self()) << "the next tap opens the fairy";
    scene->hub->Popup_Close_All();

    // One above the limit is the first value at which a saved offer no longer takes the place of
    // the fairy's popup, even though an offer is set again on the next line.
    data().ALL_DROPPORT = BoxFairy::SAVED_OFFER_DROPPORTS + 1;
    fm.SAVE_POPUP_ID = 1;
    tap(P::KIND_ACTION_MAN);
    EXPECT_FALSE(window.game_object().active_self()) << "past its drop ports the player gets the fairy";
    EXPECT_TRUE(popup().game_object().active_self());
}

// A fairy tapped while the battle stood still (a restart's countdown) opens its popup off the
// stack: taking the reward once the battle runs again closes that popup, not the panel the
// player opened meanwhile.
TEST_F(FairyKindTest, TakingARewardShownWhileTheBattleStoodClosesThePopupOnly) {
    scene->director->GS = GS_STOPPED;
    tap(P::KIND_GOLD_BOY);
    ASSERT_TRUE(popup().game_object().active_self());
    // This confirms the starting point: the fairy's popup is visible but not on the stack.
    ASSERT_EQ(scene->hub->top_popup(), nullptr);
    scene->director->GS = GS_RUNNING;
    // The battle runs again, so this popup does join the stack and becomes its top. Closing
    // whatever is on top would therefore take away the wrong one.
    scene->hub->Open_Misile_Popup();
    engine::GameObject& missiles = scene->hub->Misile_Upgrade_Popup->game_object();
    const engine::BigInteger before = gold();
    popup().Get_Normal();
    // Only an increase is checked here, since the exact amount for this kind is covered by the
    // test of plain takes.
    EXPECT_GT(gold(), before);
    EXPECT_FALSE(popup().game_object().active_self());
    EXPECT_TRUE(missiles.active_self());
    // The missile popup must be both visible and still on top, because removing it from the stack
    // alone would leave it on screen with nothing tracking it.
    EXPECT_EQ(scene->hub->top_popup(), &missiles);
}
