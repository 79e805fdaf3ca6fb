// Option texts of the missile cards and the launcher-part cards, worked out by hand from the
// rules: linear = value + plus × tier; tier-scaled = value + plus × M_Value[tier] / 100 with
// M_Value[t] = 100t + 5t(t - 1); the test language's formats are plain "[{number}{unit}]" and
// prefixed "up {number}{unit}", so the two can be told apart.
#include "game/upgrades/Misile_Option_Text.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Registry.h"
#include "game/data/Now_Data.h"
#include "support/GameFixture.h"
#include "support/TableTestFiles.h"
#include "ui/Localization.h"

using nlohmann::json;
using ui::Localization;

namespace {
constexpr int DMG = 1;     // tier-scaled here
constexpr int GOLD = 52;   // prefixed here
constexpr int DELAY = 46;  // plain here
constexpr int UNKNOWN = 999;

constexpr const char* TEST_TEXTS =
    "Option_Name_1=Dmg\nOption_Unit_1=%\nOption_Name_52=Gold\nOption_Unit_52=%\n"
    "Option_Name_46=Delay\nOption_Unit_46=s\n"
    "Option_Value=[{0}{1}]\nOption_Value_Prefixed=up {0}{1}\n"
    "Option_Locked=Locked\nOption_Locked_Equip_C=C at 5\nOption_Locked_Box_B=B at 10\nOption_Locked_Box_C=C at 15\n"
    "Bazuka_Parts_Name_0=Rail\nBazuka_Parts_Bonus={0} +{1}{2}\nBazuka_Parts_Bonus_High={0} ++{1}{2}\n"
    "Bazuka_Parts_Icon={0} x{1}\n";

class MissileOptionTexts : public test_support::GameFixture {
protected:
    MissileOptionTexts() {
        files.edit("tables/options.json", [](json& t) {
            for (auto& r : t) {
                if (r["id"] == DMG) r["display"] = "TIER";
                if (r["id"] == GOLD) r["display"] = "PREFIXED";
                if (r["id"] == DELAY) r["display"] = "PLAIN";
            }
        });
        files.edit("tables/launcher_parts.json", [](json& t) {
            t[0] = {{"option", "MISSILE_DMG_PER"}, {"value", 4.5}};
            t[1] = {{"option", "GOLD_BONUS_PER_ALL"}, {"value", 4}};  // at the threshold, not above
            t[2] = {{"option", ""}, {"value", 0}};
        });
        tables.emplace();
        Localization::load_text("Test", TEST_TEXTS);
    }
    ~MissileOptionTexts() override { Localization::clear(); }

    test_support::TableTestFiles files;
    std::optional<test_support::LoadedTables> tables;
};
}  // namespace

TEST_F(MissileOptionTexts, EachSlotByClassTierAndCard) {
    Misile_Data row;
    row.EQUIP_Option_A = DMG, row.EQUIP_Option_A_Value = 5, row.EQUIP_Option_A_Plus = 2;
    row.EQUIP_Option_B = GOLD, row.EQUIP_Option_B_Value = 1, row.EQUIP_Option_B_Plus = 0.5f;
    row.EQUIP_Option_C = DELAY, row.EQUIP_Option_C_Value = 3, row.EQUIP_Option_C_Plus = -0.25f;
    row.BOX_Option_A = UNKNOWN, row.BOX_Option_A_Value = 1, row.BOX_Option_A_Plus = 1;
    row.BOX_Option_B = GOLD, row.BOX_Option_B_Value = 0.1f, row.BOX_Option_B_Plus = 0.2f;
    row.BOX_Option_C = NO_OPTION_ID;

    using S = Option_Slot;
    using C = Option_Card;
    struct Case {
        S slot;
        int tier;
        C card;
        Option_Texts expected;
    } cases[] = {
        // Tier-scaled: 5 + 2 × 600 / 100 = 17; tier 6: 5 + 2 × 750 / 100 = 20; the new card shows the
        // linear 5 + 2 × 5 and never a prefix.
        {S::EQUIP_A, 5, C::Detail, {"Dmg", "[17%]"}},
        {S::EQUIP_A, 5, C::New_Misile, {"Dmg", "[15%]"}},
        {S::EQUIP_A, 5, C::Tier_Preview, {"Dmg", "[17%] > [20%]"}},
        // The top tier's preview reads the table's last entry for the next tier: 5 + 2 × 3900 / 100.
        {S::EQUIP_A, 20, C::Tier_Preview, {"Dmg", "[83%] > [83%]"}},
        // Prefixed linear: 1 + 0.5 × 5 = 3.5, then 4.
        {S::EQUIP_B, 5, C::Detail, {"Gold", "up 3.5%"}},
        {S::EQUIP_B, 5, C::New_Misile, {"Gold", "+[3.5%]"}},
        {S::EQUIP_B, 5, C::Tier_Preview, {"Gold", "up 3.5% > up 4%"}},
        // Plain linear, a shrinking amount: 3 − 0.25 × 5 = 1.75; at tier 20 the sign shows.
        {S::EQUIP_C, 5, C::Detail, {"Delay", "[1.75s]"}},
        {S::EQUIP_C, 5, C::Tier_Preview, {"Delay", "[1.75s] > [1.5s]"}},
        {S::EQUIP_C, 20, C::Detail, {"Delay", "[-2s]"}},
        // Below its unlock tier a lockable slot shows the lock on every card.
        {S::EQUIP_C, 4, C::Detail, {"Locked", "C at 5"}},
        {S::EQUIP_C, 1, C::New_Misile, {"Locked", "C at 5"}},
        {S::BOX_B, 9, C::Tier_Preview, {"Locked", "B at 10"}},
        {S::BOX_B, 10, C::Detail, {"Gold", "up 2.1%"}},
        // An option the option table lacks, and an empty slot (locked or not), show nothing.
        {S::BOX_A, 10, C::Detail, {"", ""}},
        {S::BOX_A, 10, C::Tier_Preview, {"", ""}},
        {S::BOX_C, 3, C::Detail, {"", ""}},
        {S::BOX_C, 20, C::New_Misile, {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Misile_Option_Text::Slot(row, c.slot, c.tier, c.card), c.expected)
            << "slot " << static_cast<int>(c.slot) << ", tier " << c.tier << ", card " << static_cast<int>(c.card);
}

TEST_F(MissileOptionTexts, NumbersShowAtMostTwoDecimals) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{5, "5"}, {2.5f, "2.5"}, {0.333f, "0.33"}, {1234.567f, "1234.57"}, {-1.5f, "-1.5"}, {-0.001f, "0"}};
    for (const auto& c : cases) EXPECT_EQ(Misile_Option_Text::Number(c.value), c.text) << c.value;
}

