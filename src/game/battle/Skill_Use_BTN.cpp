/*
 * Runs a skill button through its cycle of locked, ready, running and cooling down. Possible means
 * ready, USE_ING means the effect still runs, and the countdown moves only when both are false and
 * the skill is unlocked. OnClick checks the press, sets the cool-down, counts the use, rolls the
 * bonuses, saves and then fires. The helpers behind OnClick read Now_Data::me without a check,
 * relying on Locked having returned false first.
 */
#include "game/battle/Skill_Use_BTN.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/BigInteger.h"
#include "engine/Random.h"
#include "game/battle/ActionMan.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
void show(ui::Label* l, bool on) { engine::set_shown(l ? &l->game_object() : nullptr, on); }
void warn(const char* key) {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(key));
}
float game_speed() { return Fight_Master::me ? Fight_Master::me->Game_Speed : Fight_Master::START_GAME_SPEED; }
// A chance in percent, rolled only when it is above its threshold.
bool roll(float chance, float threshold) {
    // Written as a negated comparison so that a chance that is not a number is refused as well.
    if (!(chance > threshold)) return false;
    // The draw is 0 to 99, so a chance of 25 wins on 0 to 24 and a chance of 100 wins every time.
    return chance > static_cast<float>(engine::Random::range(0, Skill_Use_BTN::ROLL_BOUND));
}
std::string seconds_text(float seconds) {
    char buf[32];
    // Rounds to the nearest whole second, so 2.6 shows as 3 and 0.4 as 0. The last step can take
    // the remaining time below zero, which is shown as 0.
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::max(seconds, 0.0f)));
    return ui::Localization::format(Skill_Use_BTN::SECONDS_FORMAT, {buf});
}
}  // namespace

// A false result also guarantees that Now_Data::me is set and that Skill_ID is a valid,
// non-negative index. Other methods build on this.
bool Skill_Use_BTN::Locked() const {
    const Now_Data* d = Now_Data::me;
    // A button for a skill the save state does not know stays locked.
    if (!d || Skill_ID < 0 || static_cast<std::size_t>(Skill_ID) >= d->Active_Skill_LV.size()) return true;
    return d->Active_Skill_LV[static_cast<std::size_t>(Skill_ID)] <= LOCKED_LEVEL;
}

float Skill_Use_BTN::cool() const {
    const Misile_DB* db = Misile_DB::me;
    if (!db || Skill_ID < 0 || static_cast<std::size_t>(Skill_ID) >= db->skill_DB_Basic.size()) return 0.0f;
    return db->skill_DB_Basic[static_cast<std::size_t>(Skill_ID)].COOL;
}

// The store key is built from Skill_ID converted to an unsigned index, so call this only after
// Locked has ruled out a negative one.
void Skill_Use_BTN::load_cooltime() {
    Skill_Cooltime_now = Security::GetFloat(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, static_cast<std::size_t>(Skill_ID)),
                                            DEFAULT_COOLTIME);
}

void Skill_Use_BTN::save_cooltime() const {
    Security::SetFloat(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, static_cast<std::size_t>(Skill_ID)),
                       Skill_Cooltime_now);
}

void Skill_Use_BTN::show_locked() {
    show(Sec_label, false);
    Possible = false;
    if (Cool_sprite) Cool_sprite->set_fill_amount(LOCKED_FILL);
}

void Skill_Use_BTN::show_ready() {
    Possible = true;
    if (Cool_sprite) Cool_sprite->set_fill_amount(READY_FILL);
}

void Skill_Use_BTN::cover_in_missile_popup() const {
    if (Skill_ID != SKILL_6_BG_ID || !UI_Master::me || !UI_Master::me->Misile_Upgrade_Popup) return;
    engine::set_shown(UI_Master::me->Misile_Upgrade_Popup->Skill_6_BG, Locked());
}

void Skill_Use_BTN::LOAD() {
    if (Locked()) {
        show_locked();
    } else {
        load_cooltime();
        if (Skill_Cooltime_now > READY_THRESHOLD) show(Sec_label, true);
        else show_ready();
    }
    cover_in_missile_popup();
    // Locked buttons show too: a press explains that the skill is locked.
    game_object().set_active(true);
}

void Skill_Use_BTN::Setting() {
    if (Locked()) {
        show_locked();
    } else {
        load_cooltime();
        // Once Possible is set the countdown no longer runs, so the remaining time just loaded has
        // no further effect.
        if (!Possible) show_ready();
    }
    cover_in_missile_popup();
    engine::show_again(Flash);
}

void Skill_Use_BTN::fixed_update() {
    if (Possible || USE_ING || Locked()) return;
    cool_down();
}

void Skill_Use_BTN::cool_down() {
    const float step = STEP * game_speed();
    SAve_Check += step;
    // At game speed 1 a step is 0.02, so about 250 steps pass between saves. The save comes before
    // the subtraction, so the stored value is one step behind.
    if (SAve_Check >= SAVE_PERIOD) {
        SAve_Check = SAVE_RESET;
        save_cooltime();
    }
    Skill_Cooltime_now -= step;
    const float full = cool();
    // The cover is measured against the table's full cool-down, not the shortened one. With 30 in
    // the table and 20 percent off, it starts at 24 / 30 = 0.8. A table value of 0 would divide by
    // zero, so it shows the ready look instead.
    if (Cool_sprite) Cool_sprite->set_fill_amount(full > 0 ? std::clamp(Skill_Cooltime_now / full, 0.0f, 1.0f) : READY_FILL);
    if (Sec_label) Sec_label->text = seconds_text(Skill_Cooltime_now);
    if (Skill_Cooltime_now > READY_THRESHOLD) return;
    Possible = true;
    engine::show_again(Flash);
    show(Sec_label, false);
    // Stores the finished value, so the next load finds the skill ready instead of taking up the
    // last periodic save.
    save_cooltime();
}

