// The director's clockwork: the keys and the dungeon C scroll each frame, and each fixed step the
// timers of the fairies, the rare portal, the buildings, play time, the buff save and the dungeon
// modes (the enemy groups are in Fight_Master_Spawn.cpp).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Time_Checker.h"
#include "game/data/U_time_leader.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

static_assert(Fight_Master::STEP_INCREMENT == static_cast<float>(engine::World::kFixedStep),
              "the timers count in the engine's fixed steps");

// ---- each frame --------------------------------------------------------------------------------

void Fight_Master::update() {
    // Before play starts (the start screen) the keys belong to nobody.
    if (GS == GameState::None) return;
    back_key();
    if (GS != GS_RUNNING) return;
    if (stage_type == Stage_Type::Dungeon_C) scroll_dungeon_C();
}

void Fight_Master::back_key() {
    engine::World& w = world();
    UI_Master* hub = UI_Master::me;
    if (w.key_down(engine::Key::Back) && !Back_Delay && hub) {
        if (!hub->popups.empty() && hub->popups[0])
            hub->Close_Popup();
        else
            hub->Popup(hub->QUIT_Panel);
    }
    if (w.key_down(engine::Key::P) && hub) hub->PAUSE();
    if (w.key_down(engine::Key::Tab) && hub) hub->Time_Scale_CHANGE_BY_IAPP();
    if (w.key_down(engine::Key::Space) && Main_player) Main_player->REAL_TAP();
}

void Fight_Master::scroll_dungeon_C() {
    const auto dt = static_cast<float>(world().delta_time());
    Mop_delay_Check += dt * static_cast<float>(engine::Random::range(SPAWN_FACTOR_MIN, SPAWN_FACTOR_MAX));
    if (Dungeon_C_BG)
        Dungeon_C_BG->set_position(Dungeon_C_BG->position() + DUNGEON_C_DIRECTION * (dt * Game_Speed * Dungeon_C_Speed));
    if (Mop_delay_Check < OUTSIDE_SPAWN_THRESHOLD) return;
    Mop_delay_Check = 0;
    Mop_delay_ADD = LEVEL_MOP_DELAY_ADD;
    OBJ_Pool::Make_Stop_Monster_try = OUTSIDE_SPAWN_TRIES;
    const engine::Vec3 at = OutSide_Enemy_Spawn ? OutSide_Enemy_Spawn->position() : engine::Vec3{};
    OBJ_Pool::Make_Stop_Monster(Enemy::OUTSIDE_MONSTER_ID, at, Dungeon_C_Monster_LV);
}

// ---- each fixed step ---------------------------------------------------------------------------

void Fight_Master::fixed_update() {
    // The player's own clock (buildings, play time, the buff save) goes on whatever the battle
    // does; the save still stands still at a stopped Game_Speed.
    Building_Timers();
    Play_Time();
    Time_Save();
    // The battle's clocks stop while it is stopped or paused: a result on its way is not repeated.
    if (GS != GS_RUNNING) return;
    Dungeon_Timers();
    if (GS != GS_RUNNING) return;
    // Groups never come into a dungeon of its own.
    if (stage_type == Stage_Type::Normal || SPECIAL_BOSS_A || SPECIAL_BOSS_B || SPECIAL_BOSS_D) Spawn_Groups();
    BoxFairy_Timers();
    Rare_Portal_Timer();
}

