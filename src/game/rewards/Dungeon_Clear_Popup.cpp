/*
 * Runs the dungeon result popup and the countdown of the fifth mode. Setting, AGAIN_Setting and
 * START_SETTING each stop the battle and start a routine that shows the matching part after a
 * wait. Rewards are not paid on the button press: hiding the popup runs on_disable, which returns
 * the battle to its stage and then grants the stored choice if Win is set. Win and REWARD_ID
 * therefore carry the outcome from the routines and buttons to the hide.
 */
#include "game/rewards/Dungeon_Clear_Popup.h"

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"

namespace {
void label_object(ui::Label* l, bool on) { engine::set_shown(l ? &l->game_object() : nullptr, on); }
SoundManager* sound() { return SoundManager::me; }
}  // namespace

// Each showing begins with the backdrop alone; Show_Popup, Show_H or Start_Again later switches on
// the part that belongs to it.
void Dungeon_Clear_Popup::on_enable() {
    engine::set_shown(BG, true);
    engine::set_shown(Clear_info, false);
    engine::set_shown(Fail_Info, false);
    engine::set_shown(Again_BTN, false);
    label_object(Timer_Label, false);
}

// The grant comes before Box_Checking, so a box just won is already in BOX_Count when that check
// runs.
void Dungeon_Clear_Popup::on_disable() {
    if (Fight_Master::me) Fight_Master::me->PLAY_TO_NORMAL_STAGE_Setting();
    if (Win) grant_chosen();
    if (UI_Master::me) UI_Master::me->Box_Checking();
}

void Dungeon_Clear_Popup::Setting(bool Clear_or_NOT) {
    if (Clear_or_NOT) {
        if (Now_Data* data = Now_Data::me) {
            data->ALL_DUNGEON_CLEAR += 1;
            Security::SetString(SaveKeys::ALL_DUNGEON_CLEAR, data->ALL_DUNGEON_CLEAR.to_string());
            data->Check_Possible(Quest_Goal_Type::ALL_DUNGEON_CLEAR);
        }
    } else if (Fight_Master::me) {
        Fight_Master::me->Fight_Failed();
    }
    Double_Value = SINGLE_VALUE;
    // Pushed before the state changes: the stack only takes popups while the battle runs.
    if (UI_Master::me) UI_Master::me->Popup(&game_object());
    if (Fight_Master::me) Fight_Master::me->GS = GS_STOPPED;
    start_routine(Show_Popup(Clear_or_NOT));
}

engine::Routine Dungeon_Clear_Popup::Show_Popup(bool Clear_or_NOT) {
    co_await engine::wait_seconds(SHOW_WAIT);
    if (!Clear_or_NOT) {
        if (sound()) sound()->Cancel();
        Win = false;
        engine::set_shown(Clear_info, false);
        engine::set_shown(Fail_Info, true);
        co_return;
    }
    if (sound()) sound()->Congretu();
    Win = true;
    // Cleared before the options appear, so closing the popup without choosing grants nothing.
    REWARD_ID = REWARD_NONE;
    engine::set_shown(Clear_info, true);
    engine::set_shown(Fail_Info, false);
    // The progress move must come first: it sets Diablo_KILL, which offer_rewards reads to pick
    // the chapter-end rewards.
    advance_progress();
    offer_rewards();
}

void Dungeon_Clear_Popup::AGAIN_Setting() {
    if (sound()) sound()->Cancel();
    Win = false;
    auto* fm = Fight_Master::me;
    // Pushed before the state changes: the stack only takes popups while the battle runs.
    if (UI_Master::me) UI_Master::me->Popup(&game_object());
    if (fm) fm->GS = GS_STOPPED;
    if (fm && Get_stone_Label) Get_stone_Label->text = ui::count_text(fm->Dungeon_E_Hell_stone_Count);
    if (fm && Get_stone_box_Label) Get_stone_box_Label->text = ui::count_text(fm->Dungeon_E_Hell_stone_BOX_Count);
    if (fm) fm->Game_Speed = RESULT_GAME_SPEED;
    start_routine(Show_H());
}

engine::Routine Dungeon_Clear_Popup::Show_H() {
    co_await engine::wait_seconds(SHOW_WAIT);
    // The replay button needs a field with no living enemy, otherwise only the close button shows;
    // without a Fight_Master the field counts as clear.
    const bool field_clear = !Fight_Master::me || Fight_Master::me->Live_Enemies.empty();
    engine::set_shown(REAL_AGAIN_BTN, field_clear);
    engine::set_shown(ONLY_CLOSE_BTN, !field_clear);
    engine::set_shown(Again_BTN, true);
}

void Dungeon_Clear_Popup::START_SETTING() {
    // The countdown's close must not grant the last cleared dungeon's reward a second time.
    Win = false;
    REWARD_ID = REWARD_NONE;
    if (auto* fm = Fight_Master::me) {
        fm->GS = GS_STOPPED;
        fm->Game_Speed = RESULT_GAME_SPEED;
    }
    // Activated directly and not pushed: GS is already stopped here, and the stack takes popups
    // only while the battle runs.
    game_object().set_active(true);
    start_routine(Start_Again());
}

void Dungeon_Clear_Popup::show_timer(const std::string& text) {
    if (!Timer_Label) return;
    Timer_Label->text = text;
    engine::show_again(&Timer_Label->game_object());
}

// Three counts of 1 second and a GO of 0.5 make 3.5 seconds of waiting before the run starts.
engine::Routine Dungeon_Clear_Popup::Start_Again() {
    for (const char* count : COUNT_TEXTS) {
        show_timer(count);
        if (sound()) sound()->Click();
        co_await engine::wait_seconds(COUNT_STEP);
    }
    show_timer(GO_TEXT);
    if (sound()) sound()->FIRST_START();
    co_await engine::wait_seconds(GO_WAIT);
    label_object(Timer_Label, false);
    if (UI_Master::me) UI_Master::me->Close_Popup();
    // The time is refilled before GS goes back to running; a set-up time of 0 or less falls back
    // to 30 seconds.
    if (auto* fm = Fight_Master::me) {
        // Each run of the fifth mode gets the time its set-up worked out, bonus included.
        fm->Dungeon_E_Time = fm->Dungeon_E_Time_Start > 0 ? fm->Dungeon_E_Time_Start : DUNGEON_E_TIME_LIMIT;
        fm->GS = GS_RUNNING;
        fm->Game_Speed = RUN_GAME_SPEED;
    }
    // Hiding runs the resume step, which leaves this starting run going.
    game_object().set_active(false);
}

void Dungeon_Clear_Popup::Fail_Reward() {
    if (UI_Master::me) UI_Master::me->Close_Popup();
}
