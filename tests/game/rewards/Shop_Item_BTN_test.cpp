/*
 * Checks what granting the bazooka skill package does to the skill buttons registered with the
 * hub. The fixture lists three buttons, each with a cooldown of 40, and one shop row; the tests
 * set the row's Package_Skill_ID, call REAL_GET directly, then compare the buttons' cooldowns with
 * the saved ones.
 */
#include "game/rewards/Shop_Item_BTN.h"

#include <gtest/gtest.h>

#include "game/battle/Skill_Use_BTN.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"

namespace {

class Shop_Item_BTNTest : public test_support::GameFixture {
protected:
    Shop_Item_BTNTest() {
        hub = &w().create("hub").add<UI_Master>();
        for (int i = 0; i < 3; ++i) {
            auto& b = w().create("skill").add<Skill_Use_BTN>();
            b.Skill_ID = i;
            b.Skill_Cooltime_now = 40.0f;
            // The loop index is both the Skill_ID and the place in the list, so a test can look a
            // button up by its skill number.
            hub->skill_Use_BTNs.push_back(&b);
        }
        row = &w().create("row").add<Shop_Item_BTN>();
        row->Item_ID = Shop_Item_BTN::BAZUKA_SKILL_PACKAGE;
        w().wake_all();
    }
    static float stored(int skill) {
        // The fallback of -1 comes back when nothing is saved under the skill's key, which tells a
        // skill left alone from one that was stored.
        return Security::GetFloat(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, static_cast<std::size_t>(skill)), -1);
    }
    test_support::InstalledFrameworkStore store;
    UI_Master* hub = nullptr;
    Shop_Item_BTN* row = nullptr;
};

TEST_F(Shop_Item_BTNTest, APackageWithASkillMakesThatButtonReadyAndStoresIt) {
    row->Package_Skill_ID = 1;
    row->REAL_GET();
    EXPECT_EQ(hub->skill_Use_BTNs[1]->Skill_Cooltime_now, Shop_Item_BTN::PACKAGE_SKILL_COOLTIME);
    EXPECT_EQ(stored(1), Shop_Item_BTN::PACKAGE_SKILL_COOLTIME);
    EXPECT_EQ(hub->skill_Use_BTNs[0]->Skill_Cooltime_now, 40.0f);
    EXPECT_EQ(stored(0), -1);
}

TEST_F(Shop_Item_BTNTest, NoSkillOrASkillWithoutAButtonChangesNoButton) {
    // The buttons stand at 0 to 2, so 3 is the first index past the end and -7 lies below the
    // range; neither may be used to index the list.
    for (int skill : {Shop_Item_BTN::NO_SKILL, 3, -7}) {
        row->Package_Skill_ID = skill;
        row->REAL_GET();
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hub->skill_Use_BTNs[static_cast<std::size_t>(i)]->Skill_Cooltime_now, 40.0f);
        EXPECT_EQ(stored(i), -1);
    }
}

}  // namespace
