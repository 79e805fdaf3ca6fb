// What a death yields: gold by kind, the gold-mineral roll, pickups, kill counters and their
// saves, the boss's saved gold, portal parts and candy.
#include <gtest/gtest.h>

#include "game/battle/Enemy.h"
#include "game/battle/Fight_Item.h"
#include "game/battle/Portal.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "support/BattleFixture.h"

using engine::BigInteger;

namespace {
// Runs on a live battle world with five hidden coin slots and every gold bonus at zero, so a kill
// pays nothing until a test sets the bonus it is about.
class DeathTest : public test_support::BattleFixture {
protected:
    DeathTest() {
        for (int i = 0; i < 5; ++i) pool->Coin.push_back(&pickup("coin" + std::to_string(i)));
        w().wake_all();
        director->GS = GS_RUNNING;
        player->Mineral_Bonus_ING = 0;
        now->GOLD_BONUS_PER_ALL = now->GOLD_BONUS_PER_NORMAL = now->GOLD_BONUS_PER_GOLREM = 0;
        now->GOLD_BONUS_PER_BOSS = now->GOLD_BONUS_PER_PORTAL = 0;
    }
    // The object is switched off before it goes into a pool list, so an active pickup later means
    // that a drop has shown it.
    Fight_Item& pickup(const std::string& name) {
        auto& o = w().create(name);
        o.set_active(false);
        Fight_Item& item = o.add<Fight_Item>();
        item.rigidbody2D = &o.add<engine::Rigidbody2D>();
        return item;
    }
    // The kind is set before the birth because the birth reads it: the id picks the table row and
    // marks golems.
    Enemy& enemy(int id, bool boss = false, bool portal = false) {
        Enemy& e = make_enemy(2);
        e.CH_ID = id;
        e.BOSS = boss;
        e.Portal = portal;
        return born(e, 20);
    }
    // Adds up active flags, so the result can't exceed the five slots made in the constructor.
    int coins_shown() const {
        int n = 0;
        for (auto* c : pool->Coin) n += c->game_object().active_self();
        return n;
    }
    // Uses the current level, not the birth level of 20. Winning a level raises now->LV, so a test
    // whose kill wins one must call this before the death.
    BigInteger table_gold(int id, bool boss = false) { return tables.monster.Monster_Gold_by_LV(id, now->LV, boss); }
    // The fallback "none" tells a key that was never written from one that holds a number.
    std::string stored(std::string_view key) { return Security::GetString(key, "none"); }
};
}  // namespace

