// The derived bonuses: where each option lands, the recount over a small set of sources worked
// out by hand, the portal-part effect, and a rebuild over the shipped tables that repeats exactly.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/Registry.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Option_Target.h"
#include "game/data/Unit_DB.h"
#include "support/GameFixture.h"
#include "support/TableTestFiles.h"

namespace {
using Snapshot = std::map<std::string, double>;

int id(const char* name) {
    const int i = Option_Target::ID_of(name);
    EXPECT_NE(i, NO_OPTION_ID) << name;
    return i;
}

// Every derived bonus, list entry and total, by name.
Snapshot snapshot(const Now_Data& d) {
    Snapshot s;
    for (const Option_Target& t : Option_Target::All()) {
        if (t.Float) s[t.Name] = d.*t.Float;
        if (t.Int) s[t.Name] = d.*t.Int;
    }
    const std::pair<const char*, const std::vector<float> Now_Data::*> lists[] = {
        {"Unit_DMG_PER", &Now_Data::Unit_DMG_PER},
        {"Unit_ATTACK_SPEED_PER", &Now_Data::Unit_ATTACK_SPEED_PER},
        {"Unit_Ciritical", &Now_Data::Unit_Ciritical},
        {"SKILL_Cooltime_Minus", &Now_Data::SKILL_Cooltime_Minus},
        {"SKILL_Effectivetime", &Now_Data::SKILL_Effectivetime},
        {"Portal_Add_Effective_by_Color", &Now_Data::Portal_Add_Effective_by_Color},
        {"Misile_Tierup_Discount_Per", &Now_Data::Misile_Tierup_Discount_Per},
        {"Buidling_Working_time", &Now_Data::Buidling_Working_time},
    };
    for (const auto& [name, list] : lists)
        for (std::size_t i = 0; i < (d.*list).size(); ++i) s[std::string(name) + "[" + std::to_string(i) + "]"] = (d.*list)[i];
    for (std::size_t i = 0; i < d.SKILL_Value_Plus.size(); ++i) s["SKILL_Value_Plus[" + std::to_string(i) + "]"] = d.SKILL_Value_Plus[i];
    s["Artifact_Possesion"] = static_cast<double>(d.Artifact_Possesion.size());
    for (std::size_t i = 0; i < d.Artifact_Possesion.size(); ++i) s["Artifact_Possesion[" + std::to_string(i) + "]"] = d.Artifact_Possesion[i];
    const std::pair<const char*, double> rest[] = {
        {"MISSILE_DMG", d.MISSILE_DMG.to_double()}, {"SteamPACK_BUFF", d.SteamPACK_BUFF.to_double()},
        {"LV_GOLD_BONUS", d.LV_GOLD_BONUS}, {"GOLD_BONUS_PER_PORTAL", d.GOLD_BONUS_PER_PORTAL},
        {"P_STONE_BONUS_PER", d.P_STONE_BONUS_PER}, {"HUMAN_CRITICAL_PER", d.HUMAN_CRITICAL_PER},
        {"HUMAN_CRITICAL_DMG_PER", d.HUMAN_CRITICAL_DMG_PER}, {"Mechanin_CRITICAL_PER", d.Mechanin_CRITICAL_PER},
        {"Mechanin_CRITICAL_DMG_PER", d.Mechanin_CRITICAL_DMG_PER}, {"Air_CRITICAL_PER", d.Air_CRITICAL_PER},
        {"Air_CRITICAL_DMG_PER", d.Air_CRITICAL_DMG_PER}, {"All_UNIT_CRITICAL_PER", d.All_UNIT_CRITICAL_PER},
        {"All_UNIT_CRITICAL_DMG_PER", d.All_UNIT_CRITICAL_DMG_PER}, {"ATTACK_PER_Missile_Count", d.ATTACK_PER_Missile_Count},
        {"AUTOShot_Count", d.AUTOShot_Count}, {"Archive_COUNT", d.Archive_COUNT}, {"Artifact_COUNT", d.Artifact_COUNT},
        {"Missile_COUNT", d.Missile_COUNT}, {"Bazuka_Compo_count", d.Bazuka_Compo_count},
    };
    for (const auto& [name, value] : rest) s[name] = value;
    return s;
}

// The names whose values differ between two snapshots.
std::vector<std::string> changed(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> names;
    for (const auto& [name, value] : after)
        if (!before.count(name) || before.at(name) != value) names.push_back(name);
    return names;
}

void apply(Now_Data& d, int option_id, float default_value, float plus, int self = 0) {
    d.Option_ID = option_id;
    d.Option_Default = default_value;
    d.Option_Plus = plus;
    d.Option_PLUS(self);
}

// Nothing owned, equipped or levelled.
void empty_sources(Now_Data& d) {
    std::fill(d.EQUIP_MISILEs.begin(), d.EQUIP_MISILEs.end(), EMPTY_EQUIP_SLOT);
}

// Table holders filled by hand, registered without loading any file.
class Holders : public test_support::GameFixture {
protected:
    Holders() {
        engine::register_me(Misile_DB::me, &misiles);
        engine::register_me(Unit_DB::me, &units);
        engine::register_me(Artifact_DB::me, &artifacts);
        for (const Option_Target& t : Option_Target::All())
            misiles.status_data.push_back({t.Name, Option_Target::ID_of(t.Name), 0, Option_Display::Plain});
        for (auto& s : misiles.status_data)
            if (s.Name == "MISSILE_DMG_PER") s.Display = Option_Display::Tier_Scaled;
    }
    Misile_DB misiles;
    Unit_DB units;
    Artifact_DB artifacts;
};

Misile_Data missile_row() {
    Misile_Data r;
    r.EQUIP_Option_A = id("MISSILE_DMG_PER"), r.EQUIP_Option_A_Value = 5, r.EQUIP_Option_A_Plus = 1;
    r.EQUIP_Option_B = id("MISSILE_CRITICAL_PER"), r.EQUIP_Option_B_Value = 2, r.EQUIP_Option_B_Plus = 0.5f;
    r.EQUIP_Option_C = id("GOLD_BONUS_PER_ALL"), r.EQUIP_Option_C_Value = 1, r.EQUIP_Option_C_Plus = 0.8f;
    r.BOX_Option_A = id("Golrem_Per"), r.BOX_Option_A_Value = 1, r.BOX_Option_A_Plus = 0.5f;
    r.BOX_Option_B = id("Boss_Save_Gold"), r.BOX_Option_B_Value = 2, r.BOX_Option_B_Plus = 1;
    r.BOX_Option_C = id("Price_Discount_Unit"), r.BOX_Option_C_Value = 3, r.BOX_Option_C_Plus = 1;
    return r;
}

Artifact_Data artifact(const char* a, float a_value, float a_plus, const char* b, float b_value, float b_plus) {
    Artifact_Data r;
    r.BUFF_A_Type = a ? id(a) : NO_OPTION_ID, r.BUFF_A_Value = a_value, r.BUFF_A_Value_PLUS = a_plus;
    r.BUFF_B_Type = b ? id(b) : NO_OPTION_ID, r.BUFF_B_Value = b_value, r.BUFF_B_Value_PLUS = b_plus;
    return r;
}
}  // namespace

