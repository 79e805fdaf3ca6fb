#include "game/store/AppFaceMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/UrlOpener.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/data/Security.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"
#include "game/store/UIShopPanel_Vantix.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "quenza/AppFace.h"
#include "quenza/FrameworkScreens.h"
#include "quenza/HttpDataManager.h"
#include "quenza/PlayerDataModel.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"

using engine::BigInteger;
using quenza::PlayerDataModel;

namespace {

// A program start without the game scene: the framework has not been handed the facade yet.
class AppFaceMgrTest : public test_support::GameFixture {
protected:
    AppFaceMgrTest() { forget_start(); }
    ~AppFaceMgrTest() override {
        if (scene) scene->destroy();
        forget_start();
    }
    static void forget_start() {
        AppFaceMgr::isInit = false;
        quenza::AppFace::Self().reset();
        PlayerDataModel::GetInstance().topUpCoinAndGemAction = nullptr;
        quenza::HttpDataManager::UrlHost.clear();
        quenza::HttpDataManager::CustomDevice.clear();
        engine::UrlOpener::clear();
    }

    void load_scene() {
        scene = std::make_unique<Game_Scene>(w(), Game_Scene::Sizes::small());
        scene->load();
    }
    BigInteger uranium() const { return scene->save_state->MEDAL - scene->save_state->PASWORD_KI_C; }
    static std::string stored_sum() { return Security::GetString(AppFaceMgr::TOPUP_KEY, "none"); }

    test_support::InstalledFrameworkStore store;
    std::unique_ptr<Game_Scene> scene;
};

TEST_F(AppFaceMgrTest, InitializeHandsTheFacadeOverOnceAndTheFrameworkStartsThroughInit) {
    PlayerDataModel::GetInstance().GetShopInfo(nullptr);  // whatever an earlier test left
    PlayerDataModel::GetInstance().Arrive(0, 12);         // paid before the game listened
    AppFaceMgr::Initialize();
    EXPECT_EQ(quenza::AppFace::Instance(), &AppFaceMgr::Instance());
    EXPECT_TRUE(quenza::AppFace::Self().ready());  // Init ran the framework's continuation
    EXPECT_EQ(quenza::HttpDataManager::UrlHost, AppFaceMgr::urlHost);
    EXPECT_EQ(quenza::HttpDataManager::CustomDevice, "Android");
    EXPECT_TRUE(PlayerDataModel::GetInstance().topUpCoinAndGemAction);
    EXPECT_FALSE(PlayerDataModel::GetInstance().ShopList.empty());
    EXPECT_TRUE(AppFaceMgr::Instance().IsShowShop());

    // A second start-up neither hands over again nor runs Init again.
    quenza::HttpDataManager::UrlHost.clear();
    AppFaceMgr::Initialize();
    EXPECT_TRUE(quenza::HttpDataManager::UrlHost.empty());
    int handovers = 0;
    for (const auto& line : engine::Log::lines()) handovers += line.find("store facade handed") != std::string::npos;
    EXPECT_EQ(handovers, 1);

    // The balance that waited is fetched only on a phone.
    AppFaceMgr::Instance().GetShopInfo();
    EXPECT_EQ(stored_sum(), "none");
    w().device().platform = engine::Platform::Android;
    AppFaceMgr::Instance().GetShopInfo();
    EXPECT_EQ(stored_sum(), "12");

    quenza::HttpDataManager::CustomDevice = "Other";
    EXPECT_FALSE(AppFaceMgr::Instance().IsShowShop());
}

TEST_F(AppFaceMgrTest, TopUpsBeforeAndAfterTheSceneLandInUraniumExactlyOnce) {
    AppFaceMgr::Initialize();
    load_scene();
    const BigInteger start = uranium();
    scene->destroy();
    scene.reset();

    // Paid while only the loading screens are up: the sum waits under its own key.
    PlayerDataModel::GetInstance().Arrive(0, 300);
    AppFaceMgr::Instance().TopUpCoinAndGem(20, 5);
    AppFaceMgr::Instance().TopUpCoinAndGem(0, 0);     // nothing above the threshold
    AppFaceMgr::Instance().TopUpCoinAndGem(-40, 10);  // nor here
    EXPECT_EQ(stored_sum(), "325");

    load_scene();
    EXPECT_EQ(uranium(), start + 325);
    EXPECT_EQ(stored_sum(), "none");

    // With the save state up a purchase is booked at once and stored with the balance.
    quenza::UIMgr::GetUI<quenza::UIPay>().Open({7, "50", "gem_01.png", 99, "gem"});
    ASSERT_TRUE(quenza::UIMgr::GetUI<quenza::UIPay>().Pay());
    EXPECT_EQ(uranium(), start + 375);
    EXPECT_EQ(scene->hub->MEDAL_label->text, (start + 375).to_string());

    // The next start books nothing twice.
    w().frame(1.0 / 60);
    scene->destroy();
    load_scene();
    EXPECT_EQ(uranium(), start + 375);
}

TEST_F(AppFaceMgrTest, AStoredSumThatIsNotAWholeNumberBooksNothing) {
    load_scene();
    const BigInteger start = uranium();
    scene->destroy();
    scene.reset();

    for (const char* bad : {"abc", "-5", "12x", " 7", "+7", "1.5"}) {
        SCOPED_TRACE(bad);
        engine::Log::clear();
        Security::SetString(AppFaceMgr::TOPUP_KEY, bad);
        load_scene();
        EXPECT_EQ(uranium(), start);
        EXPECT_EQ(stored_sum(), "none");
        EXPECT_TRUE(engine::Log::contains("stored top-up is not a whole number"));
        scene->destroy();
        scene.reset();

        // A top-up arriving over a damaged sum is still kept.
        Security::SetString(AppFaceMgr::TOPUP_KEY, bad);
        AppFaceMgr::Instance().TopUpCoinAndGem(0, 9);
        EXPECT_EQ(stored_sum(), "9");
        Security::DeleteKey(AppFaceMgr::TOPUP_KEY);
    }
}

TEST_F(AppFaceMgrTest, ScreenRequestsOpenTheFrameworkScreensAndPolicyPagesOpenInTheBrowser) {
    AppFaceMgr& face = AppFaceMgr::Instance();
    const int exits = quenza::UIMgr::GetUI<quenza::UIExit>().opened;
    face.OpenUIExit();
    EXPECT_EQ(quenza::UIMgr::GetUI<quenza::UIExit>().opened, exits + 1);
    face.OpenUIMain();
    EXPECT_EQ(quenza::UIMgr::GetUI<quenza::UIMain>().gameSceneName, GAME_SCENE_NAME);
    face.OpenUITip("hello");
    EXPECT_EQ(quenza::UIMgr::GetUI<quenza::UICommonTips>().msg, "hello");

    face.UserProtocolOnclick();
    face.PrivacyPolicyOnclick();
    face.RefundPolicyOnclick();
    const std::string base(AppFaceMgr::userPrivacyUrl);
    EXPECT_EQ(engine::UrlOpener::opened(),
              (std::vector<std::string>{base + "user-protocol.html", base + "privacy-policy.html",
                                        base + "refund-policy.html"}));
    EXPECT_EQ(face.GetConfigData(), nullptr);
}

}  // namespace

