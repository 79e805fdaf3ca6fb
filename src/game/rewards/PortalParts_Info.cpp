/*
 * Turns one colour's saved part counts and set level into a museum row. The set level gives the
 * name and set bonus, the counts choose each part's picture and number, and their sum feeds the
 * total bonus. Portal_Color_ID must be set beforehand, as it selects the saved parts, the pictures
 * and the text keys.
 */
#include "game/rewards/PortalParts_Info.h"

#include <numeric>
#include <string>

#include "game/data/Sprite_DB.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using ui::Localization;

namespace {
const std::vector<Sprite_DB::Sprite>* colour_set(int colour) {
    const Sprite_DB* db = Sprite_DB::me;
    if (!db) return nullptr;
    // The order is the colour number: 0 red, 1 green, 2 blue, 3 black. A new colour needs its list
    // here, or its owned parts show no picture.
    const std::vector<Sprite_DB::Sprite>* sets[] = {&db->Portal_Parts_Red, &db->Portal_Parts_Green,
                                                    &db->Portal_Parts_Blue, &db->Portal_Parts_Black};
    return colour >= 0 && colour < static_cast<int>(std::size(sets)) ? sets[colour] : nullptr;
}

std::string picture(const std::vector<Sprite_DB::Sprite>* set, std::size_t part) {
    return set && part < set->size() ? (*set)[part] : std::string();
}

std::string keyed(const char* key, int n) { return key + std::to_string(n); }
}  // namespace

void PortalParts_Info::Setting() {
    const Now_Data* d = Now_Data::me;
    // An unknown colour or a missing save state leaves the row's earlier contents in place.
    if (!d || Portal_Color_ID < 0 || Portal_Color_ID >= static_cast<int>(d->portal_Parts.size())) return;
    const Now_Data::PORTAL_Parts& colour = d->portal_Parts[static_cast<std::size_t>(Portal_Color_ID)];
    const int best = colour.BEST_LEVEL;
    const std::string stat = Localization::get(keyed(COLOUR_STAT_KEY, Portal_Color_ID));

    if (Set_Name_label)
        Set_Name_label->text = Localization::format(Localization::get(SET_NAME_KEY),
                                                    {Localization::get(keyed(COLOUR_NAME_KEY, Portal_Color_ID)),
                                                     std::to_string(best)});
    if (DMG_Bonus_label)
        DMG_Bonus_label->text = Localization::format(
            Localization::get(SET_BONUS_KEY),
            {stat, std::to_string(best * Now_Data::PORTAL_SET_MULTIPLIER), Localization::get(PER_PART_KEY),
             Misile_Option_Text::Number(PORTAL_EF_VALUE)});

    const auto& counts = colour.PORTAL_Parts_count;
    const auto* owned_set = colour_set(Portal_Color_ID);
    const auto* empty_set = Sprite_DB::me ? &Sprite_DB::me->Portal_Parts_Empty : nullptr;
    for (std::size_t p = 0; p < portal_part_sprites.size(); ++p) {
        // A sprite beyond the saved counts is treated as a part not owned.
        const int count = p < counts.size() ? counts[p] : 0;
        // Owned and empty pictures use the same part index, so both lists must keep the same part
        // order.
        if (ui::Sprite* s = portal_part_sprites[p]) s->sprite_name = picture(count > 0 ? owned_set : empty_set, p);
        if (p < portal_part_counts.size() && portal_part_counts[p])
            portal_part_counts[p]->text = count > 0 ? ui::count_text(count) : std::string();
    }

    // Duplicates count too: counts of 2, 0 and 1 make 3 parts.
    const int parts = std::accumulate(counts.begin(), counts.end(), 0);
    // The last argument is the set level shared by all colours, so progress in another colour can
    // change this row's bonus.
    PER = Now_Data::Portal_PER(PORTAL_EF_VALUE, parts, best, d->Total_PotalSet_LV);
    if (Total_DMG_Bonus_label)
        Total_DMG_Bonus_label->text = Localization::format(Localization::get(keyed(TOTAL_BONUS_KEY, Portal_Color_ID)),
                                                           {stat, Misile_Option_Text::Number(PER)});
}