void Fight_Master::BoxFairy_Timers() {
    const Now_Data* nd = Now_Data::me;
    if (!nd || nd->BEST_LV <= FAIRY_BEST_LV) return;
    struct Fairy {
        BoxFairy* fairy;
        BoxFairy* second;
        float& now;
        float& due;
        float origin;
        int id_min, id_max;
    };
    for (Fairy f : {Fairy{BoxFairy_BOY, BoxFairy_BOY_Second, BoxFairy_BOY_time_NOW, BoxFairy_BOY_time,
                          BoxFairy_BOY_time_Origin, BOY_FAIRY_ID_MIN, BOY_FAIRY_ID_MAX},
                    Fairy{BoxFairy_MAN, BoxFairy_MAN_Second, BoxFairy_MAN_time_NOW, BoxFairy_MAN_time,
                          BoxFairy_MAN_time_Origin, MAN_FAIRY_ID_MIN, MAN_FAIRY_ID_MAX}}) {
        // A fairy in flight holds its timer.
        if (!f.fairy || f.fairy->game_object().active_self()) continue;
        f.now += STEP_INCREMENT;
        if (!reached(f.now, f.due)) continue;
        f.fairy->Setting(engine::Random::range(f.id_min, f.id_max));
        if (f.second && nd->BoxFairy_PER_DOUBLE >= static_cast<float>(engine::Random::range(FAIRY_DOUBLE_MIN, FAIRY_DOUBLE_MAX)))
            f.second->Setting(engine::Random::range(f.id_min, f.id_max));
        f.due = f.origin;
        f.now = static_cast<float>(engine::Random::range(FAIRY_RESTART_MIN, FAIRY_RESTART_MAX));
    }
}

void Fight_Master::Rare_Portal_Timer() {
    // A rare portal that is due waits for the next portal set-up (Portal::Setting, when a portal
    // monster is born), which takes the flag; until then this timer stands.
    if (Rare_Portal_Possible) return;
    Rae_Portal_time_NOW += STEP_INCREMENT * Game_Speed;
    if (!reached(Rae_Portal_time_NOW, Rae_Portal_time)) return;
    Rae_Portal_time_NOW = static_cast<float>(engine::Random::range(RARE_PORTAL_RESTART_MIN, RARE_PORTAL_RESTART_MAX));
    Rare_Portal_Possible = true;
}

