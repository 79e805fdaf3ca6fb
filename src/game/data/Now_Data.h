#pragma once
// The player's whole game state and economy: progress, the five masked currencies, timed buffs,
// levels, collections, counters, the derived multipliers and a few scratch fields. One object
// lives in the game scene for the whole run and registers itself in `me`; everything else reads
// and writes its public fields through `me`. Each saved value is written to the encrypted store by
// the code that changes it, at the moment it changes.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "game/data/Quest_Goal_Type.h"

class Main_Player;

class Now_Data : public engine::Behaviour {
public:
    // Lengths of the arrays the scene sizes from the balance tables (one element per table row).
    // Until the scene does, a fresh object uses these.
    static constexpr std::size_t EVENT_SHOP_ITEMS = 6;
    static constexpr std::size_t EQUIP_SLOTS = 3;
    static constexpr std::size_t MISSILES = 60;
    static constexpr std::size_t LAUNCHER_PARTS = 8;
    static constexpr std::size_t SKILLS = 6;
    static constexpr std::size_t UNITS = 18;
    static constexpr std::size_t ARTIFACTS = 20;
    static constexpr std::size_t DIABLO_ARTIFACTS = 8;
    static constexpr std::size_t BUILDINGS = 7;
    static constexpr std::size_t BOX_KINDS = 8;
    static constexpr std::size_t PORTAL_COLOURS = 4;
    static constexpr std::size_t ACHIEVEMENTS = 17;
    static constexpr std::size_t LAUNCHER_SKINS = 5;
    // Fixed when the object is made: one flag per hidden uranium gift, and as many parts in a portal
    // colour made by code (the scene gives its colours their own part rows).
    static constexpr std::size_t HIDDEN_LENGTH = 10;
    // One discount per tier step.
    static constexpr std::size_t TIER_STEPS = 20;
    static constexpr std::size_t LAPTIME_STEPS = 4;

    // Defaults of a fresh object (before the scene and the load replace them).
    static constexpr int START_LV_MISILE = 1;           // also Misile_TECH_LV
    static constexpr int START_SUB_QUESTS = 1;          // also NOW_DUNGEON_CHAPTER
    static constexpr int START_EQUIP_SLOTS = 3;         // EQUIP_POSSILBEs_Count
    static constexpr int START_DUNGEON_KEY_MAX = 5;
    static constexpr int START_STEAMPACK_NEED_TAP = 100;
    static constexpr int START_MISSILE_DMG = 1;
    static constexpr int START_STEAMPACK_BUFF = 1;
    static constexpr float BASE_CRITICAL_DMG_PER = 150.0f;  // missiles and every unit kind
    static constexpr float BASE_MISSILE_SPEED = 1.0f;
    static constexpr float BASE_STEAMPACK_LIMIT_TIME = 10.0f;
    // Normal, golem, boss and overall gold, in percentage points added to the mineral booster's
    // factor (the percent base while it is off): zero leaves a fresh game's gold at the curve's value.
    static constexpr float BASE_GOLD_BONUS_PER = 0.0f;
    static constexpr float BASE_BOXFAIRY_PER_DOUBLE = 10.0f;
    static constexpr float BASE_GAME_SPEED = 1.0f;
    static constexpr float BASE_PORTAL_EF_VALUE = 1.0f;
    // Lap-time limits of the time-attack reward tiers, seconds, best first.
    static constexpr std::array<float, LAPTIME_STEPS> DIABLO_LAPTIME_LIMITS = {60.0f, 90.0f, 120.0f, 180.0f};

    // The portal parts of one colour.
    struct PORTAL_Parts {
        int BEST_LEVEL = 0;  // smallest count among its parts; recomputed, never saved
        std::vector<int> PORTAL_Parts_count = std::vector<int>(HIDDEN_LENGTH, 0);
    };

    // Progress and scene references.
    Main_Player* mainPlayer = nullptr;
    bool VIP_Version = false;
    static Now_Data* me;
    int Last_LV = 0;
    int BEST_LV = 0;
    int LAST_DIABLO = 0;
    int LV = 0;
    int NOW_STAGE = 0;
    int NOW_Theme = 0;
    bool BOSS_Failed = false;

