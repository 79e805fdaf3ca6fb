/*
 * Fills the shop list from a fixed catalogue and tracks coins and gems that reach the account.
 * Arrive gives them to the bound action or adds them to the held totals, which GetShopInfo later
 * drains.
 */
#include "quenza/PlayerDataModel.h"

#include <algorithm>
#include <climits>

namespace quenza {
namespace {
// What the offline shop sells; prices in hundredths.
const std::vector<shopdetail>& catalogue() {
    static const std::vector<shopdetail> goods{
        {1, "100", "gem_01.png", 99, "gem"},     {2, "550", "gem_02.png", 499, "gem"},
        {3, "1200", "gem_03.png", 999, "gem"},   {4, "1000", "coin_01.png", 99, "coin"},
        {5, "6000", "coin_02.png", 499, "coin"},
    };
    return goods;
}

// As much of a held amount as fits an int; the rest stays held.
int take(long long& held) {
    // A held 3,000,000,000 hands out 2,147,483,647 and keeps 852,516,353 for the next call.
    const long long part = std::min<long long>(held, INT_MAX);
    held -= part;
    return static_cast<int>(part);
}
}  // namespace

PlayerDataModel& PlayerDataModel::GetInstance() {
    static PlayerDataModel instance;
    return instance;
}

void PlayerDataModel::SaveData(const std::function<void()>& cb) {
    ++m_saves;
    if (cb) cb();
}

void PlayerDataModel::GetShopList(const std::function<void()>& cb) {
    // Assigned whole, so repeated fetches never pile up duplicates.
    ShopList = catalogue();
    if (cb) cb();
}

void PlayerDataModel::GetShopInfo(const std::function<void(int, int)>& cb) {
    // Both amounts leave the totals before cb runs, so a callback that asks again cannot receive
    // them twice.
    const int coin = take(m_coin);
    const int gem = take(m_gem);
    if (cb) cb(coin, gem);
}

void PlayerDataModel::Arrive(int coin, int gem) {
    // Each amount is clamped on its own: (-5, 10) arrives as 0 coins and 10 gems.
    coin = std::max(coin, 0);
    gem = std::max(gem, 0);
    if (topUpCoinAndGemAction) {
        topUpCoinAndGemAction(coin, gem);
        return;
    }
    m_coin += coin;
    m_gem += gem;
}

}  // namespace quenza
