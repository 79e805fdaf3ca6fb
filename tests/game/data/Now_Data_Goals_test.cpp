// The achievement check over the shipped achievement table, and the portal-set count.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "game/data/Arch_DB.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"
#include "support/TableTestFiles.h"

using engine::BigInteger;
using G = Quest_Goal_Type;

namespace {

// The badges, the hub and the save state share one world; a case changes a counter or a claimed
// level on `data`, runs the check and reads the outcome from `Get_Reward_Possible` and the two
// badges.
class GoalCheck : public test_support::GameFixture {
protected:
    GoalCheck() {
        tables.emplace();
        ui = &w().create("hub").add<UI_Master>();
        ui->PAUSE_Alram = &w().create("pause badge");
        ui->Arch_Alram = &w().create("achievement badge");
        data = &w().create("save state").add<Now_Data>();
        // Waking comes after both badge pointers are set, and the badges go dark after waking, so
        // a case starts dark whatever waking did to them.
        w().wake_all();
        badges_off();
    }

    void badges_off() {
        ui->PAUSE_Alram->set_active(false);
        ui->Arch_Alram->set_active(false);
    }
    bool pause_lit() const { return ui->PAUSE_Alram->active_self(); }
    bool arch_lit() const { return ui->Arch_Alram->active_self(); }
    BigInteger target(std::size_t row, std::size_t level) const {
        return BigInteger::parse_or(tables->arch.arch_DB[row].Arch[level].TARGET_VALUE, -1);
    }

public:  // the cases below set up their own state through these
    test_support::InstalledFrameworkStore store;
    test_support::TableTestFiles files;
    // Optional, so that a case can drop the tables and load them again, undoing cuts made to their
    // rows.
    std::optional<test_support::LoadedTables> tables;
    UI_Master* ui = nullptr;
    Now_Data* data = nullptr;
};

// Sets the counter a goal type is measured on.
using Setter = std::function<void(Now_Data&, long long)>;
Setter big(BigInteger Now_Data::*field) {
    return [field](Now_Data& d, long long v) { d.*field = BigInteger(v); };
}
// The cast narrows to int, so the targets of goals counted this way must fit one.
Setter small(int Now_Data::*field) {
    return [field](Now_Data& d, long long v) { d.*field = static_cast<int>(v); };
}
// Owns the first `v` missiles, at tiers of every height above the locked one.
void own_missiles(Now_Data& d, long long v) {
    // Writes the whole array, so a smaller `v` locks missiles again. With v = 4 the first four get
    // LOCKED_TIER + 1, + 2, + 3, + 1 and the rest LOCKED_TIER; a `v` past the array's length owns
    // them all.
    for (std::size_t i = 0; i < d.Misile_TIER.size(); ++i)
        d.Misile_TIER[i] = static_cast<long long>(i) < v ? LOCKED_TIER + 1 + static_cast<int>(i % 3) : LOCKED_TIER;
}

}  // namespace

