#include "game/data/Now_Data.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/data/SaveKeys.h"
#include "support/GameFixture.h"

using engine::BigInteger;

namespace {
std::string text(int v) { return std::to_string(v); }
std::string text(bool v) { return v ? "true" : "false"; }
std::string text(float v) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}
std::string text(const BigInteger& v) { return "big " + v.to_string(); }
template <class T>
std::string text(const std::vector<T>& v) {
    // Length and contents: "n x value" when all entries agree, else every entry.
    if (v.empty()) return "[]";
    bool same = true;
    for (const auto& e : v) same = same && text(T(e)) == text(T(v.front()));
    if (same) return std::to_string(v.size()) + " x " + text(T(v.front()));
    std::string s = "[";
    for (const auto& e : v) s += text(T(e)) + ",";
    return s + "]";
}

struct Field {
    const char* name;
    std::function<std::string(const Now_Data&)> read;
    std::string expected;
};
#define FIELD(f, expected) Field{#f, [](const Now_Data& d) { return text(d.f); }, expected}

const std::string big0 = "big 0";
const std::string none = "0";

std::vector<Field> fields() {
    return {
        FIELD(VIP_Version, "false"), FIELD(Last_LV, none), FIELD(BEST_LV, none), FIELD(LAST_DIABLO, none),
        FIELD(LV, none), FIELD(NOW_STAGE, none), FIELD(NOW_Theme, none), FIELD(BOSS_Failed, "false"),
        FIELD(GOLD, big0), FIELD(CRYSTAL, big0), FIELD(MEDAL, big0), FIELD(P_STONE, big0),
        FIELD(Event_Candy, none), FIELD(Event_Clear_Count, none), FIELD(PASWORD_Event_Candy, none),
        FIELD(EventShopItem_Used, "6 x 0"),
        FIELD(Missile_Buff_Time, none), FIELD(Mineral_Buff_Time, none), FIELD(Cooltime_Buff_Time, none),
        FIELD(Mineral_CART_Buff_Time, none),
        FIELD(PASWORD_KI_A, none), FIELD(PASWORD_KI_B, none), FIELD(PASWORD_KI_C, none), FIELD(PASWORD_KI_D, none),
        FIELD(LV_Misile, "1"), FIELD(Misile_TECH_LV, "1"), FIELD(EQUIP_MISILEs, "3 x 0"),
        FIELD(EQUIP_POSSILBEs_Count, "3"), FIELD(Misile_TIER, "60 x 0"), FIELD(Misile_Parts, "60 x 0"),
        FIELD(Bazuka_Parts, "8 x 0"), FIELD(Active_Skill_LV, "6 x 0"),
        FIELD(Now_Unit_LV, "18 x 0"), FIELD(Now_Unit_Tier, "18 x 0"), FIELD(Now_Artifact_LV, "20 x 0"),
        FIELD(Diablo_Artifact_LV, "8 x 0"), FIELD(Diablo_Artifact_Parts_count, "8 x 0"),
        FIELD(Building_LV, "7 x 0"), FIELD(Buidling_Working_time_Origin, "7 x 0"),
        FIELD(Buidling_Working_time, "7 x 0"), FIELD(Buidling_Working_time_Check, "7 x 0"),
        FIELD(Buidling_Woriking_Possible, "7 x false"), FIELD(Building_Point, "7 x 0"),
        FIELD(BOX_Count, "8 x 0"), FIELD(Total_PotalSet_LV, none), FIELD(Archievement_LV, "17 x 0"),
        FIELD(Archievemnet_Upgrade_LV, none), FIELD(NOW_Subquest_A_ID, none), FIELD(NOW_Subquest_B_ID, none),
        FIELD(Arch_Star, big0),
        FIELD(ALL_TAP, big0), FIELD(ALL_MINERAL, big0), FIELD(ALL_GAS, big0), FIELD(ALL_P_STONE, big0),
        FIELD(ALL_PLAYTIME, big0), FIELD(ALL_KILL, big0), FIELD(ALL_BOSSKILL, big0),
        FIELD(ALL_DUNGEON_CLEAR, big0), FIELD(ALL_SKILL_USE, big0), FIELD(ALL_FAIRY, big0),
        FIELD(ALL_DROPPORT, big0), FIELD(ALL_PROMOTE, none), FIELD(ALL_HIDDEN, none), FIELD(HIDDEN, "10 x 0"),
        FIELD(NOW_TAP, big0), FIELD(NOW_KILL, big0), FIELD(NOW_BOSSKILL, big0), FIELD(NOW_PLAYTIME, big0),
        FIELD(NOW_SKILL_USE, big0), FIELD(NOW_FARIY, big0), FIELD(NOW_DROPPORT, big0),
        FIELD(Autoshot_EXP, none), FIELD(Autoshot_LV, none), FIELD(MINERALBOOM_EXP, none),
        FIELD(MINERALBOOM_LV, none), FIELD(Autoshot_COUPON, none), FIELD(MINERALBOOM_COUPON, none),
        FIELD(sub_quest_count, "1"), FIELD(NOW_DUNGEON_CHAPTER, "1"), FIELD(NOW_DUNGEON_LV, none),
        FIELD(NOW_Selected_Dungeon, none), FIELD(DUNGEON_KEY_MAX, "5"), FIELD(Bazuka_ID, none),
        FIELD(Bazuka_Possible, "5 x 0"), FIELD(Booster_LOCKON, none), FIELD(Booster_MINERAL_MINE, none),
        FIELD(CLEAR_QUEST, none), FIELD(IAIP_Items, "[]"), FIELD(Artifact_Possesion, "[]"),
        FIELD(MISSILE_DMG, "big 1"), FIELD(MISSILE_DMG_PER, none), FIELD(MISSILE_DMG_PER_FINAL, none),
        FIELD(MISSILE_DMG_PER_BY_UNIT, none), FIELD(MISSILE_CRITICAL_PER, none),
        FIELD(MISSILE_CRITICAL_DMG_PER, "150"), FIELD(MISSILE_SPEED, "1"), FIELD(SteamPACK_Need_tap, "100"),
        FIELD(SteamPACK_Limit_Time, "10"), FIELD(SteamPACK_BUFF, "big 1"), FIELD(SteamPACK_Fin_Boom, none),
        FIELD(LV_GOLD_BONUS, none), FIELD(GOLD_BONUS_PER_NORMAL, none), FIELD(GOLD_BONUS_PER_GOLREM, none),
        FIELD(GOLD_BONUS_PER_BOSS, none), FIELD(GOLD_BONUS_PER_ALL, none), FIELD(GOLD_BONUS_PER_COMEBACK, none),
        FIELD(GOLD_BONUS_PER_BOX, none), FIELD(GOLD_BONUS_PER_PORTAL, none), FIELD(CRYSTAL_BONUS_PER, none),
        FIELD(P_STONE_BONUS_PER, none), FIELD(Unit_DMG_PER, "18 x 0"), FIELD(Unit_ATTACK_SPEED_PER, "18 x 0"),
        FIELD(Unit_Ciritical, "18 x 0"), FIELD(HUMAN_ATTACK_PER, none), FIELD(HUMAN_CRITICAL_PER, none),
        FIELD(HUMAN_CRITICAL_DMG_PER, "150"), FIELD(HUMAN_UPGRADE_DISCOUNT, none), FIELD(Mechanin_ATTACK_PER, none),
        FIELD(Mechanin_CRITICAL_PER, none), FIELD(Mechanin_CRITICAL_DMG_PER, "150"),
        FIELD(Mechanin_UPGRADE_DISCOUNT, none), FIELD(Air_ATTACK_PER, none), FIELD(Air_CRITICAL_PER, none),
        FIELD(Air_CRITICAL_DMG_PER, "150"), FIELD(Air_UPGRADE_DISCOUNT, none), FIELD(All_UNIT_ATTACK_PER, none),
        FIELD(All_UNIT_CRITICAL_PER, none), FIELD(All_UNIT_CRITICAL_DMG_PER, "150"),
        FIELD(ATTACK_PER_Artifact_Count, none), FIELD(ATTACK_PER_Star_Count, none),
        FIELD(ATTACK_PER_Missile_Count, none), FIELD(ATTACK_PER_Enemy_Count, none),
        FIELD(DMG_PLUS_PER_ALL_TARGET, none), FIELD(DMG_PLUS_PER_NORMAL_TARGET, none),
        FIELD(DMG_PLUS_PER_BOSS_TARGET, none), FIELD(DMG_PLUS_PER_GOLREM_TARGET, none),
        FIELD(DMG_PLUS_PER_Portal_TARGET, none), FIELD(DMG_PLUS_PER_DUNGEON_BOSS_TARGET, none),
        FIELD(Hellsteon_Bonus, none), FIELD(DMG_PLUS_PER_ALL, none), FIELD(SKILL_Value_Plus, "6 x 0"),
        FIELD(SKILL_Cooltime_Minus, "6 x 0"), FIELD(SKILL_Effectivetime, "6 x 0"),
        FIELD(ALL_SKILL_Cooltime_Minus, none), FIELD(ALL_SKILL_Effectivetime, none), FIELD(Golrem_Per, none),
        FIELD(BoxFairy_PER_DOUBLE, "10"), FIELD(Gold_Mineral_PER, none), FIELD(Boss_Helath_Minus, none),
        FIELD(Portal_Helath_Minus, none), FIELD(Price_Discount_Misile, none), FIELD(Price_Free_Misile, none),
        FIELD(Price_Discount_Unit, none), FIELD(Price_Free_Unit, none), FIELD(Stage_Skip, none),
        FIELD(FAIRY_URANUM, none), FIELD(FAIRY_Boom, none), FIELD(BUHAL_SAVE_LV, none),
        FIELD(COUNT_for_Doubleshot, none), FIELD(COUNT_for_SteamPack, none), FIELD(COUNT_Boom_five, none),
        FIELD(COUNT_BigShot, none), FIELD(Boss_Save_Gold, none), FIELD(Boss_P_stone, none),
        FIELD(JUST_KILL_20, none), FIELD(PIERCING_ATTACK, none), FIELD(ADD_small_Missile, none),
        FIELD(ADD_Doubleshot_missile, none), FIELD(Portal_Parts_Drop_Per, none), FIELD(Portal_Add_Effective, none),
        FIELD(Portal_Add_Effective_by_Color, "4 x 0"), FIELD(QUEST_REWARD_PER, none), FIELD(AUTOShot_delay, none),
        FIELD(AUTOShot_Count, none), FIELD(Artifact_Effect, none), FIELD(Misile_Tierup_Discount_Per, "20 x 0"),
        FIELD(Dungeon_A_boss_ADD_DMG_PER, none), FIELD(Dungeon_B_boss_ADD_DMG_PER, none),
        FIELD(Dungeon_D_boss_ADD_DMG_PER, none), FIELD(Bazuka_compo_double_Per, none),
        FIELD(Building_Point_double_Per, none), FIELD(NO_ADS_Per, none), FIELD(SKILL_after_ACTION_MAN_PER, none),
        FIELD(SKILL_after_COOL_RESET_PER, none), FIELD(DUNGEON_KEY_DOUBLE_PER, none),
        FIELD(Booster_DOUBLE_PER, none), FIELD(CoolReset_Discount, none), FIELD(Diablo_Hurt_PER, none),
        FIELD(Bazuka_Compo_Bonus, none), FIELD(Bazuka_Compo_count, none), FIELD(DMG_PER_ARTIFACT_FINAL, none),
        FIELD(Booster_ADD_Time, none),
        FIELD(Changed_GameSpeed, "1"), FIELD(IAP_GameSpeed, none), FIELD(Dungeon_E_Play_time, none),
        FIELD(Fairy_Wood_Box_Per, none), FIELD(Fairy_Suply_Box_Per, none), FIELD(DIABLO_LAPTIME, none),
        FIELD(DIABLO_LAPTIME_LV, "[60,90,120,180,]"), FIELD(Archive_COUNT, none), FIELD(Artifact_COUNT, none),
        FIELD(Missile_COUNT, none),
        FIELD(Option_ID, none), FIELD(Option_Default, none), FIELD(Option_Plus, none), FIELD(Option_Plus_BIG, big0),
        FIELD(PORTAL_EF_VALUE, "1"), FIELD(Arch_Type_ID, none), FIELD(now_value, big0), FIELD(goal_value, big0),
        FIELD(Get_Reward_Possible, "false"),
    };
}
#undef FIELD

