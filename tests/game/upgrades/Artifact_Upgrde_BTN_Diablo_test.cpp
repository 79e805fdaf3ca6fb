/*
 * Follows a Diablo artifact from its parts to its level-up. The parts held, set against the level,
 * decide whether a row shows the parts sign or the upgrade button; Upgrade_One then takes
 * P-stones, stores the new level and redraws the row. The first fixture assembles a single row by
 * hand and writes the save state directly, calling Setting after each change. The second uses the
 * scene's own panel for the result popup and for the whole way from a dark box to a level-up.
 */
#include "game/upgrades/Artifact_Upgrde_BTN_Diablo.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
using R = Artifact_Upgrde_BTN_Diablo;

// The row is created on its own, outside the panel's list, so these tests depend on no tab or
// popup being open.
class DiabloRowTest : public test_support::SceneFixture {
protected:
    DiabloRowTest() : SceneFixture(small_with_tables()) {
        auto& o = w().create("Diablo_Row");
        row = &o.add<R>();
        auto label = [&](const char* name) { return &w().create(name, &o).add<ui::Label>(); };
        row->main_sprite = &w().create("main_sprite", &o).add<ui::Sprite>();
        row->Main_BG = &w().create("Main_BG", &o).add<ui::Sprite>();
        row->Artifact_LV_label = label("Artifact_LV_label");
        row->Artifact_Name_label = label("Artifact_Name_label");
        row->Artifact_Word_A_label = label("Artifact_Word_A_label");
        row->Artifact_Word_B_label = label("Artifact_Word_B_label");
        row->Upgrade_BTN = &w().create("Upgrade_BTN", &o);
        // The sprite sits on the button object itself, so hiding the button hides its affordable
        // or unaffordable look as well.
        row->Upgrade_sprite = &row->Upgrade_BTN->add<ui::Sprite>();
        row->Upgrade_label = label("Upgrade_label");
        row->Parts_Count_BTN = &w().create("Parts_Count_BTN", &o);
        row->Parts_count_label = label("Parts_count_label");
        row->MAXLV_btn = &w().create("MAXLV_btn", &o);
        row->Highlight_EF = &w().create("Highlight_EF", &o);
        row->Artifact_ID = ID;
    }
    Now_Data& data() { return *scene->save_state; }
    // P_STONE is held with PASWORD_KI_D added; the difference is the amount the player can spend.
    engine::BigInteger stones() { return data().P_STONE - data().PASWORD_KI_D; }
    // Changes the save state only. The row keeps its old look until Setting runs.
    void own(int lv, int parts) {
        data().Diablo_Artifact_LV[ID] = lv;
        data().Diablo_Artifact_Parts_count[ID] = parts;
    }
    // Artifact 1: a linear buff, growing by its plus per level, and no second buff.
    static constexpr int ID = 1;
    R* row = nullptr;
};
}  // namespace

