// The pause menu's new game: asked first, then the player starts over from a new player's save
// while the battle restarts on the first stage.
//
// Everything the reset stores is written inside the one call, and the world is asked to commit at
// the end of that frame: a kill during the reset leaves the old game or the new one, never a mix.
#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/shell/ScreenChange_by_ratio.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
// What the screens keep in the store beside the save state: the skills' running cool-downs, the
// time attack's lap records up to the goal reached, and the drop port's milestones. A new player
// has none of them, so their keys go.
void forget_screen_progress(const Now_Data& d) {
    for (std::size_t s = 0; s < d.Active_Skill_LV.size(); ++s)
        Security::DeleteKey(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, s));
    const int last_goal = Time_attack_Panel::Goal_For_LV(std::max(d.LV, d.BEST_LV));
    for (int goal = 0; goal <= last_goal; ++goal)
        Security::DeleteKey(SaveKeys::indexed(SaveKeys::DIABLO_LAPTIME_RECORD, static_cast<std::size_t>(goal)));
    Security::SetInt(SaveKeys::DROPPORT_MILESTONE, Dungeon_Popup::MILESTONE_NONE);
}

// The tutorial from its first step, with every feature it opens locked again.
void restart_tutorial() {
    Tutorial_Manager* t = Tutorial_Manager::me;
    if (!t) return;
    t->Tutorial_Step = Tutorial_Manager::FIRST_STEP;
    t->CHECK = true;
    Security::SetInt(SaveKeys::Tutorial_Step, t->Tutorial_Step);
    // A finished tutorial had switched itself off; it watches for its triggers again.
    t->game_object().set_active(true);
    for (engine::GameObject* picture : t->Tutorial_IMGs) engine::set_shown(picture, false);
    engine::set_shown(t->Drop_port_Tuto, false);
    for (engine::GameObject* lock : {t->Missile_LOCK, t->Marine_LOCK, t->Artifact_LOCK, t->Dungeon_LOCK, t->TIME_ATK_LOCK})
        engine::set_shown(lock, true);
}
}  // namespace

void UI_Master::OPEN_Reset_ASK() {
    if (SoundManager::me) SoundManager::me->Click();
    if (!made(Reset_ASK_Popup, "Reset_ASK_Popup")) return;
    if (Reset_ASK_label) Reset_ASK_label->text = ui::Localization::get(RESET_ASK_KEY);
    Popup(Reset_ASK_Popup);
}

void UI_Master::quest_open_slots() {
    const Now_Data* data = Now_Data::me;
    if (!data) return;
    const std::size_t open_slots =
        std::min(sub_quest_ui.size(), static_cast<std::size_t>(std::max(data->sub_quest_count, 0)));
    for (std::size_t s = 1; s < open_slots; ++s)
        if (sub_quest_ui[s] && !sub_quest_ui[s]->holds_quest()) sub_quest_ui[s]->Quest_ID_CHOICE();
}

void UI_Master::RESET() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    Fight_Master* fm = Fight_Master::me;
    if (fm) {
        fm->Stage_Close();
        if (!fm->stage_Background.empty()) engine::set_shown(fm->stage_Background[0], true);
    }

    forget_screen_progress(*data);
    data->New_Game();
    for (std::size_t s = 0; s < sub_quest_ui.size(); ++s)
        if (sub_quest_ui[s]) sub_quest_ui[s]->game_object().set_active(false);
    // The quest a new player's first battle hands out: no comic comes before this one.
    if (!sub_quest_ui.empty() && sub_quest_ui[0]) sub_quest_ui[0]->SET_FIRST_QUEST();
    // A bought slot stays open, with a quest of its own.
    quest_open_slots();
    restart_tutorial();

    // The screens show the new player's boxes and locked skills.
    Box_Checking();
    for (Skill_Use_BTN* button : skill_Use_BTNs)
        if (button) button->Setting();
    if (screenChange_by_ratio) {
        screenChange_by_ratio->Main_size = ScreenChange_by_ratio::PRESETS[0].size;
        screenChange_by_ratio->Setting();
    }
    // Asked from a battle that stood still, the question and the pause menu never got on the stack.
    for (engine::GameObject* asked_from : {Reset_ASK_Popup, PAUSE_POPUP})
        if (asked_from) Close_Self(*asked_from);
    Popup_Close_All();
    engine::Log::info(NEW_GAME_LOG);
    if (fm) {
        fm->All_setting();
        // A new game plays, also when it was asked for from a paused battle or a dungeon result.
        fm->Game_Speed = PLAYING_GAME_SPEED;
        fm->REAL_START(true);
    }
    world().save_now();
}