    // Currencies, held masked: held value = real amount + mask.
    engine::BigInteger GOLD;
    engine::BigInteger CRYSTAL;
    engine::BigInteger MEDAL;
    engine::BigInteger P_STONE;
    int Event_Candy = 0;
    int Event_Clear_Count = 0;
    int PASWORD_Event_Candy = 0;
    std::vector<int> EventShopItem_Used;

    // Timed buffs, seconds of effect left.
    float Missile_Buff_Time = 0;
    float Mineral_Buff_Time = 0;
    float Cooltime_Buff_Time = 0;
    float Mineral_CART_Buff_Time = 0;

    // Masks of GOLD, CRYSTAL, MEDAL and P_STONE.
    int PASWORD_KI_A = 0;
    int PASWORD_KI_B = 0;
    int PASWORD_KI_C = 0;
    int PASWORD_KI_D = 0;

    // Missiles, launcher and skills.
    int LV_Misile = 0;
    int Misile_TECH_LV = 0;
    std::vector<int> EQUIP_MISILEs;
    int EQUIP_POSSILBEs_Count = 0;
    std::vector<int> Misile_TIER;  // a tier above the locked tier means owned
    std::vector<int> Misile_Parts;
    std::vector<int> Bazuka_Parts;
    std::vector<int> Active_Skill_LV;

    // Units, artifacts and buildings.
    std::vector<int> Now_Unit_LV;  // the locked level means not yet opened
    std::vector<int> Now_Unit_Tier;
    std::vector<int> Now_Artifact_LV;
    std::vector<int> Diablo_Artifact_LV;
    std::vector<int> Diablo_Artifact_Parts_count;
    std::vector<int> Building_LV;
    std::vector<float> Buidling_Working_time_Origin;
    std::vector<float> Buidling_Working_time;
    std::vector<float> Buidling_Working_time_Check;
    std::vector<bool> Buidling_Woriking_Possible;
    std::vector<int> Building_Point;

    // Boxes, portals, achievements and quests.
    std::vector<int> BOX_Count;
    std::vector<PORTAL_Parts> portal_Parts;
    int Total_PotalSet_LV = 0;
    std::vector<int> Archievement_LV;
    int Archievemnet_Upgrade_LV = 0;
    int NOW_Subquest_A_ID = 0;
    int NOW_Subquest_B_ID = 0;
    engine::BigInteger Arch_Star;

    // Lifetime counters and counters since the last clearing.
    engine::BigInteger ALL_TAP;
    engine::BigInteger ALL_MINERAL;
    engine::BigInteger ALL_GAS;
    engine::BigInteger ALL_P_STONE;
    engine::BigInteger ALL_PLAYTIME;
    engine::BigInteger ALL_KILL;
    engine::BigInteger ALL_BOSSKILL;
    engine::BigInteger ALL_DUNGEON_CLEAR;
    engine::BigInteger ALL_SKILL_USE;
    engine::BigInteger ALL_FAIRY;
    engine::BigInteger ALL_DROPPORT;
    int ALL_PROMOTE = 0;
    int ALL_HIDDEN = 0;
    std::vector<int> HIDDEN;
    engine::BigInteger NOW_TAP;
    engine::BigInteger NOW_KILL;
    engine::BigInteger NOW_BOSSKILL;
    engine::BigInteger NOW_PLAYTIME;
    engine::BigInteger NOW_SKILL_USE;
    engine::BigInteger NOW_FARIY;
    engine::BigInteger NOW_DROPPORT;

    // Boosters, dungeon and shop state.
    int Autoshot_EXP = 0;
    int Autoshot_LV = 0;
    int MINERALBOOM_EXP = 0;
    int MINERALBOOM_LV = 0;
    int Autoshot_COUPON = 0;
    int MINERALBOOM_COUPON = 0;
    int sub_quest_count = 0;
    int NOW_DUNGEON_CHAPTER = 0;
    int NOW_DUNGEON_LV = 0;
    int NOW_Selected_Dungeon = 0;
    int DUNGEON_KEY_MAX = 0;
    int Bazuka_ID = 0;
    std::vector<int> Bazuka_Possible;
    int Booster_LOCKON = 0;
    int Booster_MINERAL_MINE = 0;
    int CLEAR_QUEST = 0;
    std::vector<int> IAIP_Items;
    std::vector<int> Artifact_Possesion;

