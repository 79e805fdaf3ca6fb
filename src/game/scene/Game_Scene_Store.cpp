// The account shop's part of the game scene: one goods panel per goods type, each with its grid,
// row template and close button, opened from its entry button on the top menu, which shows only
// where the account shop exists.
#include <string>

#include "engine/World.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/UI_Master.h"
#include "game/store/IsShowShop_N.h"
#include "game/store/UIShopItem_Vantix.h"
#include "game/store/UIShopPanel_Vantix.h"
#include "ui/Grid.h"

using scene_parts::button;
using scene_parts::make;

void Game_Scene::make_store(engine::World& w) {
    UI_Master& h = *hub;
    engine::GameObject& root = h.game_object();
    for (const quenza::ShopItemType type : {quenza::ShopItemType::gem, quenza::ShopItemType::coin}) {
        const std::string kind(quenza::name(type));
        auto& o = make(w, "UIShopPanel_Vantix_" + kind, &root, false);
        UIShopPanel_Vantix& panel = o.add<UIShopPanel_Vantix>();
        panel.shopType = type;
        auto& rows = make(w, "Grid", &o);
        panel.grid = &rows.add<ui::Grid>();
        panel.grid->cell_width = SHOP_CELL_WIDTH;
        panel.grid->cell_height = SHOP_CELL_HEIGHT;
        panel.grid->columns = SHOP_COLUMNS;
        panel.itemPrefab = &UIShopItem_Vantix::Make(w, "ShopItem", &rows).game_object();
        button(w, "Close_BTN", &o, [&panel] { panel.CloseClick(); });
        // The entry puts the panel on the popup stack, so the close button and the back key take it away.
        auto& entry = button(w, "Account_Shop_BTN_" + kind, h.Top_Menu_Set, [&panel, &h] {
            panel.Open(nullptr);
            h.Popup(&panel.game_object());
        });
        entry.add<IsShowShop_N>();
        (type == quenza::ShopItemType::gem ? gem_shop : coin_shop) = &panel;
    }
}