TEST_F(MissileOptionTexts, MissileByIdReadsItsSavedTierAndRefusesIdsOutsideTheTable) {
    auto& data = w().create("save state").add<Now_Data>();
    data.awake();
    // The first shipped missile: equip A is the damage option, 5 plus 1 per step.
    data.Misile_TIER[0] = 3;
    const Option_Texts detail{"Dmg", "[8.3%]"};  // 5 + 1 × 330 / 100
    EXPECT_EQ(Misile_Option_Text::Slot(0, Option_Slot::EQUIP_A, Option_Card::Detail), detail);
    EXPECT_EQ(Misile_Option_Text::Slot(0, Option_Slot::EQUIP_A, Option_Card::New_Misile).Name, "Dmg");
    EXPECT_EQ(Misile_Option_Text::Slot(0, Option_Slot::EQUIP_A, Option_Card::Tier_Preview).Name, "Dmg");
    // A saved tier below the table reads its first entry.
    data.Misile_TIER[0] = -5;
    EXPECT_EQ(Misile_Option_Text::Slot(0, Option_Slot::EQUIP_A, Option_Card::Detail).Value, "[5%]");

    const int past = static_cast<int>(tables->misile.misile_DB.size());
    for (int id : {-1, past})
        EXPECT_EQ(Misile_Option_Text::Slot(id, Option_Slot::EQUIP_A, Option_Card::Detail), Option_Texts{}) << id;
}

TEST_F(MissileOptionTexts, LauncherPartsUseTheSameNamesUnitsAndNumbers) {
    EXPECT_EQ(Misile_Option_Text::Part_Name(0), "Rail");
    EXPECT_EQ(Misile_Option_Text::Part_Bonus(0), "Dmg ++4.5%");  // above the threshold of 4
    EXPECT_EQ(Misile_Option_Text::Part_Bonus(1), "Gold +4%");
    EXPECT_EQ(Misile_Option_Text::Part_Icon(0, 3), "Dmg x13.5");
    // No option: the card keeps its bonus text and the icon has none.
    EXPECT_EQ(Misile_Option_Text::Part_Bonus(2), std::nullopt);
    EXPECT_EQ(Misile_Option_Text::Part_Icon(2, 3), "");

    const int past = static_cast<int>(tables->misile.Bazuka_Parts_DB.size());
    for (int id : {-1, past}) {
        EXPECT_EQ(Misile_Option_Text::Part_Name(id), "") << id;
        EXPECT_EQ(Misile_Option_Text::Part_Bonus(id), std::nullopt) << id;
        EXPECT_EQ(Misile_Option_Text::Part_Icon(id, 1), "") << id;
    }
}

TEST(ShippedOptionTexts, EveryOptionAndPartHasItsTextsAndTheLocksNameTheirTiers) {
    engine::Registry::clear_all();
    test_support::LoadedTables t;
    ASSERT_TRUE(Localization::set_language("English"));
    for (const auto& o : t.misile.status_data) {
        EXPECT_TRUE(Localization::has(Misile_Option_Text::NAME_KEY + std::to_string(o.ID))) << o.Name;
        EXPECT_TRUE(Localization::has(Misile_Option_Text::UNIT_KEY + std::to_string(o.ID))) << o.Name;
    }
    for (std::size_t p = 0; p < t.misile.Bazuka_Parts_DB.size(); ++p)
        EXPECT_TRUE(Localization::has(Misile_Option_Text::PART_NAME_KEY + std::to_string(p))) << p;
    const struct {
        const char* key;
        int tier;
    } locks[] = {{Misile_Option_Text::EQUIP_C_LOCKED_KEY, Misile_Option::EQUIP_C_UNLOCK_TIER},
                 {Misile_Option_Text::BOX_B_LOCKED_KEY, Misile_Option::BOX_B_UNLOCK_TIER},
                 {Misile_Option_Text::BOX_C_LOCKED_KEY, Misile_Option::BOX_C_UNLOCK_TIER}};
    for (const auto& l : locks)
        EXPECT_NE(Localization::get(l.key).find("tier " + std::to_string(l.tier)), std::string::npos) << l.key;
    Localization::clear();
    engine::Registry::clear_all();
}