// Each option of the Part's three plain lists lands on the field of its name: v, or v cut toward
// zero; nothing else changes. The unused and out-of-range IDs change nothing at all.
TEST(Option_PLUS, EachOptionLandsOnItsOwnBonusAndNothingElse) {
    struct Case {
        const char* option;
        std::function<double(const Now_Data&)> field;
        bool whole;
    };
#define ADD(f) Case{#f, [](const Now_Data& d) { return double(d.f); }, false}
#define WHOLE(f) Case{#f, [](const Now_Data& d) { return double(d.f); }, true}
    const Case cases[] = {
        ADD(MISSILE_DMG_PER), ADD(MISSILE_DMG_PER_FINAL), ADD(MISSILE_DMG_PER_BY_UNIT), ADD(MISSILE_CRITICAL_PER),
        ADD(MISSILE_CRITICAL_DMG_PER), ADD(HUMAN_UPGRADE_DISCOUNT), ADD(Mechanin_UPGRADE_DISCOUNT),
        ADD(Air_UPGRADE_DISCOUNT), ADD(ATTACK_PER_Enemy_Count), ADD(DMG_PLUS_PER_ALL_TARGET),
        ADD(DMG_PLUS_PER_NORMAL_TARGET), ADD(DMG_PLUS_PER_ALL), ADD(Hellsteon_Bonus), ADD(Dungeon_A_boss_ADD_DMG_PER),
        ADD(Dungeon_B_boss_ADD_DMG_PER), ADD(Dungeon_D_boss_ADD_DMG_PER), ADD(Diablo_Hurt_PER),
        ADD(SKILL_after_ACTION_MAN_PER), ADD(SKILL_after_COOL_RESET_PER), ADD(CoolReset_Discount), ADD(Golrem_Per),
        ADD(BoxFairy_PER_DOUBLE), ADD(Gold_Mineral_PER), ADD(Boss_Helath_Minus), ADD(Boss_Save_Gold),
        ADD(Boss_P_stone), ADD(JUST_KILL_20), ADD(PIERCING_ATTACK), ADD(Portal_Parts_Drop_Per), ADD(QUEST_REWARD_PER),
        ADD(Bazuka_compo_double_Per), ADD(Building_Point_double_Per), ADD(NO_ADS_Per), ADD(DUNGEON_KEY_DOUBLE_PER),
        ADD(Booster_DOUBLE_PER), ADD(Fairy_Wood_Box_Per), ADD(Fairy_Suply_Box_Per), ADD(BUHAL_SAVE_LV),
        ADD(Price_Discount_Misile), ADD(Price_Free_Misile), ADD(Price_Discount_Unit), ADD(Price_Free_Unit),
        ADD(Portal_Add_Effective), ADD(Artifact_Effect), ADD(Bazuka_Compo_Bonus), ADD(AUTOShot_delay),
        ADD(Booster_ADD_Time), ADD(Dungeon_E_Play_time),
        WHOLE(GOLD_BONUS_PER_NORMAL), WHOLE(GOLD_BONUS_PER_GOLREM), WHOLE(GOLD_BONUS_PER_BOSS),
        WHOLE(GOLD_BONUS_PER_ALL), WHOLE(GOLD_BONUS_PER_COMEBACK), WHOLE(GOLD_BONUS_PER_BOX), WHOLE(CRYSTAL_BONUS_PER),
        WHOLE(HUMAN_ATTACK_PER), WHOLE(Mechanin_ATTACK_PER), WHOLE(Air_ATTACK_PER), WHOLE(All_UNIT_ATTACK_PER),
        WHOLE(ATTACK_PER_Artifact_Count), WHOLE(ATTACK_PER_Star_Count), WHOLE(DMG_PLUS_PER_BOSS_TARGET),
        WHOLE(DMG_PLUS_PER_GOLREM_TARGET), WHOLE(DMG_PLUS_PER_Portal_TARGET), WHOLE(DMG_PLUS_PER_DUNGEON_BOSS_TARGET),
        WHOLE(Portal_Helath_Minus), WHOLE(ALL_SKILL_Cooltime_Minus), WHOLE(ALL_SKILL_Effectivetime),
        WHOLE(SteamPACK_Need_tap), WHOLE(SteamPACK_Fin_Boom), WHOLE(Stage_Skip), WHOLE(FAIRY_URANUM), WHOLE(FAIRY_Boom),
        WHOLE(COUNT_for_Doubleshot), WHOLE(COUNT_for_SteamPack), WHOLE(COUNT_Boom_five), WHOLE(COUNT_BigShot),
        WHOLE(ADD_small_Missile), WHOLE(ADD_Doubleshot_missile),
    };
#undef ADD
#undef WHOLE
    for (const Case& c : cases) {
        for (const float v : {2.75f, -2.75f}) {
            Now_Data d;
            const Snapshot before = snapshot(d);
            const double base = c.field(d);
            apply(d, id(c.option), v - 0.5f, 0.5f);
            EXPECT_EQ(c.field(d), base + (c.whole ? (v > 0 ? 2 : -2) : v)) << c.option << " " << v;
            EXPECT_EQ(changed(before, snapshot(d)), std::vector<std::string>{c.option}) << c.option;
        }
    }
    for (const int unused : {id("UNUSED_54"), id("UNUSED_55"), Option_Target::FIRST_OPTION_ID - 1,
                             Option_Target::FIRST_OPTION_ID + int(Option_Target::COUNT), -100}) {
        Now_Data d;
        const Snapshot before = snapshot(d);
        apply(d, unused, 7, 1);
        EXPECT_EQ(snapshot(d), before) << unused;
    }
}

