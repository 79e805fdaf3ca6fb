// The cannon's two boosters, bought as items and started from their popups: the auto-shot booster
// (the cannon fires on its own) and the mineral booster (all gold raised). Their time lives in the
// save state so that they resume after a restart; each use adds experience toward the next level.
// Also the medal-paid reset of every skill's cool-down.
#include <algorithm>
#include <string>

#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/battle/Character.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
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
std::string fill(const char* pattern, std::initializer_list<std::string> args) {
    return ui::Localization::format(pattern, args);
}
std::string level_text(int level) { return fill(Main_Player::LEVEL_FORMAT, {std::to_string(level)}); }
void warn(const char* key) {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(key));
}
// Closes a popup of the cannon: through the hub when it went on the hub's stack, else by itself.
void close_popup(engine::GameObject* popup) {
    UI_Master* hub = UI_Master::me;
    if (hub && popup && std::find(hub->popups.begin(), hub->popups.end(), popup) != hub->popups.end())
        hub->Close_Popup();
    else
        show(popup, false);
}

// What one booster's popup shows and where its state is kept.
struct Booster_Popup_View {
    ui::Label* lv;
    ui::Label* wording;
    ui::Label* exp;
    ui::Slider* slider;
    ui::Label* count;
    engine::GameObject* use;
    engine::GameObject* ad;
    engine::GameObject* popup;
};

void fill_popup(const Booster_Popup_View& v, int lv, int exp, int items, const std::string& value,
                const char* const (&wording)[2]) {
    set_text(v.lv, level_text(lv + 1));
    set_text(v.wording, fill(Main_Player::WORDING_FORMAT, {ui::Localization::get(wording[0]), value,
                                                           ui::Localization::get(wording[1])}));
    set_text(v.exp, fill(Main_Player::EXP_FORMAT, {std::to_string(exp), std::to_string(Main_Player::BOOSTER_EXP_PER_LV)}));
    if (v.slider) v.slider->set_value(static_cast<float>(exp) / Main_Player::BOOSTER_SLIDER_SCALE);
    set_text(v.count, fill(Main_Player::COUNT_FORMAT, {std::to_string(items)}));
    show(v.use, true);
    show(v.ad, false);
    if (UI_Master::me) UI_Master::me->Popup(v.popup);
}

// Takes one booster item if there is one, saving the new count; otherwise opens the booster offer.
bool take_item(int& count, std::string_view key) {
    if (count <= 0) {
        if (UI_Master::me) UI_Master::me->Open_BOX_category();
        return false;
    }
    --count;
    Security::SetInt(key, count);
    return true;
}
}  // namespace

// ---- strength by level ------------------------------------------------------------------------

float Main_Player::Autoshot_TIME() const {
    const int lv = Now_Data::me ? Now_Data::me->Autoshot_LV : 0;
    return static_cast<float>(AUTOSHOT_BASE_SECONDS + lv * AUTOSHOT_STEP_SECONDS);
}

int Main_Player::Mineral_Bonus_Value() const {
    const int lv = Now_Data::me ? Now_Data::me->MINERALBOOM_LV : 0;
    return MINERAL_BASE_PERCENT + lv * MINERAL_STEP_PERCENT;
}

void Main_Player::gain_booster_exp(int& exp, int& lv) {
    if (++exp < BOOSTER_EXP_PER_LV) return;
    exp = 0;
    ++lv;
}

float Main_Player::booster_time(float seconds, bool by_AD) {
    const Now_Data* d = Now_Data::me;
    if (!d) return seconds;
    const int r = engine::Random::range(0, PERCENT_BASE);
    if (d->Booster_DOUBLE_PER > static_cast<float>(r) && !by_AD) {
        seconds *= BOOSTER_DOUBLE_FACTOR;
        if (UI_Master::me) UI_Master::me->Good_MSG(ui::Localization::get(BOOSTER_DOUBLED_KEY));
    }
    if (d->Booster_ADD_Time > 0) seconds = seconds * (BOOSTER_TIME_BASE + d->Booster_ADD_Time) / BOOSTER_TIME_DIVISOR;
    return seconds;
}

// ---- popups -----------------------------------------------------------------------------------

void Main_Player::Open_Autoshot_Popup() {
    const Now_Data* d = Now_Data::me;
    if (!d) return;
    if (Autoshot_ING) {
        warn(BOOSTER_RUNNING_KEY);
        return;
    }
    fill_popup({Autoshot_LV_label, Autoshot_Wording_label, Autoshot_count_label, Autoshot_count_Slider,
                Autoshot_Booster_count_label, Autoshot_Booster_BTN, Autoshot_Booster_BTN_AD, Autoshot_Popup},
               d->Autoshot_LV, d->Autoshot_EXP, d->Booster_LOCKON, std::to_string(static_cast<int>(Autoshot_TIME())), AUTOSHOT_WORDING_KEYS);
}

void Main_Player::Open_Mineral_Bonus_Popup() {
    const Now_Data* d = Now_Data::me;
    if (!d) return;
    if (Mineral_Bonus_ING != PERCENT_BASE) {
        warn(BOOSTER_RUNNING_KEY);
        return;
    }
    fill_popup({Mineral_Bonus_LV_label, Mineral_Bonus_Wording_label, Mineral_Bonus_count_label,
                Mineral_Bonus_count_Slider, Mineral_Booster_count_label, Mineral_Booster_BTN, Mineral_Booster_BTN_AD,
                Mineral_Bonus_Popup},
               d->MINERALBOOM_LV, d->MINERALBOOM_EXP, d->Booster_MINERAL_MINE, std::to_string(Mineral_Bonus_Value()),
               MINERAL_WORDING_KEYS);
}