    // Derived multipliers: rebuilt from the levels, tables and collections, never saved.
    engine::BigInteger MISSILE_DMG;
    float MISSILE_DMG_PER = 0, MISSILE_DMG_PER_FINAL = 0, MISSILE_DMG_PER_BY_UNIT = 0, MISSILE_CRITICAL_PER = 0,
          MISSILE_CRITICAL_DMG_PER = 0, MISSILE_SPEED = 0;
    int SteamPACK_Need_tap = 0;
    float SteamPACK_Limit_Time = 0;
    engine::BigInteger SteamPACK_BUFF;
    int SteamPACK_Fin_Boom = 0, LV_GOLD_BONUS = 0;
    float GOLD_BONUS_PER_NORMAL = 0, GOLD_BONUS_PER_GOLREM = 0, GOLD_BONUS_PER_BOSS = 0, GOLD_BONUS_PER_ALL = 0,
          GOLD_BONUS_PER_COMEBACK = 0, GOLD_BONUS_PER_BOX = 0, GOLD_BONUS_PER_PORTAL = 0, CRYSTAL_BONUS_PER = 0,
          P_STONE_BONUS_PER = 0;
    std::vector<float> Unit_DMG_PER, Unit_ATTACK_SPEED_PER, Unit_Ciritical;  // one per unit
    float HUMAN_ATTACK_PER = 0, HUMAN_CRITICAL_PER = 0, HUMAN_CRITICAL_DMG_PER = 0, HUMAN_UPGRADE_DISCOUNT = 0,
          Mechanin_ATTACK_PER = 0, Mechanin_CRITICAL_PER = 0, Mechanin_CRITICAL_DMG_PER = 0,
          Mechanin_UPGRADE_DISCOUNT = 0, Air_ATTACK_PER = 0, Air_CRITICAL_PER = 0, Air_CRITICAL_DMG_PER = 0,
          Air_UPGRADE_DISCOUNT = 0, All_UNIT_ATTACK_PER = 0, All_UNIT_CRITICAL_PER = 0,
          All_UNIT_CRITICAL_DMG_PER = 0, ATTACK_PER_Artifact_Count = 0, ATTACK_PER_Star_Count = 0,
          ATTACK_PER_Missile_Count = 0, ATTACK_PER_Enemy_Count = 0, DMG_PLUS_PER_ALL_TARGET = 0,
          DMG_PLUS_PER_NORMAL_TARGET = 0, DMG_PLUS_PER_BOSS_TARGET = 0, DMG_PLUS_PER_GOLREM_TARGET = 0,
          DMG_PLUS_PER_Portal_TARGET = 0, DMG_PLUS_PER_DUNGEON_BOSS_TARGET = 0, Hellsteon_Bonus = 0,
          DMG_PLUS_PER_ALL = 0;
    std::vector<int> SKILL_Value_Plus;  // one per skill
    std::vector<float> SKILL_Cooltime_Minus, SKILL_Effectivetime;
    float ALL_SKILL_Cooltime_Minus = 0, ALL_SKILL_Effectivetime = 0, Golrem_Per = 0, BoxFairy_PER_DOUBLE = 0,
          Gold_Mineral_PER = 0, Boss_Helath_Minus = 0, Portal_Helath_Minus = 0, Price_Discount_Misile = 0,
          Price_Free_Misile = 0, Price_Discount_Unit = 0, Price_Free_Unit = 0;
    int Stage_Skip = 0, FAIRY_URANUM = 0, FAIRY_Boom = 0;
    float BUHAL_SAVE_LV = 0;
    int COUNT_for_Doubleshot = 0, COUNT_for_SteamPack = 0, COUNT_Boom_five = 0, COUNT_BigShot = 0;
    float Boss_Save_Gold = 0, Boss_P_stone = 0, JUST_KILL_20 = 0, PIERCING_ATTACK = 0;
    int ADD_small_Missile = 0, ADD_Doubleshot_missile = 0;
    float Portal_Parts_Drop_Per = 0, Portal_Add_Effective = 0;
    std::vector<float> Portal_Add_Effective_by_Color;  // one per portal colour
    float QUEST_REWARD_PER = 0, AUTOShot_delay = 0, AUTOShot_Count = 0, Artifact_Effect = 0;
    std::vector<float> Misile_Tierup_Discount_Per;  // one per tier step
    float Dungeon_A_boss_ADD_DMG_PER = 0, Dungeon_B_boss_ADD_DMG_PER = 0, Dungeon_D_boss_ADD_DMG_PER = 0,
          Bazuka_compo_double_Per = 0, Building_Point_double_Per = 0, NO_ADS_Per = 0,
          SKILL_after_ACTION_MAN_PER = 0, SKILL_after_COOL_RESET_PER = 0, DUNGEON_KEY_DOUBLE_PER = 0,
          Booster_DOUBLE_PER = 0, CoolReset_Discount = 0, Diablo_Hurt_PER = 0, Bazuka_Compo_Bonus = 0;
    int Bazuka_Compo_count = 0;
    float DMG_PER_ARTIFACT_FINAL = 0, Booster_ADD_Time = 0;