TEST_F(DiabloRowTest, PartsDecideBetweenThePartsSignAndTheLevelUp) {
    // Reaching level n takes n parts in all, so level 1 with one part shows "1 / 2" and no upgrade
    // button.
    own(1, 1);
    row->Setting(true);
    EXPECT_TRUE(row->Parts_Count_BTN->active_self());
    EXPECT_FALSE(row->Upgrade_BTN->active_self());
    EXPECT_EQ(row->Parts_count_label->text, "1 / 2");
    const Artifact_Data& a = Artifact_DB::me->diablo_artifact_DB[ID];
    // A linear buff already includes one plus at level 1: the line shows base + plus, not the base
    // alone.
    EXPECT_EQ(row->Artifact_Word_A_label->text,
              ui::Localization::format(R::LINE_FORMAT, {Misile_Option_Text::Name(a.BUFF_A_Type),
                                                        Misile_Option_Text::Number(a.BUFF_A_Value + a.BUFF_A_Value_PLUS),
                                                        ui::Localization::get(Misile_Option_Text::UNIT_KEY +
                                                                              std::to_string(a.BUFF_A_Type))}));
    EXPECT_EQ(row->Artifact_Word_B_label->text, "") << "no second buff";

    // A second part from the dark box brings the level-up, priced and looking as the balance allows.
    own(1, 2);
    row->Setting(false);
    EXPECT_TRUE(row->Upgrade_BTN->active_self());
    EXPECT_FALSE(row->Parts_Count_BTN->active_self());
    EXPECT_EQ(row->Price_Upgrade, R::LEVEL_PRICES[0]);
    EXPECT_EQ(row->Upgrade_sprite->sprite_name, R::UNAFFORDABLE_SPRITE);
    // The button is showing but the balance is too small, so the press must change no level and
    // only give the warning.
    row->Upgrade_One();
    EXPECT_EQ(data().Diablo_Artifact_LV[ID], 1) << "too few P-stones";
    EXPECT_EQ(scene->hub->Warining_MSG->text, ui::Localization::get(R::NOT_ENOUGH_KEY));

    // The 3 stones on top of the price must be left over afterwards, which shows that exactly the
    // level 1 price was taken.
    data().P_STONE_Change(R::LEVEL_PRICES[0] + 3);
    row->Setting(false);
    EXPECT_EQ(row->Upgrade_sprite->sprite_name, R::AFFORDABLE_SPRITE);
    row->Upgrade_One();
    EXPECT_EQ(data().Diablo_Artifact_LV[ID], 2);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Diablo_Artifact_LV, ID), -1), 2);
    EXPECT_EQ(stones(), 3);
    EXPECT_EQ(data().Diablo_Artifact_Parts_count[ID], 2) << "parts are never used up";
    // Upgrade_One redraws the row by itself: no Setting call stands between the level-up and these
    // checks. Two parts were enough for level 2 but not for level 3.
    EXPECT_EQ(row->Parts_count_label->text, "2 / 3") << "the next level needs one part more";
    EXPECT_TRUE(row->Parts_Count_BTN->active_self());
    EXPECT_EQ(row->Artifact_LV_label->text, "LV.2");
}

// Level 1 uses entry 0 of the price list, level 8 entry 7. From level 9 on the last entry applies,
// so a level of 40 does not read past the end.
TEST_F(DiabloRowTest, PricesByLevelAndTheTopLevel) {
    for (int lv = 1; lv <= 8; ++lv) EXPECT_EQ(R::Price_of(lv), R::LEVEL_PRICES[static_cast<std::size_t>(lv - 1)]) << lv;
    EXPECT_EQ(R::Price_of(9), R::LEVEL_PRICES.back());
    EXPECT_EQ(R::Price_of(40), R::LEVEL_PRICES.back());

    const int top = Artifact_DB::me->diablo_artifact_DB[ID].MAX_LV;
    // At the top level the parts are one short of a further level, which would otherwise bring up
    // the parts sign. The top-level check has to come first.
    own(top, top);
    row->Setting(true);
    EXPECT_TRUE(row->MAXLV_btn->active_self());
    EXPECT_FALSE(row->Upgrade_BTN->active_self());
    EXPECT_FALSE(row->Parts_Count_BTN->active_self());
}

TEST_F(DiabloRowTest, AnUnownedArtifactShowsItsSilhouette) {
    // Level 0 means not owned: the name gives way to the locked text, the level label and upgrade
    // button are hidden, and the picture is tinted to a silhouette.
    own(0, 0);
    row->Setting(true);
    EXPECT_EQ(row->Artifact_Name_label->text, R::LOCKED_TEXT);
    EXPECT_FALSE(row->Artifact_LV_label->game_object().active_self());
    EXPECT_FALSE(row->Upgrade_BTN->active_self());
    EXPECT_EQ(row->main_sprite->color, R::SILHOUETTE_TINT);
}

TEST_F(DiabloRowTest, TheCompoundingBuffGrowsByItsFactorPerLevel) {
    // Artifact 0's buff compounds: the line shows the same value the bonus recount applies.
    const Artifact_Data& a = Artifact_DB::me->diablo_artifact_DB[0];
    // The factor is applied once per level starting with level 1, so level 3 is the base times the
    // factor three times. Multiplying step by step in float keeps the rounding of a repeated
    // product.
    float grown = a.BUFF_A_Value;
    for (int k = 0; k < 3; ++k) grown *= Now_Data::GEOMETRIC_FACTOR;
    // The line also carries the buff's name and unit, so only the number is searched for.
    EXPECT_NE(R::Buff_Line(0, true, 3).find(Misile_Option_Text::Number(grown)), std::string::npos) << R::Buff_Line(0, true, 3);
}

