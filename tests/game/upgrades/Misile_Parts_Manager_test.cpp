/*
 * Tests when the missile badge lights, and how the collection screen shows, upgrades and equips
 * missiles. The first group wires a small world by hand (hub, badge, manager, save state) and
 * edits the save arrays and tables before calling the check. The second group runs in the built
 * game scene, where button presses and direct manager calls are followed into the save arrays, the
 * stored values and the labels. In both groups the P-stones held are the raw field minus its mask,
 * and a test sets tiers, parts and stones before it calls the manager, whose answers depend on
 * them.
 */
#include "game/upgrades/Misile_Parts_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Misile_DB.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/upgrades/Mislie_BTN.h"
#include "game/upgrades/Misile_Look.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "game/upgrades/NEW_Misile.h"
#include "support/GameFixture.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"
#include "support/InstalledFrameworkStore.h"
#include "support/TableTestFiles.h"

namespace {
// A minimal world for the badge check, without the game scene. Its tests share one chosen missile
// and write that missile's tier, parts and stones directly into the save state.
class MissileBadgeTest : public test_support::GameFixture {
protected:
    MissileBadgeTest() {
        // The hub receives its badge and manager before wake_all, so code that runs on waking
        // already finds both in place.
        auto& hub = w().create("hub");
        ui = &hub.add<UI_Master>();
        ui->Misile_Alram = &w().create("missile badge");
        manager = &w().create("missile collection").add<Misile_Parts_Manager>();
        ui->misile_Parts_Manager = manager;
        data = &w().create("save state").add<Now_Data>();
        w().wake_all();
        // The static pointer aims at this fixture's own tables, so when a test rewrites a rarity
        // there, the code under test sees the change.
        Misile_DB::me = &tables.misile;
        // The first missile of a rarity that needs parts at every tier.
        for (std::size_t id = 0; id < tables.misile.misile_DB.size(); ++id)
            if (tables.misile.misile_DB[id].Rare > 0) {
                missile = id;
                break;
            }
    }
    // The tier is the index as it stands: Need_Parts[1] is what the step from tier 1 to tier 2
    // takes.
    int need(int tier) const {
        auto rare = static_cast<std::size_t>(tables.misile.misile_DB[missile].Rare);
        return tables.misile.RARE_misile_DB[rare].Need_Parts[static_cast<std::size_t>(tier)];
    }
    bool lit() const { return ui->Misile_Alram->active_self(); }
    // The real P-stones held, whatever the mask.
    void set_stones(const engine::BigInteger& amount) { data->P_STONE_Change(amount - (data->P_STONE - data->PASWORD_KI_D)); }

    // Members are built in declaration order, so the store exists before the tables load, and both
    // are ready when the constructor body reads them.
    test_support::InstalledFrameworkStore store;
    test_support::LoadedTables tables;
    UI_Master* ui = nullptr;
    Misile_Parts_Manager* manager = nullptr;
    Now_Data* data = nullptr;
    std::size_t missile = 0;
};
}  // namespace