// The list entries, the per-source entries and the three options with formulas of their own.
TEST(Option_PLUS, ListEntriesAndTheOptionsWithAFormulaOfTheirOwn) {
    struct Case {
        const char* option;
        float v;
        int self;
        std::vector<std::pair<std::string, double>> expected;  // every entry that changes
        std::function<void(Now_Data&)> before = {};
    };
    const Case cases[] = {
        {"TIERUP_DISCOUNT_R0", 2.5f, 0, {{"Misile_Tierup_Discount_Per[0]", 2.5}}},
        {"TIERUP_DISCOUNT_R5", 2.5f, 0, {{"Misile_Tierup_Discount_Per[5]", 2.5}}},
        {"PORTAL_EFFECT_C0", 2.5f, 0, {{"Portal_Add_Effective_by_Color[0]", 2.5}}},
        {"PORTAL_EFFECT_C3", 2.5f, 0, {{"Portal_Add_Effective_by_Color[3]", 2.5}}},
        {"SKILL_VALUE_0", 2.75f, 0, {{"SKILL_Value_Plus[0]", 2}}},
        {"SKILL_VALUE_5", 2.75f, 0, {{"SKILL_Value_Plus[5]", 2}}},
        {"SKILL_COOL_3", 2.75f, 0, {{"SKILL_Cooltime_Minus[3]", 2}}},
        {"SKILL_TIME_1", -2.75f, 0, {{"SKILL_Effectivetime[1]", -2}}},
        {"SKILL_TIME_5", 2.75f, 0, {{"SKILL_Effectivetime[5]", 2}}},
        {"UNIT_DMG", 2.5f, 4, {{"Unit_DMG_PER[4]", 2.5}}},
        {"UNIT_ATTACK_SPEED", 2.5f, 0, {{"Unit_ATTACK_SPEED_PER[0]", 2.5}}},
        {"UNIT_CRITICAL", 2.5f, 17, {{"Unit_Ciritical[17]", 2.5}}},
        {"UNIT_DMG", 2.5f, 18, {}},  // no such unit
        {"UNIT_DMG", 2.5f, -1, {}},
        {"DMG_PER_ARTIFACT_FINAL", 2.5f, 0, {{"DMG_PER_ARTIFACT_FINAL", 2.5}}},
        {"DMG_PER_ARTIFACT_FINAL", 2.5f, 0, {{"DMG_PER_ARTIFACT_FINAL", 9.5}},
         [](Now_Data& d) { d.Artifact_Effect = 7; }},
        {"GAME_SPEED", 0.5f, 0, {{"GAME_SPEED", 1.5}}},
        {"STEAMPACK_TIME", 50, 0, {{"STEAMPACK_TIME", 15}}},  // 10 s lengthened by half
    };
    for (const Case& c : cases) {
        Now_Data d;
        if (c.before) c.before(d);
        Snapshot expected = snapshot(d);
        for (const auto& [name, value] : c.expected) {
            ASSERT_TRUE(expected.count(name)) << name;
            expected[name] = value;
        }
        apply(d, id(c.option), c.v, 0, c.self);
        EXPECT_EQ(snapshot(d), expected) << c.option << " " << c.self;
    }
    // Two speed options stack.
    Now_Data d;
    apply(d, id("GAME_SPEED"), 0.25f, 0);
    apply(d, id("GAME_SPEED"), 0.5f, 0);
    EXPECT_EQ(d.Changed_GameSpeed, 1.75f);
}

