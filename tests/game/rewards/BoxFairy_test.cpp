/*
 * Drives the box fairies through a complete scene. Setting starts a fairy of a given kind, it
 * crosses the field in fixed steps, and Touch opens the shared popup with that fairy as its
 * target. Closing the popup, with or without a take, pays the closing rewards and hides the fairy,
 * while a fairy that flies off by itself pays nothing. The tests therefore follow the order
 * Setting, Touch, then a take or Close_Popup, and compare balances before and after.
 */
#include "game/rewards/BoxFairy.h"

#include <gtest/gtest.h>

#include "game/battle/ActionMan.h"
#include "game/battle/Fight_Item.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"

namespace {
class FairyTest : public test_support::SceneFixture {
protected:
    // The popup stack takes popups only while the battle runs, so the tests that look at popups[0]
    // depend on this state.
    FairyTest() { scene->director->GS = GS_RUNNING; }
    BoxFairy& boy() { return *scene->director->BoxFairy_BOY; }
    Fairybox_POPUP& popup() { return *scene->hub->fairybox_POPUP; }
};
}  // namespace

TEST_F(FairyTest, EachVariantStartsFromItsOwnPointWithItsOwnPicture) {
    auto& man = *scene->director->BoxFairy_MAN;
    boy().Setting(0);
    man.Setting(BoxFairy::KIND_SPLIT);
    for (auto [f, start, is_boy] : {std::tuple{&boy(), Game_Scene::FAIRY_POINT_A, true},
                                    std::tuple{&man, Game_Scene::FAIRY_POINT_B, false}}) {
        EXPECT_TRUE(f->game_object().active_self());
        EXPECT_EQ(f->transform().position(), start);
        // Exactly one picture may be on: the boy's is compared with is_boy and the man's with its
        // opposite.
        EXPECT_EQ(f->FairyBOX_BOY->active_self(), is_boy);
        EXPECT_EQ(f->FairyBOX_MAN->active_self(), !is_boy);
        EXPECT_EQ(f->ROLL_COUNT, BoxFairy::START_ROLL_COUNT);
    }
}

