// The tutorial's later series: the dungeons, the missile collection and the time attack, each
// begun by the screen that first makes its feature available.
#include "engine/World.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Map_Icon.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/Mislie_BTN.h"

void Tutorial_Manager::pause_on(int img, engine::GameObject* lock) {
    click();
    world().set_time_scale(TUTORIAL_TIME_SCALE);
    show_img(img, true);
    engine::set_shown(lock, false);
    CHECK = false;
}

void Tutorial_Manager::Set_Dungeon_Tuto() { pause_on(DUNGEON_IMG, Dungeon_LOCK); }

void Tutorial_Manager::Go_Dungeon_Tuto() {
    click();
    restore_speed();
    if (UI_Master::me) UI_Master::me->Open_Portal_Panel();
    switch_img(DUNGEON_IMG, DUNGEON_IMG_B);
}

void Tutorial_Manager::Go_Dungeon_Tuto_B() {
    click();
    const Dungeon_Popup* map = UI_Master::me ? UI_Master::me->dungeon_Popup : nullptr;
    if (Map_Icon* icon = map ? entry(map->Map_Icons, DUNGEON_TUTO_ICON) : nullptr) icon->Touch();
    switch_img(DUNGEON_IMG_B, DUNGEON_IMG_C);
    CHECK = true;
}

void Tutorial_Manager::End_Dungeon_Tuto() {
    click();
    show_img(DUNGEON_IMG_C, false);
    // The dungeon shown on the intro is entered for the player, as its own button would; an
    // intro that offers no entry (already cleared, or not open yet) is left as it is.
    Dungeon_Popup* map = UI_Master::me ? UI_Master::me->dungeon_Popup : nullptr;
    if (map && map->DUNGEON_Intro_Popup && map->DUNGEON_Intro_Popup->active_in_hierarchy() && map->GO_BTN &&
        map->GO_BTN->active_self())
        map->PLAY_TO_DUNGEON();
}

void Tutorial_Manager::Set_Missile_Tuto() { pause_on(MISSILE_PARTS_IMG_A, Missile_LOCK); }

void Tutorial_Manager::Go_Misile_Tuto() {
    click();
    restore_speed();
    if (UI_Master::me) UI_Master::me->Open_Misile_Parts();
    switch_img(MISSILE_PARTS_IMG_A, MISSILE_PARTS_IMG_B);
}

void Tutorial_Manager::Go_Misile_Tuto_B() {
    click();
    const Misile_Parts_Manager* collection = UI_Master::me ? UI_Master::me->misile_Parts_Manager : nullptr;
    if (Mislie_BTN* cell = collection ? entry(collection->misile_BTN, MISSILE_TUTO_BUTTON) : nullptr) cell->Click();
    switch_img(MISSILE_PARTS_IMG_B, MISSILE_PARTS_IMG_C);
    CHECK = true;
}

void Tutorial_Manager::End_Misile_Tuto() {
    click();
    show_img(MISSILE_PARTS_IMG_C, false);
    // The card's tier-up, which the last picture points at; it refuses by itself while the
    // parts or P-stones fall short.
    if (UI_Master::me && UI_Master::me->misile_Parts_Manager) UI_Master::me->misile_Parts_Manager->Show_Upgrade();
}

void Tutorial_Manager::Set_TIME_ATK_Tuto() {
    // A finished tutorial is switched off; this picture comes after it.
    game_object().set_active(true);
    pause_on(TIME_ATK_IMG, TIME_ATK_LOCK);
}

void Tutorial_Manager::Go_TIME_ATK_Tuto() {
    click();
    restore_speed();
    if (UI_Master::me) UI_Master::me->OPEN_TIME_ATK();
    show_img(TIME_ATK_IMG, false);
    // Its first boss can fall before the main series is through, which must go on after it.
    CHECK = true;
}
