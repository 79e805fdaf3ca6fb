// The portal-parts museum: the rows' pictures, counts and set levels, the bonus it shows against
// the one the save state applies, and the badges its opening puts out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/Museum_Popup.h"
#include "game/rewards/PortalParts_Info.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
class MuseumTest : public test_support::SceneFixture {
protected:
    MuseumTest() { scene->director->GS = GS_RUNNING; }
    Now_Data& data() { return *scene->save_state; }
    Museum_Popup& museum() { return *scene->hub->museum_Popup; }
    PortalParts_Info& row(int colour) { return *museum().portalParts_Info[static_cast<std::size_t>(colour)]; }
    void give(int colour, std::vector<int> counts) {
        data().portal_Parts[static_cast<std::size_t>(colour)].PORTAL_Parts_count = std::move(counts);
    }
    // The red parts' missile damage as the save state's bonus count applies it.
    float applied_red_bonus() {
        data().Status_Chogihwa();
        const float base = data().MISSILE_DMG_PER;
        data().All_Buff_Counting();
        return data().MISSILE_DMG_PER - base;
    }
};
}  // namespace

TEST_F(MuseumTest, EachPartShowsItsColouredPictureAndCountOnlyWhenOwned) {
    give(0, {1, 0, 0, 0, 0});
    museum().Setting();
    const Sprite_DB& sprites = *Sprite_DB::me;
    const PortalParts_Info& red = row(0);
    EXPECT_EQ(red.portal_part_sprites[0]->sprite_name, sprites.Portal_Parts_Red[0]);
    EXPECT_EQ(red.portal_part_counts[0]->text, "x1");
    for (std::size_t p = 1; p < red.portal_part_sprites.size(); ++p) {
        EXPECT_EQ(red.portal_part_sprites[p]->sprite_name, sprites.Portal_Parts_Empty[p]);
        EXPECT_EQ(red.portal_part_counts[p]->text, "");
    }
    // A colour with nothing: empty pictures and counts, set level 0, no bonus.
    const PortalParts_Info& black = row(3);
    EXPECT_EQ(black.portal_part_sprites[0]->sprite_name, sprites.Portal_Parts_Empty[0]);
    EXPECT_EQ(black.portal_part_counts[0]->text, "");
    EXPECT_EQ(black.PER, 0.0f);
    EXPECT_EQ(black.Set_Name_label->text, ui::Localization::format(ui::Localization::get(PortalParts_Info::SET_NAME_KEY),
                                                                   {ui::Localization::get("Portal_Colour_3"), "0"}));
    EXPECT_TRUE(museum().game_object().active_self());
    EXPECT_EQ(scene->hub->popups[0], &museum().game_object()) << "on the popup stack";
}

// The shown bonus is the one the game applies, in each of its three forms; the set levels the
// museum shows are recounted from the parts when it opens, not taken as they were left.
TEST_F(MuseumTest, TheShownBonusIsTheAppliedOneInEachForm) {
    struct Case {
        const char* form;
        std::vector<int> red, others;
        int red_sets, all_sets;
        float per;
    };
    const Case cases[] = {
        {"parts only", {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, 1.0f},
        {"red sets", {2, 2, 3, 2, 2}, {0, 0, 0, 0, 0}, 2, 0, 11.0f * 2 * Now_Data::PORTAL_SET_MULTIPLIER},
        {"every colour's sets", {2, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, 1, 1,
         6.0f * Now_Data::PORTAL_SET_MULTIPLIER * Now_Data::ALL_PORTAL_SETS_FACTOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        give(0, c.red);
        for (int colour = 1; colour < PortalParts_Info::COLOURS; ++colour) give(colour, c.others);
        for (auto& colour : data().portal_Parts) colour.BEST_LEVEL = 77;  // left stale
        data().Total_PotalSet_LV = 77;
        museum().Setting();
        EXPECT_EQ(data().portal_Parts[0].BEST_LEVEL, c.red_sets);
        EXPECT_EQ(data().Total_PotalSet_LV, c.all_sets);
        EXPECT_FLOAT_EQ(row(0).PER, c.per);
        EXPECT_FLOAT_EQ(applied_red_bonus(), c.per);
        EXPECT_NE(row(0).Total_DMG_Bonus_label->text.find(Misile_Option_Text::Number(c.per)), std::string::npos)
            << row(0).Total_DMG_Bonus_label->text;
        EXPECT_NE(museum().Total_set_label->text.find(std::to_string(c.all_sets)), std::string::npos);
        scene->hub->Popup_Close_All();
    }
}

TEST_F(MuseumTest, OpeningPutsOutThePartsBadgeAndThePauseBadgeUnlessAchievementsLightIt) {
    UI_Master& h = *scene->hub;
    for (const bool achievements : {false, true}) {
        SCOPED_TRACE(achievements);
        h.PORTAL_PARTS_Alram->set_active(true);
        h.PAUSE_Alram->set_active(true);
        h.Arch_Alram->set_active(achievements);
        h.OPEN_Museum_Popup();
        EXPECT_FALSE(h.PORTAL_PARTS_Alram->active_self());
        EXPECT_EQ(h.PAUSE_Alram->active_self(), achievements);
        h.Popup_Close_All();
    }
}
