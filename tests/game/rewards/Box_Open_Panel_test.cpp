/*
 * Opens boxes on a scene built with the data tables and checks what they pay, what is saved and
 * how the panel plays the opening. Box_Open_Panel::Setting takes the box and grants its contents
 * at once. The move, shake and reveal that follow are only shown, so most tests read the counts
 * straight after the call and then run the clock to check panels, buttons and the popup stack. A
 * time-attack run uses the same panel to show boxes it adds to those held. The fixture's helpers
 * read amounts and set counts directly in the scene's Now_Data, while checks on the store go
 * through Security.
 */
#include "game/rewards/Box_Open_Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Box_DB.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Reward_Icon.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/NEW_Misile.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
using B = Box_Open_Panel;

class BoxTest : public test_support::SceneFixture {
protected:
    BoxTest() : SceneFixture(small_with_tables()) { scene->director->GS = GS_RUNNING; }
    Box_Open_Panel& panel() { return *scene->hub->box_Open_Panel; }
    Now_Data& data() { return *scene->save_state; }
    // P_STONE is held with PASWORD_KI_D added to it, so the amount the player has is the
    // difference of the two.
    engine::BigInteger stones() { return data().P_STONE - data().PASWORD_KI_D; }
    const BoxData& row(int kind) { return Box_DB::me->box_DB[static_cast<std::size_t>(kind)]; }
    // Changes only the count in memory. A saved count found by a test therefore comes from the
    // opening itself, not from this helper.
    void hold(int kind, int count) {
        data().BOX_Count[static_cast<std::size_t>(kind)] = count;
    }
    // Long enough for the move, the shake and the whole reveal.
    void play_out() { run(B::MOVE_TIME + B::SHAKE_TIME + B::REVEAL_START_WAIT + B::REVEAL_STEP * B::CELLS + B::REVEAL_END_WAIT + 0.5); }
    // Compares addresses, so it is true only when this very panel object is on the hub's stack.
    bool on_stack() {
        const auto& s = scene->hub->popups;
        return std::find(s.begin(), s.end(), &panel().game_object()) != s.end();
    }
};
}  // namespace

// Walks the box table, so a new row is tested as soon as it is added. Setting pays before any time
// passes, which is why the state is copied before the call and compared right after it, ahead of
// the animation.
TEST_F(BoxTest, EveryKindPaysWhatItsRowSays) {
    for (int kind = 0; kind < static_cast<int>(Box_DB::me->box_DB.size()); ++kind) {
        // The dark box pays artifact parts instead of stones and missiles and has a test of its
        // own.
        if (kind == B::DARK_BOX_KIND) continue;
        SCOPED_TRACE("kind " + std::to_string(kind));
        const BoxData& r = row(kind);
        // Two are held so that the 1 expected below tells one box used from the whole count being
        // cleared.
        hold(kind, 2);
        data().Hellsteon_Bonus = 50;  // set each time: the battle's refreshes rebuild it
        const std::vector<int> parts_before = data().Misile_Parts;
        const std::vector<int> tiers_before = data().Misile_TIER;
        const engine::BigInteger stones_before = stones();
        panel().Setting(kind, true);
        // Copied now, because the cards are shown and closed further down.
        const std::vector<int> cards = scene->hub->new_misile->GET_Misile_IDs;
        EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(kind)], 1);
        EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::BOX_Count, static_cast<std::size_t>(kind)), -1), 1);

        // With the bonus of 50 percent a roll is paid one and a half times. For a row with
        // Stone_Min 10 and Stone_Max 21 the roll is 10 to 20, and the gain must lie between 15 and
        // 30.
        const engine::BigInteger got = stones() - stones_before;
        EXPECT_GE(got, r.Stone_Min * 3 / 2);
        EXPECT_LE(got, (r.Stone_Max - 1) * 3 / 2) << "the roll never reaches Stone_Max";
        // Each line is {first id, end id, parts}. The end id is not part of the range, and 0 parts
        // means the row does not use that line.
        const std::array<std::array<int, 3>, 4> lines{{{r.Rewadrd_A_ID_from, r.Rewadrd_A_ID_to, r.Rewadrd_A_ID_value},
                                                       {r.Rewadrd_B_ID_from, r.Rewadrd_B_ID_to, r.Rewadrd_B_ID_value},
                                                       {r.Rewadrd_C_ID_from, r.Rewadrd_C_ID_to, r.Rewadrd_C_ID_value},
                                                       {r.Rewadrd_D_ID_from, r.Rewadrd_D_ID_to, r.Rewadrd_D_ID_value}}};
        int granted = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // The lines fill the cells in order from FIRST_LINE_CELL on, and a line without parts
            // still has its cell, marked Empty.
            const Reward_Icon& cell = *panel().reward_Icon[B::FIRST_LINE_CELL + k];
            EXPECT_EQ(cell.Empty, lines[k][2] == 0) << "line " << k;
            granted += lines[k][2];
        }
        // The gain is summed over all missiles because two lines may draw the same id. Only the
        // total can be compared with what the lines promise.
        int gained = 0;
        for (std::size_t id = 0; id < data().Misile_Parts.size(); ++id) {
            const int d = data().Misile_Parts[id] - parts_before[id];
            gained += d;
            if (d == 0) continue;
            // Each grant lies in one of the lines' ranges and made the missile owned.
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
                return l[2] > 0 && static_cast<int>(id) >= l[0] && static_cast<int>(id) < l[1];
            })) << id;
            EXPECT_GE(data().Misile_TIER[id], Now_Data::FIRST_OWNED_TIER);
            // A missile below FIRST_OWNED_TIER before the opening gets exactly one card, even if
            // several parts of it came from the box. One already owned gets none.
            const bool was_new = tiers_before[id] < Now_Data::FIRST_OWNED_TIER;
            EXPECT_EQ(std::count(cards.begin(), cards.end(), static_cast<int>(id)), was_new ? 1 : 0);
        }
        EXPECT_EQ(gained, granted);
        // Get_IDs has one entry for each line that pays, however many parts that line gives.
        EXPECT_EQ(panel().Get_IDs.size(), static_cast<std::size_t>(std::count_if(
                                              lines.begin(), lines.end(), [](const auto& l) { return l[2] > 0; })));
        play_out();
        // The cards of new missiles come up after the reveal, each once the one before is gone.
        // Hiding them one by one until none follows leaves the queue finished before the next kind
        // is opened.
        while (scene->hub->new_misile->game_object().active_self()) {
            scene->hub->new_misile->game_object().set_active(false);
            run(0.05);
        }
        panel().Close();
    }
}