// Walks one missile through tiers and holdings around the exact price. With a need of 12 parts,
// the "one part short" row holds 11 parts and the full P-stones.
TEST_F(MissileBadgeTest, LightsOnlyForAnOwnedMissileWithThePartsAndThePStonesOfItsNextTier) {
    constexpr int top = Misile_Parts_Manager::TOP_TIER;
    // An absolute amount for the rows without a next tier to buy, where holdings must make no
    // difference.
    constexpr int ANY = 1000;
    struct Case {
        const char* what;
        int tier;
        int parts;   // relative to the next tier's need when `relative`
        int stones;  // relative to the next tier's price when `relative`
        bool relative;
        bool lit;
    };
    const Case cases[] = {
        {"not owned, whatever it holds", Misile_Parts_Manager::LOCKED_TIER, ANY, ANY, false, false},
        {"one part short", 1, -1, 0, true, false},
        {"one P-stone short", 1, 0, -1, true, false},
        {"exactly the parts and P-stones", 1, 0, 0, true, true},
        {"more than enough", 7, 5, 5, true, true},
        {"the last tier below the top", top - 1, 0, 0, true, true},
        {"at the top tier", top, ANY, ANY, false, false},
        {"past the top tier", top + 3, ANY, ANY, false, false},
    };
    for (const auto& c : cases) {
        // Locking the whole collection first means that only the missile under test can light the
        // badge, and nothing carries over from the previous row.
        std::fill(data->Misile_TIER.begin(), data->Misile_TIER.end(), Misile_Parts_Manager::LOCKED_TIER);
        std::fill(data->Misile_Parts.begin(), data->Misile_Parts.end(), 0);
        data->Misile_TIER[missile] = c.tier;
        // Asked after the tier is written, because the need follows the current tier. The result
        // is dereferenced only in relative rows, which sit between tier 1 and the one below the
        // top; the locked and top rows use plain numbers.
        const auto need = Misile_Parts_Manager::Next_Tier_Need(static_cast<int>(missile));
        data->Misile_Parts[missile] = c.relative ? need->Parts + c.parts : c.parts;
        set_stones(c.relative ? need->P_Stone + c.stones : engine::BigInteger(c.stones));
        // The badge starts in the opposite state, so a check that does nothing fails the row
        // instead of passing by luck.
        ui->Misile_Alram->set_active(!c.lit);
        manager->AnyMisile_PossibleCheck();
        EXPECT_EQ(lit(), c.lit) << c.what;
    }
}

TEST_F(MissileBadgeTest, ThePStonePriceGrowsByTierAndRarityAndTheDiscountNeverPaysThePlayer) {
    const int id = static_cast<int>(missile);
    const int r = tables.misile.misile_DB[missile].Rare;
    // Asking for a price also moves the missile to that tier and leaves it there. Later lines rely
    // on this: after the last call the missile stands at tier 2.
    auto price_at = [&](int tier) {
        data->Misile_TIER[missile] = tier;
        return Misile_Parts_Manager::Next_Tier_Need(id)->P_Stone;
    };
    // Declarators run left to right, so tier 2 is asked last, and the parts expectation below
    // compares against need(2).
    const engine::BigInteger first = price_at(1), second = price_at(2);
    EXPECT_EQ(first, engine::BigInteger(Misile_Parts_Manager::P_STONE_BASE[r]));
    // Leaving tier 1 costs the rarity's base, and leaving tier 2 costs one step more.
    EXPECT_EQ(second - first, engine::BigInteger(Misile_Parts_Manager::P_STONE_STEP[r]));
    EXPECT_EQ(Misile_Parts_Manager::Next_Tier_Need(id)->Parts, need(2));

    // Percentages are expected whole: a discount of 12.5 leaves 87.5, which counts as 87. A
    // discount of 150 must give 0, not a negative price that would hand out P-stones.
    struct Case {
        float discount;
        long long percent_paid;
    } cases[] = {{0, 100}, {25, 75}, {12.5f, 87}, {100, 0}, {150, 0}};
    for (const auto& c : cases) {
        data->Misile_Tierup_Discount_Per[static_cast<std::size_t>(r)] = c.discount;
        // Multiplying before dividing loses just the final fraction: a price of 250 at 87 percent
        // is 21750 / 100 = 217.
        EXPECT_EQ(price_at(2), second * engine::BigInteger(c.percent_paid) / engine::BigInteger(100)) << c.discount;
    }
    // With the whole price taken off, the parts alone decide.
    data->Misile_Parts[missile] = need(2);
    // The last row's discount of 150 is still in force and the missile is still at tier 2, so the
    // price is 0 and an empty purse is enough.
    set_stones(engine::BigInteger(0));
    manager->AnyMisile_PossibleCheck();
    EXPECT_TRUE(lit());
}

