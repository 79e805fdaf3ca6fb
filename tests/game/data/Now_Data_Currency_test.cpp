/*
 * Exercises the save state's currencies, whose held value is the real amount plus a mask, in
 * memory and in the preference store. CurrencyTest builds a world with hub, cannon and save state
 * over a store file; its tests book changes through Now_Data and compare the results with amounts
 * they reckon themselves, with label texts and with badge enables. Closing and reopening the store
 * shows what was committed, and a data manager that throws on a chosen write shows that a
 * half-done change is lost whole. GoldBadgeTest adds loaded tables to check when gold lights the
 * skill and unit badges.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/UI_Master.h"
#include "support/EnableCounter.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"
#include "support/TableTestFiles.h"
#include "support/TempDir.h"
#include "ui/Label.h"

using engine::BigInteger;
using test_support::EnableCounter;
using test_support::InstalledFrameworkStore;

namespace {

// One masked currency as the store holds it: the held value's key and its mask's key.
struct Pair {
    std::string_view held, mask;
};
constexpr Pair kGold{SaveKeys::GOLD, SaveKeys::PASWORD_KI_A};
constexpr Pair kCrystal{SaveKeys::CRYSTAL, SaveKeys::PASWORD_KI_B};
constexpr Pair kMedal{SaveKeys::MEDAL, SaveKeys::PASWORD_KI_C};
constexpr Pair kStone{SaveKeys::P_STONE, SaveKeys::PASWORD_KI_D};

// The real amount the stored pair gives back, or nothing when either half is missing.
std::optional<BigInteger> stored_real(Pair p) {
    auto held = BigInteger::parse(Security::GetString(p.held, ""));
    // INT_MIN marks an absent mask here, so a mask of exactly that value would read as missing.
    int mask = Security::GetInt(p.mask, INT_MIN);
    if (!held || mask == INT_MIN) return std::nullopt;
    return *held - mask;
}
std::optional<std::int64_t> stored_candy() {
    int held = Security::GetInt(SaveKeys::Event_Candy, INT_MIN);
    int mask = Security::GetInt(SaveKeys::PASWORD_Event_Candy, INT_MIN);
    if (held == INT_MIN || mask == INT_MIN) return std::nullopt;
    // Widened before subtracting, because the difference of two ints may not fit in an int.
    return std::int64_t{held} - mask;
}
// The fallback of -1 cannot pass for a lifetime total: those add up gains alone and so stay at
// zero or above.
BigInteger stored_big(std::string_view key) { return BigInteger::parse_or(Security::GetString(key, ""), -1); }

// A hub with the currency labels and badges, the cannon and the save state, over a store in a
// file that a test can close and open again.
class CurrencyTest : public test_support::GameFixture {
protected:
    CurrencyTest() {
        // The store is in place before the save state is created, and waking comes last, when hub,
        // cannon and save state all exist with their labels and badges wired.
        open_store();
        auto& hub = w().create("hub");
        ui = &hub.add<UI_Master>();
        ui->GOLD_label = &label("gold");
        ui->Get_GOLD_label = &label("gold gain");
        ui->CRYSTAL_label = &label("crystal");
        ui->MEDAL_label = &label("medal");
        ui->P_STONE_label = &label("p-stone");
        ui->GOLD_Obj = &badge("gold effect");
        ui->Bazuka_Alram = &badge("skill badge");
        ui->Marine_Alram = &badge("unit badge");
        ui->Event_Candy_Alram = &badge("candy badge");
        cannon = &w().create("cannon").add<Main_Player>();
        data = &w().create("save state").add<Now_Data>();
        w().wake_all();
    }

    void open_store() {
        store.emplace(engine::PreferenceStore::open_file(dir.path() / "prefs.db"));
        w().set_preferences(&store->prefs());
    }
    // Quits (the last frame is committed) and starts again on the same file.
    void reopen() {
        w().frame(1.0 / 60);
        // The world holds a pointer to the store's preferences, so it is detached before the store
        // is destroyed and gets the new one from open_store.
        w().set_preferences(nullptr);
        store.reset();
        open_store();
    }

    ui::Label& label(const std::string& name) {
        auto& o = w().create(name);
        // Counts how often the object is enabled, which is how a test sees an effect or badge
        // being restarted even when it was already showing.
        o.add<EnableCounter>();
        return o.add<ui::Label>();
    }
    engine::GameObject& badge(const std::string& name) {
        auto& o = w().create(name);
        o.add<EnableCounter>();
        return o;
    }
    // The count includes the enable at creation, so tests expect one more than the number of
    // replays or compare with an earlier reading.
    static int shows(engine::GameObject& o) { return o.get<EnableCounter>()->enables; }
    static int shows(ui::Label& l) { return shows(l.game_object()); }

    BigInteger real_gold() const { return data->GOLD - data->PASWORD_KI_A; }

    // Declared before the store, so it is destroyed after it: the file is closed before its
    // directory goes away.
    test_support::TempDir dir;
    std::optional<InstalledFrameworkStore> store;
    UI_Master* ui = nullptr;
    Main_Player* cannon = nullptr;
    Now_Data* data = nullptr;
};

}  // namespace

// Keeps a plain model of each balance and lifetime counter beside the save state and compares the
// two after each of 400 random changes.
TEST_F(CurrencyTest, RandomChangesKeepRealEqualHeldMinusMaskInMemoryAndInTheStore) {
    // The fixed seed makes a failing step number come up again on the next run of the same build.
    std::mt19937_64 rng(2024);
    // Real amounts and lifetime counters as the player should see them.
    BigInteger gold, crystal, medal, stone, all_mineral, all_gas, all_stone;
    // Kept in 64 bits, so that adding an extreme int change before clamping cannot overflow the
    // model itself.
    std::int64_t candy = 0;

    // Mixes zero, small steps and powers of ten up to 10^299 in both directions. Balances may
    // therefore go far below zero, which the currencies accept without clamping.
    auto pick_big = [&]() -> BigInteger {
        switch (rng() % 6) {
            case 0: return 0;
            case 1: return static_cast<int>(rng() % 1000) + 1;
            case 2: return -static_cast<int>(rng() % 1000) - 1;
            case 3: return BigInteger::pow10(static_cast<unsigned>(rng() % 300)) * static_cast<int>(rng() % 9 + 1);
            case 4: return -BigInteger::pow10(static_cast<unsigned>(rng() % 300));
            default: return static_cast<int>(rng() % 2'000'000'000);
        }
    };
    // About a third of the picks are extremes that push candy against its cap or the int range;
    // the others lie between -10000 and 10000.
    auto pick_int = [&]() -> int {
        const int extremes[] = {0, INT_MAX, INT_MIN, 9999, -9999, 1};
        return rng() % 3 == 0 ? extremes[rng() % 6] : static_cast<int>(rng() % 20001) - 10000;
    };
    // The range is half open: MASK_LOW itself may occur, MASK_HIGH may not.
    auto in_bounds = [](int mask) { return mask >= Now_Data::MASK_LOW && mask < Now_Data::MASK_HIGH; };

    // Booking zero everywhere first, as a new game does, gives every currency its first mask.
    data->GoldChange(0);
    data->CRYSTAL_Change(0);
    data->MEDAL_Change(0);
    data->P_STONE_Change(0);
    data->EVENT_Candy_Change(0);
    for (int step = 0; step < 400; ++step) {
        // Switched at random for every currency, though the model lets it alter gold gains alone;
        // a factor leaking into crystals or medals would show up as a mismatch.
        cannon->Mineral_CART_ING = rng() % 2 == 0;
        const BigInteger v = pick_big();
        // Lifetime counters take the positive part, so spending lowers a balance but leaves its
        // counter alone.
        const BigInteger gain = v > 0 ? v : BigInteger(0);
        switch (rng() % 5) {
            case 0: {
                data->GoldChange(v);
                // The cart multiplies gains but not spends, and the lifetime gold counts the
                // multiplied amount, the same one that reaches the balance.
                BigInteger booked = cannon->Mineral_CART_ING && v > 0 ? v * Now_Data::MINERAL_CART_FACTOR : v;
                gold += booked;
                if (v > 0) all_mineral += booked;
                break;
            }
            case 1:
                data->CRYSTAL_Change(v);
                crystal += v;
                all_gas += gain;
                break;
            case 2:
                data->MEDAL_Change(v);
                medal += v;
                break;
            case 3:
                data->P_STONE_Change(v);
                stone += v;
                all_stone += gain;
                break;
            default: {
                int c = pick_int();
                data->EVENT_Candy_Change(c);
                // The cap is applied first and the floor second, on the 64-bit sum: -5 plus
                // INT_MIN is below the int range and ends at INT_MIN.
                candy = std::max<std::int64_t>(std::min<std::int64_t>(candy + c, Now_Data::EVENT_CANDY_CAP), INT_MIN);
                break;
            }
        }
        ASSERT_EQ(data->GOLD - data->PASWORD_KI_A, gold) << step;
        ASSERT_EQ(data->CRYSTAL - data->PASWORD_KI_B, crystal) << step;
        ASSERT_EQ(data->MEDAL - data->PASWORD_KI_C, medal) << step;
        ASSERT_EQ(data->P_STONE - data->PASWORD_KI_D, stone) << step;
        ASSERT_EQ(std::int64_t{data->Event_Candy} - data->PASWORD_Event_Candy, candy) << step;
        for (int m : {data->PASWORD_KI_A, data->PASWORD_KI_B, data->PASWORD_KI_C, data->PASWORD_KI_D,
                      data->PASWORD_Event_Candy})
            ASSERT_TRUE(in_bounds(m)) << step;

        if (step % 40 == 0) w().frame(1.0 / 60);  // some changes are committed, later ones still pending
        // Reading through the store must give the new amounts at once, whether or not a frame has
        // committed them yet.
        ASSERT_EQ(stored_real(kGold), gold) << step;
        ASSERT_EQ(stored_real(kCrystal), crystal) << step;
        ASSERT_EQ(stored_real(kMedal), medal) << step;
        ASSERT_EQ(stored_real(kStone), stone) << step;
        ASSERT_EQ(stored_candy(), candy) << step;

        ASSERT_EQ(data->ALL_MINERAL, all_mineral) << step;
        ASSERT_EQ(data->ALL_GAS, all_gas) << step;
        ASSERT_EQ(data->ALL_P_STONE, all_stone) << step;

        // The possible-tests hold exactly up to the real amount.
        ASSERT_TRUE(data->Gold_Possible(gold));
        ASSERT_FALSE(data->Gold_Possible(gold + 1));
        ASSERT_TRUE(data->CRYSTAL_Possible(crystal));
        ASSERT_FALSE(data->CRYSTAL_Possible(crystal + 1));
        ASSERT_TRUE(data->MEDAL_Possible(medal));
        ASSERT_FALSE(data->MEDAL_Possible(medal + 1));
        ASSERT_TRUE(data->P_STONE_Possible(stone));
        ASSERT_FALSE(data->P_STONE_Possible(stone + 1));
        ASSERT_TRUE(data->EVENT_Candy_Possible(static_cast<int>(candy)));
        // The added 1 still fits in an int, because the model's candy does not exceed the cap.
        ASSERT_FALSE(data->EVENT_Candy_Possible(static_cast<int>(candy + 1)));
    }

    // The save state object stays as it was; the checks below read the reopened store, so they
    // prove what reached the file.
    reopen();
    EXPECT_EQ(stored_real(kGold), gold);
    EXPECT_EQ(stored_real(kCrystal), crystal);
    EXPECT_EQ(stored_real(kMedal), medal);
    EXPECT_EQ(stored_real(kStone), stone);
    EXPECT_EQ(stored_candy(), candy);
    EXPECT_EQ(stored_big(SaveKeys::ALL_MINERAL), all_mineral);
    EXPECT_EQ(stored_big(SaveKeys::ALL_GAS), all_gas);
    EXPECT_EQ(stored_big(SaveKeys::ALL_P_STONE), all_stone);
}

TEST_F(CurrencyTest, LabelsShowTheRealAmountAndOnlyGoldGainsShowTheGainLabel) {
    data->GoldChange(1234);
    EXPECT_EQ(ui->GOLD_label->text, "1.23A");
    EXPECT_EQ(ui->Get_GOLD_label->text, "+ 1.23A");
    EXPECT_EQ(shows(*ui->Get_GOLD_label), 2);  // shown at creation, then replayed
    EXPECT_EQ(shows(*ui->GOLD_Obj), 2);

    // Real gold goes from 1234 to 234. With the enable at creation and one for each of the three
    // changes, the gold effect counts 4.
    data->GoldChange(-1000);
    data->GoldChange(0);
    EXPECT_EQ(ui->GOLD_label->text, "234");
    EXPECT_EQ(ui->Get_GOLD_label->text, "+ 1.23A");  // a spend or a zero change shows no gain
    EXPECT_EQ(shows(*ui->Get_GOLD_label), 2);
    EXPECT_EQ(shows(*ui->GOLD_Obj), 4);  // but the gold effect restarts on every change
    EXPECT_EQ(data->ALL_MINERAL, 1234);

    // With the cart on, a gain of 10 is booked as 20 while the spend of 20 stays 20, so the
    // balance returns to 234 and the lifetime gold rises from 1234 to 1254.
    cannon->Mineral_CART_ING = true;
    data->GoldChange(10);
    EXPECT_EQ(ui->Get_GOLD_label->text, "+ 20");
    data->GoldChange(-20);
    EXPECT_EQ(real_gold(), 234);
    EXPECT_EQ(data->ALL_MINERAL, 1254);

    data->CRYSTAL_Change(BigInteger::pow10(20));
    data->MEDAL_Change(-7);
    data->P_STONE_Change(42);
    // Crystals are written out digit by digit, unlike gold with its shortened form.
    EXPECT_EQ(ui->CRYSTAL_label->text, "1" + std::string(20, '0'));
    EXPECT_EQ(ui->MEDAL_label->text, "-7");
    EXPECT_EQ(ui->P_STONE_label->text, "42");
}

TEST_F(CurrencyTest, ChangesWorkWithoutAHubOrCannon) {
    // Clearing the registry unregisters the save state too, so it is put back by hand and is alone
    // when the changes are booked.
    engine::Registry::clear_all();
    Now_Data::me = data;
    data->GoldChange(5);
    data->P_STONE_Change(5);
    data->EVENT_Candy_Change(5);
    EXPECT_EQ(real_gold(), 5);
    EXPECT_EQ(stored_real(kStone), 5);
}

TEST_F(CurrencyTest, EventCandyIsCappedAndACappedGainLightsNoBadge) {
    struct Case {
        int start, value;
        std::int64_t real;
        bool badge;
    };
    // The badge is expected for a gain booked in full; a spend, a zero change or a gain cut by the
    // cap must leave its count alone.
    const Case cases[] = {
        {0, 5, 5, true},
        {10, -3, 7, false},
        {9990, 100, Now_Data::EVENT_CANDY_CAP, false},
        {9999, 0, 9999, false},
        {0, INT_MAX, Now_Data::EVENT_CANDY_CAP, false},  // no overflow of the held int
        {5, INT_MIN, std::int64_t{INT_MIN} + 5, false},
        {-5, INT_MIN, INT_MIN, false},
    };
    for (const auto& c : cases) {
        // Sets the real amount directly in memory by placing the held value above the current
        // mask. The store still has the previous case's amount until the change below writes a new
        // pair.
        data->Event_Candy = data->PASWORD_Event_Candy + c.start;
        // The badge's count runs on through all the cases, so each one looks at the difference.
        const int before = shows(*ui->Event_Candy_Alram);
        data->EVENT_Candy_Change(c.value);
        EXPECT_EQ(std::int64_t{data->Event_Candy} - data->PASWORD_Event_Candy, c.real) << c.start << " " << c.value;
        EXPECT_EQ(stored_candy(), c.real);
        EXPECT_EQ(shows(*ui->Event_Candy_Alram) - before, c.badge ? 1 : 0) << c.start << " " << c.value;
    }
}

// A data manager that dies on a chosen write, the way the game would if it were killed there.
class DyingDataMgr : public quenza::DataMgrBase {
public:
    DyingDataMgr(quenza::DataMgrBase& inner, int writes_before_death) : m_inner(inner), m_left(writes_before_death) {}
    void SetString(std::string_view key, std::string_view value) override {
        // The count is tested before it is lowered: with 2, two writes pass and the third throws.
        // The throw comes before forwarding, so the fatal write does not reach the inner manager.
        if (m_left-- == 0) throw std::runtime_error("killed");
        m_inner.SetString(key, value);
    }
    std::optional<std::string> GetString(std::string_view key) const override { return m_inner.GetString(key); }
    void DeleteKey(std::string_view key) override { m_inner.DeleteKey(key); }
    void DeleteAll() override { m_inner.DeleteAll(); }

private:
    quenza::DataMgrBase& m_inner;
    int m_left;
};

TEST_F(CurrencyTest, AChangeKilledBetweenItsWritesLeavesTheOldAmountAndAFinishedOneTheNew) {
    data->GoldChange(500);
    // Makes 500 the committed amount that each round below has to fall back to.
    w().frame(engine::World::kCommitPeriod);  // a frame whose end commits
    ASSERT_EQ(stored_real(kGold), 500);

    // A gold gain writes the lifetime gold, the mask and the held value: die before each of them
    // and after all of them, then lose the frame, as a killed game does.
    for (int writes = 0; writes <= 3; ++writes) {
        // The dying manager forwards to one over the same preferences, so the writes it lets
        // through land among the store's pending ones.
        quenza::PlayerPerfsDataMgr real_manager(store->prefs());
        DyingDataMgr dying(real_manager, writes);
        quenza::FrameworkStore::install(&dying);
        bool killed = false;
        try {
            data->GoldChange(250);
        } catch (const std::runtime_error&) {
            killed = true;
        }
        // Limits of 0, 1 and 2 stop the gain at its first, second and third write; with 3 all of
        // them pass. A further write inside GoldChange would make the last round fail.
        EXPECT_EQ(killed, writes < 3);
        // Drops the uncommitted writes, so even the round that finished its change must still read
        // 500 after reopening.
        store->prefs().abandon();
        w().set_preferences(nullptr);
        store.reset();
        open_store();
        EXPECT_EQ(stored_real(kGold), 500) << "killed after " << writes << " writes";
        EXPECT_EQ(stored_big(SaveKeys::ALL_MINERAL), 500);
        // Back in memory to what the store holds, as a restart would be.
        data->GOLD = *BigInteger::parse(Security::GetString(SaveKeys::GOLD, ""));
        // Held value and mask are reloaded together, since an interrupted change may have replaced
        // one of them in memory and a mixed pair would give a wrong real amount.
        data->PASWORD_KI_A = Security::GetInt(SaveKeys::PASWORD_KI_A, 0);
        data->ALL_MINERAL = 500;
    }

    // The same change with its frame finished: the new amount, mask and held value together.
    data->GoldChange(250);
    // Reopening runs a frame first, which commits the change, so 500 plus 250 is read back from
    // the file.
    reopen();
    EXPECT_EQ(stored_real(kGold), 750);
    EXPECT_EQ(stored_big(SaveKeys::ALL_MINERAL), 750);
}

namespace {
class GoldBadgeTest : public CurrencyTest {
protected:
    test_support::LoadedTables tables;
    GoldBadgeTest() {
        // The badges read their prices through these pointers, so a test can change a price or
        // shorten a table in its own copy and see the effect.
        Misile_DB::me = &tables.misile;
        Unit_DB::me = &tables.unit;
    }
    BigInteger skill_price(std::size_t i) { return *BigInteger::parse(tables.misile.skill_DB[i].Skill_LV[0].Price); }
    // Books the difference instead of writing the field, because GoldChange is also what brings
    // the badges up to date. It relies on the mineral cart being off; otherwise a raise would be
    // multiplied and overshoot.
    void set_real_gold(const BigInteger& amount) { data->GoldChange(amount - real_gold()); }
    bool lit(engine::GameObject* badge) { return badge->active_self(); }
};
}  // namespace

TEST_F(GoldBadgeTest, SkillBadgeLooksOnlyAtTheFirstLockedSkill) {
    std::fill(data->Active_Skill_LV.begin(), data->Active_Skill_LV.end(), Now_Data::LOCKED_LEVEL);
    // One below the price comes first, so the pair of checks pins the boundary: the badge lights
    // at the exact price.
    set_real_gold(skill_price(0) - 1);
    EXPECT_FALSE(lit(ui->Bazuka_Alram));
    set_real_gold(skill_price(0));  // exactly affordable
    EXPECT_TRUE(lit(ui->Bazuka_Alram));

    // A later skill that is cheap does not count while an earlier one is locked and too dear.
    tables.misile.skill_DB[1].Skill_LV[0].Price = "1";
    set_real_gold(skill_price(0) - 1);
    EXPECT_FALSE(lit(ui->Bazuka_Alram));
    // Skill 1, now priced at 1, becomes the first locked one. Changing the level does not refresh
    // the badge by itself; booking zero gold does.
    data->Active_Skill_LV[0] = 1;
    data->GoldChange(0);
    EXPECT_TRUE(lit(ui->Bazuka_Alram));

    // With no skill left to unlock, not even a huge balance may light the badge.
    std::fill(data->Active_Skill_LV.begin(), data->Active_Skill_LV.end(), 3);
    set_real_gold(BigInteger::pow10(100));
    EXPECT_FALSE(lit(ui->Bazuka_Alram));
}

TEST_F(GoldBadgeTest, UnitBadgeLooksOnlyAtTheFirstLockedUnit) {
    std::fill(data->Now_Unit_LV.begin(), data->Now_Unit_LV.end(), 1);
    // Units 0 and 1 are unlocked and 2 and 3 locked, so the badge has to go by the price of unit
    // 2.
    data->Now_Unit_LV[2] = Now_Data::LOCKED_LEVEL;
    data->Now_Unit_LV[3] = Now_Data::LOCKED_LEVEL;
    const BigInteger price = tables.unit.Price_by_LV(2, Now_Data::LOCKED_LEVEL);
    set_real_gold(price - 1);
    EXPECT_FALSE(lit(ui->Marine_Alram));
    set_real_gold(price);
    EXPECT_TRUE(lit(ui->Marine_Alram));
    std::fill(data->Now_Unit_LV.begin(), data->Now_Unit_LV.end(), 1);
    data->GoldChange(0);
    EXPECT_FALSE(lit(ui->Marine_Alram));
}

TEST_F(GoldBadgeTest, BadgeWalksStopAtTheEndOfShortTables) {
    // Save arrays longer than the tables behind them, and a skill without levels.
    data->Active_Skill_LV.assign(Now_Data::BADGE_SKILLS, Now_Data::LOCKED_LEVEL);
    // The first locked skill has no level entry to take a price from, so the badge must stay dark
    // however much gold there is.
    tables.misile.skill_DB[0].Skill_LV = std::vector<Skill_Data>();
    data->Now_Unit_LV.assign(tables.unit.unit_DB.size() + 5, 1);
    // The one locked unit lies past the end of the unit table, where there is no row to price it
    // with.
    data->Now_Unit_LV.back() = Now_Data::LOCKED_LEVEL;
    set_real_gold(BigInteger::pow10(200));
    EXPECT_FALSE(lit(ui->Bazuka_Alram));
    EXPECT_FALSE(lit(ui->Marine_Alram));

    // Fresh storage, so that a read past either end is caught.
    tables.misile.skill_DB = std::vector<Skill_Data_Table>();
    data->Active_Skill_LV = std::vector<int>(2, 1);  // shorter than the badge's reach, nothing locked
    data->GoldChange(0);
    EXPECT_FALSE(lit(ui->Bazuka_Alram));
}
