#pragma once
// The framework's own screens, as the game opens them through UIMgr::GetUI. Offline and headless
// they draw nothing; each keeps what it was opened with, so a front end or a test can follow it.
#include <functional>
#include <optional>
#include <string>

#include "quenza/shopdetail.h"

namespace quenza {

struct UILoading {
    int opened = 0;
    void Open() { ++opened; }
};

struct UIExit {
    int opened = 0;
    void Open() { ++opened; }
};

struct UIMain {
    int opened = 0;
    std::string gameSceneName, loginSceneName;
    void Open(std::string gameScene, std::string loginScene) {
        ++opened;
        gameSceneName = std::move(gameScene);
        loginSceneName = std::move(loginScene);
    }
};

struct UIAccount {
    int opened = 0;
    std::function<void()> isLoginAction, isRegisterAction;
    void Open(std::function<void()> login, std::function<void()> registered) {
        ++opened;
        isLoginAction = std::move(login);
        isRegisterAction = std::move(registered);
    }
};

struct UICommonTips {
    int opened = 0;
    std::string msg;
    void Open(std::string text) {
        ++opened;
        msg = std::move(text);
    }
};

// The pay page for one goods record. Offline there is no payment service: Pay stands for the
// player paying, and the account receives the goods through PlayerDataModel::Arrive.
struct UIPay {
    int opened = 0;
    std::optional<shopdetail> goods;
    void Open(const shopdetail& shopDetail) {
        ++opened;
        goods = shopDetail;
    }
    // Completes the open payment; false when none is open or the goods' amount is not a whole
    // number of at least 0.
    bool Pay();
};

}  // namespace quenza
