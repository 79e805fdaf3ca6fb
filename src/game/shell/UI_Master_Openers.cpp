// The screen hub's openers: the main screen's area buttons, the shop's category buttons and the
// pause menu's entries.
#include <string>

#include "engine/Log.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Museum_Popup.h"
#include "game/rewards/Shop_Panel.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/store/AppFaceMgr.h"
#include "game/shell/Language_Popup.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Arch_Popup.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/upgrades/Info_Popup.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
// Turns the main screen's button presses into opened panels. Area buttons describe their panel in
// an Area and hand it to open_area, which tests, closes, sets up, pushes and marks the tab in one
// fixed order. Shop category buttons pass a Shop_Panel method as the page, and what is already
// showing decides whether the shop is set up again or only turned. Pause menu entries share a path
// that also offers the hidden gift. The set-up lambdas use their panel without a null test, so
// they may run only after made has found it.
SoundManager* sound() { return SoundManager::me; }
void click() {
    if (sound()) sound()->Click();
}

// Passes a missing panel on as null, so that made can log it instead of the opener dereferencing
// it.
engine::GameObject* object_of(engine::Behaviour* panel) { return panel ? &panel->game_object() : nullptr; }

// A feature is closed while the tutorial shows its lock.
bool lock_shows(engine::GameObject* Tutorial_Manager::*lock) {
    // With no tutorial, or no lock object in it, the feature counts as open.
    const Tutorial_Manager* t = Tutorial_Manager::me;
    return t && t->*lock && (t->*lock)->active_self();
}

// Without player data the area counts as locked. Reaching the level exactly opens it, since only a
// lower best level is refused.
bool best_level_below(int level) { return !Now_Data::me || Now_Data::me->BEST_LV < level; }

std::string lock_text(const char* key) { return ui::Localization::get(key); }
std::string level_lock_text(const char* key, int level) {
    return ui::Localization::format(ui::Localization::get(key), {std::to_string(level)});
}
}  // namespace

bool UI_Master::made(const engine::GameObject* panel, const char* name) {
    if (panel) return true;
    engine::Log::warning(std::string("UI_Master: the scene has no ") + name);
    return false;
}

void UI_Master::open_area(const Area& area, const std::function<void()>& setting) {
    // The order of tests matters: a missing panel is logged first, then the lock is tested, and
    // only then the toggle. A locked area therefore shows its refusal even if its panel happens to
    // be up, and popups already open stay as they are.
    if (!made(area.panel, area.name)) return;
    if (area.locked) {
        Warning(area.lock_text);
        return;
    }
    if (area.toggles && showing(area.panel)) {
        if (area.close_sound && sound()) sound()->Cancel();
        Popup_Close_All();
        // Opened while the battle stood still, the panel never got on the stack: its tab must
        // still close it, or it would stay up for good and never be set up afresh.
        engine::set_shown(area.panel, false);
        return;
    }
    if (!area.clicked) click();
    // Must come before the set-up: some panels open themselves inside it, and closing everything
    // afterwards would take them down again.
    Popup_Close_All();
    if (setting) setting();
    // Only for panels whose set-up does not open itself; the others are already up by now.
    if (area.hub_pushes) Popup(area.panel);
    // Comes last because emptying the stack above clears the tab mark.
    if (area.tab != NO_TAB) TAP(area.tab);
}

void UI_Master::Open_Misile_Popup() {
    // The button sounds before the panel is tested, so closing sounds it as well.
    click();
    // The clicked flag stops open_area from playing the button sound a second time.
    open_area({.name = "Misile_Upgrade_Popup", .panel = object_of(Misile_Upgrade_Popup), .locked = false,
               .close_sound = true, .hub_pushes = true, .tab = MISSILE_TAB, .clicked = true},
              [this] { Misile_Upgrade_Popup->Setting(); });
}

void UI_Master::Open_Misile_Parts() {
    const bool locked = lock_shows(&Tutorial_Manager::Missile_LOCK);
    // The refusal text is looked up only when the area is locked; otherwise the field stays empty
    // and is not read.
    open_area({.name = "misile_Parts_Manager", .panel = object_of(misile_Parts_Manager), .locked = locked,
               .lock_text = locked ? lock_text("Lock_Missile_Parts") : std::string(), .close_sound = true,
               .hub_pushes = true, .tab = PARTS_TAB},
              [this] {
                  misile_Parts_Manager->Full_Setting();
                  const auto* data = Now_Data::me;
                  // The panel starts on the missile in the first equip slot: with slots holding 4
                  // and 2 it shows 4. Without data or equipped missiles it falls back to 0.
                  const int first = data && !data->EQUIP_MISILEs.empty() ? data->EQUIP_MISILEs[0] : 0;
                  misile_Parts_Manager->Setting(first, false);
              });
}