TEST_F(BoxTest, TheNewMissilesCardsFollowOneAnotherAfterTheReveal) {
    // With every missile locked, whatever the box gives is new and must queue a card.
    std::fill(data().Misile_TIER.begin(), data().Misile_TIER.end(), LOCKED_TIER);
    hold(1, 1);  // lines A and B: two missiles, never the same one
    panel().Setting(1, true);
    NEW_Misile& card = *scene->hub->new_misile;
    // A copy taken before any card shows, to check the order against later.
    const std::vector<int> queued = card.GET_Misile_IDs;
    ASSERT_EQ(queued.size(), 2u);
    run(B::MOVE_TIME + B::SHAKE_TIME + 0.1);
    EXPECT_FALSE(card.game_object().active_self()) << "not during the reveal";
    play_out();
    ASSERT_TRUE(card.game_object().active_self());
    EXPECT_EQ(card.Misile_ID, queued[0]);
    // Time alone must not move the queue on. Only closing the card does.
    run(0.5);
    EXPECT_EQ(card.Misile_ID, queued[0]) << "the next waits for this one to close";
    // Closes the card on top of the stack and leaves the box panel beneath it, as the last check
    // confirms.
    scene->hub->Close_Popup();
    run(0.05);
    ASSERT_TRUE(card.game_object().active_self());
    EXPECT_EQ(card.Misile_ID, queued[1]);
    scene->hub->Close_Popup();
    run(0.05);
    EXPECT_FALSE(card.game_object().active_self());
    EXPECT_TRUE(panel().game_object().active_self()) << "the box panel is left to close";
}

TEST_F(BoxTest, TheBoxButtonOpensTheLastKindHeldAndTheRevealEndsWithTheCloseButton) {
    hold(0, 1);
    hold(3, 1);
    // The counts were set directly in the save data, so the hub is made to look at them before its
    // button is used.
    scene->hub->Box_Checking();
    scene->hub->OPEN_BOX();
    EXPECT_EQ(panel().Target_Box_ID, 3);
    EXPECT_EQ(data().BOX_Count[3], 0);
    EXPECT_EQ(data().BOX_Count[0], 1);
    EXPECT_TRUE(panel().First_Boxshot->active_self());
    EXPECT_FALSE(panel().Reward_Panel->active_self());
    EXPECT_FALSE(panel().Quit_BTN->active_self());
    EXPECT_FALSE(on_stack()) << "the stack takes it once the box has opened";

    // Stops just after the shake, when the box picture has given way to the rewards but the reveal
    // has not ended.
    run(B::MOVE_TIME + B::SHAKE_TIME + 0.05);
    EXPECT_FALSE(panel().First_Boxshot->active_self());
    EXPECT_TRUE(panel().Reward_Panel->active_self());
    EXPECT_TRUE(on_stack());
    EXPECT_FALSE(panel().Quit_BTN->active_self()) << "hidden through the reveal";
    EXPECT_FALSE(panel().FIN);
    play_out();
    EXPECT_TRUE(panel().FIN);
    EXPECT_TRUE(panel().Quit_BTN->active_self());
    // Kind 3 has lines A to C: the P-stone cell and three lines show, line D stays hidden.
    for (int i = 0; i < B::CELLS; ++i)
        EXPECT_EQ(panel().reward_Icon[static_cast<std::size_t>(i)]->game_object().active_self(), i != B::CELLS - 1) << i;
    EXPECT_TRUE(scene->hub->Box_BTN->active_self()) << "kind 0 is still held";

    panel().Close();
    EXPECT_FALSE(panel().game_object().active_self());
    EXPECT_FALSE(on_stack());

    // The last box opened, the button has nothing more to open.
    scene->hub->OPEN_BOX();
    play_out();
    panel().Close();
    // Kinds 3 and 0 are both used up by now. The amount is kept to show that a further press pays
    // nothing.
    const engine::BigInteger stones_now = stones();
    scene->hub->OPEN_BOX();
    EXPECT_FALSE(panel().game_object().active_self());
    EXPECT_EQ(stones(), stones_now);
    EXPECT_FALSE(scene->hub->Box_BTN->active_self());
}

