#pragma once
// The framework's player-data model: the account's shop list and the coins and gems that reach
// the account. Offline there is no server: the entries already sit in the local store and reach the
// disk with the frame's commit, so a save completes at once, and the shop list is the framework's
// own catalogue.
#include <cstddef>
#include <functional>
#include <vector>

#include "quenza/shopdetail.h"

namespace quenza {

class PlayerDataModel {
public:
    static PlayerDataModel& GetInstance();

    // Called with the coins and gems that reach the account, each arrival once.
    std::function<void(int coin, int gem)> topUpCoinAndGemAction;
    // The goods, in the server's order; filled by GetShopList.
    std::vector<shopdetail> ShopList;

    // Hands the player's data to the framework; `cb`, when given, runs once the save is done.
    void SaveData(const std::function<void()>& cb = nullptr);
    // How many saves were handed over since the program started.
    std::size_t saves() const { return m_saves; }

    // Fetches the goods into ShopList, then runs `cb` when given.
    void GetShopList(const std::function<void()>& cb);
    // Hands the coins and gems the account holds and nobody has taken yet to `cb` and clears them,
    // so the same arrival is never handed out twice.
    void GetShopInfo(const std::function<void(int coin, int gem)>& cb);
    // Coins and gems reach the account (a payment went through): they go to
    // topUpCoinAndGemAction when it is set, else they wait for GetShopInfo. Negative amounts are
    // ignored.
    void Arrive(int coin, int gem);

private:
    PlayerDataModel() = default;
    std::size_t m_saves = 0;
    long long m_coin = 0;
    long long m_gem = 0;
};

}  // namespace quenza