// Missiles equipped and owned, artifacts normal and special, unit level points, launcher parts,
// achievements and buildings, each worked out by hand from the rules; nothing else changes.
TEST_F(Holders, TheRecountAddsEverySourceByItsRules) {
    const Misile_Data row = missile_row();
    misiles.misile_DB = {row, row, row, row};
    Misile_Data part_a, part_b;
    part_a.EQUIP_Option_A = id("SteamPACK_Need_tap"), part_a.EQUIP_Option_A_Value = 50, part_a.EQUIP_Option_A_Plus = -1.5f;
    part_b.EQUIP_Option_A = id("Stage_Skip"), part_b.EQUIP_Option_A_Value = 1, part_b.EQUIP_Option_A_Plus = 1;
    misiles.Bazuka_Parts_DB = {part_a, part_b};
    artifacts.artifact_DB = {artifact("Artifact_Effect", 10, 5, "Bazuka_Compo_Bonus", 4, 2),
                             artifact("DMG_PER_ARTIFACT_FINAL", 1, 1, "DMG_PER_ARTIFACT_FINAL", 2, 0),
                             artifact("Artifact_Effect", 100, 0, nullptr, 0, 0)};
    artifacts.diablo_artifact_DB = {artifact("DMG_PLUS_PER_ALL", 4, 9, "Artifact_Effect", 10, 5),
                                    artifact("Diablo_Hurt_PER", 3, 2, nullptr, 0, 0)};
    Unit_Data u0, u1, u2;
    u0.BUFF_ID[0] = id("UNIT_DMG"), u0.BUFF_Value[0] = 5, u0.BUFF_ID[1] = id("HUMAN_ATTACK_PER"), u0.BUFF_Value[1] = 2.5f;
    u0.BUFF_ID[2] = id("Golrem_Per"), u0.BUFF_Value[2] = 100;  // at level 50: not reached
    u1 = u0;
    u1.BUFF_ID[1] = id("UNIT_CRITICAL"), u1.BUFF_Value[1] = 3;
    u2 = u0;
    units.unit_DB = {u0, u1, u2};

    Now_Data d;
    d.Misile_TIER = {4, 12, 15, 0};
    d.EQUIP_MISILEs = {0, EMPTY_EQUIP_SLOT, 1, 2};  // the last slot is not open
    d.EQUIP_POSSILBEs_Count = 3;
    d.Now_Artifact_LV = {2, 3, 0};
    d.Diablo_Artifact_LV = {2, 0};
    d.Now_Unit_LV = {30, 1030, 9};  // the second continues past the last level point
    d.Bazuka_Parts = {3, 0};
    d.Archievement_LV = {2, 0, 3};
    d.Buidling_Working_time_Origin = {60, 60, 60, 60};
    d.Buidling_Working_time = {0, 0, 0, 0};
    d.Building_LV = {1, 3, 0, 40};
    Snapshot expected = snapshot(d);

    d.Status_Chogihwa();
    d.All_Buff_Counting();

    // Equipped: missiles 0 (tier 4: option C still locked) and 1 (tier 12); A is tier-scaled.
    expected["MISSILE_DMG_PER"] = (5 + 1 * 460 / 100.0f) + (5 + 1 * 1860 / 100.0f);
    expected["MISSILE_CRITICAL_PER"] = (2 + 0.5 * 4) + (2 + 0.5 * 12);
    expected["GOLD_BONUS_PER_ALL"] = 10;  // 1 + 0.8 x 12, cut
    // Owned: missiles 0, 1, 2; box B from tier 10, box C from tier 15.
    expected["Golrem_Per"] = (1 + 0.5 * 4) + (1 + 0.5 * 12) + (1 + 0.5 * 15);
    expected["Boss_Save_Gold"] = (2 + 12) + (2 + 15);
    expected["Price_Discount_Unit"] = 3 + 15;
    expected["Missile_COUNT"] = 3;
    // Special artifact 0 at level 2: the geometric option is its value grown twice by the factor.
    expected["DMG_PLUS_PER_ALL"] = 4 * 1.1f * 1.1f;
    const double special_effect = 10 + 5 * 2;
    // Artifacts 0 (level 2) and 1 (level 3): buff B scaled by the effect reached so far.
    const double effect = special_effect + 10 + 5 * 2;
    const float s = float((100 + effect) / 100);
    expected["Artifact_Effect"] = effect;
    expected["Bazuka_Compo_Bonus"] = 4 * s + 2 * 2 * s;
    expected["DMG_PER_ARTIFACT_FINAL"] = ((1 + 1 * 3) + effect) + (2 * s + effect);
    expected["Artifact_Possesion"] = 2, expected["Artifact_Possesion[0]"] = 0, expected["Artifact_Possesion[1]"] = 1;
    expected["Artifact_COUNT"] = 2;
    // Units: levels 30 and 1030 (counted again from 30) reach the first two points; level 9 none.
    expected["Unit_DMG_PER[0]"] = 5, expected["Unit_DMG_PER[1]"] = 5;
    expected["HUMAN_ATTACK_PER"] = 2;
    expected["Unit_Ciritical[1]"] = 3;
    // Launcher part 0: three parts of -1.5 taps each, from nothing; part 1 is not owned.
    expected["SteamPACK_Need_tap"] = Now_Data::START_STEAMPACK_NEED_TAP - 4;
    expected["Bazuka_Compo_count"] = 3;
    expected["Archive_COUNT"] = 5;
    // Buildings: level 1 keeps its time, each further level takes 5 % off, down to 10 %.
    expected["Buidling_Working_time[0]"] = 60, expected["Buidling_Working_time[1]"] = 54;
    expected["Buidling_Working_time[2]"] = 63, expected["Buidling_Working_time[3]"] = 6;

    const Snapshot got = snapshot(d);
    for (const auto& [name, value] : expected) EXPECT_FLOAT_EQ(float(got.at(name)), float(value)) << name;
    EXPECT_EQ(got.size(), expected.size());
}

