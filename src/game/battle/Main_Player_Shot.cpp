// Taps, shots and their bonus counters, the steam pack, and the cannon's fixed-step loop: the rate
// limiter, the running effects counted down at the battle's game speed, and the auto volley.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

namespace {
void show(engine::GameObject* o, bool on) { engine::set_shown(o, on); }
void set_text(ui::Label* l, const std::string& text) {
    if (l) l->text = text;
}
void set_value(ui::Slider* s, float v) {
    if (s) s->set_value(v);
}
// A share for a gauge; a limit that is not positive shows an empty gauge instead of dividing by it.
float share(float part, float whole) { return whole > 0 ? part / whole : 0.0f; }

std::string gauge_text(int taps, int need) { return std::to_string(taps) + "/" + std::to_string(need); }
std::string steam_time_text(float seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1fs", static_cast<double>(seconds));
    return buf;
}
std::string seconds_text(float seconds) {
    char buf[32];
    // The clamp keeps a timer that has run below zero from printing a negative number. The format
    // rounds to the nearest whole second, so 2.6 shows as "3" and 0.4 as "0".
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::max(seconds, 0.0f)));
    return buf;
}
// A booster's time left as minutes and seconds.
std::string time_text(float seconds) {
    // The fraction is cut off, not rounded, and minutes do not roll over into hours: 125.9 becomes
    // 125 and prints "2:05", while 3600 prints "60:00".
    const int whole = static_cast<int>(std::max(seconds, 0.0f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", whole / 60, whole % 60);
    return buf;
}

float game_speed() { return Fight_Master::me ? Fight_Master::me->Game_Speed : Fight_Master::START_GAME_SPEED; }

// One step of a timer at the battle's game speed; true when it has reached its end.
bool count_down(float& timer) {
    // The timer is changed in place, so a caller must ask only once per step and only while its
    // effect runs. At a game speed of 2 each step takes off twice TIMER_STEP, and the effect lasts
    // half as long in real time.
    timer -= Main_Player::TIMER_STEP * game_speed();
    return timer <= Main_Player::TIMER_END;
}

// A bonus counter with a threshold: 0 switches the bonus off. True when the bonus fires.
bool bonus_due(int& counter, int threshold) {
    // Leaving here also keeps the division below from dividing by zero; the counter keeps its
    // value while the bonus is off.
    if (threshold == 0) return false;
    counter += Main_Player::TAP_STEP;
    // Whole-number division: with a threshold of 10, counts 0 to 9 give 0 and a count of 10 gives
    // 1.
    if (counter / threshold < Main_Player::COUNT_TRIGGER) return false;
    counter = 0;
    return true;
}
}  // namespace

// ---- taps and shots ---------------------------------------------------------------------------

void Main_Player::REAL_TAP() {
    // Counted before the shot is tried, so a tap still adds to the totals when SHOT refuses it.
    // The auto-shot booster and the volley call SHOT directly and leave these totals alone.
    count_tap();
    SHOT();
}

void Main_Player::count_tap() {
    Now_Data* d = Now_Data::me;
    if (!d) return;
    d->NOW_TAP += TAP_STEP;
    d->ALL_TAP += TAP_STEP;
    // The totals are written only when ALL_TAP reaches a multiple of the period, which spares a
    // save on each tap. Between those points the newest taps are held in memory only, as far as
    // this method goes.
    if ((d->ALL_TAP % engine::BigInteger(TAP_SAVE_PERIOD)).is_zero()) {
        Security::SetString(SaveKeys::ALL_TAP, d->ALL_TAP.to_string());
        Security::SetString(SaveKeys::NOW_TAP, d->NOW_TAP.to_string());
        d->Check_Possible(TAP_GOAL);
    }
    if (!UI_Master::me) return;
    const auto& rows = UI_Master::me->sub_quest_ui;
    // A negative count is raised to 0 before the cast, since it would otherwise turn into a huge
    // unsigned number. With 5 rows and a count of 3, only the first three rows are refreshed.
    const std::size_t n = std::min(rows.size(), static_cast<std::size_t>(std::max(d->sub_quest_count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        if (rows[i]) rows[i]->Txt_Update(TAP_SUB_QUEST_GOAL);
}

// Taps, the auto-shot booster and the volley all pass through here. A refused shot returns before
// the gauge and the bonus counters, so those advance only with shots that went through.
void Main_Player::SHOT() {
    if (!Fight_Master::me || Fight_Master::me->GS != GS_RUNNING) return;
    if (!Shot_Possible) return;
    // Closes the limiter until fixed_update or the volley opens it again.
    Shot_Possible = false;
    if (player) {
        player->Attack_Motion(ATTACK_MOTION_FLAG);
        player->Attack();
    }
    if (SoundManager::me) SoundManager::me->Player_Shot();
    fill_gauge();
    tap_bonuses();
}

void Main_Player::fill_gauge() {
    const Now_Data* d = Now_Data::me;
    if (SteamPACK || !d) return;
    Now_Tap_Count += TAP_STEP;
    // At or above, not equal, because the steam pack bonus in tap_bonuses can push the count past
    // the exact need. Starting the pack resets the count, so the gauge is not redrawn from it
    // here.
    if (Now_Tap_Count >= d->SteamPACK_Need_tap) {
        ON_SteamPACK();
        return;
    }
    set_value(SteamPACK_Slider, share(static_cast<float>(Now_Tap_Count), static_cast<float>(d->SteamPACK_Need_tap)));
    set_text(SteamPACK_Count_label, gauge_text(Now_Tap_Count, d->SteamPACK_Need_tap));
}

void Main_Player::tap_bonuses() {
    const Now_Data* d = Now_Data::me;
    if (!d) return;
    // The counter is tested first, so it advances and resets even with no player. The extra attack
    // bypasses SHOT: it needs no open limiter and feeds neither the gauge nor the bonus counters.
    if (bonus_due(Now_Tap_Count_for_Doubleshot, d->COUNT_for_Doubleshot) && player) {
        player->Attack_Motion(ATTACK_MOTION_FLAG);
        player->Attack();
    }
    if (Double_Shot_ING && d->ADD_Doubleshot_missile > 0) {
        Now_Tap_Count_for_Doubleshot_ADD_SHOT += TAP_STEP;
        if (Now_Tap_Count_for_Doubleshot_ADD_SHOT >= ADD_SHOT_PERIOD) {
            Now_Tap_Count_for_Doubleshot_ADD_SHOT = 0;
            start_routine(MINI_Shot(d->ADD_Doubleshot_missile));
        }
    }
    if (bonus_due(Now_Tap_Count_for_Bigshot, d->COUNT_BigShot)) Skill_A();
    if (bonus_due(Now_Tap_Count_for_AddSteampack, d->COUNT_for_SteamPack))
        Now_Tap_Count += d->SteamPACK_Need_tap / PERCENT_BASE;
    if (bonus_due(Now_Tap_Count_for_Booms, d->COUNT_Boom_five)) Fire_Work(FIRE_BURST_SIZE);
}

engine::Routine Main_Player::REAL_FiveShot() {
    // Opening the limiter before each shot lets the volley through it; the battle must still run.
    for (int i = 0; Now_Data::me && static_cast<float>(i) < Now_Data::me->AUTOShot_Count; ++i) {
        Shot_Possible = true;
        SHOT();
        co_await engine::wait_seconds(VOLLEY_GAP);
    }
}

// ---- the steam pack ----------------------------------------------------------------------------

void Main_Player::ON_SteamPACK() {
    Now_Tap_Count = 0;
    SteamPACK = true;
    if (Now_Data* d = Now_Data::me) {
        Now_SteamPACK_Time = d->SteamPACK_Limit_Time;
        // The speed is shared through Now_Data, and OFF_SteamPACK sets it to the fixed normal
        // speed instead of restoring the value found here.
        d->MISSILE_SPEED = STEAMPACK_MISSILE_SPEED;
    }
    show(SteamPACK_sprite, true);
    if (player) player->Chat(ui::Localization::get(STEAMPACK_LINE_KEY));
    if (Fight_Master::me) {
        Fight_Master::me->Flash();
        Fight_Master::me->CameraShake();
    }
    if (SoundManager::me) SoundManager::me->SteamPACK();
    if (SteamPACK_Slider) show(&SteamPACK_Slider->game_object(), true);
    show(SteamPACK_ING_Icon, true);
}

void Main_Player::OFF_SteamPACK() {
    SteamPACK = false;
    show(SteamPACK_sprite, false);
    Now_Data* d = Now_Data::me;
    if (d) d->MISSILE_SPEED = NORMAL_MISSILE_SPEED;
    // Fire_Work only starts a routine, so the closing missiles follow after this method has
    // returned.
    if (d && d->SteamPACK_Fin_Boom > 0) Fire_Work(d->SteamPACK_Fin_Boom);
    show(SteamPACK_ING_Icon, false);
}

void Main_Player::Gameove() {
    OFF_SteamPACK();
    OFF_Add_Mineral();
    OFF_Cloudshot();
    OFF_Double_Shot_ING();
    OFF_Add_SteamPACK();
    OFF_FAST_MARINE();
}

// ---- the fixed-step loop -----------------------------------------------------------------------

void Main_Player::fixed_update() {
    // The limiter advances in plain steps, unscaled by game speed, and before run_effects, so a
    // shot it allows can be used by the auto-shot booster in the same step.
    shot_Check += SHOT_STEP;
    if (shot_Check >= SHOT_INTERVAL) {
        shot_Check = SHOT_RESET;
        Shot_Possible = true;
    }
    run_effects();
    Now_Data* d = Now_Data::me;
    if (!d || !(d->AUTOShot_delay > VOLLEY_OFF)) return;
    // The member gathers elapsed time, while the field of the same name in Now_Data is the limit
    // it is compared with. Game speed scales the gain, so volleys come sooner in a faster battle.
    AUTOShot_delay += VOLLEY_STEP * game_speed();
    if (AUTOShot_delay >= d->AUTOShot_delay) {
        AUTOShot_delay = VOLLEY_RESET;
        start_routine(REAL_FiveShot());
    }
}

// Each effect's flag decides whether its timer moves. On the step a timer ends, the effect is
// switched off instead of drawn, so a spent time is not written to its label.
void Main_Player::run_effects() {
    Now_Data* d = Now_Data::me;
    if (SteamPACK) {
        if (count_down(Now_SteamPACK_Time)) {
            OFF_SteamPACK();
        } else {
            // While the pack runs the slider shows time left instead of taps: 3 seconds of a 12
            // second limit give 0.25.
            set_value(SteamPACK_Slider, share(Now_SteamPACK_Time, d ? d->SteamPACK_Limit_Time : 0.0f));
            set_text(SteamPACK_Count_label, steam_time_text(Now_SteamPACK_Time));
        }
    }
    if (Double_Shot_ING) {
        if (count_down(Now_Double_Shot_Time)) OFF_Double_Shot_ING();
        else show_seconds(SKILL_DOUBLE_SHOT, Now_Double_Shot_Time);
    }
    if (Cloudshot_ING) {
        if (count_down(Now_Cloudshot_Time)) OFF_Cloudshot();
        else show_seconds(SKILL_CLOUD_SHOT, Now_Cloudshot_Time);
    }
    if (Add_Mineral_ING) {
        if (count_down(Now_Add_Mineral_Time)) OFF_Add_Mineral();
        else show_seconds(SKILL_EXTRA_GOLD, Now_Add_Mineral_Time);
    }
    if (Add_SteamPACK_ING) {
        if (count_down(Now_Add_SteamPACK_Time)) {
            OFF_Add_SteamPACK();
        } else {
            set_value(SteamPACK_Slider, share(Now_SteamPACK_Time, Now_Add_SteamPACK_Time));
            show_seconds(SKILL_FORCED_STEAM_PACK, Now_Add_SteamPACK_Time);
        }
    }
    if (FAST_MARINE_ING) {
        if (count_down(Now_FAST_MARINE_Time)) OFF_FAST_MARINE();
        else show_seconds(SKILL_FAST_UNITS, Now_FAST_MARINE_Time);
    }
    // The timers below live in Now_Data itself, unlike the skill timers above, which are members
    // of the cannon.
    if (!d) return;
    if (Autoshot_ING) {
        if (count_down(d->Missile_Buff_Time)) {
            Quit_Auto_Shot();
        } else {
            // Tried on every step of the booster; the limiter in SHOT sets the actual rate of
            // fire.
            SHOT();
            set_text(Autoshot_time_label, time_text(d->Missile_Buff_Time));
        }
    }
    // This is a percentage, not a flag: PERCENT_BASE means no bonus, and Quit_Mineral_Bonus puts
    // it back to that.
    if (Mineral_Bonus_ING > PERCENT_BASE) {
        if (count_down(d->Mineral_Buff_Time)) Quit_Mineral_Bonus();
        else set_text(Mineral_Bonus_time_label, time_text(d->Mineral_Buff_Time));
    }
    // The flag must come first, as count_down changes the saved timer whenever it is called.
    if (Cooltime_Buff_ING && count_down(d->Cooltime_Buff_Time)) {
        Cooltime_Buff_ING = false;
        show(Cooltime_Buff_sprite, false);
    }
    if (Mineral_CART_ING && count_down(d->Mineral_CART_Buff_Time)) {
        Mineral_CART_ING = false;
        show(Mineral_CART_sprite, false);
    }
}

void Main_Player::show_seconds(int s, float seconds) {
    if (Skill_Use_BTN* b = button(s)) set_text(b->Sec_label, seconds_text(seconds));
}
