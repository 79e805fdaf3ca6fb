#pragma once
// One goods record of the account shop, as the server lists it.
#include <string>

namespace quenza {

struct shopdetail {
    int goodsid = 0;
    std::string coin;   // the amount of the goods, as decimal text
    std::string image;  // the picture's file name
    int price = 0;      // in hundredths of the price's currency
    std::string type;   // the name of a ShopItemType value
};

}  // namespace quenza
