/*
 * Shows one achievement's progress and pays its levels one at a time. The claimed count in the
 * save state doubles as the index of the level being worked on, so the goal and the reward are
 * both read at that index. Setting redraws the button after Check_Possible has refreshed the
 * values; Get_Reward runs the same check, pays, raises the count and the stars, redraws and saves.
 * Arch_Type_ID has to be set before any of this.
 */
#include "game/upgrades/Arch_BTN.h"

#include <string>

#include "game/data/Arch_DB.h"
#include "game/data/Hellstone_Bonus.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Arch_Popup.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

namespace {
// Null also stands for an achievement without levels, so callers may take Arch.front() of any
// result.
const Arch_Datasss* achievement(int id) {
    const Arch_DB* db = Arch_DB::me;
    if (!db || id < 0 || static_cast<std::size_t>(id) >= db->arch_DB.size()) return nullptr;
    const Arch_Datasss& a = db->arch_DB[static_cast<std::size_t>(id)];
    return a.Arch.empty() ? nullptr : &a;
}
}  // namespace

std::size_t Arch_BTN::levels() const {
    return Arch_DB::me && Arch_Type_ID >= 0 ? Arch_DB::me->level_count(static_cast<std::size_t>(Arch_Type_ID)) : 0;
}

// Without a save entry the achievement counts as having nothing claimed, so level 0 is the current
// one.
int Arch_BTN::claimed() const {
    const Now_Data* d = Now_Data::me;
    if (!d || Arch_Type_ID < 0 || static_cast<std::size_t>(Arch_Type_ID) >= d->Archievement_LV.size()) return 0;
    return d->Archievement_LV[static_cast<std::size_t>(Arch_Type_ID)];
}

void Arch_BTN::Setting() {
    if (Arch_Name) Arch_Name->text = ui::Localization::get(NAME_KEY + std::to_string(Arch_Type_ID));
    const int done = claimed();
    for (std::size_t i = 0; i < Star_sprites.size(); ++i)
        if (Star_sprites[i]) Star_sprites[i]->sprite_name = static_cast<int>(i) < done ? STAR_CLAIMED : STAR_OPEN;
    const Arch_Datasss* a = achievement(Arch_Type_ID);
    if (a) arch_goal_type = a->Arch.front().GOAL_TYPE;
    // Given the achievement's own type, the check cannot stop at its type test, so the values
    // drawn below are fresh.
    Check_Possible(arch_goal_type);
    // With three levels, 0 to 2 claimed still index a level and 3 means complete. Past the return
    // below, a is not null and done is not negative.
    const bool complete = !a || done < 0 || static_cast<std::size_t>(done) >= levels();
    engine::set_shown(Get_Reward_BTN, !complete);
    engine::set_shown(MAX_LV_BTN, complete);
    if (complete) return;
    if (Value_label)
        Value_label->text = ui::Localization::format(VALUE_FORMAT, {Now_Data::INT_to_ABC(now_value), Now_Data::INT_to_ABC(goal_value)});
    if (Value_slider) Value_slider->set_value(Now_Data::Divide_to_Float(now_value, goal_value));
    if (Get_Reward_sprite) Get_Reward_sprite->sprite_name = Get_Reward_Possible ? CLAIM_READY : CLAIM_WAIT;
    const auto reward = engine::BigInteger::parse_or(a->Arch[static_cast<std::size_t>(done)].REWARD_VALUE, 0);
    if (Reward_value_lable) Reward_value_lable->text = ui::Localization::format(REWARD_FORMAT, {Now_Data::INT_to_ABC(reward)});
}

void Arch_BTN::Check_Possible(Quest_Goal_Type target_goal) {
    const Arch_Datasss* a = achievement(Arch_Type_ID);
    if (!a) {
        Get_Reward_Possible = false;
        return;
    }
    arch_goal_type = a->Arch.front().GOAL_TYPE;
    // A change in some other counter leaves the values and the claim flag as they were.
    if (arch_goal_type != target_goal) return;
    const int done = claimed();
    if (done < 0 || static_cast<std::size_t>(done) >= levels()) {
        Get_Reward_Possible = false;
        return;
    }
    // Where no counter exists for the type, now_value keeps its last value.
    if (Now_Data::me)
        if (auto counter = Now_Data::me->goal_counter(arch_goal_type)) now_value = *counter;
    goal_value = engine::BigInteger::parse_or(a->Arch[static_cast<std::size_t>(done)].TARGET_VALUE, 0);
    Get_Reward_Possible = now_value >= goal_value;
}

void Arch_BTN::Get_Reward() {
    Now_Data* d = Now_Data::me;
    const Arch_Datasss* a = achievement(Arch_Type_ID);
    // Read afresh: a claim pays the level the counter has reached now, and only once.
    Check_Possible(arch_goal_type);
    if (!d || !a || !Get_Reward_Possible) {
        if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(NOT_REACHED_KEY));
        return;
    }
    if (SoundManager::me) SoundManager::me->Congretu();
    const auto row = static_cast<std::size_t>(Arch_Type_ID);
    // claimed() must be read before the level goes up on the next line, or the claim would pay the
    // following level's reward.
    d->MEDAL_Change(Hellstone_Bonus::apply(engine::BigInteger::parse_or(a->Arch[static_cast<std::size_t>(claimed())].REWARD_VALUE, 0)));
    d->Archievement_LV[row] += 1;
    d->Arch_Star += STAR_STEP;
    // The redraw checks the next level too, so a counter already past that goal leaves the button
    // ready for another claim.
    Setting();
    Security::SetInt(SaveKeys::indexed(SaveKeys::Archievement_LV, row), d->Archievement_LV[row]);
    Security::SetString(SaveKeys::Arch_Star, d->Arch_Star.to_string());
    if (popup) popup->Arch_LV_Setting();
}