    // Game speed, time attack and counts.
    float Changed_GameSpeed = 0;
    float IAP_GameSpeed = 0;
    float Dungeon_E_Play_time = 0;
    float Fairy_Wood_Box_Per = 0, Fairy_Suply_Box_Per = 0;
    float DIABLO_LAPTIME = 0;
    std::vector<float> DIABLO_LAPTIME_LV;
    // Suffixes of the big-number display: entry k follows a number divided k times by the group
    // divisor. Entry 0 is empty, then 30 of one letter, then 51 of two.
    static constexpr std::size_t WORD_TYPE_COUNT = 82;
    static const std::array<std::string, WORD_TYPE_COUNT> word_Type;
    int Archive_COUNT = 0, Artifact_COUNT = 0, Missile_COUNT = 0;

    // Scratch of the option and goal evaluations, never saved.
    int Option_ID = 0;
    float Option_Default = 0;
    float Option_Plus = 0;
    engine::BigInteger Option_Plus_BIG;
    float PORTAL_EF_VALUE = 0;
    int Arch_Type_ID = 0;
    engine::BigInteger now_value;
    engine::BigInteger goal_value;
    bool Get_Reward_Possible = false;

    // Currencies. A change renews the currency's mask, saves mask and held value, refreshes its
    // label and, for gains, the lifetime counter. Callers test the possible operation before a
    // spend: a change does not refuse one.
    static constexpr int MASK_LOW = 1000;     // masks are drawn from [MASK_LOW, MASK_HIGH)
    static constexpr int MASK_HIGH = 100000;
    static constexpr int MINERAL_CART_FACTOR = 2;  // the mineral cart multiplies every gold gain
    static constexpr int EVENT_CANDY_CAP = 9999;   // real candy above the cap is cut to it
    static constexpr int BADGE_SKILLS = 6;         // skills the launcher-skill badge looks at
    static constexpr int LOCKED_LEVEL = 0;         // skill and unit level before it is opened
    static constexpr const char* GAIN_FORMAT = "+ {0}";

    void GoldChange(const engine::BigInteger& value);
    bool Gold_Possible(const engine::BigInteger& value) const;
    void CRYSTAL_Change(const engine::BigInteger& value);
    bool CRYSTAL_Possible(const engine::BigInteger& value) const;
    void MEDAL_Change(const engine::BigInteger& value);
    bool MEDAL_Possible(const engine::BigInteger& value) const;
    void P_STONE_Change(const engine::BigInteger& value);
    bool P_STONE_Possible(const engine::BigInteger& value) const;
    void EVENT_Candy_Change(int value);
    bool EVENT_Candy_Possible(int value) const;

    // The achievement check after a lifetime counter changed: when the counter has reached the
    // next level of its achievement, sets `Get_Reward_Possible` and lights the achievement and
    // pause badges. Nothing is tested while the achievement badge is lit.
    void Check_Possible(Quest_Goal_Type target_goal);
    // The counter an achievement of this goal type is measured on, as a big integer; nothing for
    // the goal types no achievement counts (NONE and the sub-quest counters).
    std::optional<engine::BigInteger> goal_counter(Quest_Goal_Type goal) const;

    // Counts the complete portal-part sets: per colour the smallest of its part counts, over all
    // colours the smallest of those. A colour without parts, and the total without colours, stay
    // at the ceiling.
    static constexpr int PORTAL_SET_CEILING = 9999;
    void Portal_BEST_Count();
    // A colour's portal effect before its colour raise: `ef_value` per part owned, multiplied by
    // its complete sets, and by the complete sets of every colour once there are any. The museum
    // shows it as the bonus count applies it.
    static float Portal_PER(float ef_value, int parts, int best_level, int total_sets);

