/*
 * Runs the main tutorial series as a saved step number plus the CHECK flag, which says whether
 * that step's trigger is armed. While armed and the battle runs, a physics step tests the trigger;
 * when it holds, open_step stops time, shows the step's first picture and disarms. That picture's
 * button lets time run again, opens the screen being taught and calls advance, which saves the
 * next step and arms it. The button of the second picture then makes the purchase or press for the
 * player. The later series use the same CHECK flag and picture list.
 */
#include "game/shell/Tutorial_Manager.h"

#include <algorithm>

#include "engine/BigInteger.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Skill_Popup.h"
#include "game/upgrades/Skill_Upgrade_BTN.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"

Tutorial_Manager* Tutorial_Manager::me = nullptr;

// DROPPORT_TUTO_LV is 51, so this holds the missile popup's DROP_PORT_LV to 50. Changing one
// without the other stops the build.
static_assert(Tutorial_Manager::DROPPORT_TUTO_LV == Misile_Popup::DROP_PORT_LV + 1,
              "the drop-port step comes with the drop port");

void Tutorial_Manager::click() {
    if (SoundManager::me) SoundManager::me->Click();
}

void Tutorial_Manager::congratulate() {
    if (SoundManager::me) SoundManager::me->Congretu();
}

// The step is read here so that start() can set the locks from it.
void Tutorial_Manager::awake() {
    engine::register_me(me, this);
    Tutorial_Step = Security::GetInt(SaveKeys::Tutorial_Step, FIRST_STEP);
}

void Tutorial_Manager::on_destroy() { engine::unregister_me(me, this); }

// The order of these rules matters, because a later one overrides an earlier one. With 3 drop
// ports and a best level of 20, the loop hides the dungeon lock and the best-level rule after it
// shows the lock again.
void Tutorial_Manager::start() {
    // A finished tutorial switches itself off, which hides the four locks.
    if (Tutorial_Step >= FINISHED_STEP) game_object().set_active(false);
    // The saved step moves from 1 to 2 when the unit step's first button is pressed, so a saved 2
    // opens the units and a saved 1 does not.
    if (Tutorial_Step > MARINE_OPEN_STEP) engine::set_shown(Marine_LOCK, false);
    const Now_Data* data = Now_Data::me;
    if (!data) return;
    // One entry above zero is enough, whichever missile the parts belong to.
    const bool parts_held = std::any_of(data->Misile_Parts.begin(), data->Misile_Parts.end(),
                                        [](int parts) { return parts > MISSILE_OPEN_PARTS; });
    if (data->ALL_DROPPORT > MISSILE_OPEN_DROPPORTS || parts_held) engine::set_shown(Missile_LOCK, false);
    // A player past a few drop ports has seen every feature.
    if (data->ALL_DROPPORT > ALL_OPEN_DROPPORTS)
        for (auto* lock : {Missile_LOCK, Marine_LOCK, Dungeon_LOCK, Artifact_LOCK}) engine::set_shown(lock, false);
    if (data->BEST_LV < DUNGEON_OPEN_LEVEL) engine::set_shown(Dungeon_LOCK, true);
    engine::set_shown(TIME_ATK_LOCK, data->BEST_LV < TIME_ATK_OPEN_LEVEL);
}

// The time-attack lock is left out: start() sets it from the best level, and Set_TIME_ATK_Tuto
// hides it after switching this object on again.
void Tutorial_Manager::on_disable() {
    for (auto* lock : {Missile_LOCK, Marine_LOCK, Dungeon_LOCK, Artifact_LOCK}) engine::set_shown(lock, false);
}

// An index outside the list or an empty slot is ignored, so a scene with fewer pictures does not
// break a step.
void Tutorial_Manager::show_img(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(Tutorial_IMGs.size()) && Tutorial_IMGs[index])
        Tutorial_IMGs[index]->set_active(on);
}