// For targets of, say, 10 and 50: with nothing claimed 9 stays dark and 10 lights; with one level
// claimed 10 and 49 stay dark and 50 lights.
TEST_F(GoalCheck, EachLifetimeCounterLightsTheBadgesOnReachingItsOpenLevelOnly) {
    const std::pair<G, Setter> goals[] = {
        {G::ALL_TAP, big(&Now_Data::ALL_TAP)},
        {G::ALL_MINERAL, big(&Now_Data::ALL_MINERAL)},
        {G::ALL_GAS, big(&Now_Data::ALL_GAS)},
        {G::ALL_P_STONE, big(&Now_Data::ALL_P_STONE)},
        {G::ARTIFACT_COUNT, small(&Now_Data::Artifact_COUNT)},
        {G::BEST_LV, small(&Now_Data::BEST_LV)},
        {G::ALL_PLAYTIME, big(&Now_Data::ALL_PLAYTIME)},
        {G::ALL_MISSILE_COUNT, own_missiles},
        {G::ALL_KILL, big(&Now_Data::ALL_KILL)},
        {G::ALL_BOSSKILL, big(&Now_Data::ALL_BOSSKILL)},
        {G::ALL_DUNGEON_CLEAR, big(&Now_Data::ALL_DUNGEON_CLEAR)},
        {G::ALL_SKILL_USE, big(&Now_Data::ALL_SKILL_USE)},
        {G::ALL_FAIRY, big(&Now_Data::ALL_FAIRY)},
        {G::ALL_DROPPORT, big(&Now_Data::ALL_DROPPORT)},
        {G::ALL_PROMOTE, small(&Now_Data::ALL_PROMOTE)},
        {G::ALL_HIDDEN, small(&Now_Data::ALL_HIDDEN)},
    };
    for (const auto& [goal, set] : goals) {
        SCOPED_TRACE(static_cast<int>(goal));
        const auto row = Arch_DB::row_of(goal);
        ASSERT_TRUE(row.has_value());
        // The fixed numbering and the shipped table agree on which achievement counts what.
        ASSERT_EQ(tables->arch.arch_DB[*row].Arch.front().GOAL_TYPE, goal);
        // The loop below reads targets 0 and 1, so fewer than two levels must stop the test here.
        ASSERT_GE(tables->arch.level_count(*row), 2u);
        const long long first = std::stoll(target(*row, 0).to_string());
        const long long second = std::stoll(target(*row, 1).to_string());

        // The number of claimed levels is also the index of the open one: 0 claimed opens level 0,
        // 1 claimed opens level 1.
        for (int claimed = 0; claimed < 2; ++claimed) {
            data->Archievement_LV[*row] = claimed;
            const long long goal_now = claimed == 0 ? first : second;
            // One short of the open level, and (once the first is claimed) that claimed level's own
            // target, leave the badges dark.
            const std::vector<long long> belows =
                claimed == 0 ? std::vector<long long>{first - 1} : std::vector<long long>{first, second - 1};
            for (long long below : belows) {
                set(*data, below);
                data->Check_Possible(goal);
                // In the second round the flag is still true from the first, so the check must
                // lower it itself and not only raise it.
                EXPECT_FALSE(data->Get_Reward_Possible) << below;
                EXPECT_FALSE(pause_lit() || arch_lit()) << below;
            }
            set(*data, goal_now);
            data->Check_Possible(goal);
            EXPECT_TRUE(data->Get_Reward_Possible);
            EXPECT_TRUE(pause_lit() && arch_lit()) << "claimed " << claimed;
            EXPECT_EQ(data->goal_value, BigInteger(goal_now));
            // A lit achievement badge makes the check do nothing, so leaving it on would spoil the
            // next round.
            badges_off();
        }
        data->Archievement_LV[*row] = 0;
        set(*data, 0);
    }
}

TEST_F(GoalCheck, CurrencyGainsRunTheCheckForTheirOwnLifetimeCounter) {
    using Change = std::function<void(Now_Data&, const BigInteger&)>;
    const std::pair<Change, G> gains[] = {
        {[](Now_Data& d, const BigInteger& v) { d.GoldChange(v); }, G::ALL_MINERAL},
        {[](Now_Data& d, const BigInteger& v) { d.CRYSTAL_Change(v); }, G::ALL_GAS},
        {[](Now_Data& d, const BigInteger& v) { d.P_STONE_Change(v); }, G::ALL_P_STONE},
    };
    for (const auto& [change, goal] : gains) {
        SCOPED_TRACE(static_cast<int>(goal));
        const BigInteger needed = target(*Arch_DB::row_of(goal), 0);
        // The gains add up: with a first target of 100, 99 leaves the badge dark and 1 more
        // reaches it. The test does not call Check_Possible, so the light must come from the
        // change itself.
        change(*data, needed - 1);
        EXPECT_FALSE(arch_lit());
        change(*data, 1);
        EXPECT_TRUE(pause_lit() && arch_lit());
        badges_off();
    }
}

