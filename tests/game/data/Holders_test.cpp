// Registration of the table holders and the shipped tables as a whole.
#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "game/data/Sprite_DB.h"
#include "support/TableTestFiles.h"

using test_support::LoadedTables;
using test_support::TableTestFiles;

TEST(TableHolders, FirstHolderKeepsMeButTheLatestSpriteHolderWins) {
    TableTestFiles files;
    LoadedTables first;
    LoadedTables second;
    EXPECT_EQ(Misile_DB::me, &first.misile);
    EXPECT_EQ(Unit_DB::me, &first.unit);
    EXPECT_EQ(Monster_DB::me, &first.monster);

    Sprite_DB a, b;
    a.awake();
    b.awake();
    EXPECT_EQ(Sprite_DB::me, &b);
}

TEST(TableHolders, LeavingHolderClearsMeOnlyIfItIsTheRegisteredOne) {
    TableTestFiles files;
    auto first = std::make_unique<LoadedTables>();
    {
        LoadedTables second;
    }
    EXPECT_EQ(Unit_DB::me, &first->unit);
    first->unit.on_destroy();
    EXPECT_EQ(Unit_DB::me, nullptr);
}

TEST(ShippedTables, LoadThroughValidationWithTheirSizes) {
    TableTestFiles files;
    LoadedTables t;
    EXPECT_EQ(t.misile.status_data.size(), 114u);
    EXPECT_EQ(t.misile.misile_DB.size(), 60u);
    EXPECT_EQ(t.misile.RARE_misile_DB.size(), 6u);
    EXPECT_EQ(t.misile.Bazuka_Parts_DB.size(), 8u);
    EXPECT_EQ(t.misile.skill_DB.size(), 6u);
    EXPECT_EQ(t.unit.unit_DB.size(), 18u);
    EXPECT_EQ(t.monster.monster_DB.size(), 26u);
    EXPECT_EQ(t.monster.monster_kill_count.size(), 26u);
    EXPECT_EQ(t.monster.stage_DB.size(), 100u);
    EXPECT_EQ(t.monster.Monster_Groups.size(), 5u);
    EXPECT_FALSE(t.unit.DB_file_string.empty());

    // Every unit buff and every missile's first option names a real option.
    for (const auto& u : t.unit.unit_DB)
        for (int id : u.BUFF_ID) EXPECT_NE(id, NO_OPTION_ID) << u.NAME;
    for (const auto& m : t.misile.misile_DB) EXPECT_NE(m.EQUIP_Option_A, NO_OPTION_ID);
    // A super form carries its base unit's kind and buffs and hits harder.
    for (std::size_t u = 0; u < Unit_DB::CONTINUATION_OFFSET; ++u) {
        const auto& base = t.unit.unit_DB[u];
        const auto& super = t.unit.unit_DB[u + Unit_DB::CONTINUATION_OFFSET];
        EXPECT_EQ(super.unit_TYPE, base.unit_TYPE);
        EXPECT_EQ(super.BUFF_ID, base.BUFF_ID);
        EXPECT_GT(t.unit.DMG_by_LV(static_cast<int>(u), 1001), t.unit.DMG_by_LV(static_cast<int>(u), 1000));
    }
    // Rarity 0 needs no parts; the rarity columns fill their own rarity.
    for (int n : t.misile.RARE_misile_DB[0].Need_Parts) EXPECT_EQ(n, 0);
    EXPECT_EQ(t.misile.RARE_misile_DB[3].Need_Parts[0], 4);
    EXPECT_EQ(t.misile.RARE_misile_DB[5].Need_Parts[19], 120);

    // The save state keeps one entry per row of these tables.
    EXPECT_EQ(t.artifact.artifact_DB.size(), Now_Data::ARTIFACTS);
    EXPECT_EQ(t.artifact.diablo_artifact_DB.size(), Now_Data::DIABLO_ARTIFACTS);
    EXPECT_EQ(t.box.box_DB.size(), Now_Data::BOX_KINDS);
    EXPECT_EQ(t.arch.arch_DB.size(), Now_Data::ACHIEVEMENTS);
    EXPECT_EQ(t.arch.SUB_arch_DB.size(), 21u);
    EXPECT_EQ(t.dungeon.dungeon_DB.size(), 10u);
    EXPECT_EQ(t.dungeon.dungeon_DB_for_REWARD.size(), 50u);
    for (const auto& a : t.artifact.artifact_DB) EXPECT_NE(a.BUFF_A_Type, NO_OPTION_ID);
    for (const auto& a : t.artifact.diablo_artifact_DB) EXPECT_NE(a.BUFF_A_Type, NO_OPTION_ID);
    // Every achievement but the unused first counts its own goal, its targets rising level by level.
    std::set<Quest_Goal_Type> goals;
    for (std::size_t n = 1; n < t.arch.arch_DB.size(); ++n) {
        const auto& levels = t.arch.arch_DB[n].Arch;
        ASSERT_EQ(levels.size(), 5u) << n;
        goals.insert(levels[0].GOAL_TYPE);
        for (std::size_t l = 0; l < levels.size(); ++l) {
            EXPECT_EQ(levels[l].GOAL_TYPE, levels[0].GOAL_TYPE) << n;
            if (l > 0) {
                EXPECT_GT(*engine::BigInteger::parse(levels[l].TARGET_VALUE),
                          *engine::BigInteger::parse(levels[l - 1].TARGET_VALUE))
                    << n;
            }
        }
    }
    EXPECT_EQ(goals.size(), Now_Data::ACHIEVEMENTS - 1);
    EXPECT_EQ(goals.count(Quest_Goal_Type::NONE), 0u);
    // Sub-quests count the since-clearing goals and pay one of the four rewards; a box is a box kind.
    for (const auto& q : t.arch.SUB_arch_DB) {
        EXPECT_GE(q.GOAL_TYPE, Quest_Goal_Type::NOW_TAP);
        EXPECT_LE(q.GOAL_TYPE, Quest_Goal_Type::NOW_DROPPORT);
        EXPECT_TRUE(q.REWARD_TYPE == Arch_DB::REWARD_BOX || q.REWARD_TYPE == Arch_DB::REWARD_P_STONE ||
                    q.REWARD_TYPE == Arch_DB::REWARD_MEDAL || q.REWARD_TYPE == Arch_DB::REWARD_STAR)
            << q.REWARD_TYPE;
        if (q.REWARD_TYPE == Arch_DB::REWARD_BOX) {
            EXPECT_LT(std::stoul(q.REWARD_VALUE), Now_Data::BOX_KINDS);
        }
    }
    // Every dungeon of a chapter plays one of the modes.
    for (const auto& d : t.dungeon.dungeon_DB) {
        EXPECT_GE(d.Dungeon_TYPE, Dungeon_DB::FIRST_DUNGEON_TYPE);
        EXPECT_LT(d.Dungeon_TYPE, Dungeon_DB::FIRST_DUNGEON_TYPE + Dungeon_DB::DUNGEON_MODES);
    }
}

TEST(ShippedTables, EarlyMonstersFallToAFewTapsAndBossesTakeAFight) {
    TableTestFiles files;
    LoadedTables t;
    const engine::BigInteger tap = t.misile.DMG_by_LV(0, 1);
    for (const auto& g : t.monster.Monster_Groups) {
        for (int id : g.Monster_ID) {
            auto taps = (t.monster.Monster_HP_by_LV(id, 1, false, false) + tap - 1) / tap;
            EXPECT_GE(taps, engine::BigInteger(2));
            EXPECT_LE(taps, engine::BigInteger(8));
        }
        auto boss_taps = t.monster.Monster_HP_by_LV(g.Boss_ID, 10, true, false) / tap;
        EXPECT_GE(boss_taps, engine::BigInteger(20));
    }
    // Prices grow with the level.
    EXPECT_LT(t.misile.Price_by_LV(0, 10), t.misile.Price_by_LV(0, 11));
    EXPECT_LT(t.unit.Price_by_LV(0, 10), t.unit.Price_by_LV(0, 11));
}
