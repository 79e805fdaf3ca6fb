/*
 * Drives the main screen: the opening, the messages, the stack of open popups, the tabs, pausing
 * and the box button. Game_Start leads through FIST_PLAY_CHECK either to the comic, whose button
 * calls GO_GAME, or straight to Starting, which sets up the normal stage and slides the bars in.
 * The popups array holds the open panels from oldest to newest without gaps, and the closing
 * methods keep it so. When its first slot is empty, the tabs go back to normal. The battle's state
 * lives in Fight_Master, which PAUSE and PICK_PLAY switch.
 */
#include "game/shell/UI_Master.h"

#include <algorithm>
#include <span>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Sprite_DB.h"
#include "game/data/Security.h"
#include "game/shell/SoundManager.h"
#include "game/store/AppFaceMgr.h"
#include "quenza/PlayerDataModel.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

UI_Master* UI_Master::me = nullptr;
bool UI_Master::isSTARTING = false;

namespace {
SoundManager* sound() { return SoundManager::me; }
}  // namespace

void UI_Master::awake() {
    engine::register_me(me, this);
    world().target_frame_rate = TARGET_FRAME_RATE;
    // A save that cannot be written must not go unseen while the player plays on.
    world().set_save_listener(this, [this](const std::string& error) {
        // An empty string reports no error, so only a failed save brings up the message.
        if (!error.empty()) Warning(ui::Localization::get("Warning_Save_Failed"));
    });
}

// The save listener captured this object, so it must be removed before the object is gone.
void UI_Master::on_destroy() {
    world().clear_save_listener(this);
    engine::unregister_me(me, this);
}

void UI_Master::start() {
    engine::set_shown(Start_Screen, true);
    // The bars wait out of place at BARS_OFF_Y until slide_bars_in moves them to BARS_IN_Y.
    for (auto* bar : {MainIcon_Set, Skill_Icon_Set, Top_Menu_Set})
        if (bar) bar->transform().set_local_position({0, BARS_OFF_Y, 0});
    if (sound()) sound()->BGM_Play(SoundManager::BGM_NORMAL);
}

// FIST_PLAY_CHECK sets STARTING before it starts a routine, so a second press of the button is
// ignored.
void UI_Master::Game_Start() {
    if (STARTING) return;
    FIST_PLAY_CHECK();
}

void UI_Master::FIST_PLAY_CHECK() {
    if (sound()) {
        sound()->Click();
        sound()->FIRST_START();
    }
    STARTING = true;
    const Now_Data* data = Now_Data::me;
    // Both conditions must hold for the comic: few enough drop ports and a low enough level. A
    // player back at a low level after more drop ports goes straight to the game, as does a run
    // without player data.
    const bool first_play = data && data->ALL_DROPPORT <= FIRST_PLAY_DROPPORTS && data->LV < FIRST_PLAY_LEVEL;
    start_routine(first_play ? Start_Cartoon() : Starting());
}

// Each page has its own size check, so a shorter list only skips the missing pages while the waits
// stay the same. Page 0 goes up while the start screen is still shown, and the start screen is
// taken away one wait later.
engine::Routine UI_Master::Start_Cartoon() {
    STARTING = true;
    isSTARTING = true;
    for (std::size_t i = 1; i < Cartoons.size() && i <= 4; ++i) engine::set_shown(Cartoons[i], false);
    if (!Cartoons.empty()) engine::set_shown(Cartoons[0], true);
    co_await engine::wait_seconds(CARTOON_PAGE_WAIT);
    engine::set_shown(Start_Screen, false);
    if (Cartoons.size() > 1) engine::set_shown(Cartoons[1], true);
    co_await engine::wait_seconds(CARTOON_PAGE_WAIT);
    if (Cartoons.size() > 2) engine::set_shown(Cartoons[2], true);
    co_await engine::wait_seconds(CARTOON_PAGE_WAIT);
    if (Cartoons.size() > 3) engine::set_shown(Cartoons[3], true);
    co_await engine::wait_seconds(CARTOON_PAGE_WAIT);
    if (Cartoons.size() > 4) engine::set_shown(Cartoons[4], true);
    // Pages 4 and 5 come up together, with one wait for both.
    if (Cartoons.size() > 5) engine::set_shown(Cartoons[5], true);
    co_await engine::wait_seconds(CARTOON_PAGE_WAIT);
    // The comic stays up until its button (GO_GAME) takes the player on.
}

void UI_Master::GO_GAME() {
    if (sound()) {
        sound()->Click();
        sound()->FIRST_START();
    }
    start_routine(Starting());
}