void Tutorial_Manager::switch_img(int from, int to) {
    show_img(from, false);
    show_img(to, true);
}

// The chosen and the bought speed are added: 1 chosen and 0.5 bought give a time scale of 1.5.
// Without player data the time scale stays as it is.
void Tutorial_Manager::restore_speed() {
    if (const Now_Data* data = Now_Data::me) world().set_time_scale(data->Changed_GameSpeed + data->IAP_GameSpeed);
}

void Tutorial_Manager::save_step() const { Security::SetInt(SaveKeys::Tutorial_Step, Tutorial_Step); }

// Used both when a step's first button is pressed and when a trigger finds the step already done.
// The step is saved at once, so a restart goes on with the next step even if the second picture
// was never answered.
void Tutorial_Manager::advance() {
    CHECK = true;
    ++Tutorial_Step;
    save_step();
}

// Clearing CHECK keeps the next physics step from opening the same picture again. Tutorial_Step is
// left alone and unsaved here, so quitting on this picture brings the same step back in the next
// run.
void Tutorial_Manager::open_step(int first_img) {
    world().set_time_scale(TUTORIAL_TIME_SCALE);
    show_img(OPENING_IMG, false);
    show_img(first_img, true);
    CHECK = false;
}

// ---- the main series ----------------------------------------------------------------------

namespace {
Misile_Popup* missile_popup() { return UI_Master::me ? UI_Master::me->Misile_Upgrade_Popup : nullptr; }
Unit_Explain_panel* unit_screen() { return UI_Master::me ? UI_Master::me->unit_Explain_panel : nullptr; }
}  // namespace

// A null panel does not count as showing, so the opener is still called for it. Without the hub
// nothing opens.
void Tutorial_Manager::open_screen(const engine::Behaviour* panel, void (UI_Master::*opener)()) {
    UI_Master* hub = UI_Master::me;
    if (!hub || (panel && panel->game_object().active_self())) return;
    (hub->*opener)();
}

// Once this returns, Tutorial_Step already names the following step while picture `to` is up. The
// matching End_ handlers must therefore not advance again.
void Tutorial_Manager::go_to_screen(const engine::Behaviour* panel, void (UI_Master::*opener)(), int from, int to) {
    click();
    restore_speed();
    open_screen(panel, opener);
    switch_img(from, to);
    advance();
}

// A missing screen, or a row past the end of its list, gives null and nothing is pressed.
void Tutorial_Manager::upgrade_unit_row(int row) {
    const Unit_Explain_panel* screen = unit_screen();
    if (Unit_Upgrade_BTN* button = screen ? entry(screen->unit_upgrade_BTNs, row) : nullptr) button->Upgrade_One();
}

void Tutorial_Manager::fixed_update() {
    const Fight_Master* fm = Fight_Master::me;
    if (CHECK && fm && fm->GS == TRIGGER_STATE && Now_Data::me) test_trigger(*Now_Data::me);
}

