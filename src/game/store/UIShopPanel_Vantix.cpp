#include "game/store/UIShopPanel_Vantix.h"

#include <string>

#include "engine/GameObject.h"
#include "game/shell/UI_Master.h"
#include "game/store/AppFaceMgr.h"
#include "game/store/UIShopItem_Vantix.h"
#include "quenza/PlayerDataModel.h"
#include "ui/Grid.h"

namespace {
// A row made while the game runs is woken at once, children first, as a scene wakes what it loads.
void wake_row(engine::GameObject& row) {
    for (engine::GameObject* child : row.children()) child->wake();
    row.wake();
}
}  // namespace

void UIShopPanel_Vantix::start() {
    engine::set_shown(itemPrefab, false);
    SetShopList();
    if (currentShopList.empty()) return;
    GenerateShopItemsCoroutine();
}

void UIShopPanel_Vantix::on_enable() { AppFaceMgr::Instance().GetShopInfo(); }

void UIShopPanel_Vantix::Open(std::function<void()> call) {
    closeCall = std::move(call);
    game_object().set_active(true);
}

void UIShopPanel_Vantix::SetShopList() {
    currentShopList.clear();
    for (const quenza::shopdetail& goods : quenza::PlayerDataModel::GetInstance().ShopList)
        if (goods.type == quenza::name(shopType)) currentShopList.push_back(goods);
}

void UIShopPanel_Vantix::GenerateShopItemsCoroutine() {
    if (!itemPrefab) return;
    engine::GameObject* rows = itemPrefab->parent();
    for (std::size_t i = 0; i < currentShopList.size(); ++i) {
        // A copy is a row made the way the scene made the template, beside it.
        UIShopItem_Vantix& row = UIShopItem_Vantix::Make(world(), ROW_NAME + std::to_string(i), rows);
        row.game_object().set_active(true);
        wake_row(row.game_object());
        row.SetData(currentShopList[i]);
    }
    // The template leaves the grid so that only the rows are laid out.
    if (rows) itemPrefab->set_parent(rows->parent(), false);
    if (grid) grid->reposition();
}

void UIShopPanel_Vantix::CloseClick() {
    if (!UI_Master::me) return;
    // Opened while the battle stood still, the panel is not on the stack: the top is another panel's.
    UI_Master::Close_Self(game_object());
    AppFaceMgr::Instance().GetShopInfo();
}

void UIShopPanel_Vantix::Close() {
    game_object().set_active(false);
    AppFaceMgr::Instance().GetShopInfo();
    if (closeCall) closeCall();
}