namespace {

TEST_F(AppFaceMgrTest, TheShopEntryOfTheSceneOpensItsGoodsPanelOnThePopupStack) {
    AppFaceMgr::Initialize();
    load_scene();
    w().frame(1.0 / 60);
    scene->director->GS = GS_RUNNING;  // shops are opened from the running battle's main screen
    engine::GameObject* entry = w().find("Account_Shop_BTN_gem");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->active_self());
    ASSERT_TRUE(entry->get<ui::Button>()->click());
    w().frame(1.0 / 60);
    UIShopPanel_Vantix& gems = *scene->gem_shop;
    EXPECT_TRUE(gems.game_object().active_self());
    EXPECT_EQ(gems.currentShopList.size(), 3u);  // the offline catalogue's gem goods
    EXPECT_NE(w().find("ShopItem_2"), nullptr);
    gems.CloseClick();
    EXPECT_FALSE(gems.game_object().active_self());
}

// Opened while the battle stands still (a lost stage restarting), the goods panel is not on the
// stack: its close button closes it, not the panel the player had open beneath.
TEST_F(AppFaceMgrTest, TheGoodsPanelOpenedWhileTheBattleStandsClosesItselfOnly) {
    AppFaceMgr::Initialize();
    load_scene();
    w().frame(1.0 / 60);
    scene->director->GS = GS_RUNNING;
    scene->hub->Open_Misile_Popup();
    engine::GameObject& missiles = *scene->hub->top_popup();
    scene->director->GS = GS_STOPPED;
    ASSERT_TRUE(w().find("Account_Shop_BTN_gem")->get<ui::Button>()->click());
    engine::GameObject& gems = scene->gem_shop->game_object();
    ASSERT_TRUE(gems.active_self());
    engine::GameObject* close = nullptr;
    for (engine::GameObject* child : gems.children())
        if (child->name == "Close_BTN") close = child;
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->get<ui::Button>()->click());
    EXPECT_FALSE(gems.active_self());
    EXPECT_TRUE(missiles.active_self());
    EXPECT_EQ(scene->hub->top_popup(), &missiles);
}

}  // namespace