// Each case does one of three things: break to be tested again on a later physics step, open_step
// to show the picture, or advance to skip what the player has already done. A skip moves one step
// per call, so a player with the second unit joined and the first skill learnt passes steps 3 and
// 4 in two calls.
void Tutorial_Manager::test_trigger(const Now_Data& data) {
    const auto gold = [&data](int amount) { return data.Gold_Possible(engine::BigInteger(amount)); };
    switch (Tutorial_Step) {
        case MISSILE_STEP:
            if (!gold(MISSILE_TUTO_GOLD)) break;
            open_step(MISSILE_IMG_A);
            // A first play that came in past the comic has no quest yet: it gets the first one here.
            if (UI_Master* hub = UI_Master::me; hub && !hub->sub_quest_ui.empty() && hub->sub_quest_ui[0] &&
                                                hub->sub_quest_ui[0]->Sub_Quest_ID == Sub_Quest_UI::NO_QUEST)
                hub->sub_quest_ui[0]->SET_FIRST_QUEST();
            break;
        case UNIT_STEP:
            if (data.LV < UNIT_TUTO_LV || !gold(UNIT_TUTO_GOLD)) break;
            open_step(UNIT_IMG_A);
            // The picture leads to the units screen, which must open now.
            engine::set_shown(Marine_LOCK, false);
            break;
        case BOOSTER_STEP:
            // A booster already running skips the lesson, and with it the charge that
            // Go_Booster_tuto gives. Without a player object the step keeps waiting.
            if (Main_Player::me && Main_Player::me->Autoshot_ING)
                advance();
            else if (Main_Player::me && data.LV >= BOOSTER_TUTO_LV)
                open_step(BOOSTER_IMG_A);
            break;
        case UNIT_B_STEP:
            // The fallback is LOCKED_LEVEL, so a saved list too short to hold this row counts as a
            // unit not yet joined.
            if (entry(data.Now_Unit_LV, UNIT_B_TUTO_ROW, Now_Data::LOCKED_LEVEL) > Now_Data::LOCKED_LEVEL) {
                advance();
            } else if (data.LV >= UNIT_B_TUTO_LV && gold(UNIT_B_TUTO_GOLD)) {
                open_step(UNIT_B_IMG_A);
                engine::set_shown(Marine_LOCK, false);
            }
            break;
        case SKILL_STEP:
            if (entry(data.Active_Skill_LV, SKILL_TUTO_ROW, Now_Data::LOCKED_LEVEL) > Now_Data::LOCKED_LEVEL)
                advance();
            else if (gold(SKILL_TUTO_GOLD))
                open_step(SKILL_IMG_A);
            break;
        case DROPPORT_STEP:
            // ALL_DROPPORT is a BigInteger, so the limit is wrapped in one to compare. One drop
            // port made is enough to skip.
            if (data.ALL_DROPPORT > engine::BigInteger(DROPPORT_DONE))
                advance();
            else if (data.LV >= DROPPORT_TUTO_LV)
                open_step(DROPPORT_IMG_A);
            break;
        case ARTIFACT_STEP:
            // Ownership is tested before the drop-port count, so an owner finishes here without
            // seeing the picture.
            if (data.Artifact_Possesion.size() > static_cast<std::size_t>(ARTIFACT_DONE)) {
                End_Artifact_tutorial();
            } else if (data.ALL_DROPPORT > engine::BigInteger(DROPPORT_DONE)) {
                open_step(ARTIFACT_IMG);
                // A restart after the first drop port shows the artifact lock again; the picture
                // leads to the artifact screen, which must open now.
                engine::set_shown(Artifact_LOCK, false);
            }
            break;
        default:
            break;
    }
}

void Tutorial_Manager::Go_to_Misile_Tutorial() {
    go_to_screen(missile_popup(), &UI_Master::Open_Misile_Popup, MISSILE_IMG_A, MISSILE_IMG_B);
}

void Tutorial_Manager::End_Misile_Tutorial() {
    click();
    congratulate();
    if (Misile_Popup* popup = missile_popup()) popup->Misile_Upgrade();
    show_img(MISSILE_IMG_B, false);
}

void Tutorial_Manager::Go_to_Unit() {
    go_to_screen(unit_screen(), &UI_Master::Open_Marins_Popup, UNIT_IMG_A, UNIT_IMG_B);
}

void Tutorial_Manager::End_Unit_Tutorial() {
    click();
    upgrade_unit_row(UNIT_TUTO_ROW);
    show_img(UNIT_IMG_B, false);
}