// ---- starting a booster -----------------------------------------------------------------------

void Main_Player::Set_AutoShot_by_Booster() {
    if (Now_Data::me && take_item(Now_Data::me->Booster_LOCKON, SaveKeys::Booster_LOCKON)) Set_AutoShot(false);
}

void Main_Player::Set_Mineral_Bonus_by_Booster() {
    if (Now_Data::me && take_item(Now_Data::me->Booster_MINERAL_MINE, SaveKeys::Booster_MINERAL_MINE))
        Set_Mineral_Bonus(false);
}

// The advertisement offers are not part of this game.
void Main_Player::Set_AutoShot_by_AD() {}
void Main_Player::Set_Mineral_by_AD() {}

void Main_Player::Set_AutoShot(bool by_AD) {
    Now_Data* d = Now_Data::me;
    if (!d) return;
    if (SoundManager::me) SoundManager::me->Booster_A();
    Autoshot_ING = true;
    d->Missile_Buff_Time = booster_time(Autoshot_TIME(), by_AD);
    Security::SetFloat(SaveKeys::Missile_Buff_Time, d->Missile_Buff_Time);
    close_popup(Autoshot_Popup);
    if (player) player->Chat(ui::Localization::get(AUTOSHOT_LINE_KEY));
    show(Autoshot_sprite, true);
    gain_booster_exp(d->Autoshot_EXP, d->Autoshot_LV);
    Security::SetInt(SaveKeys::Autoshot_EXP, d->Autoshot_EXP);
    Security::SetInt(SaveKeys::Autoshot_LV, d->Autoshot_LV);
}

void Main_Player::Set_Mineral_Bonus(bool by_AD) {
    Now_Data* d = Now_Data::me;
    if (!d) return;
    if (SoundManager::me) SoundManager::me->Booster_B();
    Mineral_Bonus_ING = PERCENT_BASE + Mineral_Bonus_Value();
    // Saved with its doubled and extended time, as the auto-shot booster is: saving only the
    // plain duration would lose the extra to a quit before the next periodic save.
    d->Mineral_Buff_Time = booster_time(MINERAL_BOOSTER_SECONDS, by_AD);
    Security::SetFloat(SaveKeys::Mineral_Buff_Time, d->Mineral_Buff_Time);
    close_popup(Mineral_Bonus_Popup);
    if (player) player->Chat(ui::Localization::get(MINERAL_LINE_KEY));
    show(Mineral_Bonus_sprite, true);
    gain_booster_exp(d->MINERALBOOM_EXP, d->MINERALBOOM_LV);
    Security::SetInt(SaveKeys::MINERALBOOM_EXP, d->MINERALBOOM_EXP);
    Security::SetInt(SaveKeys::MINERALBOOM_LV, d->MINERALBOOM_LV);
}

// ---- ending a booster -------------------------------------------------------------------------

void Main_Player::Quit_Auto_Shot() {
    warn(BOOSTER_ENDED_KEY);
    Autoshot_ING = false;
    show(Autoshot_sprite, false);
    if (Now_Data::me) set_text(Autoshot_time_label, level_text(Now_Data::me->Autoshot_LV + 1));
    // Saving with no time elapsed: anything else would cut the other buffs too.
    if (Now_Data::me) Now_Data::me->Buff_Time_Save(Now_Data::BUFF_ELAPSED_THRESHOLD);
}

void Main_Player::Quit_Mineral_Bonus() {
    warn(BOOSTER_ENDED_KEY);
    Mineral_Bonus_ING = PERCENT_BASE;
    show(Mineral_Bonus_sprite, false);
    if (Now_Data::me) set_text(Mineral_Bonus_time_label, level_text(Now_Data::me->MINERALBOOM_LV + 1));
    if (Now_Data::me) Now_Data::me->Buff_Time_Save(Now_Data::BUFF_ELAPSED_THRESHOLD);
}

// ---- the cool-down reset ----------------------------------------------------------------------

void Main_Player::OPEN_All_Cooltiem() {
    const Now_Data* d = Now_Data::me;
    if (!d) return;
    const auto gate = static_cast<std::size_t>(COOLTIME_GATE_SKILL);
    if (gate >= d->Active_Skill_LV.size() || d->Active_Skill_LV[gate] < COOLTIME_GATE_LV) {
        warn(COOLTIME_LOCKED_KEY);
        return;
    }
    cooltime_reset_price = static_cast<int>(static_cast<float>(PERCENT_BASE) - d->CoolReset_Discount);
    set_text(cooltime_reset_label, fill(PRICE_FORMAT, {std::to_string(cooltime_reset_price)}));
    if (UI_Master::me) UI_Master::me->Popup(Cooltime_Popup);
}

void Main_Player::All_Cooltiem_Clear() {
    Now_Data* d = Now_Data::me;
    if (!d) return;
    const engine::BigInteger price(cooltime_reset_price);
    if (!d->MEDAL_Possible(price)) {
        if (UI_Master::me) UI_Master::me->Open_Uranium_Popup();
        return;
    }
    d->MEDAL_Change(-price);
    // Each button turns ready on its next step, once its skill's effect has ended.
    if (UI_Master::me)
        for (Skill_Use_BTN* b : UI_Master::me->skill_Use_BTNs)
            if (b) b->Skill_Cooltime_now = COOLTIME_CLEARED;
    close_popup(Cooltime_Popup);
}
