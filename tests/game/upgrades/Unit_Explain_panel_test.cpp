// The units screen's detail area and tier-up in the game scene.
#include "game/upgrades/Unit_Explain_panel.h"

#include <gtest/gtest.h>

#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Unit_DB.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

using engine::BigInteger;
using Panel = Unit_Explain_panel;

namespace {
// The scene is built with three units, the battle set running and the tutorial object off. Tests
// write levels and tiers into the save state, then call Setting_ID to bring the panel up to date
// for that unit.
class UnitDetail : public test_support::SceneFixture {
protected:
    UnitDetail() : SceneFixture(three_units()) {
        scene->tutorial->game_object().set_active(false);
        scene->director->GS = GS_RUNNING;
        data = scene->save_state;
        p = scene->hub->unit_Explain_panel;
        w().frame(1.0 / 60);
    }
    int& level(int id) { return data->Now_Unit_LV[static_cast<std::size_t>(id)]; }
    int& tier(int id) { return data->Now_Unit_Tier[static_cast<std::size_t>(id)]; }
    // P_STONE carries PASWORD_KI_D on top of the real amount, so it is taken off before comparing.
    // set_stones works through a change: going from 50 to 20 passes -30.
    BigInteger stones() const { return data->P_STONE - data->PASWORD_KI_D; }
    void set_stones(const BigInteger& amount) { data->P_STONE_Change(amount - stones()); }
    bool warned(const char* key) const {
        return scene->hub->Warining_OBJ->active_self() && scene->hub->Warining_MSG->text == ui::Localization::get(key);
    }
    int point(std::size_t i) const { return Unit_DB::me->LV_Point[i]; }

    Now_Data* data = nullptr;
    Panel* p = nullptr;
};
}  // namespace

TEST_F(UnitDetail, TheDetailShowsTheUnitsTierBonusAndWhichBuffsItReached) {
    level(1) = point(2);
    tier(1) = 0;
    p->Setting_ID(1);
    EXPECT_EQ(p->label_NAME->text, ui::Localization::get("Unit_Name_1"));
    EXPECT_FALSE(p->Tier_tip->active_self()) << "no tier, no bonus to show";
    EXPECT_EQ(p->Rank_sprite->sprite_name, "Rank_0");
    const Unit_Data& row = Unit_DB::me->unit_DB[1];
    for (std::size_t i = 0; i < p->label_each_LV.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p->label_each_LV[i]->text, "LV." + std::to_string(point(i)));
        EXPECT_NE(p->label_each_word[i]->text.find(Misile_Option_Text::Name(row.BUFF_ID[i])), std::string::npos);
        const bool reached = i <= 2;
        EXPECT_EQ(p->label_each_LV[i]->color, reached ? Panel::REACHED_COLOR : Panel::UNREACHED_LV_COLOR);
        EXPECT_EQ(p->label_each_word[i]->color, reached ? Panel::REACHED_COLOR : Panel::UNREACHED_WORD_COLOR);
    }

    tier(1) = 6;
    p->Setting_ID(1);
    EXPECT_TRUE(p->Tier_tip->active_self());
    // Tier 6 is worth five times the first Tier_Buff entry plus the sixth entry; were those 10 and
    // 20, the bonus would be 70.
    EXPECT_EQ(Panel::tier_bonus(6), 5 * Unit_DB::Tier_Buff[0] + Unit_DB::Tier_Buff[5]);
    EXPECT_NE(p->label_Tier_Buff->text.find(std::to_string(Panel::tier_bonus(6))), std::string::npos);
    EXPECT_EQ(p->Rank_sprite_BG->sprite_name, "Rank_BG_1");

    // In super mode the lines are the super form's, at shifted levels.
    const int base = point(Unit_Upgrade_BTN::SUPER_BASE_ENTRY);
    level(0) = base + point(0) + 1;
    p->Setting_ID(0);
    EXPECT_EQ(p->label_each_LV[0]->text, "LV." + std::to_string(base + point(0)));
    EXPECT_EQ(p->label_each_LV[0]->color, Panel::REACHED_COLOR);
    EXPECT_EQ(p->label_each_LV[1]->color, Panel::UNREACHED_LV_COLOR);
}

TEST_F(UnitDetail, OnlyAnotherUnitReplaysTheSelectionHighlight) {
    p->Setting_ID(0);
    // Switched off by hand, since a highlight still on from the first call would hide whether the
    // second one replayed it.
    p->Select_Highlight->set_active(false);
    p->Setting_ID(0);
    EXPECT_FALSE(p->Select_Highlight->active_self());
    p->Setting_ID(1);
    EXPECT_TRUE(p->Select_Highlight->active_self());
}

