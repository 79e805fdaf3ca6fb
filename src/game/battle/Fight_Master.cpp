/*
 * Opens the battle, refreshes it from the save data, and plays its flashes and camera shakes.
 * awake publishes the director through me, and start applies the first zoom. All_setting readies
 * the player's side and leaves the units to Unit_Open, which runs on as a routine. The three
 * CameraShake calls differ in their numbers and share shake, which ends in BeforeShake.
 */
#include "game/battle/Fight_Master.h"

#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/battle/Character.h"
#include "game/battle/Main_Player.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Scene_Change.h"
#include "game/shell/ScreenChange_by_ratio.h"
#include "game/shell/UI_Master.h"

Fight_Master* Fight_Master::me = nullptr;

void Fight_Master::awake() {
    engine::register_me(me, this);
    if (Scene_Change::me) Scene_Change::me->Exit();
}

void Fight_Master::on_destroy() { engine::unregister_me(me, this); }

void Fight_Master::start() {
    // The battle opens at the first zoom; the unit opening widens it as units join.
    if (UI_Master::me && UI_Master::me->screenChange_by_ratio) {
        UI_Master::me->screenChange_by_ratio->Main_size = ScreenChange_by_ratio::PRESETS[0].size;
        UI_Master::me->screenChange_by_ratio->Setting();
    }
}

void Fight_Master::All_setting() {
    if (auto* data = Now_Data::me) {
        data->Status_Chogihwa();
        data->All_Buff_Counting();
        // Read after the two refresh calls above. The speeds are added, so 1.5 and 0.5 would run
        // the battle at 2.
        world().set_time_scale(data->Changed_GameSpeed + data->IAP_GameSpeed);
    }
    if (Main_player) {
        Main_player->Status_Setting();
        Main_player->game_object().set_active(true);
    }
    if (Player) Player->game_object().set_active(true);
    start_routine(Unit_Open());
}

void Fight_Master::Change_Hold() { ONE_or_DDEA = FIRE_SINGLE; }

void Fight_Master::Change_to_Yunsok() {
    ONE_or_DDEA = FIRE_CONTINUOUS;
    Mop_delay = CONTINUOUS_MOP_DELAY;
}

void Fight_Master::Flash() { engine::show_again(Flash_obj); }

void Fight_Master::shake(const Shake& s) {
    Flash();
    // The flash needs no camera, so it comes before this test.
    if (!WorldMap_Camera) return;
    // Strength is given for x and y only, which leaves the camera's depth alone.
    world()
        .tweens()
        .shake_position(WorldMap_Camera->transform(), s.duration, {s.strength, s.strength, 0}, s.vibrato, s.randomness,
                        false, false)
        .on_complete([this] { BeforeShake(); });
}

void Fight_Master::CameraShake() { shake({0.15f, 0.1f, 10, 90}); }

void Fight_Master::CameraShake_Long() { shake({0.4f, 0.25f, 15, 90}); }

void Fight_Master::CameraShake_LongLong() {
    shake({0.8f, 0.5f, 20, 90});
    if (SoundManager::me) SoundManager::me->Boom();
}

void Fight_Master::BeforeShake() {
    // Main_size is not touched here, so the layout is worked out again at the zoom in force.
    if (UI_Master::me && UI_Master::me->screenChange_by_ratio) UI_Master::me->screenChange_by_ratio->Setting();
}

void Fight_Master::Again() {
    // Nothing happens when no scene of that name is found.
    if (auto* scene = engine::Scene::find(GAME_SCENE_NAME)) scene->request_reload();
}