// The kind's bonus and the ALL bonus are added as floats and the sum is cut once. Plain: 49.6 +
// 50.7 = 100.3, cut to 100, where cutting each first would give 99. Portal: 30.9 + 50.7 = 81.6,
// cut to 81, where rounding would give 82.
TEST_F(DeathTest, GoldByKindCutsTheBonusSumBeforeMultiplying) {
    struct Case {
        const char* kind;
        int id;
        bool boss, portal;
        // Points at the one bonus the kind reads; the loop writes the value through it after
        // clearing all three.
        float* bonus;
        float value;
        int percent;  // the whole percentage of the kind's own sum with ALL
        int icons;
    };
    const Case cases[] = {
        {"plain", 1, false, false, &now->GOLD_BONUS_PER_NORMAL, 49.6f, 100, 1},
        {"portal", Fight_Master::PORTAL_MONSTER_ID, false, true, &now->GOLD_BONUS_PER_PORTAL, 30.9f, 81, 5},
        {"boss", 15, true, false, &now->GOLD_BONUS_PER_BOSS, 20.2f, 70, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        now->GOLD_BONUS_PER_NORMAL = now->GOLD_BONUS_PER_PORTAL = now->GOLD_BONUS_PER_BOSS = 0;
        now->GOLD_BONUS_PER_ALL = 50.7f;
        *c.bonus = c.value;
        Enemy& e = enemy(c.id, c.boss, c.portal);
        const BigInteger before = gold();
        // Worked out before the death, since a boss or portal kill raises the level that
        // table_gold reads. Multiplying comes before the whole-number division, so the remainder
        // is lost once.
        const BigInteger expected = table_gold(c.id, c.boss) * c.percent / PERCENT_BASE;
        // Coins shown by the case before would otherwise be counted in this one.
        for (auto* coin : pool->Coin) coin->game_object().set_active(false);
        e.Die();
        EXPECT_EQ(gold() - before, expected);
        EXPECT_EQ(coins_shown(), c.icons);
    }
}

TEST_F(DeathTest, AGolemPaysItsOwnGoldAndThenThePlainGold) {
    now->GOLD_BONUS_PER_GOLREM = 150;
    now->GOLD_BONUS_PER_NORMAL = 100;
    Enemy& golem = enemy(Enemy::FIRST_GOLEM_ID);
    // The fixture never sets this flag; the birth derives it from the id.
    ASSERT_TRUE(golem.Golrem);
    golem.Die();
    const BigInteger g = table_gold(Enemy::FIRST_GOLEM_ID);
    // With ALL at zero, table gold of 100 gives 100 * 150 / 100 = 150 as the golem's share plus
    // 100 * 100 / 100 = 100 as the plain share, 250 in all.
    EXPECT_EQ(gold(), g * 150 / PERCENT_BASE + g);
    EXPECT_EQ(golem.PS, PS_POOLED);
}

TEST_F(DeathTest, TheGoldMineralRollDoublesTheGainAndIconCountZeroShowsNothing) {
    Enemy& e = enemy(1);
    // A chance of 0 never passes and a chance of PERCENT_BASE always does, which takes the
    // randomness out of the roll.
    now->Gold_Mineral_PER = 0;
    e.Drop_GOLD(BigInteger(70), 0);
    EXPECT_EQ(gold(), BigInteger(70));
    EXPECT_EQ(coins_shown(), 0);
    now->Gold_Mineral_PER = PERCENT_BASE;
    e.Drop_GOLD(BigInteger(70), 3);
    EXPECT_EQ(gold(), BigInteger(70 + 140));
    EXPECT_EQ(coins_shown(), 3);
    now->Gold_Mineral_PER = 0;
    // The id is changed after the birth, so the golem flag stays unset and the doubling can come
    // from the id alone: 5 becomes 10 although the roll can't pass.
    e.CH_ID = Enemy::SECOND_GOLEM_ID;
    e.Drop_GOLD(BigInteger(5), 1);
    EXPECT_EQ(gold(), BigInteger(70 + 140 + 10)) << "the gold golem always pays double";
}

TEST_F(DeathTest, KillsAreSavedEveryTenthKillAndBossKillsEveryTime) {
    for (int i = 1; i <= Enemy::KILL_SAVE_PERIOD; ++i) {
        enemy(1).Die();
        // The counters in memory grow with each kill, but the stored value must stay absent until
        // the period is full.
        if (i < Enemy::KILL_SAVE_PERIOD) {
            EXPECT_EQ(stored(SaveKeys::ALL_KILL), "none") << i;
        }
    }
    EXPECT_EQ(now->NOW_KILL, BigInteger(Enemy::KILL_SAVE_PERIOD));
    EXPECT_EQ(stored(SaveKeys::ALL_KILL), std::to_string(Enemy::KILL_SAVE_PERIOD));
    EXPECT_EQ(stored(SaveKeys::NOW_KILL), std::to_string(Enemy::KILL_SAVE_PERIOD));

    enemy(15, true).Die();
    EXPECT_EQ(now->NOW_KILL, BigInteger(Enemy::KILL_SAVE_PERIOD)) << "a boss is no ordinary kill";
    EXPECT_EQ(now->ALL_BOSSKILL, BigInteger(1));
    EXPECT_EQ(stored(SaveKeys::NOW_BOSSKILL), "1");
    EXPECT_EQ(stored(SaveKeys::ALL_BOSSKILL), "1");
}

TEST_F(DeathTest, SavedBossGoldIsAShareOfTheRealGoldWhateverTheMask) {
    now->GoldChange(BigInteger(12345));
    // With a mask of zero, masked and real gold would be equal and the check below would prove
    // nothing.
    ASSERT_GT(now->PASWORD_KI_A, 0);
    now->Boss_Save_Gold = 10;
    now->GOLD_BONUS_PER_BOSS = 100;
    const BigInteger boss_gold = table_gold(15, true);
    enemy(15, true).Die();
    const BigInteger held = BigInteger(12345) + boss_gold;
    // The share divides first and drops the remainder. Held gold of 12345 alone would give 12345 /
    // 100 * 10 = 1230, not 1234.
    EXPECT_EQ(gold(), held + held / PERCENT_BASE * 10);
}

TEST_F(DeathTest, APortalPartIsCountedUnderItsRecordAndAColourOutsideCreditsNothing) {
    // Kills a new portal monster for each call. The portal is attached after the birth, so just
    // the death reads its colour and slot.
    auto part = [&](int colour, int slot) {
        Enemy& e = enemy(Fight_Master::PORTAL_MONSTER_ID, false, true);
        auto& rare = e.game_object().add<Portal>();
        rare.Portal_Color = colour;
        rare.Drop_Parts = slot;
        e.portal_data = &rare;
        e.Die();
    };
    now->Portal_Parts_Drop_Per = 0;
    part(Enemy::RED_PORTAL, 2);
    EXPECT_EQ(now->portal_Parts[0].PORTAL_Parts_count[2], 1);
    // The record index is the colour less one, and the stored key uses the same index and slot.
    // The fallback -1 shows up a key that was not written.
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, 0, 2), -1), 1);
    now->Portal_Parts_Drop_Per = PERCENT_BASE;
    part(Enemy::BLACK_PORTAL, 0);
    EXPECT_EQ(now->portal_Parts[3].PORTAL_Parts_count[0], 2) << "doubled at the percent base";

    // Coins left from the two valid deaths must not pass for the pickup checked at the end.
    for (auto* coin : pool->Coin) coin->game_object().set_active(false);
    part(5, 0);
    part(Enemy::RED_PORTAL, 99);
    int total = 0;
    for (const auto& record : now->portal_Parts)
        for (int c : record.PORTAL_Parts_count) total += c;
    // One red part plus the doubled black part makes 3; colour 5 and slot 99 must add nothing and
    // must not write past the records.
    EXPECT_EQ(total, 3) << "nothing credited outside the records";
    EXPECT_GT(coins_shown(), 0) << "the pickup still shows";
}