// Does not use go_to_screen, because this popup is opened by Main_Player and not by a UI_Master
// opener. The charge is added and saved first, so it is there when End_Booster_tuto starts the
// booster.
void Tutorial_Manager::Go_Booster_tuto() {
    click();
    if (Now_Data* data = Now_Data::me) {
        data->Booster_LOCKON += BOOSTER_TUTO_CHARGES;
        Security::SetInt(SaveKeys::Booster_LOCKON, data->Booster_LOCKON);
    }
    // The game runs under the booster popup as under every other step's screen: left standing,
    // nothing after the booster starts would set it going again.
    restore_speed();
    if (Main_Player::me) Main_Player::me->Open_Autoshot_Popup();
    switch_img(BOOSTER_IMG_A, BOOSTER_IMG_B);
    advance();
}

void Tutorial_Manager::End_Booster_tuto() {
    click();
    // Started from its popup in the meantime, the booster is not started again for another charge.
    if (Main_Player::me && !Main_Player::me->Autoshot_ING) Main_Player::me->Set_AutoShot_by_Booster();
    show_img(BOOSTER_IMG_B, false);
}

void Tutorial_Manager::Go_to_Unit_B() {
    go_to_screen(unit_screen(), &UI_Master::Open_Marins_Popup, UNIT_B_IMG_A, UNIT_B_IMG_B);
}

void Tutorial_Manager::End_Unit_B_Tutorial() {
    click();
    congratulate();
    upgrade_unit_row(UNIT_B_TUTO_ROW);
    show_img(UNIT_B_IMG_B, false);
}

void Tutorial_Manager::Go_to_Skill() {
    go_to_screen(missile_popup(), &UI_Master::Open_Misile_Popup, SKILL_IMG_A, SKILL_IMG_B);
}

// The only step with a third picture. Time ran again after Go_to_Skill, so it is stopped once more
// here and stays stopped until End_End_Skill_Tutorial restores it.
void Tutorial_Manager::End_Skill_Tutorial() {
    click();
    UI_Master* hub = UI_Master::me;
    // The row is null when the hub, its skill popup or the row itself is absent. The third picture
    // still follows then.
    if (Skill_Upgrade_BTN* row = hub && hub->skill_Popup ? entry(hub->skill_Popup->Skill_Upgrade_BTNs, SKILL_TUTO_ROW)
                                                         : nullptr)
        row->Upgrade_One();
    show_img(SKILL_IMG_B, false);
    // The last picture points at the new skill's button in the battle, with the popup out of the way.
    if (hub) hub->Close_Popup();
    show_img(SKILL_IMG_C, true);
    world().set_time_scale(TUTORIAL_TIME_SCALE);
}

void Tutorial_Manager::End_End_Skill_Tutorial() {
    click();
    congratulate();
    restore_speed();
    show_img(SKILL_IMG_C, false);
}

void Tutorial_Manager::Go_to_DropPort_tuto() {
    go_to_screen(missile_popup(), &UI_Master::Open_Misile_Popup, DROPPORT_IMG_A, DROPPORT_IMG_B);
}

void Tutorial_Manager::End_DropPort_tuto() {
    click();
    show_img(DROPPORT_IMG_B, false);
    // As the drop-port button: the first time, its explanation, which goes on to the ask popup.
    if (UI_Master::me && UI_Master::me->dungeon_Popup) UI_Master::me->dungeon_Popup->DropPort_Check();
}

// Does not call advance: End_Artifact_tutorial sets the finished step itself, and the series ends
// with this one button.
void Tutorial_Manager::Go_to_Artifact_Tuto() {
    click();
    // With the bought speed as well: the player keeps what was paid for.
    restore_speed();
    open_screen(UI_Master::me ? UI_Master::me->artifact_Panel : nullptr, &UI_Master::Open_Artifact_Panel);
    show_img(ARTIFACT_IMG, false);
    End_Artifact_tutorial();
}

// The step is set to 7 rather than counted up, and saved before the object is switched off, so
// that start() in the next run finds the tutorial finished.
void Tutorial_Manager::End_Artifact_tutorial() {
    click();
    Tutorial_Step = FINISHED_STEP;
    save_step();
    // Switched off, the manager hides the locks and tests no trigger any more.
    game_object().set_active(false);
}
