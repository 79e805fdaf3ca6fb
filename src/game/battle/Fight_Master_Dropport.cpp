// The drop-port reset of the director: the reset's start, which hands the field to the drop-port
// animation, and the restart that the animation's end calls once the field is cleared.
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"
#include "ui/Localization.h"

using engine::set_shown;

void Fight_Master::normal_time_scale() {
    if (const Now_Data* nd = Now_Data::me) world().set_time_scale(nd->Changed_GameSpeed + nd->IAP_GameSpeed);
}

void Fight_Master::Dropport_Animation_DO() {
    // A reset or restart already under way holds the stopped state: a second press starts nothing.
    if (GS == GS_STOPPED) return;
    GS = GS_STOPPED;
    Misile_Clear();
    if (Player) Player->game_object().set_active(false);
    set_shown(Drop_Port_anim, true);
    slide_icons(ICONS_OUT_Y);
    if (BOSS_FIGHT) {
        BOSS_FIGHT = false;
        if (Now_Data::me) Now_Data::me->BOSS_Failed = true;
    }
    normal_time_scale();
}

void Fight_Master::NEW_Start_by_d() { start_routine(NEW_START_by_Drop_Port()); }

engine::Routine Fight_Master::NEW_START_by_Drop_Port() {
    UI_Master* ui = UI_Master::me;
    if (ui) set_shown(ui->Dropport_FADE, true);
    co_await engine::wait_unscaled_seconds(DROPPORT_FADE_WAIT);

    Stage_Close();
    co_await engine::wait_unscaled_seconds(DROPPORT_CLOSE_WAIT);

    All_setting();
    if (ui) {
        set_shown(ui->Dropport_FADE, false);
        set_shown(ui->FadeIN, false);
    }
    const auto normal = static_cast<std::size_t>(Stage_Type::Normal);
    if (normal < stage_Background.size()) set_shown(stage_Background[normal], true);
    Wave_Start(false);
    co_await engine::wait_unscaled_seconds(DROPPORT_START_WAIT);

    set_shown(Drop_Port_anim, false);
    normal_time_scale();
    if (Now_Data::me && Now_Data::me->BOSS_Failed) set_shown(BOSS_BTN, true);
    slide_icons(ICONS_IN_Y);
    if (OBJ_Pool::me)
        for (auto* e : OBJ_Pool::me->Player_DeadSpill) set_shown(e, false);

    run_normal_stage();
    if (ui) ui->Good_MSG(ui::Localization::get(DROPPORT_MSG_KEY));
}