TEST_F(BoxTest, BoxesHeldFromTheLastSessionShowTheBoxButtonAtTheStart) {
    // Written to the store and not to the save data in memory, since the reload reads the counts
    // back from the store.
    Security::SetInt(SaveKeys::indexed(SaveKeys::BOX_Count, 2), 3);
    scene->reload();
    EXPECT_TRUE(scene->hub->Box_BTN->active_self());
    EXPECT_EQ(scene->hub->Box_Count_Label->text, ui::count_text(3));
}

TEST_F(BoxTest, APanelClosedMidOpeningStaysClosed) {
    hold(2, 1);
    panel().Setting(2, true);
    run(B::MOVE_TIME / 2);
    // The panel joins the stack only once the box has opened, so closing the stack does not reach
    // it yet and it is hidden by hand on the next line. Running the full time afterwards shows
    // that the interrupted opening neither brings it back nor stacks it.
    scene->hub->Popup_Close_All();
    panel().game_object().set_active(false);
    play_out();
    EXPECT_FALSE(panel().game_object().active_self());
    EXPECT_FALSE(on_stack());
}

TEST_F(BoxTest, TheDarkBoxGivesAPartOfAnIncompleteDiabloArtifact) {
    const auto& artifacts = Artifact_DB::me->diablo_artifact_DB;
    // All but artifact 5 complete.
    for (std::size_t i = 0; i < artifacts.size(); ++i) data().Diablo_Artifact_Parts_count[i] = artifacts[i].MAX_LV;
    // An artifact is complete when its parts reach MAX_LV. With only number 5 short of that, the
    // draw has a single possible result and the test can name it.
    data().Diablo_Artifact_Parts_count[5] = 0;
    data().Diablo_Artifact_LV[5] = 0;
    // One box for the draw below, one for the case where nothing is left to give.
    hold(B::DARK_BOX_KIND, 2);
    panel().Setting(B::DARK_BOX_KIND, true);
    EXPECT_TRUE(panel().DARKBOX);
    EXPECT_EQ(panel().Target_Diablo_ID, 5);
    EXPECT_EQ(data().Diablo_Artifact_Parts_count[5], B::DARK_PARTS);
    EXPECT_EQ(data().Diablo_Artifact_LV[5], B::DIABLO_FIRST_LV) << "its first part makes it owned";
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Diablo_Artifact_LV, 5), -1), B::DIABLO_FIRST_LV);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Diablo_Artifact_Parts_count, 5), -1), B::DARK_PARTS);
    play_out();
    EXPECT_FALSE(panel().game_object().active_self()) << "the found artifact takes the box's place";

    // Every artifact complete: the box is used and gives nothing, with a log line.
    data().Diablo_Artifact_Parts_count[5] = artifacts[5].MAX_LV;
    // Copied after artifact 5 is completed, so any part given by the second box would show as a
    // difference.
    const auto parts = data().Diablo_Artifact_Parts_count;
    engine::Log::clear();
    panel().Setting(B::DARK_BOX_KIND, true);
    EXPECT_FALSE(panel().DARKBOX);
    EXPECT_EQ(data().Diablo_Artifact_Parts_count, parts);
    EXPECT_EQ(data().BOX_Count[B::DARK_BOX_KIND], 0);
    EXPECT_TRUE(engine::Log::contains(B::DARK_BOX_FULL_LOG));
}