// No call to the check appears here: the badge has to follow from P_STONE_Change alone.
TEST_F(MissileBadgeTest, EveryPStoneChangeRunsTheCheck) {
    data->Misile_TIER[missile] = 1;
    data->Misile_Parts[missile] = need(1);
    const engine::BigInteger price = Misile_Parts_Manager::Next_Tier_Need(static_cast<int>(missile))->P_Stone;
    ui->Misile_Alram->set_active(false);
    // Adding the price must light the badge and taking one stone back must darken it. This works
    // because the fresh save holds no P-stones, so the balance is exactly the price and then one
    // below it.
    data->P_STONE_Change(price);
    EXPECT_TRUE(lit());
    data->P_STONE_Change(-1);
    EXPECT_FALSE(lit());
}

TEST_F(MissileBadgeTest, WalksOnlyWhatTheSaveArraysAndTheTableBothHold) {
    // A tier array longer than the table and a parts array shorter than the tiers.
    for (auto& m : tables.misile.misile_DB) m.Rare = 1;
    // A large balance leaves the parts and the array bounds as what keeps the badge dark.
    set_stones(engine::BigInteger(1000000));
    // Ten tiers more than there are missiles, all owned at tier 1, so a walk bounded by the tier
    // array alone would run off the table.
    data->Misile_TIER.assign(tables.misile.misile_DB.size() + 10, 1);
    data->Misile_Parts = std::vector<int>(3, 0);  // fresh storage: a read past it is caught
    // Ids 0 to 2 have no parts, and ids from 3 up have no entry in the parts array, so nothing can
    // qualify.
    manager->AnyMisile_PossibleCheck();
    EXPECT_FALSE(lit());
    // A rarity outside the rarity table is skipped.
    data->Misile_Parts.assign(data->Misile_TIER.size(), 1000);
    // With 1000 parts for each id, the rarity is what must stop the check. It indexes the rarity
    // table, so 99 has to be skipped before the lookup.
    for (auto& m : tables.misile.misile_DB) m.Rare = 99;
    manager->AnyMisile_PossibleCheck();
    EXPECT_FALSE(lit());
}

// ---- the screen in the game scene as built ------------------------------------------------------

namespace {
constexpr int BLUE = 10;   // a rarity-1 missile: equip B is a plain critical-chance option
constexpr int GREEN = 11;  // another of the same rarity
// The highest id of the three, so it comes last in the grid.
constexpr int RED = 20;

// Drives the collection screen in the built scene, with the tables loaded and the battle marked as
// running. Tests write to the save state first and then open or refresh the screen.
class MissileCollection : public test_support::SceneFixture {
protected:
    MissileCollection() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        m = scene->hub->misile_Parts_Manager;
        data = scene->save_state;
    }
    int need(int id, int tier) const {
        const auto rare = static_cast<std::size_t>(Misile_DB::me->misile_DB[static_cast<std::size_t>(id)].Rare);
        return Misile_DB::me->RARE_misile_DB[rare].Need_Parts[static_cast<std::size_t>(tier)];
    }
    // The raw balance carries a mask, so amounts can be compared only after it is subtracted.
    engine::BigInteger stones() const { return data->P_STONE - data->PASWORD_KI_D; }
    // Writes the in-memory arrays only: nothing is stored and no label changes until the screen is
    // opened or set again.
    void own(int id, int tier, int parts) {
        data->Misile_TIER[static_cast<std::size_t>(id)] = tier;
        data->Misile_Parts[static_cast<std::size_t>(id)] = parts;
    }
    // Finds the object by name and clicks its button, so the wiring from button to manager is
    // tested too. The name must exist, as the result is dereferenced.
    bool press(const std::string& name) { return w().find(name)->get<ui::Button>()->click(); }
    // Checks the whole parent chain, so an active object under a hidden panel counts as not shown.
    bool shown(const engine::GameObject* o) const { return o->active_in_hierarchy(); }
    // Lifts the tutorial's lock before asking the hub for the screen. A failed ASSERT here leaves
    // this helper, not the calling test.
    void open() {
        scene->tutorial->Missile_LOCK->set_active(false);
        scene->hub->Open_Misile_Parts();
        ASSERT_TRUE(shown(&m->game_object()));
    }

