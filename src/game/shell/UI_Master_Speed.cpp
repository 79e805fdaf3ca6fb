// The screen hub's game speed: the free cycle, the speed button with its offer panel, the bought
// speed's cycle and the one-time trial. The engine runs at the free plus the bought part.
#include <span>

#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
void refresh_battle() {
    if (Fight_Master::me) Fight_Master::me->All_setting();
}
}  // namespace

void UI_Master::PAUSE_BTN_RESET() { engine::show_again(PAUSE_BTN); }

void UI_Master::apply_game_speed() {
    if (auto* data = Now_Data::me) world().set_time_scale(data->Changed_GameSpeed + data->IAP_GameSpeed);
}

void UI_Master::Time_Scale_CHANGE() {
    const float t = world().time_scale();
    for (const Free_Speed_Step& step : FREE_SPEED_STEPS) {
        if (step.below ? !(t < step.at) : t != step.at) continue;
        world().set_time_scale(step.speed);
        if (Now_Data::me) Now_Data::me->Changed_GameSpeed = step.speed;
        Good_MSG(step.caption);
        return;
    }
}

void UI_Master::Speed_Change() {
    if (!Now_Data::me || Now_Data::me->BEST_LV < SPEED_OPEN_LEVEL) {
        Warning(ui::Localization::format(ui::Localization::get("Lock_Speed"), {std::to_string(SPEED_OPEN_LEVEL)}));
        return;
    }
    Possible_Speed = Security::GetInt(SaveKeys::Possible_Speed, SPEED_NOT_OWNED);
    const int trial = Security::GetInt(SaveKeys::Speed_Sample, TRIAL_UNUSED);
    engine::set_shown(Sample_BTN, trial == TRIAL_UNUSED);
    if (Possible_Speed == SPEED_NOT_OWNED)
        Popup(Speed_Popup);
    else
        Time_Scale_CHANGE_BY_IAPP();
}

std::span<const UI_Master::IAP_Setting> UI_Master::owned_speed_tier() {
    const int owned = Security::GetInt(SaveKeys::Possible_Speed, SPEED_NOT_OWNED);
    if (owned == SPEED_NOT_OWNED) return {};
    return owned == SPEED_TIER_ONE ? std::span<const IAP_Setting>(IAP_TIER_ONE)
                                   : std::span<const IAP_Setting>(IAP_TIER_TWO);
}

void UI_Master::Time_Scale_CHANGE_BY_IAPP() {
    auto* data = Now_Data::me;
    const auto tier = owned_speed_tier();
    if (!data || tier.empty()) return;
    // The setting after the one in force; a speed that is none of the tier's starts the cycle.
    std::size_t next = 0;
    for (std::size_t i = 0; i < tier.size(); ++i)
        if (data->IAP_GameSpeed == tier[i].speed) next = (i + 1) % tier.size();
    apply_speed_setting(tier[next]);
}

void UI_Master::Time_Scale_APPLY_IAPP() {
    auto* data = Now_Data::me;
    if (!data) return;
    for (const IAP_Setting& s : owned_speed_tier())
        if (data->IAP_GameSpeed == s.speed) return apply_speed_setting(s);
    data->IAP_GameSpeed = NO_PAID_SPEED;
    Security::SetFloat(SaveKeys::IAP_GameSpeed, data->IAP_GameSpeed);
    refresh_battle();
}

void UI_Master::apply_speed_setting(const IAP_Setting& s) {
    Now_Data::me->IAP_GameSpeed = s.speed;
    // Kept as the float it is, so that the load finds the speed the player chose.
    Security::SetFloat(SaveKeys::IAP_GameSpeed, s.speed);
    refresh_battle();
    Good_MSG(ui::Localization::get(s.message_key));
    if (Speed_Sprite) Speed_Sprite->sprite_name = s.sprite;
    if (Speed_Label) Speed_Label->text = s.caption;
}

void UI_Master::Speed_Double_Sample_REAL() {
    if (!Now_Data::me || Security::GetInt(SaveKeys::Speed_Sample, TRIAL_UNUSED) != TRIAL_UNUSED) return;
    Security::SetInt(SaveKeys::Speed_Sample, TRIAL_USED);
    Popup_Close_All();
    apply_speed_setting(SPEED_TRIAL);
    start_routine(Speed_Double_Sample_CO());
}

engine::Routine UI_Master::Speed_Double_Sample_CO() {
    co_await engine::wait_seconds(SPEED_TRIAL_TIME);
    if (Now_Data::me) apply_speed_setting(SPEED_TRIAL_END);
}