class NowDataTest : public test_support::GameFixture {};
}  // namespace

TEST_F(NowDataTest, AFreshObjectHasTheListedDefaults) {
    Now_Data fresh;
    for (const auto& f : fields()) EXPECT_EQ(f.read(fresh), f.expected) << f.name;
    EXPECT_EQ(fresh.mainPlayer, nullptr);
}

TEST_F(NowDataTest, PortalRecordsMadeByCodeHaveTheHiddenLength) {
    Now_Data fresh;
    ASSERT_EQ(fresh.portal_Parts.size(), Now_Data::PORTAL_COLOURS);
    for (const auto& p : fresh.portal_Parts) {
        EXPECT_EQ(p.BEST_LEVEL, 0);
        EXPECT_EQ(p.PORTAL_Parts_count.size(), fresh.HIDDEN.size());
        EXPECT_EQ(text(p.PORTAL_Parts_count), "10 x 0");
    }
    EXPECT_EQ(Now_Data::PORTAL_Parts{}.PORTAL_Parts_count.size(), Now_Data::HIDDEN_LENGTH);
}

TEST_F(NowDataTest, SuffixTableHasEmptyThenOneThenTwoLetterEntriesAllDistinct) {
    const auto& w = Now_Data::word_Type;
    ASSERT_EQ(w.size(), 82u);
    EXPECT_EQ(w[0], "");
    for (std::size_t k = 1; k <= 30; ++k) EXPECT_EQ(w[k].size(), 1u) << k;
    for (std::size_t k = 31; k < 82; ++k) EXPECT_EQ(w[k].size(), 2u) << k;
    EXPECT_EQ(std::set<std::string>(w.begin(), w.end()).size(), 82u);
    EXPECT_EQ(w[1], "A");
    EXPECT_EQ(w[81], "BY");
}

TEST_F(NowDataTest, RegistersWhenWokenAndANewerInstanceReplacesIt) {
    auto& first = w().create("save state").add<Now_Data>();
    w().wake_all();
    EXPECT_EQ(Now_Data::me, &first);
    auto& second = w().create("second save state").add<Now_Data>();
    w().wake_all();
    EXPECT_EQ(Now_Data::me, &second);
    // The older one leaving does not clear the newer registration.
    w().destroy(first.game_object());
    EXPECT_EQ(Now_Data::me, &second);
    w().destroy(second.game_object());
    EXPECT_EQ(Now_Data::me, nullptr);
}

TEST(SaveKeys, NoTwoKeysAreTheSame) {
    std::set<std::string_view> keys(SaveKeys::ALL.begin(), SaveKeys::ALL.end());
    EXPECT_EQ(keys.size(), SaveKeys::ALL.size());
    EXPECT_EQ(SaveKeys::indexed("Misile_TIER", 12), "Misile_TIER_12");
}