TEST_F(BoxTest, ARangeDrawStaysInsideItAndFavoursItsLowerIds) {
    // The widths are 10, 20, 20, 25, 7 and 0. The last pair is an empty range, for which the draw
    // returns the start id.
    for (auto [from, to] : {std::pair{0, 10}, {10, 30}, {40, 60}, {20, 45}, {3, 10}, {5, 5}}) {
        SCOPED_TRACE(std::to_string(from) + ".." + std::to_string(to));
        // At least one slot is kept so the empty range still has a valid vector.
        std::vector<int> hits(static_cast<std::size_t>(std::max(to - from, 1)), 0);
        for (int n = 0; n < 2000; ++n) {
            const int id = B::Selceted_ID(from, to);
            if (to == from) {
                ASSERT_EQ(id, from);
                continue;
            }
            ASSERT_GE(id, from);
            ASSERT_LT(id, to);
            ++hits[static_cast<std::size_t>(id - from)];
        }
        // The preference for low ids is checked only where the width is a whole number of bands.
        // For 10 to 30 the hits on ids 10 to 19 must outnumber those on 20 to 29, and id 29 must
        // still come up at least once.
        if ((to - from) % B::BAND_SIZE == 0 && to > from) {
            const auto half = hits.begin() + static_cast<long>(hits.size() / 2);
            EXPECT_GT(std::accumulate(hits.begin(), half, 0), std::accumulate(half, hits.end(), 0));
            EXPECT_GT(hits.back(), 0) << "the top band is reached";
        }
    }
}

TEST_F(BoxTest, ADiabloRunGrantsTheBoxesOfTheTiersItReachedFirstAndKeepsTheBestLap) {
    const int goal = 2;
    const Dungeon_REWARD_Data& r = Dungeon_DB::me->dungeon_DB_for_REWARD[goal];
    // Taken once and used for both winning runs. The second run's checks therefore rely on the
    // boxes of tiers C and D being of other kinds than that of tier E.
    const auto held = data().BOX_Count;
    // Slower than every timed tier: only the last tier, a finished run, is won.
    data().DIABLO_LAPTIME = 200;
    panel().Setting_DIABLO_REWARD(goal);
    EXPECT_EQ(panel().Possible_REWARD, (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(r.REWARD_E_ID)], held[static_cast<std::size_t>(r.REWARD_E_ID)] + r.REWARD_E_Value);
    EXPECT_TRUE(panel().game_object().active_self());
    play_out();
    panel().Close();

    // A run of 100 s reaches C and D besides: two cells, the rest empty; the boxes are held, not opened.
    data().DIABLO_LAPTIME = 100;
    panel().Setting_DIABLO_REWARD(goal);
    // The flags stand for tiers A to E. The last one is false this time because the run before
    // already won it, and a tier is paid only once.
    EXPECT_EQ(panel().Possible_REWARD, (std::array<bool, 5>{false, false, true, true, false}));
    // Won tiers are packed from the first cell on, so C and D take cells 0 and 1 and not the
    // positions of their tiers.
    EXPECT_FALSE(panel().reward_Icon[0]->Empty);
    EXPECT_FALSE(panel().reward_Icon[1]->Empty);
    for (int i = 2; i < B::CELLS; ++i) EXPECT_TRUE(panel().reward_Icon[static_cast<std::size_t>(i)]->Empty) << i;
    EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(r.REWARD_C_ID)], held[static_cast<std::size_t>(r.REWARD_C_ID)] + r.REWARD_C_Value);
    EXPECT_EQ(data().BOX_Count[static_cast<std::size_t>(r.REWARD_D_ID)], held[static_cast<std::size_t>(r.REWARD_D_ID)] + r.REWARD_D_Value);
    EXPECT_FLOAT_EQ(Time_attack_Panel::Stored_Record(goal), 100);
    play_out();
    panel().Close();

    // A slower run wins nothing, shows nothing and leaves the record; the panel marks the won tiers.
    const auto after = data().BOX_Count;
    // Slower than the record of 100 and reaching no tier that is still open, so the panel sets
    // SKIP and stays hidden.
    data().DIABLO_LAPTIME = 150;
    panel().Setting_DIABLO_REWARD(goal);
    EXPECT_TRUE(panel().SKIP);
    EXPECT_FALSE(panel().game_object().active_self());
    EXPECT_EQ(data().BOX_Count, after);
    EXPECT_FLOAT_EQ(Time_attack_Panel::Stored_Record(goal), 100);
    // Puts the level at goal 2 in steps of GOAL_STEP, so that the time-attack panel shows the goal
    // just played.
    data().LV = goal * Time_attack_Panel::GOAL_STEP;
    Time_attack_Panel& ta = *scene->hub->time_attack_Panel;
    ta.Setting();
    // Starts at tier 2, which is C. A and B were never reached, so they carry no mark to check.
    for (int k = 2; k < Time_attack_Panel::TIERS; ++k)
        EXPECT_EQ(ta.goaltime_labels[static_cast<std::size_t>(k)]->text,
                  ui::Localization::get(Time_attack_Panel::CLEAR_KEY_PREFIX + std::to_string(k)))
            << "tier " << k << " won";
}
