/*
 * Fills the portal museum from the save state and opens it. The set levels are recounted first,
 * because the rows and the total read the stored results.
 */
#include "game/rewards/Museum_Popup.h"

#include <string>

#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "ui/Label.h"
#include "ui/Localization.h"

using ui::Localization;

void Museum_Popup::Setting() {
    Now_Data* d = Now_Data::me;
    if (d) d->Portal_BEST_Count();
    for (std::size_t a = 0; a < portalParts_Info.size(); ++a) {
        PortalParts_Info* row = portalParts_Info[a];
        if (!row) continue;
        // The row learns its colour from its place in the array before its own Setting uses that
        // number to find the parts.
        row->Portal_Color_ID = static_cast<int>(a) + COLOUR_OFFSET;
        row->Setting();
    }
    UI_Master::Popup_Self(game_object());

    const int total = d ? d->Total_PotalSet_LV : 0;
    if (Total_set_label)
        Total_set_label->text =
            Localization::format(Localization::get(TOTAL_SET_KEY), {Localization::get(TOTAL_TITLE_KEY), std::to_string(total)});
    if (Total_set_bonus_label)
        Total_set_bonus_label->text = Localization::format(
            Localization::get(TOTAL_BONUS_KEY),
            {Localization::get(ALL_COLOURS_KEY),
             Misile_Option_Text::Number(static_cast<float>(total) * Now_Data::ALL_PORTAL_SETS_FACTOR),
             Localization::get(SETS_WORD_KEY), std::to_string(total)});

    if (UI_Master* hub = UI_Master::me) {
        engine::set_shown(hub->PORTAL_PARTS_Alram, false);
        // The pause badge is shared with the achievements, so it goes out only when their badge is
        // missing or unlit.
        if (!hub->Arch_Alram || !hub->Arch_Alram->active_self()) engine::set_shown(hub->PAUSE_Alram, false);
    }
}