void UI_Master::Open_Marins_Popup() {
    // The button sounds before the lock is tested, so a refusal sounds it as well.
    click();
    const bool locked = lock_shows(&Tutorial_Manager::Marine_LOCK);
    // No close sound is asked for, so closing this panel gives just the click played above.
    open_area({.name = "unit_Explain_panel", .panel = object_of(unit_Explain_panel), .locked = locked,
               .lock_text = locked ? lock_text("Lock_Units") : std::string(), .hub_pushes = false, .tab = UNIT_TAB,
               .clicked = true},
              [this] { unit_Explain_panel->Setting(); });
}

void UI_Master::Open_Portal_Panel() {
    const bool locked = best_level_below(PORTAL_OPEN_LEVEL);
    // The test and the number in the refusal use the same constant, so the message follows when
    // the opening level changes.
    open_area({.name = "dungeon_Popup", .panel = object_of(dungeon_Popup), .locked = locked,
               .lock_text = locked ? level_lock_text("Lock_Dungeon", PORTAL_OPEN_LEVEL) : std::string(),
               .close_sound = true, .hub_pushes = false, .tab = DUNGEON_TAB},
              [this] { dungeon_Popup->Setting(); });
}

void UI_Master::Open_Artifact_Panel() {
    const bool locked = lock_shows(&Tutorial_Manager::Artifact_LOCK);
    open_area({.name = "artifact_Panel", .panel = object_of(artifact_Panel), .locked = locked,
               .lock_text = locked ? lock_text("Lock_Artifact") : std::string(), .close_sound = true,
               .hub_pushes = true, .tab = ARTIFACT_TAB},
              [this] { artifact_Panel->Setting(); });
}

void UI_Master::Open_Shop_Panel() {
    open_area({.name = "shop_Panel", .panel = object_of(shop_Panel), .locked = false, .close_sound = true,
               .hub_pushes = false, .tab = SHOP_TAB},
              [this] { shop_Panel->Setting(); });
}

void UI_Master::OPEN_TIME_ATK() {
    const bool locked = best_level_below(TIME_ATK_OPEN_LEVEL);
    // Does not toggle: pressed while showing, it closes everything and sets the panel up afresh.
    // It belongs to no bottom tab, so none is marked.
    open_area({.name = "time_attack_Panel", .panel = object_of(time_attack_Panel), .locked = locked,
               .lock_text = locked ? level_lock_text("Lock_Time_Attack", TIME_ATK_OPEN_LEVEL) : std::string(),
               .hub_pushes = true, .tab = NO_TAB, .toggles = false},
              [this] { time_attack_Panel->Setting(); });
}

void UI_Master::CHEAT_OPEN() {
    // Has no set-up of its own; open_area skips the empty function and just pushes the popup.
    open_area({.name = "Cheat_popup", .panel = Cheat_popup, .locked = false, .hub_pushes = true, .tab = NO_TAB,
               .toggles = false},
              nullptr);
}

// Laid over whatever is open, without closing it first.
void UI_Master::Open_Hellstone_Popup() { Popup(Go_Shop_panel_Hellstone); }

void UI_Master::Open_Uranium_Popup() {
    // The account's shop exists on one kind of device only.
    if (AppFaceMgr::Instance().IsShowShop())
        Popup(Go_Shop_panel_Uranium);
    else
        Warning(ui::Localization::get("Warning_Not_Enough_Uranium"));
}

// ---- the shop's pages ----------------------------------------------------------------------------

void UI_Master::shop_on(void (Shop_Panel::*page)(), bool close_all) {
    // Uses shop_Panel untested, so callers must have checked it with made. The page is turned
    // after Setting, so the requested page has the last word over the one the set-up leaves.
    click();
    // Skipped when the shop is to lie over a dungeon result, which has to stay on the stack.
    if (close_all) Popup_Close_All();
    shop_Panel->Setting();
    TAP(SHOP_TAB);
    (shop_Panel->*page)();
}

void UI_Master::open_box_page(void (Shop_Panel::*page)()) {
    if (!made(object_of(shop_Panel), "shop_Panel")) return;
    if (showing(object_of(shop_Panel))) {
        // Only a popup over the shop goes; the shop stays and turns to the page.
        Close_Popup();
        (shop_Panel->*page)();
        // Returns without set-up, click or tab mark, since the shop is already open.
        return;
    }
    shop_on(page, true);
}

