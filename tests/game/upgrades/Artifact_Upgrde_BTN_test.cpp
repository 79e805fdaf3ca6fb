// The artifact rows in the game scene as built: a buy raises the level and the bonus it gives,
// pays its crystal, and every row re-checks its look; the top level and the refusal.
#include "game/upgrades/Artifact_Upgrde_BTN.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Artifact_Panel.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
// Artifact 0 raises the missile damage by its first buff and has a second; artifact 1 has none.
constexpr int DAMAGE = 0, SINGLE = 1;

// Opens the artifact panel in a running game scene so the tests can work on its rows. Both
// pointers refer to objects the scene holds, so they are good only while the fixture lives. A test
// writes levels straight into the save data and then calls Setting on the panel, which makes the
// rows read them again.
class ArtifactRows : public test_support::SceneFixture {
protected:
    ArtifactRows() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        p = scene->hub->artifact_Panel;
        data = scene->save_state;
        scene->hub->Popup(&p->game_object());
    }
    // The stored crystal carries an offset, PASWORD_KI_B; taking it off gives the amount the
    // player really has.
    BigInteger crystal() const { return data->CRYSTAL - data->PASWORD_KI_B; }
    // CRYSTAL_Change takes a difference, not a total: with 30 held and 12 wanted, it gets -18.
    void set_crystal(const BigInteger& amount) { data->CRYSTAL_Change(amount - crystal()); }
    // The index is the row's place in the panel, not an artifact id; which artifact sits there
    // depends on the levels, so tests check Artifact_ID first.
    Artifact_Upgrde_BTN& row(std::size_t i) { return *p->artifact_Upgrde_BTNs[i]; }
    const Artifact_Data& record(int id) const { return Artifact_DB::me->artifact_DB[static_cast<std::size_t>(id)]; }

    Artifact_Panel* p = nullptr;
    Now_Data* data = nullptr;
};
}  // namespace

TEST_F(ArtifactRows, ABuyRaisesTheLevelAndItsBonusAndEveryRowRechecksItsLook) {
    data->Now_Artifact_LV[DAMAGE] = 4;
    data->Now_Artifact_LV[SINGLE] = 4;
    const BigInteger price = Artifact_Upgrde_BTN::Price_of(DAMAGE, 4);
    EXPECT_EQ(price, Artifact_DB::Price_by_LV(DAMAGE, 4) * BigInteger(LV_BASE));
    // Enough for this buy, and for the other row's only before it.
    set_crystal(price + Artifact_Upgrde_BTN::Price_of(SINGLE, 4) - BigInteger(1));
    // Counts the bonuses at level 4 before the damage is noted, so the later difference holds one
    // level's gain only.
    scene->director->All_setting();
    const float damage_before = data->MISSILE_DMG_PER;
    p->Setting();
    ASSERT_EQ(row(0).Artifact_ID, DAMAGE);
    EXPECT_EQ(row(0).Upgrade_label->text, Now_Data::INT_to_ABC(price));
    EXPECT_EQ(row(1).Upgrade_sprite->sprite_name, Artifact_Upgrde_BTN::AFFORDABLE_SPRITE);
    EXPECT_EQ(row(0).Artifact_Word_A_label->text, Artifact_Upgrde_BTN::Buff_Line(DAMAGE, true, 4, false));

    // Clicks the button found by name, so its wiring to the row is tested along with the purchase.
    ASSERT_TRUE(w().find("Artifact_Upgrde_BTN_0_Upgrade_BTN")->get<ui::Button>()->click());
    EXPECT_EQ(data->Now_Artifact_LV[DAMAGE], 5);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Now_Artifact_LV, DAMAGE), 0), 5);
    EXPECT_EQ(crystal(), Artifact_Upgrde_BTN::Price_of(SINGLE, 4) - BigInteger(1));
    EXPECT_EQ(row(0).Artifact_LV_label->text, "LV.5");
    EXPECT_EQ(row(0).Artifact_Word_A_label->text, Artifact_Upgrde_BTN::Buff_Line(DAMAGE, true, 5, false));
    // The row must now quote the step from 5 to 6, not the price just paid.
    EXPECT_EQ(row(0).Price_Upgrade, Artifact_Upgrde_BTN::Price_of(DAMAGE, 5));
    EXPECT_FLOAT_EQ(data->MISSILE_DMG_PER - damage_before, record(DAMAGE).BUFF_A_Value_PLUS)
        << "the battle counts the new level";
    // Row 1 was not touched, yet it is now one crystal short, so its look must change through the
    // other row's buy.
    EXPECT_EQ(row(1).Upgrade_sprite->sprite_name, Artifact_Upgrde_BTN::UNAFFORDABLE_SPRITE);
    for (std::size_t i : {std::size_t{0}, std::size_t{1}}) {
        EXPECT_FALSE(row(i).Upgrade_BTN_TEN->active_self());
        EXPECT_FALSE(row(i).Upgrade_BTN_TENTEN->active_self());
    }
}

