#pragma once
// One goods row of the account shop: its amount, picture and price; pressing it opens the
// framework's pay page for the goods.
#include <string>

#include "engine/Behaviour.h"
#include "quenza/shopdetail.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace ui {
class Label;
class Sprite;
}  // namespace ui

class UIShopItem_Vantix : public engine::Behaviour {
public:
    static constexpr const char* PICTURE_PREFIX = "ShopItem_";
    static constexpr const char* PICTURE_SUFFIX = ".png";
    static constexpr const char* PRICE_PREFIX = "$";
    // Prices come in hundredths.
    static constexpr int PRICE_DIVISOR = 100;

    ui::Label* txtTitle = nullptr;
    ui::Label* txtPrice = nullptr;
    ui::Sprite* imgId = nullptr;
    quenza::shopdetail shopdetail;

    // A row with its labels, picture and button, under parent: how the scene makes the row
    // template, and how the panel copies it.
    static UIShopItem_Vantix& Make(engine::World& w, std::string name, engine::GameObject* parent);

    void SetData(const quenza::shopdetail& _data);
    void BuyItemOnclick();

    // The amount with thousands separators, or the text as it came when it is not a whole number.
    static std::string Title_Text(const std::string& coin);
    // The price in whole units with two decimals, thousands separated, after the price prefix.
    static std::string Price_Text(int price);
};