engine::Routine UI_Master::Starting() {
    STARTING = true;
    isSTARTING = true;
    engine::show_again(FadeIN);
    if (!Cartoons.empty()) engine::set_shown(Cartoons[0], false);
    engine::set_shown(Start_Screen, false);
    engine::set_shown(FadeIN, false);
    engine::set_shown(FadeOut, false);
    if (Fight_Master::me) Fight_Master::me->PLAY_TO_NORMAL_STAGE_Setting();
    slide_bars_in();
    co_await engine::wait_seconds(STARTING_WAIT);
    engine::set_shown(FadeOut, false);
}

// Axis 1 is y, the axis on which start() put the bars out of place.
void UI_Master::slide_bars_in() {
    for (auto* bar : {MainIcon_Set, Skill_Icon_Set, Top_Menu_Set})
        if (bar) world().tweens().move_axis(bar->transform(), 1, BARS_IN_Y, BARS_SLIDE_TIME, true);
}

// The good message is hidden first so that the two never show over each other; Good_MSG does the
// same the other way round. The text is set before the object is shown.
void UI_Master::Warning(const std::string& msg) {
    engine::set_shown(Good_MSG_OBJ, false);
    if (Warining_MSG) Warining_MSG->text = msg;
    if (sound()) sound()->Warning();
    engine::show_again(Warining_OBJ);
}

void UI_Master::Good_MSG(const std::string& msg) {
    engine::set_shown(Warining_OBJ, false);
    if (Good_MSG_Label) Good_MSG_Label->text = msg;
    if (sound()) sound()->Congretu();
    engine::show_again(Good_MSG_OBJ);
}

// The panel is shown in every state but goes on the stack only while the battle runs. Since the
// stack has no gaps, the first empty slot is the one above the newest panel: with A and B open, C
// takes slot 2.
void UI_Master::Popup(engine::GameObject* target) {
    if (!target) return;
    target->set_active(true);
    if (!Fight_Master::me || Fight_Master::me->GS != GS_RUNNING) return;
    for (auto*& slot : popups)
        if (!slot) {
            slot = target;
            return;
        }
    // A full stack is no error: the popup shows and closes through its own buttons.
}

// Works without the hub too: the panel is then simply shown, on no stack.
void UI_Master::Popup_Self(engine::GameObject& panel) {
    if (me)
        me->Popup(&panel);
    else
        panel.set_active(true);
}

bool UI_Master::on_stack(const engine::GameObject& panel) const {
    return std::find(popups.begin(), popups.end(), &panel) != popups.end();
}

// There are three cases. A panel off the stack is just hidden, without a sound. The top one closes
// as a back press would close it. One further down is taken out from under the others: with A, B
// and C open, closing B leaves A and C.
void UI_Master::Close_Self(engine::GameObject& panel) {
    if (!me || !me->on_stack(panel)) {
        panel.set_active(false);
    } else if (me->top_popup() == &panel) {
        me->Close_Popup();
    } else {
        if (sound()) sound()->Cancel();
        me->leave_stack(&panel);
    }
}

void UI_Master::Close_Popup() {
    if (sound()) sound()->Cancel();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if (*it) {
            // The slot is emptied before the panel is switched off, so code that runs as the panel
            // goes already finds it gone from the stack.
            engine::GameObject* top = *it;
            *it = nullptr;
            top->set_active(false);
            break;
        }
    // With no gaps in the stack, an empty first slot means that nothing is open. Called on an
    // empty stack, the method still plays its sound and resets the tabs.
    if (popups.empty() || !popups[0]) No_Area_Open();
}