TEST_F(GoalCheck, ChangesNothingWhenThereIsNothingToTest) {
    const std::size_t kills = *Arch_DB::row_of(G::ALL_KILL);
    struct Case {
        const char* what;
        G goal;
        std::function<void(GoalCheck&)> set_up;
    };
    const Case cases[] = {
        {"the achievement badge is already lit", G::ALL_KILL, [](GoalCheck& t) { t.ui->Arch_Alram->set_active(true); }},
        {"every level is claimed", G::ALL_KILL,
         [kills](GoalCheck& t) { t.data->Archievement_LV[kills] = static_cast<int>(Arch_DB::LEVEL_LIMIT); }},
        // The table gives the achievement fewer levels than the limit, and all of them are claimed.
        {"a shorter achievement is complete", G::ALL_KILL,
         [kills](GoalCheck& t) {
             // Two levels left and two claimed: the claimed count 2 equals the row's length, so
             // there is no level at that index to read a target from.
             t.tables->arch.arch_DB[kills].Arch.resize(2);
             t.data->Archievement_LV[kills] = 2;
         }},
        {"a damaged save's negative level", G::ALL_KILL, [kills](GoalCheck& t) { t.data->Archievement_LV[kills] = -1; }},
        {"a save with fewer levels than achievements", G::ALL_KILL,
         [kills](GoalCheck& t) { t.data->Archievement_LV.resize(kills); }},
        {"no achievement table", G::ALL_KILL,
         [](GoalCheck& t) { engine::unregister_me(Arch_DB::me, &t.tables->arch); }},
        {"a sub-quest goal before any check", G::NOW_KILL, [](GoalCheck&) {}},
        {"no goal before any check", G::NONE, [](GoalCheck&) {}},
        {"a goal number outside the list", static_cast<G>(99), [](GoalCheck&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GoalCheck& t = *this;
        // Fresh state for each case.
        tables.reset();
        tables.emplace();
        // `assign` restores the length as well as the zeros, since one case cuts the array short.
        data->Archievement_LV.assign(Now_Data::ACHIEVEMENTS, 0);
        data->Arch_Type_ID = 0;
        badges_off();
        data->ALL_KILL = BigInteger::pow10(30);  // far past every level
        // Lowered by hand, so a true flag after the check can only come from this case.
        data->Get_Reward_Possible = false;
        c.set_up(t);
        // One case lights the achievement badge itself, so the badge is compared with its state
        // before the check, not with dark.
        const bool arch_before = arch_lit();
        data->Check_Possible(c.goal);
        EXPECT_FALSE(data->Get_Reward_Possible);
        EXPECT_FALSE(pause_lit());
        EXPECT_EQ(arch_lit(), arch_before);
    }
}

// A set needs one of each part, so a colour has as many sets as its scarcest part: {2, 2, 1, 2, 2}
// gives 1. The total is the lowest colour: sets {5, 3, 8, 3} give 3.
TEST(Portal_BEST_Count, CountsCompleteSetsPerColourAndOverAllColours) {
    constexpr int CEIL = Now_Data::PORTAL_SET_CEILING;
    struct Case {
        std::vector<std::vector<int>> counts;  // per colour, per part
        std::vector<int> sets;                 // per colour
        int total;
    };
    // Run one after another on the same save state: each count starts again from the ceiling.
    const Case cases[] = {
        {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, {0, 0, 0, 0}, 0},
        {{{2, 2, 1, 2, 2}, {3, 3, 3, 3, 3}, {1, 4, 1, 9, 1}, {4, 4, 4, 4, 4}}, {1, 3, 1, 4}, 1},
        {{{5, 6, 7, 8, 9}, {3, 3, 3, 3, 3}, {8, 8, 8, 8, 8}, {4, 4, 4, 4, 3}}, {5, 3, 8, 3}, 3},
        {{{5, 5}, {}, {2, 7}}, {5, CEIL, 2}, 2},  // a colour without parts keeps the ceiling
        {{}, {}, CEIL},                          // no colours: the total keeps the ceiling
    };
    Now_Data d;
    for (const auto& c : cases) {
        // Fresh entries drop the per-colour results of the case before, while Total_PotalSet_LV
        // stays in `d`. The first case leaves it at 0, and a count going on from there could not
        // reach the 1 the second expects.
        d.portal_Parts.assign(c.counts.size(), {});
        for (std::size_t p = 0; p < c.counts.size(); ++p) d.portal_Parts[p].PORTAL_Parts_count = c.counts[p];
        d.Portal_BEST_Count();
        std::vector<int> sets;
        for (const auto& p : d.portal_Parts) sets.push_back(p.BEST_LEVEL);
        EXPECT_EQ(sets, c.sets);
        EXPECT_EQ(d.Total_PotalSet_LV, c.total);
    }
}