    Misile_Parts_Manager* m = nullptr;
    Now_Data* data = nullptr;
};
}  // namespace

TEST_F(MissileCollection, TheGridShowsTheOwnedMissilesInIdOrderAndTheCardTheirNextTier) {
    own(RED, 3, 0);
    own(BLUE, 1, 5);
    open();
    // Missile 0 is listed though the test did not add it, because a fresh save already owns it.
    EXPECT_EQ(m->SHOW_things, (std::vector<int>{0, BLUE, RED}));
    // The checks below index cells 0 to 3, so a shorter list must end the test here.
    ASSERT_GE(m->misile_BTN.size(), 4u);
    EXPECT_EQ(m->misile_BTN[1]->Misile_ID, BLUE);
    EXPECT_EQ(m->misile_BTN[1]->Parts_label->text, "5/" + std::to_string(need(BLUE, 1)));
    EXPECT_EQ(m->misile_BTN[2]->LV_label->text, "T3");
    EXPECT_FALSE(shown(&m->misile_BTN[3]->game_object())) << "no fourth owned missile";
    EXPECT_TRUE(m->misile_BTN[0]->Equiped_ICON->active_self());
    EXPECT_FALSE(m->misile_BTN[1]->Equiped_ICON->active_self());
    EXPECT_EQ(m->Selected_Misile_ID, 0) << "the first slot's missile is selected on opening";

    // Cell names count from 0, so this is the third cell, which holds RED.
    press("Mislie_BTN_2");
    EXPECT_EQ(m->Selected_Misile_ID, RED);
    EXPECT_EQ(m->Selected_Highlight->transform().position(), m->misile_BTN[2]->transform().position());
    EXPECT_EQ(m->label_Name->text, Misile_Look::Name(RED));
    for (auto [slot, label] : {std::pair{Option_Slot::EQUIP_A, m->Buff_A_value_label},
                               {Option_Slot::EQUIP_C, m->Buff_C_value_label}, {Option_Slot::BOX_B, m->Buff_SET_B_value_label}})
        EXPECT_EQ(label->text, Misile_Option_Text::Slot(RED, slot, Option_Card::Detail).Value);
    const auto next = Misile_Parts_Manager::Next_Tier_Need(RED);
    EXPECT_EQ(m->Need_P_Stone, next->P_Stone);
    EXPECT_EQ(m->Need_P_Stone_Label->text, Now_Data::INT_to_ABC(next->P_Stone));
    // No P-stones were handed out, so the price carries the sprite for an amount out of reach.
    EXPECT_EQ(m->Need_P_stone_sprite->sprite_name, Misile_Parts_Manager::UNAFFORDABLE_SPRITE);
    EXPECT_TRUE(m->Equip_BTN->active_self());
}