engine::GameObject* UI_Master::top_popup() const {
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

// Closes from the oldest to the newest without the cancel sound, emptying each slot before its
// panel goes, as Close_Popup does.
void UI_Master::Popup_Close_All() {
    for (auto*& slot : popups)
        if (slot) {
            engine::GameObject* o = slot;
            slot = nullptr;
            o->set_active(false);
        }
    No_Area_Open();
}

void UI_Master::Close_Left() {
    Close_Popup();
    quenza::PlayerDataModel::GetInstance().SaveData();
}

void UI_Master::No_Area_Open() {
    engine::set_shown(SelectedTap_Icon, false);
    tabs_to_normal();
}

void UI_Master::tabs_to_normal() {
    for (auto* tab : Main_taps)
        if (tab) tab->color = TAB_NORMAL_COLOR;
}

void UI_Master::TAP(int Selected_Tap) {
    // The store tab fetches what reached the player's account meanwhile.
    if (Selected_Tap == STORE_TAB) AppFaceMgr::Instance().GetShopInfo();
    // A number outside the list is logged and leaves the tab colours and the icon as they were.
    if (Selected_Tap < 0 || static_cast<std::size_t>(Selected_Tap) >= Main_taps.size()) {
        engine::Log::warning("UI_Master: no tab " + std::to_string(Selected_Tap));
        return;
    }
    for (auto* tab : Main_taps)
        if (tab) tab->color = TAB_DIMMED_COLOR;
    ui::Sprite* selected = Main_taps[static_cast<std::size_t>(Selected_Tap)];
    if (selected) selected->color = TAB_NORMAL_COLOR;
    if (!SelectedTap_Icon || !selected) return;
    // The icon goes to the world position of the tab's parent, or to that of the tab itself when
    // it has none.
    const engine::GameObject* holder = selected->game_object().parent();
    const engine::Vec3 at = holder ? holder->transform().position() : selected->transform().position();
    SelectedTap_Icon->transform().set_position(at);
    SelectedTap_Icon->set_active(true);
}

// The wait is in unscaled time, so a time scale of zero cannot keep Back_Delay set. Fight_Master
// is looked up again afterwards because it may have gone during the wait.
engine::Routine UI_Master::MAKE_Back_Dealy() {
    if (Fight_Master::me) Fight_Master::me->Back_Delay = true;
    co_await engine::wait_unscaled_seconds(BACK_DELAY);
    if (Fight_Master::me) Fight_Master::me->Back_Delay = false;
}

void UI_Master::REAL_QUIT() { world().quit(); }

void UI_Master::PAUSE() {
    auto* fm = Fight_Master::me;
    if (!fm) return;
    if (fm->GS == GS_RUNNING) {
        fm->GS = GS_PAUSED;
        fm->Game_Speed = PAUSED_GAME_SPEED;
        // A paused game may be left for good: what it played is saved now.
        world().save_now();
    } else if (fm->GS == GS_PAUSED) {
        // Only a paused battle resumes: a stopped one (a result on screen, a restart) stays stopped.
        fm->GS = GS_RUNNING;
        fm->Game_Speed = PLAYING_GAME_SPEED;
        apply_game_speed();
    }
}

// Unlike PAUSE this is no toggle: the battle is set running whatever state it was in.
void UI_Master::PICK_PLAY() {
    tabs_to_normal();
    if (auto* fm = Fight_Master::me) {
        fm->GS = GS_RUNNING;
        fm->Game_Speed = PLAYING_GAME_SPEED;
    }
    apply_game_speed();
    // The menu went on the stack when it opened; left there hidden, the next back press would
    // close nothing, and every later visit would take one more slot.
    leave_stack(PAUSE_POPUP);
    start_routine(MAKE_Back_Dealy());
}

// The panel is hidden even when it is not on the stack; the rest applies only to a stacked one.
void UI_Master::leave_stack(engine::GameObject* panel) {
    engine::set_shown(panel, false);
    if (!panel) return;
    const auto it = std::find(popups.begin(), popups.end(), panel);
    if (it == popups.end()) return;
    // The entries above move down one slot: A, B, C, empty without B becomes A, C, empty, empty.
    // The last slot is then cleared, since moving pointers leaves the old value behind. For a
    // panel in the last slot nothing moves and the clearing alone removes it.
    std::move(it + 1, popups.end(), it);
    popups.back() = nullptr;
    if (popups.empty() || !popups[0]) No_Area_Open();
}

// Skill 0 uses the picture "Skill_Icon_1" and the text "Skill_Name_0". The sprite's parent is what
// gets shown.
void UI_Master::Skill_Use_EF_Setting(int skill_id) {
    if (!skill_EF_sprite) return;
    // The banner pictures are numbered from 1, the skill names from 0.
    skill_EF_sprite->sprite_name = "Skill_Icon_" + std::to_string(skill_id + 1);
    if (skill_EF_label) skill_EF_label->text = ui::Localization::get("Skill_Name_" + std::to_string(skill_id));
    engine::show_again(skill_EF_sprite->game_object().parent());
}

// The icon follows the highest kind the player holds and the label the sum of all kinds: counts of
// 2, 0 and 1 give 3 with the icon of kind 2. With no boxes the label keeps its old text, which
// goes unseen because the button is hidden.
void UI_Master::Box_Checking() {
    auto* data = Now_Data::me;
    if (!data) return;
    long long total = 0;
    std::size_t last = 0;
    for (std::size_t kind = 0; kind < data->BOX_Count.size(); ++kind) {
        total += data->BOX_Count[kind];
        if (data->BOX_Count[kind] > 0) last = kind;
    }
    if (Last_Box_sprite && Sprite_DB::me && last < Sprite_DB::me->BOX_Icon.size())
        Last_Box_sprite->sprite_name = Sprite_DB::me->BOX_Icon[last];
    if (total > 0 && Box_Count_Label) Box_Count_Label->text = ui::count_text(total);
    engine::set_shown(Box_BTN, total > 0);
}