void Fight_Master::Building_Timers() {
    Now_Data* nd = Now_Data::me;
    if (!nd) return;
    const std::size_t n = std::min({nd->Building_LV.size(), nd->Buidling_Working_time_Check.size(),
                                    nd->Buidling_Woriking_Possible.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (nd->Building_LV[i] <= BUILDING_UNBUILT_LV || nd->Buidling_Woriking_Possible[i]) continue;
        float& left = nd->Buidling_Working_time_Check[i];
        left -= STEP_INCREMENT;
        if (!run_out(left, BUILDING_DONE)) continue;
        left = BUILDING_DONE;
        nd->Buidling_Woriking_Possible[i] = true;
        Security::SetFloat(SaveKeys::indexed(SaveKeys::Buidling_Working_time_Check, i), BUILDING_DONE);
        if (UI_Master::me) engine::set_shown(UI_Master::me->Dungeon_Alram, true);
    }
}

void Fight_Master::store_buildings() {
    const Now_Data* nd = Now_Data::me;
    if (!nd) return;
    const std::size_t n = std::min(nd->Building_LV.size(), nd->Buidling_Working_time_Check.size());
    for (std::size_t i = 0; i < n; ++i)
        if (nd->Building_LV[i] > BUILDING_UNBUILT_LV)
            Security::SetFloat(SaveKeys::indexed(SaveKeys::Buidling_Working_time_Check, i), nd->Buidling_Working_time_Check[i]);
}

void Fight_Master::Play_Time() {
    Now_Data* nd = Now_Data::me;
    if (!nd) return;
    Playetime_for_10sec += STEP_INCREMENT;
    if (!reached(Playetime_for_10sec, PLAYTIME_TICK)) return;
    Playetime_for_10sec = 0;
    nd->ALL_PLAYTIME += 1;
    nd->NOW_PLAYTIME += 1;
    if ((nd->NOW_PLAYTIME % engine::BigInteger(PLAYTIME_STORE_PERIOD)).is_zero()) store_play_time();
    // Once a tick, not every step, is enough: the counters change only here. The buildings'
    // remaining times are kept on the same beat, so a quit loses at most one tick of work.
    store_buildings();
    if (UI_Master* hub = UI_Master::me) {
        const std::size_t rows = std::min<std::size_t>(static_cast<std::size_t>(std::max(nd->sub_quest_count, 0)),
                                                       hub->sub_quest_ui.size());
        for (std::size_t i = 0; i < rows; ++i)
            if (hub->sub_quest_ui[i]) hub->sub_quest_ui[i]->Txt_Update(Quest_Goal_Type::NOW_PLAYTIME);
    }
    if (++Monuet_Check < TICKS_PER_MINUTE) return;
    Monuet_Check = 0;
    EVENT_CANDY_Possible += engine::Random::range(CANDY_DRAW_MIN, CANDY_DRAW_MAX);
    if (++Ten_Minuet_Check < MINUTES_PER_CANDY_DRAW) return;
    Ten_Minuet_Check = 0;
    EVENT_CANDY_Possible = engine::Random::range(CANDY_DRAW_MIN, CANDY_DRAW_MAX);
}

void Fight_Master::store_play_time() {
    Now_Data* nd = Now_Data::me;
    Security::SetString(SaveKeys::ALL_PLAYTIME, nd->ALL_PLAYTIME.to_string());
    Security::SetString(SaveKeys::NOW_PLAYTIME, nd->NOW_PLAYTIME.to_string());
    Security::SetFloat(SaveKeys::DIABLO_LAPTIME, nd->DIABLO_LAPTIME);
    nd->Check_Possible(Quest_Goal_Type::ALL_PLAYTIME);
}

void Fight_Master::Time_Save() {
    time_save_Check += STEP_INCREMENT * Game_Speed;
    if (!reached(time_save_Check, SAVE_INTERVAL)) return;
    time_save_Check = 0;
    // Buff times saved before the device time is known would be measured against nothing.
    if (U_time_leader::me && U_time_leader::me->Time_reading && Now_Data::me) Now_Data::me->Buff_Time_Save(SAVE_ELAPSED);
}

// ---- the dungeon modes' clocks ----------------------------------------------------------------

void Fight_Master::Dungeon_Timers() {
    // A normal stage keeps none of these clocks.
    if (stage_type == Stage_Type::Normal) return;
    UI_Master* hub = UI_Master::me;
    ui::Label* stage_label = hub ? hub->Stage_label : nullptr;
    if (stage_type == Stage_Type::Dungeon_D) {
        if (Now_Data* nd = Now_Data::me) {
            nd->DIABLO_LAPTIME += STEP_INCREMENT * Game_Speed;
            if (TIME_LABEL) TIME_LABEL->text = Time_Checker::ShowTime_Label(nd->DIABLO_LAPTIME);
        }
    }
    if (stage_type == Stage_Type::Dungeon_E) {
        const bool was_running = !run_out(Dungeon_E_Time, TIME_OVER_THRESHOLD);
        Dungeon_E_Time -= STEP_INCREMENT * Game_Speed;
        if (!run_out(Dungeon_E_Time, TIME_OVER_THRESHOLD)) {
            if (stage_label) stage_label->text = Time_Checker::ShowTime_Label(Dungeon_E_Time);
        } else if (was_running) {
            // The run ends once, on the step its time runs out.
            if (stage_label) stage_label->text = ui::Localization::get(TIME_END_KEY);
            if (hub && hub->Dungeon_Clear_Popup) hub->Dungeon_Clear_Popup->AGAIN_Setting();
        }
    }
    if (stage_type == Stage_Type::Dungeon_A || stage_type == Stage_Type::Dungeon_D) Count_Down_Fight();
}

void Fight_Master::Count_Down_Fight() {
    GameOver_time_check -= STEP_INCREMENT * Game_Speed;
    UI_Master* ui = UI_Master::me;
    ui::Label* label = ui ? ui->Stage_label : nullptr;
    if (!run_out(GameOver_time_check, TIME_OVER_THRESHOLD)) {
        if (label) label->text = std::to_string(static_cast<int>(std::ceil(GameOver_time_check)));
        return;
    }
    if (label) label->text = ui::Localization::get(TIME_OVER_KEY);
    if (ui && ui->Dungeon_Clear_Popup) {
        ui->Dungeon_Clear_Popup->Setting(false);
    } else {
        Fight_Failed();
        GS = GS_STOPPED;
    }
}