namespace {
class DiabloPanelTest : public test_support::SceneFixture {
protected:
    DiabloPanelTest() : SceneFixture(small_with_tables()) { scene->director->GS = GS_RUNNING; }
    Artifact_Panel& panel() { return *scene->hub->artifact_Panel; }
    Now_Data& data() { return *scene->save_state; }
};
}  // namespace

TEST_F(DiabloPanelTest, AFoundArtifactShowsInTheResultPopupAtLevelOneAtLeast) {
    // The stored level is 0, yet the popup must describe the artifact as it is at level 1; taking
    // the stored level as it stands would print the wrong buff values.
    data().Diablo_Artifact_LV[5] = 0;
    panel().Show_Diablo_Artifact(5);
    EXPECT_TRUE(panel().Get_Artifact_popup->active_self());
    EXPECT_EQ(panel().Artifact_ID, 5);
    EXPECT_EQ(panel().Get_Artifact_Name_label->text, R::Name(5));
    // Artifact 5 has two buffs: both lines, at level 1.
    EXPECT_EQ(panel().Get_Artifact_Word_label->text, R::Buff_Line(5, true, 1) + "\n" + R::Buff_Line(5, false, 1));
    EXPECT_EQ(panel().Get_Artifact_sprite->sprite_name, Sprite_DB::me->Diablo_Artifact_Sprite[5]);
}

TEST_F(DiabloPanelTest, TheDarkBoxsPartIsShownAndItsArtifactLevelsUpInTheDiabloList) {
    const auto& artifacts = Artifact_DB::me->diablo_artifact_DB;
    // Filling every artifact up to its maximum and then lowering number 3 leaves it the only one
    // that still lacks parts, so the box's otherwise open choice is settled.
    for (std::size_t i = 0; i < artifacts.size(); ++i) data().Diablo_Artifact_Parts_count[i] = artifacts[i].MAX_LV;
    data().Diablo_Artifact_Parts_count[3] = 1;
    data().Diablo_Artifact_LV[3] = 1;
    data().BOX_Count[Box_Open_Panel::DARK_BOX_KIND] = 1;
    scene->hub->OPEN_BOX();
    // Covers the box's move and shake with 0.2 seconds to spare, after which the box panel must
    // have closed itself and handed over to the result popup.
    run(Box_Open_Panel::MOVE_TIME + Box_Open_Panel::SHAKE_TIME + 0.2);
    EXPECT_FALSE(scene->hub->box_Open_Panel->game_object().active_self());
    ASSERT_TRUE(panel().Get_Artifact_popup->active_self());
    EXPECT_EQ(panel().Get_Artifact_Name_label->text, R::Name(3));
    EXPECT_EQ(data().Diablo_Artifact_Parts_count[3], 2);
    panel().Close_Popup();
    EXPECT_FALSE(panel().Get_Artifact_popup->active_self());

    // Artifact 3 now has the parts for level 2; the Diablo tab lists it.
    data().P_STONE_Change(R::LEVEL_PRICES[0]);
    // The tutorial's lock on the artifact panel is hidden before the hub is asked to open it.
    engine::set_shown(scene->tutorial->Artifact_LOCK, false);
    scene->hub->Open_Artifact_Panel();
    ASSERT_TRUE(panel().game_object().active_self());
    panel().Tap_Diablor_Artifact();
    R* row = nullptr;
    // Hidden rows are skipped because an id alone does not show that a row is in use in the list.
    for (R* r : panel().artifact_Upgrde_BTNs_Diablo)
        if (r->game_object().active_self() && r->Artifact_ID == 3) row = r;
    ASSERT_NE(row, nullptr);
    // Checks the button together with everything above it, so the panel, the Diablo tab and the
    // row must all be showing before the click.
    ASSERT_TRUE(row->Upgrade_BTN->active_in_hierarchy());
    ASSERT_TRUE(row->Upgrade_BTN->get<ui::Button>()->click());
    EXPECT_EQ(data().Diablo_Artifact_LV[3], 2);
    EXPECT_TRUE(row->Parts_Count_BTN->active_self()) << "level 3 needs a third part";
}
