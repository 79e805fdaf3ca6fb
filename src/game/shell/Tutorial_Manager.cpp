#include "game/shell/Tutorial_Manager.h"

#include <algorithm>

#include "engine/BigInteger.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"

Tutorial_Manager* Tutorial_Manager::me = nullptr;

void Tutorial_Manager::click() {
    if (SoundManager::me) SoundManager::me->Click();
}

void Tutorial_Manager::congratulate() {
    if (SoundManager::me) SoundManager::me->Congretu();
}

void Tutorial_Manager::awake() {
    engine::register_me(me, this);
    Tutorial_Step = Security::GetInt(SaveKeys::Tutorial_Step, FIRST_STEP);
}

void Tutorial_Manager::on_destroy() { engine::unregister_me(me, this); }

void Tutorial_Manager::start() {
    // A finished tutorial switches itself off, which hides the four locks.
    if (Tutorial_Step >= FINISHED_STEP) game_object().set_active(false);
    if (Tutorial_Step > MARINE_OPEN_STEP) engine::set_shown(Marine_LOCK, false);
    const Now_Data* data = Now_Data::me;
    if (!data) return;
    const bool parts_held = std::any_of(data->Misile_Parts.begin(), data->Misile_Parts.end(),
                                        [](int parts) { return parts > MISSILE_OPEN_PARTS; });
    if (data->ALL_DROPPORT > MISSILE_OPEN_DROPPORTS || parts_held) engine::set_shown(Missile_LOCK, false);
    // A player past a few drop ports has seen every feature.
    if (data->ALL_DROPPORT > ALL_OPEN_DROPPORTS)
        for (auto* lock : {Missile_LOCK, Marine_LOCK, Dungeon_LOCK, Artifact_LOCK}) engine::set_shown(lock, false);
    if (data->BEST_LV < DUNGEON_OPEN_LEVEL) engine::set_shown(Dungeon_LOCK, true);
    engine::set_shown(TIME_ATK_LOCK, data->BEST_LV < TIME_ATK_OPEN_LEVEL);
}

void Tutorial_Manager::on_disable() {
    for (auto* lock : {Missile_LOCK, Marine_LOCK, Dungeon_LOCK, Artifact_LOCK}) engine::set_shown(lock, false);
}

void Tutorial_Manager::show_img(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(Tutorial_IMGs.size()) && Tutorial_IMGs[index])
        Tutorial_IMGs[index]->set_active(on);
}

void Tutorial_Manager::switch_img(int from, int to) {
    show_img(from, false);
    show_img(to, true);
}

void Tutorial_Manager::restore_speed() {
    if (const Now_Data* data = Now_Data::me) world().set_time_scale(data->Changed_GameSpeed + data->IAP_GameSpeed);
}

void Tutorial_Manager::save_step() const { Security::SetInt(SaveKeys::Tutorial_Step, Tutorial_Step); }

void Tutorial_Manager::advance() {
    CHECK = true;
    ++Tutorial_Step;
    save_step();
}

void Tutorial_Manager::open_step(int first_img) {
    world().set_time_scale(TUTORIAL_TIME_SCALE);
    show_img(OPENING_IMG, false);
    show_img(first_img, true);
    CHECK = false;
}

// ---- the main series ----------------------------------------------------------------------

void Tutorial_Manager::fixed_update() {
    const Fight_Master* fm = Fight_Master::me;
    const Now_Data* data = Now_Data::me;
    if (!CHECK || !fm || fm->GS != TRIGGER_STATE || !data) return;
    switch (Tutorial_Step) {
        case MISSILE_STEP:
            if (data->Gold_Possible(engine::BigInteger(MISSILE_TUTO_GOLD))) open_step(MISSILE_IMG_A);
            break;
        case UNIT_STEP:
            if (data->LV >= UNIT_TUTO_LV && data->Gold_Possible(engine::BigInteger(UNIT_TUTO_GOLD))) {
                open_step(UNIT_IMG_A);
                // The picture leads to the units screen, which must open now.
                engine::set_shown(Marine_LOCK, false);
            }
            break;
        default:
            break;
    }
}

void Tutorial_Manager::Go_to_Misile_Tutorial() {
    click();
    restore_speed();
    if (UI_Master::me) UI_Master::me->Open_Misile_Popup();
    switch_img(MISSILE_IMG_A, MISSILE_IMG_B);
    advance();
}

void Tutorial_Manager::End_Misile_Tutorial() {
    click();
    congratulate();
    if (UI_Master::me && UI_Master::me->Misile_Upgrade_Popup) UI_Master::me->Misile_Upgrade_Popup->Misile_Upgrade();
    show_img(MISSILE_IMG_B, false);
}

void Tutorial_Manager::Go_to_Unit() {
    click();
    restore_speed();
    if (UI_Master::me) UI_Master::me->Open_Marins_Popup();
    switch_img(UNIT_IMG_A, UNIT_IMG_B);
    advance();
}

void Tutorial_Manager::End_Unit_Tutorial() {
    click();
    const Unit_Explain_panel* screen = UI_Master::me ? UI_Master::me->unit_Explain_panel : nullptr;
    if (screen && static_cast<std::size_t>(UNIT_TUTO_ROW) < screen->unit_upgrade_BTNs.size() &&
        screen->unit_upgrade_BTNs[UNIT_TUTO_ROW])
        screen->unit_upgrade_BTNs[UNIT_TUTO_ROW]->Upgrade_One();
    show_img(UNIT_IMG_B, false);
}
