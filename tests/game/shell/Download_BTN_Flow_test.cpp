/*
 * Tests how a row of side buttons shares its slots with two download offers, and when its two
 * speed buttons are hidden. The layout is worked out when the row is shown, from the platform, the
 * pack shop switch and three stored flags, so each test prepares those first and then activates a
 * hidden row. Store_Flag writes a flag and lays the visible row out again. Expected places come
 * from the row's own slot_position, so the tests check which slot is chosen and not its
 * coordinates.
 */
#include "game/shell/Download_BTN_Flow.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"

namespace {
class SideRowTest : public test_support::GameFixture {
protected:
    // A hidden row of `buttons` side buttons with its two extras and the two speed buttons.
    Download_BTN_Flow& make_row(int buttons, bool pack_shop) {
        auto& row = w().create("Row");
        // Hidden before the component is added, so that the first showing, which does the layout,
        // comes only after every pointer below is filled in.
        row.set_active(false);
        auto& flow = row.add<Download_BTN_Flow>();
        flow.PACK_SHOP = pack_shop;
        for (int i = 0; i < buttons; ++i) flow.BTNs.push_back(&w().create("BTN_" + std::to_string(i), &row).transform());
        flow.Download_AA = &w().create("Download_AA", &row).transform();
        flow.Download_BB = &w().create("Download_BB", &row).transform();
        flow.Speed_double = &w().create("Speed_double", &row);
        flow.Speed_triple = &w().create("Speed_triple", &row);
        w().wake_all();
        return flow;
    }
    static float slot_x(int slot) { return Download_BTN_Flow::slot_position(slot).x; }
    static bool shown(const engine::Transform* t) { return t->game_object().active_self(); }
    static float x(const engine::Transform* t) { return t->local_position().x; }

    test_support::InstalledFrameworkStore store;
};
constexpr int DONE = Download_BTN_Flow::FLAG_DONE;
constexpr int NONE = -1;  // hidden
}  // namespace

TEST_F(SideRowTest, TheRowFollowsTheShopThePlatformAndTheStoredFlags) {
    using P = engine::Platform;
    struct Case {
        const char* name;
        P platform;
        bool pack_shop;
        // Only FLAG_DONE counts as taken; the row with the value 2 keeps its offer.
        int a, b, pack;         // the stored flags
        int buttons;            // in the row
        int aa_slot, bb_slot;   // NONE = hidden
        // Outside the pack shop this equals the number of offers shown, since they come first: two
        // offers push the buttons to slots 2, 3 and 4. In the pack shop it is 0 and the offers
        // start at the slot after the last button.
        int first_slot;         // of the row's own buttons
        // False needs both the pack shop and a bought pack; either one alone leaves the speed
        // buttons up.
        bool speeds;            // still shown
    };
    const Case cases[] = {
        {"no offers off their platform", P::IPhone, false, 0, 0, 0, 3, NONE, NONE, 0, true},
        {"both offers before the row", P::Android, false, 0, 0, 0, 3, 0, 1, 2, true},
        {"a taken offer gives its slot up", P::Android, false, DONE, 0, 0, 3, NONE, 0, 1, true},
        {"another value is not done", P::Android, false, 2, DONE, 0, 3, 0, NONE, 1, true},
        {"pack shop: offers after the row", P::Android, true, 0, 0, 0, 3, 3, 4, 0, true},
        {"pack bought: the speeds give way", P::Android, true, 0, DONE, DONE, 3, 3, NONE, 0, false},
        {"the pack flag outside the pack shop", P::Android, false, DONE, DONE, DONE, 2, NONE, NONE, 0, true},
        {"an empty row still places the offers", P::Android, true, 0, 0, 0, 0, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the row of the previous case. The stored flags are not part of the world, so all
        // three are written anew for each case.
        w().destroy_all();
        w().device().platform = c.platform;
        Security::SetInt(SaveKeys::Download_A, c.a);
        Security::SetInt(SaveKeys::Download_B, c.b);
        Security::SetInt(SaveKeys::PACK_Bought, c.pack);
        Download_BTN_Flow& row = make_row(c.buttons, c.pack_shop);
        row.game_object().set_active(true);

        EXPECT_EQ(shown(row.Download_AA), c.aa_slot != NONE);
        if (c.aa_slot != NONE) {
            EXPECT_EQ(x(row.Download_AA), slot_x(c.aa_slot));
        }
        EXPECT_EQ(shown(row.Download_BB), c.bb_slot != NONE);
        if (c.bb_slot != NONE) {
            EXPECT_EQ(x(row.Download_BB), slot_x(c.bb_slot));
        }
        for (int i = 0; i < c.buttons; ++i) {
            // Compares the whole position, while the offers above are compared by x alone.
            EXPECT_EQ(row.BTNs[i]->local_position(), Download_BTN_Flow::slot_position(c.first_slot + i));
        }
        EXPECT_EQ(row.Speed_double->active_self(), c.speeds);
        EXPECT_EQ(row.Speed_triple->active_self(), c.speeds);
    }
}

TEST_F(SideRowTest, ATakenOfferIsStoredAndStaysGoneOnTheNextShowing) {
    w().device().platform = Download_BTN_Flow::OFFER_PLATFORM;
    Download_BTN_Flow& row = make_row(2, false);
    row.game_object().set_active(true);
    ASSERT_TRUE(shown(row.Download_AA));

    row.Store_Flag(SaveKeys::Download_A);
    EXPECT_EQ(Security::GetInt(SaveKeys::Download_A, 0), DONE);
    EXPECT_FALSE(shown(row.Download_AA)) << "laid out again at once";
    // With the first offer gone, the second moves from slot 1 to 0 and the first button from slot
    // 2 to 1.
    EXPECT_EQ(x(row.Download_BB), slot_x(0));
    EXPECT_EQ(x(row.BTNs[0]), slot_x(1));

    // Only the world is emptied; the flag stays in the store, and the new row must read it from
    // there.
    w().destroy_all();
    Download_BTN_Flow& again = make_row(2, false);
    again.game_object().set_active(true);
    EXPECT_FALSE(shown(again.Download_AA));
    EXPECT_TRUE(shown(again.Download_BB));
}
