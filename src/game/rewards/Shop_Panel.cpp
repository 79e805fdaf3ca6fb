#include "game/rewards/Shop_Panel.h"

#include <cstddef>

#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Shop_Item_BTN.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "quenza/PlayerDataModel.h"
#include "ui/Button.h"

void Shop_Panel::awake() {
    if (closeBt) closeBt->on_click = [this] { CloseClick(); };
}

void Shop_Panel::Setting() {
    for (Shop_Item_BTN* row : Shop_Item_BTNs)
        if (row) row->Setting();
    UI_Master::Popup_Self(game_object());
    // The page chosen last, without a second click over the opener's.
    Clean();
    show_page();
}

void Shop_Panel::Clean() {
    for (engine::GameObject* page : Drag_Menu) engine::set_shown(page, false);
}

void Shop_Panel::Open_Tap() {
    if (SoundManager::me) SoundManager::me->Click();
    show_page();
}

void Shop_Panel::show_page() {
    if (Selected_tap < 0 || Selected_tap >= TABS) Selected_tap = TAB_A;
    const auto i = static_cast<std::size_t>(Selected_tap);
    if (Guide_Icon && Tap_BTNs[i]) Guide_Icon->transform().set_position(Tap_BTNs[i]->transform().position());
    engine::set_shown(Drag_Menu[i], true);
}

void Shop_Panel::tap(int index) {
    Clean();
    Selected_tap = index;
    Open_Tap();
}

void Shop_Panel::Tap_A() { tap(TAB_A); }
void Shop_Panel::Tap_C() { tap(TAB_C); }

void Shop_Panel::Tap_B() {
    tap(TAB_B);
    if (UI_Master::me && UI_Master::me->uranium_Gift_Popup)
        UI_Master::me->uranium_Gift_Popup->Setting(Uranium_Gift_Popup::GIFT_SHOP_TAB_B);
}

void Shop_Panel::Tap_D() {
    tap(TAB_D);
    if (UI_Master::me && UI_Master::me->uranium_Gift_Popup)
        UI_Master::me->uranium_Gift_Popup->Setting(Uranium_Gift_Popup::GIFT_SHOP_TAB_D);
}

void Shop_Panel::CloseClick() {
    // The account hears of the purchases made meanwhile, as when any panel closes to the left. The
    // shop closes itself only: over a dungeon result the battle stands still and the shop never got
    // on the stack, and a buy window opened over it stays.
    if (!UI_Master::me) return;
    UI_Master::Close_Self(game_object());
    quenza::PlayerDataModel::GetInstance().SaveData();
}

void Shop_Panel::on_disable() {
    UI_Master* hub = UI_Master::me;
    if (!hub || !hub->Dungeon_Clear_Popup) return;
    Dungeon_Clear_Popup& result = *hub->Dungeon_Clear_Popup;
    if (!result.game_object().active_self()) return;
    engine::set_shown(result.BG, true);
    engine::set_shown(result.Clear_info, true);
}
