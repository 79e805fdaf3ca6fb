#include "game/store/AppFaceMgr.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/UrlOpener.h"
#include "engine/World.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/data/Security.h"
#include "quenza/AppFace.h"
#include "quenza/FrameworkScreens.h"
#include "quenza/HttpDataManager.h"
#include "quenza/PlayerDataModel.h"

using engine::BigInteger;

namespace {
void open_page(std::string_view page) {
    std::string address(AppFaceMgr::userPrivacyUrl);
    address += page;
    engine::UrlOpener::open(address);
}

// The account's balance is asked for only where the shop sells anything.
bool shop_platform() {
    const engine::World* w = engine::World::current();
    if (!w) return false;
    const engine::Platform p = w->device().platform;
    return p == engine::Platform::Android || p == engine::Platform::IPhone;
}
}  // namespace

AppFaceMgr& AppFaceMgr::Instance() {
    static AppFaceMgr instance;
    return instance;
}

void AppFaceMgr::Initialize() {
    if (isInit) return;
    isInit = true;
    quenza::AppFace::Self().AssembleAppFace(Instance());
    engine::Log::info("store facade handed to the framework");
}

bool AppFaceMgr::IsShowShop() const { return quenza::HttpDataManager::instance().Device() == quenza::name(SHOP_DEVICE); }

// The local store on the save file is installed by the program's save before start-up, since the
// frame loop must commit it; the framework already reaches it through the framework store.
void AppFaceMgr::Init(std::function<void()> cb) {
    quenza::HttpDataManager::UrlHost = std::string(urlHost);
    quenza::HttpDataManager::CustomDevice = std::string(device());
    quenza::PlayerDataModel& model = quenza::PlayerDataModel::GetInstance();
    model.topUpCoinAndGemAction = [this](int coin, int gem) { TopUpCoinAndGem(coin, gem); };
    model.GetShopList(cb);
}

void AppFaceMgr::OpenUILoading() { OpenUI<quenza::UILoading>(); }

void AppFaceMgr::OpenUIMain() {
    quenza::UIMgr::GetUI<quenza::UIMain>().Open(GAME_SCENE_NAME, std::string(LOGIN_SCENE_NAME));
}

void AppFaceMgr::OpenUIAccount(std::function<void()> isLoginAction) {
    quenza::UIMgr::GetUI<quenza::UIAccount>().Open(std::move(isLoginAction), nullptr);
}

void AppFaceMgr::OpenUIPay(const quenza::shopdetail& shopDetail) { quenza::UIMgr::GetUI<quenza::UIPay>().Open(shopDetail); }

void AppFaceMgr::OpenUIExit() { OpenUI<quenza::UIExit>(); }

void AppFaceMgr::OpenUITip(const std::string& msg) { quenza::UIMgr::GetUI<quenza::UICommonTips>().Open(msg); }

void AppFaceMgr::GetShopInfo() {
    if (!shop_platform()) return;
    quenza::PlayerDataModel::GetInstance().GetShopInfo([this](int coin, int gem) {
        engine::Log::info("account balance: coin " + std::to_string(coin) + ", gem " + std::to_string(gem));
        TopUpCoinAndGem(coin, gem);
    });
}

std::optional<BigInteger> AppFaceMgr::stored_topup(const std::string& text) {
    auto sum = BigInteger::parse(text);
    if (sum && sum->sign() >= 0) return sum;
    engine::Log::warning("stored top-up is not a whole number of at least 0; it is dropped");
    return std::nullopt;
}

void AppFaceMgr::TopUpCoinAndGem(int coin, int gem) {
    engine::Log::info("top-up: coin " + std::to_string(coin) + ", gem " + std::to_string(gem));
    // Coins and gems are both worth one uranium each.
    const long long n = static_cast<long long>(coin) + gem;
    if (n <= TOPUP_THRESHOLD) return;
    if (Now_Data::me) {
        Now_Data::me->MEDAL_Change(BigInteger(n));
        return;
    }
    // A damaged sum is worth nothing, but the top-up that arrives now is still kept.
    const BigInteger held = stored_topup(Security::GetString(TOPUP_KEY, TOPUP_DEFAULT)).value_or(BigInteger(0));
    Security::SetString(TOPUP_KEY, (held + BigInteger(n)).to_string());
}

void AppFaceMgr::Book_Stored_TopUp() {
    if (!Now_Data::me) return;
    const std::string text = Security::GetString(TOPUP_KEY, "");
    if (text.empty()) return;
    // The booking and the removal reach the disk in the same frame's commit, so the sum is booked
    // exactly once.
    if (const auto sum = stored_topup(text); sum && sum->sign() > 0) Now_Data::me->MEDAL_Change(*sum);
    Security::DeleteKey(TOPUP_KEY);
}

void AppFaceMgr::UserProtocolOnclick() { open_page(USER_PROTOCOL_PAGE); }
void AppFaceMgr::PrivacyPolicyOnclick() { open_page(PRIVACY_POLICY_PAGE); }
void AppFaceMgr::RefundPolicyOnclick() { open_page(REFUND_POLICY_PAGE); }
