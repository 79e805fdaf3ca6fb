#pragma once
// What a goods record of the account shop grants.
#include <string_view>

namespace quenza {

enum class ShopItemType { gem, coin };

constexpr std::string_view name(ShopItemType t) { return t == ShopItemType::gem ? "gem" : "coin"; }

}  // namespace quenza
