/*
 * Rebuilds the time-attack screen from the current save state each time Setting runs. The player's
 * level picks a goal number, and that number selects both the saved record and the reward row, so
 * it has to be set before either is read. Tier index 0 is the fastest, and the same index runs
 * through icons, covers and labels. Setting only reads records; the static helpers need no panel
 * instance.
 */
#include "game/rewards/Time_attack_Panel.h"

#include <algorithm>

#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Time_Checker.h"
#include "game/rewards/Reward_Icon.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

using ui::Localization;

// Integer division keeps the goal constant across a whole step of levels: with a base and offset
// of 0, LV = 2 * GOAL_STEP + 1 gives goal 2. A table of two rows would cap that at 1. Without a
// loaded table there is no upper cap.
int Time_attack_Panel::Goal_For_LV(int LV) {
    int goal = (LV + GOAL_BASE) / GOAL_STEP + GOAL_OFFSET;
    // A level past the table's last goal keeps showing that last goal.
    if (Dungeon_DB::me && !Dungeon_DB::me->dungeon_DB_for_REWARD.empty())
        goal = std::min(goal, static_cast<int>(Dungeon_DB::me->dungeon_DB_for_REWARD.size()) - 1);
    // Callers cast the goal to size_t for keys and rows, so it must not be negative.
    return std::max(goal, 0);
}

// The comparison is strict, so a lap equal to the limit misses the tier. A missing save state or a
// limit list that is too short also counts as not reached, except for the last tier, which needs
// neither.
bool Time_attack_Panel::Reaches(float lap, int tier) {
    if (tier == TIERS - 1) return lap < RECORD_DEFAULT;
    const Now_Data* nd = Now_Data::me;
    const auto k = static_cast<std::size_t>(tier);
    return nd && k < nd->DIABLO_LAPTIME_LV.size() && lap < nd->DIABLO_LAPTIME_LV[k];
}

float Time_attack_Panel::Stored_Record(int goal) {
    return Security::GetFloat(SaveKeys::indexed(SaveKeys::DIABLO_LAPTIME_RECORD, static_cast<std::size_t>(goal)),
                              RECORD_DEFAULT);
}

// Overwrites without comparing, so keeping the best lap is up to the caller.
void Time_attack_Panel::Store_Record(int goal, float lap) {
    Security::SetFloat(SaveKeys::indexed(SaveKeys::DIABLO_LAPTIME_RECORD, static_cast<std::size_t>(goal)), lap);
}

// Both bands use the same cover object; only the text tells them apart, with keys such as
// "Time_Attack_Lock_0".
void Time_attack_Panel::mark(int tier, const char* key_prefix) {
    const auto k = static_cast<std::size_t>(tier);
    engine::set_shown(Lock_img[k], true);
    if (goaltime_labels[k]) goaltime_labels[k]->text = Localization::get(key_prefix + std::to_string(tier));
}

void Time_attack_Panel::Setting() {
    const Now_Data* nd = Now_Data::me;
    if (!nd) return;
    NOW_GOAL_DIABLO = Goal_For_LV(nd->LV);
    NOW_DIABLOR_RECORD = Stored_Record(NOW_GOAL_DIABLO);
    if (Goal_Label)
        Goal_Label->text = Localization::format(GOAL_FORMAT, {Localization::get(GOAL_WORD_HEAD),
                                                              std::to_string(NOW_GOAL_DIABLO * GOAL_STEP),
                                                              Localization::get(GOAL_WORD_TAIL)});
    if (Time_Label)
        Time_Label->text = Localization::format(
            TIME_FORMAT, {Localization::get(TIME_WORD), Time_Checker::ShowTime_Label(nd->DIABLO_LAPTIME)});
    // A lap of 150 fills half the bar; anything from 300 up stays full.
    if (Time_Slider) Time_Slider->set_value(std::min(nd->DIABLO_LAPTIME / SLIDER_MAX, 1.0f));
    fill_rewards();
    for (int k = 0; k < TIERS; ++k) {
        // Clears covers and texts left by an earlier opening, so this must run before the marks
        // below.
        engine::set_shown(Lock_img[static_cast<std::size_t>(k)], false);
        if (auto* l = goaltime_labels[static_cast<std::size_t>(k)])
            l->text = Localization::format(GOAL_TIME_FORMATS[static_cast<std::size_t>(k)],
                                           {Localization::get(GOAL_TIME_WORD_HEAD), Localization::get(GOAL_TIME_WORD_TAIL)});
    }
    // Leading band: the fastest tiers the last lap did not reach. A lap of 0 is no run yet and
    // reaches every tier, so nothing is covered before the first run.
    int out_of_reach = 0;
    while (out_of_reach < TIERS - 1 && !Reaches(nd->DIABLO_LAPTIME, out_of_reach)) ++out_of_reach;
    // With limits of 60, 90, 120 and 180, a lap of 100 covers tiers 0 and 1. The scan stops before
    // the last tier, which therefore never gets the lock text.
    for (int k = 0; k < out_of_reach; ++k) mark(k, LOCK_KEY_PREFIX);
    // Trailing band: the tiers this goal's record has won already (E first, then D, ...). It is
    // applied last, so a tier both out of reach and won shows as won.
    int won = 0;
    while (won < TIERS && Reaches(NOW_DIABLOR_RECORD, TIERS - 1 - won)) ++won;
    // With the same limits, a record of 100 wins tiers 4, 3 and 2. The default record wins none,
    // as 999 is not below 999.
    for (int k = TIERS - won; k < TIERS; ++k) mark(k, CLEAR_KEY_PREFIX);
}

void Time_attack_Panel::fill_rewards() {
    const Dungeon_DB* db = Dungeon_DB::me;
    // Still needed after the clamp, since an empty table leaves goal 0 without a row.
    const bool has_row = db && static_cast<std::size_t>(NOW_GOAL_DIABLO) < db->dungeon_DB_for_REWARD.size();
    for (int k = 0; k < TIERS; ++k) {
        Reward_Icon* cell = reward_Icons[static_cast<std::size_t>(k)];
        if (!cell) continue;
        if (!has_row) {
            cell->Set_Empty();
            continue;
        }
        const Dungeon_REWARD_Data& r = db->dungeon_DB_for_REWARD[static_cast<std::size_t>(NOW_GOAL_DIABLO)];
        const std::array<std::pair<int, int>, TIERS> tiers = {{{r.REWARD_A_ID, r.REWARD_A_Value},
                                                               {r.REWARD_B_ID, r.REWARD_B_Value},
                                                               {r.REWARD_C_ID, r.REWARD_C_Value},
                                                               {r.REWARD_D_ID, r.REWARD_D_Value},
                                                               {r.REWARD_E_ID, r.REWARD_E_Value}}};
        cell->Setting_Box(tiers[static_cast<std::size_t>(k)].first, tiers[static_cast<std::size_t>(k)].second);
    }
}

void Time_attack_Panel::Retry() {
    if (SoundManager::me) SoundManager::me->Click();
    UI_Master* hub = UI_Master::me;
    // Without a hub, the press only plays its click.
    if (!hub) return;
    hub->Good_MSG(Localization::get(RETRY_KEY));
    hub->Popup_Close_All();
    hub->PICK_PLAY();
}