TEST_F(DeathTest, AnItemDropTakesTheNextItemSlotOrDropsNothingForAZeroEntry) {
    for (int i = 0; i < 2; ++i) pool->Items.push_back(&pickup("item" + std::to_string(i)));
    w().wake_all();
    Enemy& e = enemy(0);
    // With each entry at zero, a roll that lands in a window drops nothing, so an item that shows
    // came from a roll past the last window. Forty calls make such a roll all but certain.
    e.Basic_Data.Item_Number.assign(e.Basic_Data.Item_Number.size(), 0);
    int shown_before = 0;
    for (int n = 0; n < 40; ++n) e.Make_Item();
    for (auto* item : pool->Items) shown_before += item->game_object().active_self();
    EXPECT_GT(shown_before, 0) << "past the last window a fixed id still drops";
    EXPECT_EQ(coins_shown(), 0) << "items come from their own slots";

    for (auto* item : pool->Items) item->game_object().set_active(false);
    // The cursor is static and the calls above have moved it, so it is set back to make slot 0 the
    // next one.
    OBJ_Pool::Items_Number = 0;
    // With no zero entry left, a single call drops an item wherever its roll lands.
    e.Basic_Data.Item_Number.assign(e.Basic_Data.Item_Number.size(), 7);
    e.Make_Item();
    EXPECT_TRUE(pool->Items[0]->game_object().active_self());
    EXPECT_EQ(pool->Items[0]->transform().position(), e.transform().position());
    EXPECT_EQ(OBJ_Pool::Items_Number, 1);
}

TEST_F(DeathTest, ACandyCarrierGivesExactlyOneCandyWhateverItsKind) {
    for (bool boss : {false, true}) {
        Enemy& e = enemy(boss ? 15 : 1, boss);
        e.Event_Mon = true;
        // The candy count is stored with its mask added, so both readings take the mask off before
        // they are compared.
        const int before = now->Event_Candy - now->PASWORD_Event_Candy;
        e.Die();
        EXPECT_EQ(now->Event_Candy - now->PASWORD_Event_Candy, before + 1);
    }
}

TEST_F(DeathTest, PartsGoldLevelsAndKillsSurviveAReload) {
    now->LV = 14;
    now->Portal_Parts_Drop_Per = 0;
    Enemy& e = enemy(Fight_Master::PORTAL_MONSTER_ID, false, true);
    auto& rare = e.game_object().add<Portal>();
    rare.Portal_Color = Enemy::GREEN_PORTAL;
    rare.Drop_Parts = 1;
    e.portal_data = &rare;
    now->GOLD_BONUS_PER_PORTAL = 100;
    e.Die();  // wins level 14: the level, a part and gold are saved
    now->GoldChange(BigInteger(777));
    // A full period of ordinary kills passes a save point, which the stored kill total needs to be
    // current at the reload. Their bonuses are zero, so they leave the gold alone.
    for (int i = 0; i < Enemy::KILL_SAVE_PERIOD; ++i) enemy(1).Die();
    const BigInteger real_gold = gold();
    const BigInteger mined = now->ALL_MINERAL;
    w().frame(0.01);

    auto& o = w().create("reloaded");
    // A second Now_Data starts without the first one's fields, so what it holds after DATALOAD
    // comes from the store.
    Now_Data& fresh = o.add<Now_Data>();
    w().wake_all();
    fresh.DATALOAD();
    EXPECT_EQ(fresh.LV, 15);
    EXPECT_EQ(fresh.BEST_LV, 15);
    EXPECT_EQ(fresh.NOW_STAGE, 1);
    EXPECT_EQ(fresh.NOW_Theme, tables.monster.stage_DB[1].Theme);
    EXPECT_EQ(fresh.portal_Parts[Enemy::GREEN_PORTAL - 1].PORTAL_Parts_count[1], 1);
    // Each object takes off its own mask, so the comparison is between real amounts.
    EXPECT_EQ(fresh.GOLD - fresh.PASWORD_KI_A, real_gold);
    EXPECT_EQ(fresh.ALL_MINERAL, mined) << "loaded gold is no gain";
    EXPECT_EQ(Security::GetString(SaveKeys::ALL_MINERAL, ""), mined.to_string());
    EXPECT_EQ(fresh.ALL_KILL, BigInteger(Enemy::KILL_SAVE_PERIOD));
}
