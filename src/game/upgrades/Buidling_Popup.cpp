/*
 * Fills the popup for one building from its saved level and sells it a level. Setting remembers
 * the chosen building in Selected_ID, and Upgrade acts on that ID, so the popup must have been
 * filled before the button is pressed. The reward figures come from Building_Icon's own formulas,
 * which keeps the text in step with what a tap pays out. After a sale Upgrade calls Setting again
 * to show the new level.
 */
#include "game/upgrades/Buidling_Popup.h"

#include <string>

#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/data/Time_Checker.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Building_Icon.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
std::string text(const std::string& key) { return ui::Localization::get(key); }
std::string formatted(const char* key, const std::string& value) { return ui::Localization::format(text(key), {value}); }
bool in(std::size_t size, int i) { return i >= 0 && static_cast<std::size_t>(i) < size; }
}  // namespace

void Buidling_Popup::Setting(int ID) {
    Selected_ID = ID;
    engine::show_again(&game_object());
    const Now_Data* d = Now_Data::me;
    // A missing save state or an ID outside the list reads as level 0 and so takes the not-built
    // look.
    const int LV = d && in(d->Building_LV.size(), ID) ? d->Building_LV[static_cast<std::size_t>(ID)] : 0;
    const bool built = LV > 0;

    std::string name = Building_Icon::Name(ID);
    if (built) name += formatted(LEVEL_FORMAT_KEY, std::to_string(LV));
    set_text(Building_Name_label, name);
    if (!built) {
        engine::set_shown(YET_BTN, false);
        engine::set_shown(Upgrade_BTN, false);
    }
    if (Building_sprite) {
        Building_sprite->color = built ? BUILT_TINT : NOT_BUILT_TINT;
        const Sprite_DB* sprites = Sprite_DB::me;
        if (sprites && in(sprites->Map_Icon.size(), ID)) Building_sprite->sprite_name = sprites->Map_Icon[static_cast<std::size_t>(ID)];
    }
    const std::string id = std::to_string(ID);
    set_text(Building_Word_label, text(WORD_PATTERN + id));
    set_text(Building_Option_A_label, text(OPTION_A_PATTERN + id));
    set_text(Building_Option_B_label, text(OPTION_B_PATTERN + id));

    // The work time at this level is the one the save state derived for the battle's countdown.
    if (built && d && in(d->Buidling_Working_time.size(), ID))
        set_text(Building_Option_A_Value_label, Time_Checker::ShowTime_Label(d->Buidling_Working_time[static_cast<std::size_t>(ID)]));
    else
        set_text(Building_Option_A_Value_label, NOT_BUILT_VALUE);

    // This is not guarded by built: Reward_Count treats level 0 as a valid input, so an unbuilt
    // building shows the starting reward while its work time shows dashes.
    const int n = Building_Icon::Reward_Count(ID);
    // The reward kinds are numbered from 0, so the first building's ID is subtracted before
    // matching.
    switch (ID - Building_Icon::FIRST_BUILDING_ID) {
        case Building_Icon::GOLD: set_text(Building_Option_B_Value_label, Now_Data::INT_to_ABC(Building_Icon::Gold_Reward(n))); break;
        case Building_Icon::P_STONES:
            set_text(Building_Option_B_Value_label, formatted(P_STONE_FORMAT_KEY, std::to_string(Building_Icon::P_Stone_Reward(n))));
            break;
        case Building_Icon::HUMAN_UNITS:
        case Building_Icon::MECHANIC_UNITS:
        case Building_Icon::AIR_UNITS:
        case Building_Icon::MISSILE_PARTS:
        case Building_Icon::MISSILE_LEVELS: set_text(Building_Option_B_Value_label, formatted(COUNT_FORMAT_KEY, std::to_string(n))); break;
        default: break;
    }
}

void Buidling_Popup::Upgrade() {
    Now_Data* d = Now_Data::me;
    UI_Master* hub = UI_Master::me;
    // Both lists are checked against the same index before anything is read, as their sizes may
    // differ.
    if (!d || !in(d->Building_LV.size(), Selected_ID) || !in(d->Building_Point.size(), Selected_ID)) return;
    const auto i = static_cast<std::size_t>(Selected_ID);
    // No price set means no upgrade is on sale: a free level would skip the dungeons.
    if (Upgrade_Price <= BigInteger(0) || !d->CRYSTAL_Possible(Upgrade_Price)) {
        if (hub) hub->Warning(text(NO_CRYSTAL_KEY));
        return;
    }
    // The cost rises by one point with the level: a building at level 3 needs 10 + 3 = 13 points
    // to reach level 4.
    const int cost = POINT_BASE + d->Building_LV[i];
    if (d->Building_Point[i] < cost) {
        NO_POINT();
        return;
    }
    // Crystal and points have both been tested by now, so a refused upgrade leaves points, level
    // and crystal untouched. The cost was taken from the old level and must be worked out before
    // the level rises.
    d->Building_Point[i] -= cost;
    Security::SetInt(SaveKeys::indexed(SaveKeys::Building_Point, i), d->Building_Point[i]);
    d->Building_LV[i] += 1;
    Security::SetInt(SaveKeys::indexed(SaveKeys::Building_LV, i), d->Building_LV[i]);
    d->CRYSTAL_Change(-Upgrade_Price);
    Setting(Selected_ID);
}

void Buidling_Popup::NO_POINT() {
    if (UI_Master::me) UI_Master::me->Warning(text(NO_POINT_KEY));
}
