// A cell's quick tier-up in the game scene as built: the tier-price table's price and the cell's
// parts, refused with the cell's warning when either falls short or the top tier is reached.
#include "game/upgrades/Mislie_BTN.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"

using engine::BigInteger;

namespace {
// Tests the tier-up on a grid cell itself, which needs no preview. The first cell serves each
// case, because Setting points it at whichever missile id is wanted.
class MissileCell : public test_support::SceneFixture {
protected:
    MissileCell() : SceneFixture(small_with_tables()) {
        data = scene->save_state;
        cell = scene->hub->misile_Parts_Manager->misile_BTN.front();
    }
    BigInteger stones() const { return data->P_STONE - data->PASWORD_KI_D; }
    void set_stones(const BigInteger& amount) { data->P_STONE_Change(amount - stones()); }
    int need(int id, int tier) const {
        const auto rare = static_cast<std::size_t>(Misile_DB::me->misile_DB[static_cast<std::size_t>(id)].Rare);
        return Misile_DB::me->RARE_misile_DB[rare].Need_Parts[static_cast<std::size_t>(tier)];
    }
    std::string warning() const { return scene->hub->Warining_MSG->text; }
    Now_Data* data = nullptr;
    Mislie_BTN* cell = nullptr;
};
}  // namespace

// Starts with 2 parts and 7 P-stones above the cost of leaving tier 5, so exactly those amounts
// must remain.
TEST_F(MissileCell, AQuickTierUpPaysTheTierPriceAndTheCellsParts) {
    constexpr int id = 30;
    data->Misile_TIER[id] = 5;
    data->Misile_Parts[id] = need(id, 5) + 2;
    // The price is looked up by the tier being left, like the parts.
    const BigInteger price = Misile_DB::me->TIER_Price_by_LV(id, 5);
    set_stones(price + BigInteger(7));
    // Setting comes after the save state is written and before Tierup, because it tells the cell
    // which missile to upgrade.
    cell->Setting(id);
    cell->Tierup();
    EXPECT_EQ(data->Misile_TIER[id], 6);
    EXPECT_EQ(data->Misile_Parts[id], 2);
    EXPECT_EQ(stones(), BigInteger(7));
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Misile_TIER, id), 0), 6);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Misile_Parts, id), -1), 2);
    EXPECT_EQ(cell->LV_label->text, "T6");
    // The cell has refreshed itself and now asks for the parts of the step from tier 6.
    EXPECT_EQ(cell->Need_Parts, need(id, 6));
}

// Each refusal must leave tier and P-stones as they were and show the cell's own warning.
TEST_F(MissileCell, AQuickTierUpItCannotPayOrAtTheTopIsRefused) {
    struct Case {
        const char* what;
        int id, tier, parts_short, stones_short;
        const char* key;
    } cases[] = {
        {"parts short", 30, 5, 1, 0, Mislie_BTN::NOT_AFFORDABLE_KEY},
        {"P-stones short", 30, 5, 0, 1, Mislie_BTN::NOT_AFFORDABLE_KEY},
        // The first band needs no parts; its tier steps still cost P-stones.
        {"first band, no P-stones", 3, 1, 0, 0, Mislie_BTN::NOT_AFFORDABLE_KEY},
        {"at the top tier", 30, Misile_Parts_Manager::TOP_TIER, 0, 0, Mislie_BTN::TOP_TIER_KEY},
    };
    for (const auto& c : cases) {
        data->Misile_TIER[c.id] = c.tier;
        const bool top = c.tier >= Misile_Parts_Manager::TOP_TIER;
        // The top row skips the lookup of a next step and gets plenty of parts, so the tier is
        // what refuses it.
        data->Misile_Parts[c.id] = top ? 1000 : need(c.id, c.tier) - c.parts_short;
        const BigInteger price = Misile_DB::me->TIER_Price_by_LV(c.id, c.tier);
        // Ids below LV_BASE form the first band. Its row holds 0 P-stones, so the price refuses it
        // even though its need for parts is met.
        const bool broke = c.id < LV_BASE;
        set_stones(top ? BigInteger(1000000) : broke ? BigInteger(0) : price - BigInteger(c.stones_short));
        const BigInteger before = stones();
        // Emptied for each row, since three rows expect the same warning and an old one would pass
        // for a new one.
        scene->hub->Warining_MSG->text.clear();
        cell->Setting(c.id);
        cell->Tierup();
        EXPECT_EQ(warning(), ui::Localization::get(c.key)) << c.what;
        EXPECT_EQ(data->Misile_TIER[c.id], c.tier) << c.what;
        EXPECT_EQ(stones(), before) << c.what;
    }
}