    // Big-number display. Below DISPLAY_THRESHOLD the full decimal text; otherwise the leading
    // group, FRACTION_DIGITS more digits and the suffix of the number of groups dropped.
    static constexpr int DISPLAY_THRESHOLD = 1000;
    static constexpr int GROUP_DIVISOR = 1000;
    static constexpr int GROUP_DIGITS = 3;
    static constexpr int FIRST_SUFFIX = 0;
    static constexpr std::size_t FRACTION_DIGITS = 2;
    static std::string INT_to_ABC(const engine::BigInteger& target);
    // A / B for fill bars: 0 to 1, never a division by zero; huge numbers by their leading digits.
    static constexpr std::size_t EXACT_DIGITS = 16;  // shorter divisors are divided as doubles
    static constexpr std::size_t GAP_LIMIT = 8;      // a divisor this many digits longer gives empty
    static constexpr std::size_t KEPT_DIGITS = 8;
    static constexpr float FULL_BAR = 1.0f;
    static constexpr float EMPTY_BAR = 0.0f;
    static constexpr float BAR_FLOOR = 0.0f;
    // Inline for the common pair, a bar's hit points: both small enough to divide as doubles as
    // they stand, which is what the digit reading does for them too (every hit redraws a bar).
    static float Divide_to_Float(const engine::BigInteger& A, const engine::BigInteger& B) {
        constexpr long long kExactBelow = static_cast<long long>(engine::BigInteger::pow10_u64(EXACT_DIGITS - 1));
        if (A.fits_int64() && B.fits_int64()) {
            const long long b = B.to_int64() <= 0 ? 1 : B.to_int64();
            const long long a = A.to_int64() < 0 ? 0 : A.to_int64();
            if (a >= b) return FULL_BAR;
            if (b < kExactBelow) return static_cast<float>(static_cast<double>(a) / static_cast<double>(b));
        }
        return Divide_Long_to_Float(A, B);
    }

    // Reads every saved value back, once at start-up, after the table holders, the screen hub and
    // the cannon have registered; books the currencies under fresh masks, derives the theme, repairs
    // what older saves got wrong, runs the one-time steps and sets up the sub-quest slots.
    void DATALOAD();
    // The load's fixed values.
    static constexpr const char* CURRENCY_DEFAULT = "0";
    static constexpr const char* VIP_MEDAL_DEFAULT = "100";
    // The first missile is always owned: a save that holds it at the locked tier gets the first tier.
    static constexpr std::size_t ALWAYS_OWNED_MISSILE = 0;
    static constexpr int UNOWNED_TIER = 0;
    static constexpr int FIRST_OWNED_TIER = 1;
    // A player without gold who never had the starter grant gets it once. A new game's economy
    // starts from nothing, so the grant pays nothing until a starter gift is wanted.
    static constexpr int STARTER_GRANT_GOLD_BELOW = 1;
    static constexpr int STARTER_GRANT_NOT_GIVEN = 0;
    static constexpr int STARTER_GRANT_GIVEN = 1;
    static constexpr int STARTER_GOLD = 0;
    static constexpr int STARTER_CRYSTAL = 0;
    // Every bought in-app item is listed as this value; a stored count above the cap is cut to it.
    static constexpr int IAIP_ITEM_VALUE = 0;
    static constexpr int IAIP_ITEMS_MAX = 1000;
    // The save format: a save that predates the mark gets the current one.
    static constexpr int SAVE_FORMAT_UNMARKED = 0;
    static constexpr int SAVE_FORMAT_CURRENT = 1;
    // The language stored before the player chose one, and the one a first start applies.
    static constexpr const char* LANGUAGE_UNSET = "None";
    static constexpr const char* DEFAULT_LANGUAGE = "English";
    // A bought speed above this is applied at the end of the load.
    static constexpr float IAP_SPEED_THRESHOLD = 0.0f;

