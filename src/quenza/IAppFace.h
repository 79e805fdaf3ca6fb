#pragma once
// What the framework asks of the game: the game implements this facade and hands it over at
// start-up (AppFace::AssembleAppFace). The framework's screens reach the game only through it.
#include <functional>
#include <string>

#include "quenza/shopdetail.h"

namespace quenza {

class IAppFace {
public:
    virtual ~IAppFace() = default;

    // Called by the framework once the facade is handed over; `cb` is the framework's own
    // continuation, to be passed to a framework operation that runs it when done.
    virtual void Init(std::function<void()> cb) = 0;
    virtual void OpenUILoading() = 0;
    virtual void OpenUIMain() = 0;
    virtual void OpenUIAccount(std::function<void()> isLoginAction) = 0;
    virtual void OpenUIPay(const shopdetail& shopDetail) = 0;
    virtual void OpenUIExit() = 0;
    virtual void OpenUITip(const std::string& msg) = 0;
    // Asks for the account's coins and gems; what arrives is booked through TopUpCoinAndGem.
    virtual void GetShopInfo() = 0;
    virtual void TopUpCoinAndGem(int coin, int gem) = 0;
    virtual void UserProtocolOnclick() = 0;
    virtual void PrivacyPolicyOnclick() = 0;
    virtual void RefundPolicyOnclick() = 0;
};

}  // namespace quenza