bool Skill_Use_BTN::fires_something() const {
    return (Skill_ID >= FIRST_SKILL_ID && Skill_ID < FIRST_SKILL_ID + CANNON_SKILLS) || Skill_ID == MINI_ALLY_SKILL_ID;
}

float Skill_Use_BTN::use_cooltime() const {
    const Now_Data& d = *Now_Data::me;
    const auto id = static_cast<std::size_t>(Skill_ID);
    const float own = id < d.SKILL_Cooltime_Minus.size() ? d.SKILL_Cooltime_Minus[id] : 0.0f;
    // The two bonuses are added, not applied one after the other: 40 seconds with 10 and 15
    // percent off become 40 * 75 / 100 = 30. The floor of 1 second also catches bonuses that add
    // up to 100 or more.
    float t = std::max(cool() * (COOLTIME_BASE - d.ALL_SKILL_Cooltime_Minus - own) / COOLTIME_DIVISOR, COOLTIME_FLOOR);
    // The buff comes after the floor, so it turns 30 into 15 and can bring the floor's 1 second
    // down to 0.5.
    if (Main_Player::me && Main_Player::me->Cooltime_Buff_ING) t *= BUFF_FACTOR;
    return t;
}

void Skill_Use_BTN::OnClick() {
    if (Locked()) {
        warn(LOCKED_KEY);
        return;
    }
    if (!Possible) {
        warn(NOT_READY_KEY);
        return;
    }
    // A button no skill answers to is refused before it costs a cool-down or counts as a use.
    if (!fires_something()) {
        warn(UNKNOWN_KEY);
        return;
    }
    if (SoundManager::me) SoundManager::me->Skill_Use(Skill_ID);
    // Cleared before anything else happens, so a second press is refused while the skill runs and
    // cools down.
    Possible = false;
    show(Sec_label, true);
    // Must come before roll_after_use, which may clear this value again. The save follows both, so
    // the store gets the final result.
    Skill_Cooltime_now = use_cooltime();
    count_use();
    roll_after_use();
    save_cooltime();
    fire();
    if (UI_Master::me) UI_Master::me->Skill_Use_EF_Setting(Skill_ID);
}

void Skill_Use_BTN::count_use() {
    Now_Data& d = *Now_Data::me;
    // Both totals are big integers and are therefore stored as text.
    d.NOW_SKILL_USE += 1;
    d.ALL_SKILL_USE += 1;
    Security::SetString(SaveKeys::NOW_SKILL_USE, d.NOW_SKILL_USE.to_string());
    Security::SetString(SaveKeys::ALL_SKILL_USE, d.ALL_SKILL_USE.to_string());
    d.Check_Possible(USE_GOAL);
    if (!UI_Master::me) return;
    const auto& rows = UI_Master::me->sub_quest_ui;
    // Only rows that exist and lie within the quest count are updated. A negative count is raised
    // to 0 first, as it would otherwise become a huge unsigned number.
    const std::size_t n = std::min(rows.size(), static_cast<std::size_t>(std::max(d.sub_quest_count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        if (rows[i]) rows[i]->Txt_Update(USE_SUB_QUEST_GOAL);
}

void Skill_Use_BTN::roll_after_use() {
    const Now_Data& d = *Now_Data::me;
    // The roll stands first in the condition, so a number is drawn for any chance above the
    // threshold even when there is no ally to send.
    if (roll(d.SKILL_after_ACTION_MAN_PER, ACTION_MAN_THRESHOLD) && Fight_Master::me && Fight_Master::me->action_man) {
        ActionMan& big = *Fight_Master::me->action_man;
        // The entry value is set before the object is shown, so whatever runs on showing already
        // reads it.
        big.Go_Stage_Count = ACTION_MAN_ENTRY;
        big.game_object().set_active(true);
    }
    // Possible stays false after a cleared cool-down. The button becomes ready, with its flash, on
    // the first countdown step, which for a timed skill comes only after its effect has ended.
    if (roll(d.SKILL_after_COOL_RESET_PER, COOL_RESET_THRESHOLD)) Skill_Cooltime_now = CLEARED_COOLTIME;
}

void Skill_Use_BTN::fire() {
    // The allies leave USE_ING false, so this button's cool-down starts counting at once.
    if (Skill_ID == MINI_ALLY_SKILL_ID) {
        if (Fight_Master::me)
            for (ActionMan* m : Fight_Master::me->Mini_mans) {
                if (!m) continue;
                m->Go_Stage_Count = MINI_ALLY_ENTRY;
                m->game_object().set_active(true);
            }
        return;
    }
    Main_Player* cannon = Main_Player::me;
    if (!cannon) return;
    using Skill = void (Main_Player::*)();
    // The order must match the skill ids, since the id less FIRST_SKILL_ID is the index. OnClick
    // has already refused ids outside the table through fires_something.
    static constexpr Skill skills[CANNON_SKILLS] = {&Main_Player::Skill_A, &Main_Player::Skill_B, &Main_Player::Skill_C,
                                                    &Main_Player::Skill_D, &Main_Player::Skill_E, &Main_Player::Skill_F};
    const int k = Skill_ID - FIRST_SKILL_ID;
    // The big shot is over at once; the timed skills run until their end clears the flag.
    if (k != Main_Player::SKILL_BIG_SHOT) {
        // Raised before the skill is called, so the flag is already up if the skill clears it
        // during the call. While it is up, fixed_update holds the cool-down still.
        USE_ING = true;
        engine::set_shown(ING_EF, true);
    }
    (cannon->*skills[k])();
}