TEST_F(ArtifactRows, TheTopLevelShowsItsSignAndTooLittleCrystalChangesNothing) {
    const int top = record(DAMAGE).MAX_LV;
    data->Now_Artifact_LV[DAMAGE] = top - 1;
    // One crystal below the price, the closest balance that must still be refused.
    set_crystal(Artifact_Upgrde_BTN::Price_of(DAMAGE, top - 1) - BigInteger(1));
    p->Setting();
    row(0).Upgrade_One();
    EXPECT_EQ(scene->hub->Warining_MSG->text, ui::Localization::get(Artifact_Upgrde_BTN::NOT_ENOUGH_KEY));
    EXPECT_EQ(data->Now_Artifact_LV[DAMAGE], top - 1);

    // Exactly the price must be enough; the buy empties the purse.
    set_crystal(Artifact_Upgrde_BTN::Price_of(DAMAGE, top - 1));
    row(0).Upgrade_One();
    EXPECT_EQ(data->Now_Artifact_LV[DAMAGE], top);
    EXPECT_TRUE(row(0).MAXLV_btn->active_self());
    EXPECT_FALSE(row(0).Upgrade_BTN->active_self());
    // Refills the purse, so the refusals below come from the level cap and not from a lack of
    // crystal.
    set_crystal(BigInteger(1000000));
    row(0).Upgrade_One();
    row(0).Upgrade_TEN();
    EXPECT_EQ(data->Now_Artifact_LV[DAMAGE], top) << "no level past the top";
}

TEST_F(ArtifactRows, AnArtifactWithoutASecondBuffShowsAnEmptyLineWhereTheRowShowedOne) {
    data->Now_Artifact_LV[DAMAGE] = 1;
    p->Setting();
    ASSERT_FALSE(row(0).Artifact_Word_B_label->text.empty());
    // Dropping artifact 0 to level 0 hands the same row to artifact 1, so second-buff text left
    // from the first Setting would show up here.
    data->Now_Artifact_LV[DAMAGE] = 0;
    data->Now_Artifact_LV[SINGLE] = 2;
    p->Setting();
    ASSERT_EQ(row(0).Artifact_ID, SINGLE);
    EXPECT_EQ(record(SINGLE).BUFF_B_Type, NO_OPTION_ID);
    EXPECT_TRUE(row(0).Artifact_Word_B_label->text.empty());
}

TEST_F(ArtifactRows, TheTenSizePaysEveryLevelItCrosses) {
    data->Now_Artifact_LV[DAMAGE] = 3;
    BigInteger sum(0);
    // Price_of takes the level being left, so the sum starts at 3 and stops before 3 + LV_BASE,
    // the level reached.
    for (int lv = 3; lv < 3 + LV_BASE; ++lv) sum += Artifact_Upgrde_BTN::Price_of(DAMAGE, lv);
    set_crystal(sum);
    p->Setting();
    row(0).Upgrade_TEN();
    EXPECT_EQ(data->Now_Artifact_LV[DAMAGE], 3 + LV_BASE);
    // The purse held the exact sum, so zero shows that each level was charged at its own price.
    EXPECT_EQ(crystal(), BigInteger(0));
}