TEST_F(MissileCollection, ATierUpPaysItsPStonesAndTheTierLeftsPartsAndRaisesTheOptions) {
    // Parts for two tiers and three over; the missile fires from the first slot.
    own(BLUE, 1, need(BLUE, 1) + need(BLUE, 2) + 3);
    data->EQUIP_MISILEs[0] = BLUE;
    data->P_STONE_Change(engine::BigInteger(100000));
    // Counts the bonuses with BLUE already in the first slot at tier 1. Without this the later
    // difference would include the whole option and not just one tier's gain.
    scene->director->All_setting();
    const float critical_before = data->MISSILE_CRITICAL_PER;
    open();
    m->Setting(BLUE, false);
    const std::string option_before = m->Buff_B_value_label->text;
    // Both values are taken before the purchase, which moves the balance and turns the card to the
    // next tier's price.
    const engine::BigInteger price = m->Need_P_Stone, before = stones();
    EXPECT_EQ(m->Need_P_stone_sprite->sprite_name, Misile_Parts_Manager::AFFORDABLE_SPRITE);

    press("Misile_Upgrade_BTN");
    NEW_Misile& preview = *scene->hub->Upgrade_Missile_Popup;
    ASSERT_TRUE(preview.game_object().active_self());
    EXPECT_EQ(preview.Price_Label->text, m->Need_P_Stone_Label->text);
    EXPECT_EQ(data->Misile_TIER[BLUE], 1) << "the preview changes nothing";

    press("Upgrade_Missile_Popup_Confirm_BTN");
    EXPECT_EQ(data->Misile_TIER[BLUE], 2);
    // If the steps took 10 and 20 parts, the missile began with 33 and now holds 23: the step from
    // tier 1 took its 10 and left the rest.
    EXPECT_EQ(data->Misile_Parts[BLUE], need(BLUE, 2) + 3) << "only the tier left is paid for";
    EXPECT_EQ(stones(), before - price);
    // Read back from the store, which shows that the purchase was saved and not just applied in
    // memory.
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Misile_TIER, BLUE), 0), 2);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Misile_Parts, BLUE), 0), need(BLUE, 2) + 3);
    EXPECT_NE(m->Buff_B_value_label->text, option_before);
    EXPECT_EQ(m->Buff_B_value_label->text, Misile_Option_Text::Slot(BLUE, Option_Slot::EQUIP_B, Option_Card::Detail).Value);
    EXPECT_FLOAT_EQ(data->MISSILE_CRITICAL_PER - critical_before, Misile_DB::me->misile_DB[BLUE].EQUIP_Option_B_Plus)
        << "the battle counts the option at the new tier";
    EXPECT_TRUE(preview.game_object().active_self()) << "the next tier is affordable too: the preview is back";
    EXPECT_EQ(preview.Price_Label->text, Now_Data::INT_to_ABC(Misile_Parts_Manager::Next_Tier_Need(BLUE)->P_Stone));

    scene->hub->Close_Popup();
    EXPECT_FALSE(preview.game_object().active_self());
    EXPECT_EQ(data->Misile_TIER[BLUE], 2) << "closing the preview changes nothing";
}

TEST_F(MissileCollection, ATierUpItCannotPayIsRefusedWithItsWarning) {
    struct Case {
        const char* what;
        int parts_short, stones_short;
        const char* key;
    } cases[] = {
        {"parts short", 1, 0, Misile_Parts_Manager::NOT_ENOUGH_PARTS_KEY},
        {"P-stones short", 0, 1, Misile_Parts_Manager::NOT_ENOUGH_P_STONE_KEY},
    };
    for (const auto& c : cases) {
        own(BLUE, 4, need(BLUE, 4) - c.parts_short);
        const auto price = Misile_Parts_Manager::Next_Tier_Need(BLUE)->P_Stone;
        // The change is target minus held: for a price of 100, one stone short and 30 held, it
        // adds 69.
        data->P_STONE_Change(price - engine::BigInteger(c.stones_short) - stones());
        m->Setting(BLUE, false);
        // The preview and the purchase must each refuse by themselves. Clearing the text before
        // each call keeps the first warning from satisfying the second check.
        for (bool confirm : {false, true}) {
            scene->hub->Warining_MSG->text.clear();
            if (confirm)
                m->Upgrade();
            else
                m->Show_Upgrade();
            EXPECT_EQ(scene->hub->Warining_MSG->text, ui::Localization::get(c.key)) << c.what;
        }
        EXPECT_FALSE(scene->hub->Upgrade_Missile_Popup->game_object().active_self()) << c.what;
        EXPECT_EQ(data->Misile_TIER[BLUE], 4) << c.what;
        EXPECT_EQ(stones(), price - engine::BigInteger(c.stones_short)) << c.what;
    }
    own(BLUE, Misile_Parts_Manager::TOP_TIER, 1000);
    m->Setting(BLUE, false);
    EXPECT_FALSE(m->Upgrade_BTN->active_self()) << "no tier past the top";
    // Called directly because the button is hidden, so the purchase itself has to hold the limit.
    m->Upgrade();
    EXPECT_EQ(data->Misile_TIER[BLUE], Misile_Parts_Manager::TOP_TIER);
}