TEST_F(FairyTest, CrossesTheFieldThroughEveryTurnAndEscapesHidden) {
    boy().Setting(2);
    // The starting count goes in first, so the list holds each value of ROLL_COUNT in the order
    // the flight reached it.
    std::vector<int> stages{boy().ROLL_COUNT};
    int facing_wrong = 0;
    // The step limit ends the loop even if the fairy never leaves; the check after it then fails
    // instead of the test hanging.
    for (int step = 0; step < 5000 && boy().game_object().active_self(); ++step) {
        w().frame(engine::World::kFixedStep);
        if (boy().ROLL_COUNT != stages.back()) stages.push_back(boy().ROLL_COUNT);
        // It faces where it flies.
        if (boy().game_object().active_self() && (boy().transform().local_scale().x > 0) != (boy().Speed > 0))
            ++facing_wrong;
    }
    EXPECT_FALSE(boy().game_object().active_self()) << "an untouched fairy escapes";
    EXPECT_EQ(stages, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(facing_wrong, 0);
    // The last leg runs toward smaller x, so the fairy is hidden only after passing the last bound
    // on that side.
    EXPECT_LT(boy().transform().position().x, BoxFairy::TURNS.back().bound);
}

TEST_F(FairyTest, StandsStillWhileTheBattleClockIsStopped) {
    boy().Setting(0);
    scene->director->Game_Speed = 0;
    const float x = boy().transform().position().x;
    run(2.0);
    EXPECT_EQ(boy().transform().position().x, x);
    scene->director->Game_Speed = 2;
    run(0.5);
    // Half a second at speed 2 covers START_SPEED * 2 * 0.5, the distance of one second at speed
    // 1. The tolerance leaves room for rounding.
    EXPECT_NEAR(boy().transform().position().x - x, BoxFairy::START_SPEED * 2 * 0.5f, 0.05f);
}

TEST_F(FairyTest, ATapOpensThePopupUnlessAnotherPopupIsOpen) {
    boy().Setting(3);
    auto& other = w().create("other");
    // A plain object in the first slot is enough to count as an open popup.
    scene->hub->popups[0] = &other;
    boy().Touch();
    EXPECT_FALSE(popup().game_object().active_self());

    scene->hub->popups[0] = nullptr;
    boy().Touch();
    EXPECT_TRUE(popup().game_object().active_self());
    EXPECT_EQ(popup().target, &boy());
    // The kind given to Setting reaches the popup through the tap, and there it selects the
    // reward.
    EXPECT_EQ(popup().Fairy_ID, 3);
    EXPECT_EQ(scene->hub->popups[0], &popup().game_object());
}

TEST_F(FairyTest, ClosingThePopupThrowsCoinsAtTheFairyAndMakesItVanishOnce) {
    boy().Setting(0);
    run(0.5);
    // Taken before the tap, because the coins must land where the fairy was and it is hidden by
    // the time they are checked.
    const engine::Vec3 at = boy().transform().position();
    // Starting off zero makes the wrap visible: five throws use slots 1, 2, 0, 1, 2 and leave the
    // cursor at (1 + 5) % 3 = 0.
    OBJ_Pool::Coin_Number = 1;
    auto candy = [this] { return scene->save_state->Event_Candy - scene->save_state->PASWORD_Event_Candy; };
    const int candy_before = candy();
    boy().Touch();
    scene->hub->Close_Popup();
    EXPECT_EQ(candy(), candy_before + BoxFairy::EXIT_CANDY);
    EXPECT_FALSE(boy().game_object().active_self());
    EXPECT_FALSE(popup().game_object().active_self());
    // Five coins from a pool of three: the cursor wrapped and every coin lies at the fairy.
    EXPECT_EQ(OBJ_Pool::Coin_Number, (1 + Fairybox_POPUP::CLOSING_COINS) % 3);
    for (Fight_Item* coin : scene->pool->Coin) {
        EXPECT_TRUE(coin->game_object().active_self());
        EXPECT_EQ(coin->transform().position(), at);
    }
    EXPECT_TRUE(scene->pool->effect_boom[0]->active_self());
    EXPECT_TRUE(scene->pool->effect_die[0]->active_self());
    EXPECT_EQ(OBJ_Pool::effect_boom_Number, 1);

    // Hiding it again without a new tap gives nothing more.
    popup().game_object().set_active(true);
    popup().game_object().set_active(false);
    // A second vanish would have moved the boom cursor off 1.
    EXPECT_EQ(OBJ_Pool::effect_boom_Number, 1);
}

TEST_F(FairyTest, TheAllyRewardSendsTheDropInAllyForItsCount) {
    for (auto [twice, count] : {std::pair{false, Fairybox_POPUP::ACTION_MAN_COUNT},
                                std::pair{true, Fairybox_POPUP::ACTION_MAN_COUNT_DOUBLE}}) {
        // The ally is put away before each round; otherwise the second would find it still active
        // from the first and prove nothing.
        scene->action_man->game_object().set_active(false);
        boy().Setting(Fairybox_POPUP::KIND_ACTION_MAN);
        boy().Touch();
        popup().REWARD_GET(twice);
        EXPECT_EQ(scene->action_man->Go_Stage_Count, count);
        EXPECT_TRUE(scene->action_man->game_object().active_self());
        EXPECT_FALSE(popup().game_object().active_self());
        EXPECT_FALSE(boy().game_object().active_self());
    }
}

namespace {
class FairyRewardTest : public test_support::SceneFixture {
protected:
    FairyRewardTest() : SceneFixture(small_with_tables()) { scene->director->GS = GS_RUNNING; }
    Now_Data& data() { return *scene->save_state; }
    Fairybox_POPUP& popup() { return *scene->hub->fairybox_POPUP; }
    // The stored amounts carry an offset, kept in the matching PASWORD_ field. These helpers
    // subtract it, so tests compare the balance itself.
    engine::BigInteger gold() { return data().GOLD - data().PASWORD_KI_A; }
    engine::BigInteger medals() { return data().MEDAL - data().PASWORD_KI_C; }
    // Closes without choosing a take, so whatever is paid comes from the closing alone. Setting
    // also brings back a fairy hidden by an earlier closing.
    void tap_and_close(BoxFairy& f, int kind) {
        f.Setting(kind);
        f.Touch();
        scene->hub->Close_Popup();
    }
};
}  // namespace

TEST_F(FairyRewardTest, EveryClosingPaysGoldCountsTheFairyAndOnlyAManFairyGivesUranium) {
    data().LV = 25;
    // The uranium that closing a man fairy pays; the balance of 3 checked below comes from here.
    data().FAIRY_URANUM = 3;
    auto& quest = *scene->hub->sub_quest_ui[0];
    quest.Sub_Quest_ID = 1;
    quest.Sub_Quest_Goal_Type = Quest_Goal_Type::NOW_FARIY;
    // With a goal of 2 the button must stay off after the first fairy and come on with the second,
    // so a closing that failed to reach the quest would show.
    quest.goal_value = 2;
    data().sub_quest_count = 1;

    tap_and_close(*scene->director->BoxFairy_BOY, 0);
    const engine::BigInteger one_closing = gold();
    EXPECT_GT(one_closing, 0);
    // Get_gold holds the payment of the latest closing, which is the whole balance after the first
    // one.
    EXPECT_EQ(popup().Get_gold, one_closing);
    EXPECT_EQ(medals(), 0) << "a boy fairy gives no uranium";
    EXPECT_EQ(data().NOW_FARIY, 1);
    EXPECT_FALSE(quest.Clear_BTN->active_self());

    tap_and_close(*scene->director->BoxFairy_MAN, Fairybox_POPUP::KIND_MINERAL_GOLREM);
    // The closing gold depends on neither the variant nor the kind here: two closings at the same
    // level pay exactly twice one.
    EXPECT_EQ(gold(), one_closing * 2);
    EXPECT_EQ(medals(), 3);
    EXPECT_EQ(data().NOW_FARIY, 2);
    EXPECT_EQ(data().ALL_FAIRY, 2);
    // The total is also written to storage, as text, and not just counted in memory.
    EXPECT_EQ(Security::GetString(SaveKeys::ALL_FAIRY, ""), "2");
    EXPECT_TRUE(quest.Clear_BTN->active_self()) << "the fairy quest slot saw both fairies";
}

TEST_F(FairyRewardTest, AnEscapedFairyGivesNothingAndIsNotCounted) {
    auto& f = *scene->director->BoxFairy_BOY;
    f.Setting(0);
    for (int i = 0; i < 5000 && f.game_object().active_self(); ++i) w().frame(engine::World::kFixedStep);
    ASSERT_FALSE(f.game_object().active_self());
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(data().NOW_FARIY, 0);
    // The cursor moves with each coin thrown, so 0 goes with a fairy that left without a closing.
    EXPECT_EQ(OBJ_Pool::Coin_Number, 0);
}

TEST_F(FairyRewardTest, TheDoubledGoldTakeCostsUraniumAndPaysTheVariantsDoubledAmount) {
    data().LV = 30;
    auto& man = *scene->director->BoxFairy_MAN;
    // Exactly the price is credited, so a balance of 0 after the take proves the full charge.
    data().MEDAL_Change(Fairybox_POPUP::PRICES[Fairybox_POPUP::KIND_GOLD_MAN].medal);
    man.Setting(Fairybox_POPUP::KIND_GOLD_MAN);
    man.Touch();
    // The tap fills in the plain amount. It is read before the take, which pays it multiplied by
    // MAN_GOLD_FACTOR.
    const engine::BigInteger offered = popup().GET_value;
    ASSERT_GT(offered, 0);
    const engine::BigInteger before = gold();
    popup().Get_by_Medal();
    EXPECT_EQ(medals(), 0);
    // The take also closes the popup, so the closing gold arrives in the same step and has to be
    // added to the expected sum.
    EXPECT_EQ(gold() - before, offered * Fairybox_POPUP::MAN_GOLD_FACTOR + popup().Get_gold)
        << "the doubled reward and the closing gold";
}

TEST_F(FairyTest, PaidTakesWithoutTheCurrencyOpenTheShopHintAndGrantNothing) {
    boy().Setting(Fairybox_POPUP::KIND_ACTION_MAN);
    boy().Touch();
    popup().Get_by_Stone();
    EXPECT_TRUE(scene->hub->Go_Shop_panel_Hellstone->active_self());
    EXPECT_TRUE(popup().game_object().active_self()) << "the popup stays open";
    EXPECT_FALSE(scene->action_man->game_object().active_self());
    // The refused stone take left the popup open on the same fairy, so the other currency can be
    // tried without a new tap.
    popup().Get_by_Medal();
    EXPECT_TRUE(scene->hub->Go_Shop_panel_Uranium->active_self());
    EXPECT_FALSE(scene->action_man->game_object().active_self());
}

TEST_F(FairyTest, EachTakeGrantsItsKindsPlainOrDoubledReward) {
    auto& data = *scene->save_state;
    auto medals = [&] { return data.MEDAL - data.PASWORD_KI_C; };
    auto& man = *scene->director->BoxFairy_MAN;
    struct Case {
        int kind;
        bool twice;
    };
    for (auto [kind, twice] : {Case{Fairybox_POPUP::KIND_URANIUM, false}, Case{Fairybox_POPUP::KIND_URANIUM, true}}) {
        const auto before = medals();
        man.Setting(kind);
        man.Touch();
        // Each tap draws a new amount, with the lower limit included and the upper one excluded.
        // It must be read after Touch and before the take, as the expected payment is built from
        // it.
        const int drawn = popup().GET_value_INT;
        EXPECT_GE(drawn, Fairybox_POPUP::URANIUM_MIN);
        EXPECT_LT(drawn, Fairybox_POPUP::URANIUM_MAX);
        popup().REWARD_GET(twice);
        EXPECT_EQ(medals() - before, twice ? drawn * Fairybox_POPUP::URANIUM_DOUBLE : drawn);
    }

    // The P-stone take grants exactly the plain take.
    data.P_STONE_Change(Fairybox_POPUP::PRICES[Fairybox_POPUP::KIND_MINERAL_GOLREM].stone);
    man.Setting(Fairybox_POPUP::KIND_MINERAL_GOLREM);
    man.Touch();
    popup().Get_by_Stone();
    // Only the price was credited, so nothing may be left over.
    EXPECT_EQ(data.P_STONE - data.PASWORD_KI_D, 0);
    EXPECT_TRUE(scene->cannon->MINERAL_GOLREM_ING);
    EXPECT_EQ(scene->cannon->Now_MINERAL_GOLREM_Time, Fairybox_POPUP::GOLREM_TIME);

    man.Setting(Fairybox_POPUP::KIND_AUTOSHOT_BOOSTER);
    man.Touch();
    popup().REWARD_GET(true);
    EXPECT_EQ(data.Booster_LOCKON, Fairybox_POPUP::AUTOSHOT_STEP_DOUBLE);
    // The fallback of -1 would come back if the step had changed in memory but had not been saved.
    EXPECT_EQ(Security::GetInt(SaveKeys::Booster_LOCKON, -1), Fairybox_POPUP::AUTOSHOT_STEP_DOUBLE);

    boy().Setting(Fairybox_POPUP::KIND_BOX);
    boy().Touch();
    popup().Get_Normal();
    EXPECT_EQ(data.BOX_Count[Fairybox_POPUP::BOX_KIND], 1);
    EXPECT_TRUE(scene->hub->Box_BTN->active_self());
}

TEST_F(FairyTest, APopupOpenedWhileTheBattleIsPausedStillClosesWithItsTakeAndSendsTheFairyOff) {
    scene->director->GS = GS_PAUSED;
    boy().Setting(Fairybox_POPUP::KIND_ACTION_MAN);
    boy().Touch();
    ASSERT_TRUE(popup().game_object().active_self());
    EXPECT_EQ(scene->hub->popups[0], nullptr) << "the stack takes popups only while the battle runs";
    // The first slot is empty, so this closing cannot depend on the popup being on the stack.
    popup().Get_Normal();
    EXPECT_FALSE(popup().game_object().active_self());
    EXPECT_FALSE(boy().game_object().active_self());
    EXPECT_EQ(scene->action_man->Go_Stage_Count, Fairybox_POPUP::ACTION_MAN_COUNT);
}