    // Saves the four timed buffs; with `Value` seconds elapsed above the threshold they lose that
    // time first, none going below the floor.
    static constexpr float BUFF_ELAPSED_THRESHOLD = 0.0f;
    static constexpr float BUFF_FLOOR = 0.0f;
    static constexpr float BUFF_EMPTY = 0.0f;
    void Buff_Time_Save(float Value);
    // A developer's new game: the currencies at the reset amounts, the stage and missile level at
    // their start and every counter at zero, all saved. Nothing else changes.
    static constexpr int RESET_AMOUNT = 0;
    static constexpr const char* RESET_COUNTER = "0";
    void RESET_DATA();
    // A new player's save state: every progress group back to its start, each value stored as it
    // is set. The event candy, the bought speeds, the offline reward and the settings stay as they are.
    // Run it inside one frame: the store then commits the whole new game or none of it.
    static constexpr int NEW_GAME_MASK = MASK_LOW;
    static constexpr float NEW_GAME_LAPTIME = 0.0f;
    static constexpr float NEW_GAME_WORK_CHECK = 0.0f;
    void New_Game();
    // The quest slots the player bought, which outlive a new game as the purchase does.
    static int Bought_Sub_Quests();
    // A new player fires the first missile from the first slot; the others wait empty. The first
    // missile in every slot would count its equip options once per slot.
    void Start_Equip();
    // What a currency holds in a save that never had it: its start amount.
    engine::BigInteger Start_Amount(std::string_view currency_key) const;
    // Levels are saved where they change; there is nothing left to save here.
    void Save_Stage() {}
    // Writes what is otherwise saved only every few changes (the kill and tap counters, the timed
    // buffs), so that quitting the game loses none of it.
    void Save_On_Quit();

    // The derived bonuses. A rebuild is `Status_Chogihwa` then `All_Buff_Counting`, run whenever
    // a source (a level, tier, equip slot, artifact, part, portal part, building or achievement)
    // has changed and before the bonuses are read again; the counting adds onto what it finds.
    // Puts every derived bonus back to its base and recounts the four totals.
    void Status_Chogihwa();
    // Adds the bonuses of every source; ends with the building work times.
    void All_Buff_Counting();
    // Adds the option in `Option_ID`, `Option_Default` + `Option_Plus`, to the bonus it names.
    // `Self_ID` is the source's index, used only by the per-unit bonuses.
    void Option_PLUS(int Self_ID);
    // Bases of the rebuild (the other bases are the creation defaults above).
    static constexpr float STATUS_BASE = 100.0f;       // the float percent base of the options
    static constexpr float ARRAY_BASE = 0.0f;          // every list entry; the default of part options
    static constexpr int SKILL_VALUE_BASE = 0;
    static constexpr int REWARD_COUNT_BASE = 0;        // stage skips and the fairy's two rewards
    static constexpr int BOOM_BASE = 0;                // the boost's closing blast and the level gold
    static constexpr int ADDED_MISSILE_BASE = 0;       // the extra small and double-shot missiles
    static constexpr int TOTAL_START = 0;              // start of the four totals and of a colour's part count
    static constexpr int OWNED_ABOVE = 0;              // a level, tier or count above this is owned
    static constexpr float UNIT_BUFF_ADDEND = 0.0f;    // a unit's level-point buff is its value alone
    // Complete portal sets: each counts twice, and complete sets of every colour half as much again.
    static constexpr int PORTAL_SET_MULTIPLIER = 2;
    static constexpr float ALL_PORTAL_SETS_FACTOR = 1.5f;
    static constexpr std::size_t FIRST_PORTAL_COLOUR = 0;
    // Each building level past the first takes this share (of STATUS_BASE) off the work time,
    // down to the floor share, so that no level makes the work instant or its time negative.
    static constexpr float BUILDING_LEVEL_SHARE = 5.0f;
    static constexpr float BUILDING_FLOOR_SHARE = 10.0f;
    static constexpr float GAME_SPEED_OFFSET = 0.0f;   // speed options stack onto the base speed
    static constexpr float GAME_SPEED_DIVISOR = 1.0f;
    static constexpr float BOOST_TIME_BASE = 100.0f;   // boost-time options lengthen it by their share
    static constexpr float BOOST_TIME_DIVISOR = 100.0f;
    // A special artifact's option of this name grows by the factor once per level.
    static constexpr const char* GEOMETRIC_OPTION = "DMG_PLUS_PER_ALL";
    static constexpr float GEOMETRIC_FACTOR = 1.1f;

    Now_Data();
    ~Now_Data() override;
    // Registers as `me`; a newer instance replaces an older one.
    void awake() override;
    void on_destroy() override;

private:
    // Divide_to_Float for any pair the inline part leaves: long or big numbers.
    static float Divide_Long_to_Float(const engine::BigInteger& A, const engine::BigInteger& B);
    void gold_badges();
};
