/*
 * Credits the pending goods to the player model, as Arrive's second argument for gem goods and its
 * first for others.
 */
#include "quenza/FrameworkScreens.h"

#include <charconv>

#include "engine/Log.h"
#include "quenza/PlayerDataModel.h"
#include "quenza/ShopItemType.h"

namespace quenza {

bool UIPay::Pay() {
    if (!goods) return false;
    const shopdetail paid = *std::move(goods);
    // Emptied before parsing, so a second call credits nothing, even after a refused amount.
    goods.reset();
    int amount = 0;
    const char* end = paid.coin.data() + paid.coin.size();
    const auto [at, ec] = std::from_chars(paid.coin.data(), end, amount);
    // The whole text must be a number: "12x" is refused, as are empty, negative and overflowing
    // amounts.
    if (ec != std::errc() || at != end || amount < 0) {
        engine::Log::warning("pay: goods " + std::to_string(paid.goodsid) + " have no whole amount");
        return false;
    }
    if (paid.type == name(ShopItemType::gem))
        PlayerDataModel::GetInstance().Arrive(0, amount);
    else
        PlayerDataModel::GetInstance().Arrive(amount, 0);
    return true;
}

}  // namespace quenza
