#pragma once
// The game's side of the account-and-shop framework: handed to the framework once at application
// start, it gives the framework the server, device and local store, opens the framework's screens
// when asked, decides whether the shop is shown, and books what the player's account receives into
// uranium. A plain object made on first use, not part of any scene, so it outlives scene reloads.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/BigInteger.h"
#include "quenza/DeviceType.h"
#include "quenza/IAppFace.h"
#include "quenza/UIMgr.h"

class AppFaceMgr : public quenza::IAppFace {
public:
    static AppFaceMgr& Instance();
    // The start-up hand-over is done.
    static inline bool isInit = false;
    // Run once at application start, before the loading scenes: hands the facade to the framework,
    // which calls Init back.
    static void Initialize();

    static constexpr std::string_view urlHost = "https://account.cannonidle.net";
    static constexpr std::string_view userPrivacyUrl = "https://policy.cannonidle.net/";
    static constexpr std::string_view USER_PROTOCOL_PAGE = "user-protocol.html";
    static constexpr std::string_view PRIVACY_POLICY_PAGE = "privacy-policy.html";
    static constexpr std::string_view REFUND_POLICY_PAGE = "refund-policy.html";
    static constexpr std::string_view LOGIN_SCENE_NAME = "Account_Login";
    static constexpr quenza::DeviceType DEVICE = quenza::DeviceType::Android;
    // The device on which the account shop exists.
    static constexpr quenza::DeviceType SHOP_DEVICE = quenza::DeviceType::Android;
    // A top-up books only an amount above this.
    static constexpr long long TOPUP_THRESHOLD = 0;
    // Where a top-up that arrives before the game scene waits, as the decimal text of its sum.
    static constexpr std::string_view TOPUP_KEY = "TopUp";
    static constexpr std::string_view TOPUP_DEFAULT = "0";

    // Plain values of the facade; the game sets neither.
    int Coin = 0;
    int Gem = 0;

    std::string_view device() const { return quenza::name(DEVICE); }
    bool IsShowShop() const;

    void Init(std::function<void()> cb) override;
    template <class T>
    void OpenUI() {
        quenza::UIMgr::GetUI<T>().Open();
    }
    void OpenUILoading() override;
    void OpenUIMain() override;
    void OpenUIAccount(std::function<void()> isLoginAction) override;
    void OpenUIPay(const quenza::shopdetail& shopDetail) override;
    void OpenUIExit() override;
    void OpenUITip(const std::string& msg) override;
    void GetShopInfo() override;
    void TopUpCoinAndGem(int coin, int gem) override;
    void UserProtocolOnclick() override;
    void PrivacyPolicyOnclick() override;
    void RefundPolicyOnclick() override;

    // Kept beside the framework's default facade; the game has no use for them.
    void OpenUIShop() {}
    void LoadConfigData() {}
    const std::map<std::string, std::string>* GetConfigData() const { return nullptr; }

    // Books the sum of the top-ups that arrived before the game scene; run once the save state has
    // loaded. A stored sum that is not a whole number of at least 0 is logged and dropped.
    void Book_Stored_TopUp();

private:
    AppFaceMgr() = default;
    // The stored sum, or nothing (logged) when the stored text is not a whole number of at least 0.
    static std::optional<engine::BigInteger> stored_topup(const std::string& text);
};