TEST_F(UnitDetail, ATierUpPaysItsPriceStoresTheTierAndLiftsTheUnitsDamage) {
    level(0) = point(Panel::EARLY_TIER_ENTRY);
    // The unit is set up in the battle before its damage is read. The reference stays on that
    // character, so the later check sees the tier bonus arrive without the test calling
    // Unit_Setting again.
    scene->director->Unit_Setting(0);
    Character& unit = *scene->director->Units[0];
    const BigInteger damage = unit.Basic_Data.ATK;
    p->Setting_ID(0);
    // Copied before paying, because the tier-up replaces Price_Tierup with the price of the next
    // tier.
    const BigInteger price = p->Price_Tierup;
    EXPECT_EQ(price, Panel::tier_price(0, 0));
    EXPECT_GT(price, BigInteger(0));
    set_stones(price);
    const int promotions = data->ALL_PROMOTE;
    p->TierUp_Upgrade();
    EXPECT_EQ(stones(), BigInteger(0)) << "exactly enough P-stones pay";
    EXPECT_EQ(tier(0), 1);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Now_Unit_Tier, 0), -1), 1);
    EXPECT_EQ(data->ALL_PROMOTE, promotions + 1);
    EXPECT_EQ(Security::GetInt(SaveKeys::ALL_PROMOTE, -1), promotions + 1);
    EXPECT_GT(unit.Basic_Data.ATK, damage) << "the fighting unit takes its tier bonus at once";
    EXPECT_EQ(p->Price_Tierup, Panel::tier_price(0, 1));
}

TEST_F(UnitDetail, RefusedTierUpsWarnAndChangeNothing) {
    struct Case {
        const char* what;
        int level, tier;
        bool stones_enough;
        const char* warning;
    };
    const int early = point(Panel::EARLY_TIER_ENTRY), late = point(Unit_Upgrade_BTN::SUPER_BASE_ENTRY);
    // Each case leaves one obstacle. The first three have 1000 P-stones to spare, so the price
    // cannot be the reason; the last stands exactly on the early level with one stone missing. The
    // third shows that the tier held decides which level point is required.
    const Case cases[] = {
        {"the top tier", 2 * late, Panel::TOP_TIER, true, Panel::TOP_TIER_KEY},
        {"below the early level, P-stones or not", early - 1, 0, true, Panel::TIER_NEED_LV_KEY},
        {"past the switch the super base's level is needed", late - 1, Panel::TIER_SWITCH, true, Panel::TIER_NEED_LV_KEY},
        {"one P-stone short", early, 0, false, Panel::NOT_ENOUGH_KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level(2) = c.level;
        tier(2) = c.tier;
        const BigInteger price = Panel::tier_price(2, c.tier);
        set_stones(c.stones_enough ? price + BigInteger(1000) : price - BigInteger(1));
        const BigInteger before = stones();
        p->Setting_ID(2);
        p->TierUp_Upgrade();
        EXPECT_TRUE(warned(c.warning));
        EXPECT_EQ(tier(2), c.tier);
        EXPECT_EQ(stones(), before);
    }
    tier(2) = Panel::TOP_TIER;
    p->Setting_ID(2);
    EXPECT_FALSE(p->TierUp_BTN->active_self()) << "no tier-up offered at the top";
}

TEST_F(UnitDetail, TierPricesGrowWithTheUnitAndTheTierAndNeverWrap) {
    // The price for tier t pays the step from t to t + 1, so TOP_TIER itself is left out.
    for (int t = 0; t < Panel::TOP_TIER; ++t) {
        EXPECT_GT(Panel::tier_price(1, t), Panel::tier_price(0, t)) << t;
        if (t > 0) EXPECT_GT(Panel::tier_price(0, t), Panel::tier_price(0, t - 1)) << t;
    }
    // A unit far down a big table stays priced in full.
    EXPECT_EQ(Panel::tier_price(100000000, Panel::TOP_TIER - 1),
              BigInteger(static_cast<long long>(Unit_DB::TierPrice.back()) * (100000000LL + Panel::TIER_UNIT_STEP) *
                         Panel::TIER_SCALE / Panel::TIER_DIVISOR));
}

TEST_F(UnitDetail, OpeningJustAfterTheFirstJoinSnapsTheListOntoItsTop) {
    level(0) = Panel::SNAP_LV;
    // The list is moved 3 units by hand so that the snap has something to correct, and the two
    // seconds run below give it time to finish.
    p->Menu_Panel->content->transform().set_local_position({0, 3, 0});
    p->Setting();
    run(2.0);
    EXPECT_EQ(p->Menu_Panel->content->transform().local_position(), Panel::SNAP_OFFSET);
    EXPECT_EQ(p->Last_Unit, &p->unit_upgrade_BTNs[1]->game_object()) << "the next unit to join is the last row shown";
}