TEST_F(MissileCollection, EquipFillsAnEmptySlotAndWithEverySlotFullTheChooserReplacesTheOneChosen) {
    own(BLUE, 1, 0);
    own(GREEN, 1, 0);
    own(RED, 1, 0);
    open();
    m->Setting(BLUE, false);
    press("Misile_Equip_BTN");
    // Missile 0 fills the first slot of a fresh save, so BLUE goes into the next empty one.
    EXPECT_EQ(data->EQUIP_MISILEs, (std::vector<int>{0, BLUE, EMPTY_EQUIP_SLOT}));
    // The stored key is indexed by slot, and its value is the missile id.
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::EQUIP_MISILEs, 1), 0), BLUE);
    EXPECT_FALSE(m->Equip_BTN->active_self()) << "an equipped missile is not offered again";
    EXPECT_TRUE(m->misile_BTN[1]->Equiped_ICON->active_self());
    EXPECT_EQ(scene->hub->Good_MSG_Label->text, Misile_Look::Name(BLUE) + " " + ui::Localization::get("Misile_Equiped"));

    m->Setting(GREEN, false);
    m->Equip();
    m->Setting(RED, false);
    // GREEN took the last empty slot, so equipping RED writes nothing yet and opens the chooser
    // instead.
    m->Equip();
    EXPECT_TRUE(m->Equips_Panel->active_self()) << "every slot full: the chooser opens";
    EXPECT_EQ(data->EQUIP_MISILEs, (std::vector<int>{0, BLUE, GREEN}));
    EXPECT_EQ(m->EQUIP_misile_BTN[1]->Misile_ID, BLUE);

    // The chooser's cells follow the slots: cell 1 stands for slot 1, so RED replaces BLUE there
    // and GREEN stays.
    press("EQUIP_misile_BTN_1");
    EXPECT_EQ(data->EQUIP_MISILEs, (std::vector<int>{0, RED, GREEN}));
    EXPECT_FALSE(m->Equips_Panel->active_self());
    // Grid cells follow the owned ids 0, BLUE, GREEN, RED, so cell 1 is BLUE and cell 3 is RED.
    EXPECT_FALSE(m->misile_BTN[1]->Equiped_ICON->active_self()) << "the replaced missile lost its mark";
    EXPECT_TRUE(m->misile_BTN[3]->Equiped_ICON->active_self());
}

TEST_F(MissileCollection, AMissileInASlotPastTheUsableOnesIsMarkedButStillOffered) {
    own(BLUE, 1, 0);
    // Two of the three slots are usable, and BLUE sits in the third. The mark looks at all the
    // slots, while the equip offer counts the usable ones.
    data->EQUIP_POSSILBEs_Count = 2;
    data->EQUIP_MISILEs = {0, EMPTY_EQUIP_SLOT, BLUE};
    // The save state was edited directly, so the grid has to be rebuilt before its marks can be
    // checked.
    m->Full_Setting();
    m->Setting(BLUE, false);
    EXPECT_TRUE(m->misile_BTN[1]->Equiped_ICON->active_self());
    EXPECT_TRUE(m->Equip_BTN->active_self());
    m->Equip();
    // The empty usable slot is filled and the copy in the third slot stays, so BLUE is listed
    // twice.
    EXPECT_EQ(data->EQUIP_MISILEs, (std::vector<int>{0, BLUE, BLUE}));
}
