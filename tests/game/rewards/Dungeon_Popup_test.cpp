// The dungeon map: icons by progress, the intro popup of each state, and entering every mode from
// an icon and the play button.
#include "game/rewards/Dungeon_Popup.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/Map_Icon.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using DP = Dungeon_Popup;

namespace {
// These tests drive the dungeon map as a player would: they set progress in the save state, open
// the map, press objects found by name, and read back widgets and the director's stage type. The
// save state is the shared input, so NOW_DUNGEON_LV has to be in place before the map or an icon
// is set up. The map's Setting() draws the icons, an icon press fills the intro popup, and GO_BTN
// turns that choice into a stage. The battle runs by default, and the last test stops it on
// purpose.
class DungeonMapTest : public test_support::SceneFixture {
protected:
    DungeonMapTest() : SceneFixture(small_with_tables()) { scene->director->GS = GS_RUNNING; }
    Dungeon_Popup& map() { return *scene->hub->dungeon_Popup; }
    Now_Data& data() { return *scene->save_state; }
    Map_Icon& icon(int row) { return *map().Map_Icons[static_cast<std::size_t>(row)]; }
    const Dungeon_Data& row(int r) { return Dungeon_DB::me->dungeon_DB[static_cast<std::size_t>(r)]; }
    // True means only that the button took the click. A locked icon also returns true, so each
    // caller must check what the press led to. An unknown name records a failure and returns false
    // instead of dereferencing null.
    bool press(const std::string& name) {
        engine::GameObject* o = w().find(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->get<ui::Button>() && o->get<ui::Button>()->click();
    }
    bool intro_shown() { return map().DUNGEON_Intro_Popup->active_self(); }
    std::string warning() { return scene->hub->Warining_MSG->text; }
};
}  // namespace

TEST_F(DungeonMapTest, TheMapHasOneIconPerDungeonRow) {
    EXPECT_EQ(map().Map_Icons.size(), Dungeon_DB::me->dungeon_DB.size());
}

TEST_F(DungeonMapTest, IconsShowClearedCurrentAndLockedDungeons) {
    // Progress 0 has no cleared dungeon. Progress 3 has all three states: icons 0 to 2 are
    // cleared, 3 is current, and 4 upwards are locked.
    for (int lv : {0, 3}) {
        data().NOW_DUNGEON_LV = lv;
        data().NOW_DUNGEON_CHAPTER = 2;
        map().Setting();
        ASSERT_TRUE(map().game_object().active_self());
        for (int r = 0; r < static_cast<int>(map().Map_Icons.size()); ++r) {
            Map_Icon& i = icon(r);
            SCOPED_TRACE(testing::Message() << "progress " << lv << ", icon " << r);
            EXPECT_EQ(i.Dungeon_ID, r);
            // The picture follows the row's Building_TYPE, not its position, so rows that share a
            // type share a picture.
            EXPECT_EQ(i.Map_Icon_sprite->sprite_name, Sprite_DB::me->Map_Icon[static_cast<std::size_t>(row(r).Building_TYPE)]);
            EXPECT_EQ(i.Flag->active_self(), r < lv);
            // Flag and monster exclude each other: at progress 3, icon 2 has the flag and icon 3
            // the monster.
            EXPECT_EQ(i.Monster_sprite->game_object().active_self(), r >= lv);
            // Cleared dungeons count as possible too, so this flag alone does not mean that a run
            // can start. The intro popup withholds the play button for them.
            EXPECT_EQ(i.Go_Possible, r <= lv);
            EXPECT_EQ(i.Map_Icon_sprite->color, r > lv ? Map_Icon::LOCKED_TINT : Map_Icon::OPEN_TINT);
        }
        EXPECT_EQ(map().Alram->parent(), &icon(lv).game_object()) << "the marker is on the current dungeon";
        EXPECT_EQ(map().Now_Dungeon_Chapter_label->text,
                  ui::Localization::format(ui::Localization::get(DP::CHAPTER_FORMAT_KEY), {"2"}));
        // Closing here makes the next pass open the map anew, so its active check cannot pass on a
        // map left over from this one.
        scene->hub->Popup_Close_All();
    }
    // An icon without a flag works in every state.
    icon(1).Flag = nullptr;
    // For icon 1 these values mean locked, current and cleared in turn. At 2 the flag would be
    // shown, so a missing one has to be tolerated there.
    for (int lv : {0, 1, 2}) {
        data().NOW_DUNGEON_LV = lv;
        icon(1).Setting();
        EXPECT_EQ(icon(1).Go_Possible, lv >= 1);
    }
}

TEST_F(DungeonMapTest, TheIntroOfEachStateOffersWhatItMayDo) {
    // With progress 2, icon 4 is locked, icon 2 is current and icon 0 is cleared, which gives one
    // press for each state.
    data().NOW_DUNGEON_LV = 2;
    map().Setting();

    EXPECT_TRUE(press("Map_Icon_4"));
    EXPECT_FALSE(intro_shown()) << "a locked dungeon opens nothing";
    EXPECT_EQ(warning(), ui::Localization::get(DP::LOCKED_KEY));

    EXPECT_TRUE(press("Map_Icon_2"));
    ASSERT_TRUE(intro_shown());
    EXPECT_EQ(data().NOW_Selected_Dungeon, 2);
    EXPECT_EQ(map().Selected_Stage_ID->text, ui::Localization::get(DP::MODE_TITLE_PATTERN + std::to_string(row(2).Dungeon_TYPE)));
    EXPECT_TRUE(map().GO_BTN->active_self());
    EXPECT_FALSE(map().Already_Clear_BTN->active_self());
    EXPECT_TRUE(map().REWARD_GOURP->active_self());
    EXPECT_EQ(map().Target_Builing_ID, row(2).Building_TYPE);
    // Dungeon_Type_Icons is indexed by the mode number, so the icon to show is the one whose index
    // equals the row's Dungeon_TYPE. Entries below FIRST_MODE_ICON are not mode icons and are left
    // out.
    for (std::size_t t = DP::FIRST_MODE_ICON; t < map().Dungeon_Type_Icons.size(); ++t)
        EXPECT_EQ(map().Dungeon_Type_Icons[t]->active_self(), static_cast<int>(t) == row(2).Dungeon_TYPE) << t;

    // The intro is still open from icon 2, so this press must also hide what that one had shown:
    // the play button, the reward group and the mode icon.
    EXPECT_TRUE(press("Map_Icon_0"));
    EXPECT_EQ(map().Selected_Stage_ID->text, ui::Localization::get(DP::CLEARED_TITLE_KEY));
    EXPECT_FALSE(map().GO_BTN->active_self());
    EXPECT_FALSE(map().REWARD_GOURP->active_self());
    EXPECT_TRUE(map().Selected_Stage_Explain->game_object().active_self());
    for (std::size_t t = DP::FIRST_MODE_ICON; t < map().Dungeon_Type_Icons.size(); ++t)
        EXPECT_FALSE(map().Dungeon_Type_Icons[t]->active_self());
    EXPECT_TRUE(press("Already_Clear_BTN"));
    EXPECT_EQ(warning(), ui::Localization::get(DP::ALREADY_CLEAR_KEY));
    EXPECT_EQ(scene->director->stage_type, Stage_Type::Normal) << "nothing starts";

    // The P-stone dungeon is open whatever the progress.
    data().NOW_DUNGEON_LV = 0;
    EXPECT_TRUE(press("P_Stone_Icon"));
    // The P-stone dungeon has no numbered icon, but its id goes into the same selection field as a
    // row index.
    EXPECT_EQ(data().NOW_Selected_Dungeon, Dungeon_DB::P_STONE_DUNGEON);
    EXPECT_TRUE(map().GO_BTN->active_self());
    EXPECT_FALSE(map().REWARD_GOURP->active_self());
    EXPECT_TRUE(map().Dungeon_Type_Icons[DP::P_STONE_TYPE]->active_self());
    EXPECT_EQ(map().Selected_Stage_Explain->text, ui::Localization::get(DP::P_STONE_EXPLAIN_KEY));
}

TEST_F(DungeonMapTest, EachModeIsEnteredFromItsIconAndThePlayButton) {
    // The first row of each mode in the shipped table, and the P-stone dungeon for the fifth.
    const std::pair<int, Stage_Type> modes[] = {
        {1, Stage_Type::Dungeon_A}, {2, Stage_Type::Dungeon_B}, {3, Stage_Type::Dungeon_C}, {4, Stage_Type::Dungeon_D}};
    for (const auto& [type, stage] : modes) {
        // The search ends only on a match, so each type listed in modes has to occur in the
        // dungeon table.
        int r = 0;
        while (row(r).Dungeon_TYPE != type) ++r;
        // Progress equal to the row makes it the current dungeon. A lower value would lock the
        // icon and a higher one would hide the play button as already cleared.
        data().NOW_DUNGEON_LV = r;
        scene->director->GS = GS_RUNNING;
        // This is the exact opening level, so the tab must already work on the boundary itself.
        data().BEST_LV = UI_Master::PORTAL_OPEN_LEVEL;
        EXPECT_TRUE(press("Tab_BTN_3")) << "the dungeon tab";
        ASSERT_TRUE(map().game_object().active_self());
        EXPECT_TRUE(press("Map_Icon_" + std::to_string(r)));
        EXPECT_TRUE(press("GO_BTN"));
        EXPECT_FALSE(map().game_object().active_self()) << "the map closes";
        EXPECT_EQ(scene->director->stage_type, stage) << "row " << r;
        // Returning to the normal stage lets the next pass start from there, not from inside the
        // dungeon just entered.
        scene->director->PLAY_TO_NORMAL_STAGE_Setting();
    }
    scene->director->GS = GS_RUNNING;
    map().Setting();
    EXPECT_TRUE(press("P_Stone_Icon"));
    EXPECT_TRUE(press("GO_BTN"));
    EXPECT_EQ(scene->director->stage_type, Stage_Type::Dungeon_E);
}

// The map opened while the battle stood still (a lost stage restarting) is not on the stack: the
// play button still takes it away, or it stayed up over the dungeon run for another entry.
TEST_F(DungeonMapTest, TheMapOpenedWhileTheBattleStoodClosesOnThePlayButton) {
    int r = 0;
    while (row(r).Dungeon_TYPE != 1) ++r;
    data().NOW_DUNGEON_LV = r;
    data().BEST_LV = UI_Master::PORTAL_OPEN_LEVEL;
    // The battle must stop before the tab is pressed, because its state at opening decides whether
    // the map joins the popup stack.
    scene->director->GS = GS_STOPPED;
    ASSERT_TRUE(press("Tab_BTN_3"));
    ASSERT_TRUE(map().game_object().active_self());
    // This proves the setup: the map is visible but the stack is empty. Without it the test could
    // pass through the ordinary way of closing the top popup.
    ASSERT_EQ(scene->hub->top_popup(), nullptr);
    ASSERT_TRUE(press("Map_Icon_" + std::to_string(r)));
    EXPECT_TRUE(press("GO_BTN"));
    EXPECT_FALSE(map().game_object().active_self());
    EXPECT_EQ(scene->director->stage_type, Stage_Type::Dungeon_A);
}
