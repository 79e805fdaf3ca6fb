/*
 * Builds one goods row, fills it from a goods record and passes that record on when the row is
 * pressed. Make creates the labels, picture and button; SetData keeps its own copy of the record
 * and turns it into texts and a sprite name; BuyItemOnclick hands over that kept copy, so SetData
 * has to come before a press.
 */
#include "game/store/UIShopItem_Vantix.h"

#include <cstdlib>

#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "quenza/AppFace.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {
// Digits with a comma between each group of three, counted from the right.
std::string grouped(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one at i =
        // 1 and i = 4. The i > 0 test keeps "123" from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string without_all(std::string text, const std::string& part) {
    // part must not be empty, or the search would find it forever at the same place.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}
}  // namespace

UIShopItem_Vantix& UIShopItem_Vantix::Make(engine::World& w, std::string name, engine::GameObject* parent) {
    engine::GameObject& o = w.create(std::move(name), parent);
    UIShopItem_Vantix& row = o.add<UIShopItem_Vantix>();
    row.txtTitle = &w.create("txtTitle", &o).add<ui::Label>();
    row.txtPrice = &w.create("txtPrice", &o).add<ui::Label>();
    row.imgId = &w.create("imgId", &o).add<ui::Sprite>();
    o.add<ui::Button>().on_click = [&row] { row.BuyItemOnclick(); };
    return row;
}

std::string UIShopItem_Vantix::Title_Text(const std::string& coin) {
    const auto amount = engine::BigInteger::parse(coin);
    if (!amount) return coin;
    const std::string digits = amount->to_string();
    // The sign is taken off first; grouped whole, "-123" would become "-,123".
    return digits.front() == '-' ? "-" + grouped(digits.substr(1)) : grouped(digits);
}

// The sign follows the prefix: -123456 gives "$-1,234.56". The price is widened before its
// absolute value is taken, because the lowest int has no positive int counterpart.
std::string UIShopItem_Vantix::Price_Text(int price) {
    // Whole hundredths, so the shown price is exact.
    const long long hundredths = std::llabs(static_cast<long long>(price));
    const long long cents = hundredths % PRICE_DIVISOR;
    std::string text = PRICE_PREFIX;
    if (price < 0) text += '-';
    text += grouped(std::to_string(hundredths / PRICE_DIVISOR));
    text += '.';
    // Both digits are written one by one, so 5 cents show as ".05".
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

void UIShopItem_Vantix::SetData(const quenza::shopdetail& _data) {
    shopdetail = _data;
    engine::Log::info("shop row price " + std::to_string(shopdetail.price));
    if (txtTitle) txtTitle->text = Title_Text(shopdetail.coin);
    if (imgId) imgId->sprite_name = PICTURE_PREFIX + without_all(shopdetail.image, PICTURE_SUFFIX);
    if (txtPrice) txtPrice->text = Price_Text(shopdetail.price);
}

void UIShopItem_Vantix::BuyItemOnclick() {
    if (quenza::IAppFace* face = quenza::AppFace::Instance()) face->OpenUIPay(shopdetail);
}
