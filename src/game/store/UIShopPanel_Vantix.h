#pragma once
// The account shop's goods of one type, as rows in a grid. The rows are built once, when the panel
// is first shown, from the framework's list; showing and closing the panel fetches the account's
// balance, so a purchase made on the pay page is booked.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "quenza/ShopItemType.h"
#include "quenza/shopdetail.h"

namespace engine {
class GameObject;
}
namespace ui {
class Grid;
}

class UIShopPanel_Vantix : public engine::Behaviour {
public:
    static constexpr const char* ROW_NAME = "ShopItem_";

    engine::GameObject* itemPrefab = nullptr;
    ui::Grid* grid = nullptr;
    std::vector<quenza::shopdetail> currentShopList;
    std::function<void()> closeCall;
    quenza::ShopItemType shopType = quenza::ShopItemType::gem;

    void start() override;
    void on_enable() override;

    void Open(std::function<void()> closeCall);
    void SetShopList();
    // All rows in one pass; named as the framework's shop names it, though nothing waits.
    void GenerateShopItemsCoroutine();
    void CloseClick();
    void Close();
};