// A colour's parts raise its own bonus: by part count alone with no complete set (then also by the
// portal effect), by its complete sets, and more while every colour has one. The first four
// colours have a bonus; a fifth adds nothing.
TEST_F(Holders, PortalPartsRaiseTheBonusOfTheirColour) {
    Misile_Data colour_part;  // raises the first colour's effect by 20 %
    colour_part.EQUIP_Option_A = id("PORTAL_EFFECT_C0"), colour_part.EQUIP_Option_A_Plus = 10;
    misiles.Bazuka_Parts_DB = {colour_part};
    artifacts.artifact_DB = {artifact("Portal_Add_Effective", 50, 0, nullptr, 0, 0)};

    auto recount = [](const std::vector<std::vector<int>>& colours) {
        Now_Data d;
        empty_sources(d);
        d.Bazuka_Parts = {2};
        d.Now_Artifact_LV = {1};
        d.portal_Parts.resize(colours.size());
        for (std::size_t c = 0; c < colours.size(); ++c) d.portal_Parts[c].PORTAL_Parts_count = colours[c];
        d.Status_Chogihwa();
        d.All_Buff_Counting();
        return snapshot(d);
    };
    struct Case {
        std::vector<std::vector<int>> colours;
        float missile, human, mechanic, air;
    } cases[] = {
        // Colour 0 without a set: 4 parts x 150 % = 6, x 120 % = 7.2, cut to 7. Colour 1: 6 parts in
        // one set, x 2 = 12. Colour 2 holds nothing. Colour 3: 15 parts in three sets = 90.
        {{{1, 1, 0, 2, 0}, {2, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {3, 3, 3, 3, 3}}, 7, 12, 0, 90},
        // A set of every colour: x 1.5 more. 5 x 2 x 1.5 x 120 % = 18; 18; 18; 15 x 6 x 1.5 = 135.
        {{{1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {1, 1, 1, 1, 2}, {3, 3, 3, 3, 3}}, 18, 18, 18, 135},
    };
    for (const Case& c : cases) {
        const Snapshot d = recount(c.colours);
        EXPECT_EQ(d.at("MISSILE_DMG_PER"), c.missile);
        EXPECT_EQ(d.at("HUMAN_ATTACK_PER"), c.human);
        EXPECT_EQ(d.at("Mechanin_ATTACK_PER"), c.mechanic);
        EXPECT_EQ(d.at("Air_ATTACK_PER"), c.air);
    }
    auto five = cases[1].colours;
    five.push_back({1, 1, 1, 1, 1});
    const Snapshot four_colours = recount(five);
    five.back() = {9, 9, 9, 9, 9};
    EXPECT_EQ(recount(five), four_colours);
}

// Over the shipped tables with much owned, a rebuild repeats exactly; the reset alone gives back a
// fresh object's bases; and with nothing owned the bonuses stay at the values the battle starts
// from (no gold bonus, the base critical damage and speed), buildings at their level-1 times.
TEST(Status_Chogihwa, ARebuildRepeatsExactlyAndNothingOwnedLeavesTheBases) {
    test_support::TableTestFiles files;
    test_support::LoadedTables tables;
    Now_Data d;
    std::fill(d.Misile_TIER.begin(), d.Misile_TIER.end(), 15);
    d.EQUIP_MISILEs = {3, 17, 42};
    std::fill(d.Now_Artifact_LV.begin(), d.Now_Artifact_LV.end(), 3);
    std::fill(d.Diablo_Artifact_LV.begin(), d.Diablo_Artifact_LV.end(), 4);
    std::fill(d.Now_Unit_LV.begin(), d.Now_Unit_LV.end(), 1000);
    std::fill(d.Bazuka_Parts.begin(), d.Bazuka_Parts.end(), 2);
    for (auto& colour : d.portal_Parts) std::fill(colour.PORTAL_Parts_count.begin(), colour.PORTAL_Parts_count.end(), 2);
    std::fill(d.Building_LV.begin(), d.Building_LV.end(), 4);
    std::fill(d.Archievement_LV.begin(), d.Archievement_LV.end(), 2);

    d.Status_Chogihwa();
    d.All_Buff_Counting();
    const Snapshot first = snapshot(d);
    d.Status_Chogihwa();
    d.All_Buff_Counting();
    EXPECT_EQ(snapshot(d), first);

    const Now_Data fresh;
    d.Status_Chogihwa();
    d.Artifact_Possesion.clear();
    const std::vector<std::string> totals{"Archive_COUNT", "Artifact_COUNT", "Bazuka_Compo_count", "Missile_COUNT"};
    EXPECT_EQ(changed(snapshot(fresh), snapshot(d)), totals);

    Now_Data none;
    empty_sources(none);
    none.Buidling_Working_time_Origin.assign(none.Buidling_Working_time.size(), 30.0f);
    std::fill(none.Building_LV.begin(), none.Building_LV.end(), 1);
    Snapshot expected = snapshot(none);
    for (std::size_t i = 0; i < none.Buidling_Working_time.size(); ++i)
        expected["Buidling_Working_time[" + std::to_string(i) + "]"] = 30;
    none.Status_Chogihwa();
    none.All_Buff_Counting();
    EXPECT_EQ(snapshot(none), expected);
    EXPECT_EQ(none.GOLD_BONUS_PER_ALL, 0);
    EXPECT_EQ(none.MISSILE_CRITICAL_DMG_PER, Now_Data::BASE_CRITICAL_DMG_PER);
    EXPECT_EQ(none.Changed_GameSpeed, Now_Data::BASE_GAME_SPEED);
}

// The option table the other tables name their options from lists them in the order the bonuses
// take them, so each name lands on the bonus of that name.
TEST(Option_Target, TheShippedOptionTableNamesTheBonusEachIDRaises) {
    test_support::TableTestFiles files;
    test_support::LoadedTables tables;
    ASSERT_EQ(tables.misile.status_data.size(), Option_Target::COUNT);
    for (const Status_Data& s : tables.misile.status_data) EXPECT_EQ(Option_Target::ID_of(s.Name), s.ID) << s.Name;
}
