#include "game/upgrades/Misile_Parts_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"
#include "support/TableTestFiles.h"

namespace {
class MissileBadgeTest : public test_support::GameFixture {
protected:
    MissileBadgeTest() {
        auto& hub = w().create("hub");
        ui = &hub.add<UI_Master>();
        ui->Misile_Alram = &w().create("missile badge");
        manager = &w().create("missile collection").add<Misile_Parts_Manager>();
        ui->misile_Parts_Manager = manager;
        data = &w().create("save state").add<Now_Data>();
        w().wake_all();
        Misile_DB::me = &tables.misile;
        // The first missile of a rarity that needs parts at every tier.
        for (std::size_t id = 0; id < tables.misile.misile_DB.size(); ++id)
            if (tables.misile.misile_DB[id].Rare > 0) {
                missile = id;
                break;
            }
    }
    int need(int tier) const {
        auto rare = static_cast<std::size_t>(tables.misile.misile_DB[missile].Rare);
        return tables.misile.RARE_misile_DB[rare].Need_Parts[static_cast<std::size_t>(tier)];
    }
    bool lit() const { return ui->Misile_Alram->active_self(); }

    test_support::InstalledFrameworkStore store;
    test_support::LoadedTables tables;
    UI_Master* ui = nullptr;
    Misile_Parts_Manager* manager = nullptr;
    Now_Data* data = nullptr;
    std::size_t missile = 0;
};
}  // namespace

TEST_F(MissileBadgeTest, LightsOnlyForAnOwnedMissileWithThePartsOfItsNextTier) {
    constexpr int top = Misile_Parts_Manager::TOP_TIER;
    struct Case {
        const char* what;
        int tier;
        int parts;  // relative to the next tier's need when `relative`
        bool relative;
        bool lit;
    };
    const Case cases[] = {
        {"not owned, whatever its parts", Misile_Parts_Manager::LOCKED_TIER, 1000, false, false},
        {"one part short", 1, -1, true, false},
        {"exactly the parts", 1, 0, true, true},
        {"more than enough", 7, 5, true, true},
        {"the last tier below the top", top - 1, 0, true, true},
        {"at the top tier", top, 1000, false, false},
        {"past the top tier", top + 3, 1000, false, false},
    };
    for (const auto& c : cases) {
        std::fill(data->Misile_TIER.begin(), data->Misile_TIER.end(), Misile_Parts_Manager::LOCKED_TIER);
        std::fill(data->Misile_Parts.begin(), data->Misile_Parts.end(), 0);
        ui->Misile_Alram->set_active(!c.lit);
        data->Misile_TIER[missile] = c.tier;
        data->Misile_Parts[missile] = c.relative ? need(c.tier) + c.parts : c.parts;
        manager->AnyMisile_PossibleCheck();
        EXPECT_EQ(lit(), c.lit) << c.what;
    }
}

TEST_F(MissileBadgeTest, EveryPStoneChangeRunsTheCheck) {
    data->Misile_TIER[missile] = 1;
    data->Misile_Parts[missile] = need(1);
    ui->Misile_Alram->set_active(false);
    data->P_STONE_Change(0);
    EXPECT_TRUE(lit());
    data->Misile_Parts[missile] = 0;
    data->P_STONE_Change(-1);
    EXPECT_FALSE(lit());
}

TEST_F(MissileBadgeTest, WalksOnlyWhatTheSaveArraysAndTheTableBothHold) {
    // A tier array longer than the table and a parts array shorter than the tiers.
    for (auto& m : tables.misile.misile_DB) m.Rare = 1;
    data->Misile_TIER.assign(tables.misile.misile_DB.size() + 10, 1);
    data->Misile_Parts = std::vector<int>(3, 0);  // fresh storage: a read past it is caught
    manager->AnyMisile_PossibleCheck();
    EXPECT_FALSE(lit());
    // A rarity outside the rarity table is skipped.
    data->Misile_Parts.assign(data->Misile_TIER.size(), 1000);
    for (auto& m : tables.misile.misile_DB) m.Rare = 99;
    manager->AnyMisile_PossibleCheck();
    EXPECT_FALSE(lit());
}