void UI_Master::open_offer_page(void (Shop_Panel::*page)()) {
    if (!made(object_of(shop_Panel), "shop_Panel")) return;
    // Tested before the shop itself, so a showing result takes this path whether or not the shop
    // is up.
    if (Dungeon_Clear_Popup && showing(&Dungeon_Clear_Popup->game_object())) {
        // The result stays under the shop, with its own pieces put away until the shop closes. Only
        // a hint popup over it goes: closing the result itself would move the dungeon on and grant
        // nothing (take-all sends the player here straight from the result).
        engine::set_shown(Dungeon_Clear_Popup->BG, false);
        engine::set_shown(Dungeon_Clear_Popup->Clear_info, false);
        // With a hint above the result, the hint is closed; with the result itself on top, nothing
        // is.
        if (top_popup() != &Dungeon_Clear_Popup->game_object()) Close_Popup();
        shop_on(page, false);
        return;
    }
    if (showing(object_of(shop_Panel))) {
        // The shop comes up afresh, on the page.
        Popup_Close_All();
        // This opener toggles, so it brings the shop up only because the line above has just
        // closed it.
        Open_Shop_Panel();
        (shop_Panel->*page)();
        return;
    }
    shop_on(page, true);
}

void UI_Master::Open_BOX_res() { open_box_page(&Shop_Panel::Tap_D); }
void UI_Master::Open_BOX_category() { open_box_page(&Shop_Panel::Tap_C); }
void UI_Master::Open_Uranium_category() { open_offer_page(&Shop_Panel::Tap_A); }
void UI_Master::Open_PACK_category() { open_offer_page(&Shop_Panel::Tap_B); }

// ---- the pause menu --------------------------------------------------------------------------------

void UI_Master::offer_gift(int gift) {
    if (made(object_of(uranium_Gift_Popup), "uranium_Gift_Popup")) uranium_Gift_Popup->Setting(gift);
}

void UI_Master::open_pause_entry(const engine::GameObject* panel, const char* name, int gift,
                                 const std::function<void()>& setting) {
    // The click and the gift do not depend on the panel: if the scene lacks it, only the set-up is
    // skipped. The gift is offered last, so it can lie above the entry just opened.
    click();
    if (made(panel, name)) setting();
    offer_gift(gift);
}

void UI_Master::OPEN_Pause_Popup() {
    open_pause_entry(PAUSE_POPUP, "PAUSE_POPUP", PAUSE_GIFT, [this] {
        // Refreshed before the menu is shown, so its volume pictures match the sound manager from
        // the start.
        Sound_sprite_Check();
        Popup(PAUSE_POPUP);
        // Holds the back key off for a while after the menu opens.
        start_routine(MAKE_Back_Dealy());
    });
}

void UI_Master::OPEN_Museum_Popup() {
    open_pause_entry(object_of(museum_Popup), "museum_Popup", MUSEUM_GIFT, [this] { museum_Popup->Setting(); });
}

void UI_Master::OPEN_Arch_Popup() {
    open_pause_entry(object_of(arch_Popup), "arch_Popup", ARCH_GIFT, [this] { arch_Popup->Setting(); });
}

void UI_Master::OPEN_Infomation() {
    open_pause_entry(object_of(info_popup), "info_popup", INFO_GIFT, [this] { info_popup->Setting(); });
}

void UI_Master::OPEN_Language() {
    open_pause_entry(object_of(language_Popup), "language_Popup", LANGUAGE_GIFT, [this] { language_Popup->Setting(); });
}

void UI_Master::OPEN_Rank() { click(); }

void UI_Master::SOUND_Volume_Change() {
    offer_gift(SOUND_GIFT);
    if (sound()) sound()->SOUND_Volume_Change();
    // Has to follow the change, because the pictures are chosen from the volumes as they stand
    // now.
    Sound_sprite_Check();
}

void UI_Master::BGM_Volume_Change() {
    offer_gift(BGM_GIFT);
    if (sound()) sound()->BGM_Volume_Change();
    Sound_sprite_Check();
}

void UI_Master::Sound_sprite_Check() {
    // Without a sound manager the pictures keep what they last showed.
    if (!sound()) return;
    // Only a volume equal to the off value gives the off picture; any other volume gives the on
    // picture.
    if (BGM_Sprite) BGM_Sprite->sprite_name = sound()->BGM_Volume == SoundManager::BGM_OFF ? BGM_OFF_SPRITE : BGM_ON_SPRITE;
    if (SOUND_Sprite)
        SOUND_Sprite->sprite_name = sound()->SOUND_Volume == SoundManager::SOUND_OFF ? SOUND_OFF_SPRITE : SOUND_ON_SPRITE;
}
