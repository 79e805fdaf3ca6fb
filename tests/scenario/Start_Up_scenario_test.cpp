// The game's start-up as the player sees it: the start screen with its music, the start button,
// the intro comic page by page for a first play, and its button into the running battle with the
// bars sliding in; a returning player goes straight to the battle.
#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"

namespace {
class StartUpScenario : public test_support::SceneFixture {
protected:
    UI_Master& hub() { return *scene->hub; }
    bool press(const char* button) { return w().find(button)->get<ui::Button>()->click(); }
    // The comic pages the player can see, by index.
    std::vector<int> pages_seen() {
        std::vector<int> out;
        for (std::size_t i = 0; i < hub().Cartoons.size(); ++i)
            if (hub().Cartoons[i]->active_in_hierarchy()) out.push_back(static_cast<int>(i));
        return out;
    }
    std::vector<engine::GameObject*> bars() { return {hub().MainIcon_Set, hub().Skill_Icon_Set, hub().Top_Menu_Set}; }
};
}  // namespace

TEST_F(StartUpScenario, AFirstPlayReadsTheComicThenItsButtonStartsTheBattle) {
    UI_Master::isSTARTING = false;  // it outlives scenes, so an earlier story may have set it
    w().frame(1.0 / 60);
    EXPECT_EQ(w().target_frame_rate, UI_Master::TARGET_FRAME_RATE);
    EXPECT_TRUE(hub().Start_Screen->active_in_hierarchy());
    EXPECT_EQ(played(scene->sound->BGMs[SoundManager::BGM_NORMAL]), 1);
    for (auto* bar : bars()) EXPECT_EQ(bar->transform().local_position().y, UI_Master::BARS_OFF_Y);

    ASSERT_TRUE(press("Start_BTN"));
    EXPECT_TRUE(hub().STARTING);
    EXPECT_EQ(pages_seen(), (std::vector<int>{0}));
    EXPECT_TRUE(hub().Start_Screen->active_in_hierarchy()) << "the start screen goes with the first page";
    const std::vector<std::vector<int>> steps = {{0, 1}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5}};
    for (const auto& seen : steps) {
        run(UI_Master::CARTOON_PAGE_WAIT);
        EXPECT_EQ(pages_seen(), seen);
        EXPECT_FALSE(hub().Start_Screen->active_in_hierarchy());
    }
    press("Start_BTN");  // hidden with the start screen, and the start runs once anyway
    run(5 * UI_Master::CARTOON_PAGE_WAIT);
    EXPECT_NE(scene->director->GS, GS_RUNNING) << "the comic waits for its own button";

    ASSERT_TRUE(press("GO_GAME_BTN"));
    EXPECT_EQ(scene->director->GS, GS_RUNNING);
    EXPECT_TRUE(pages_seen().empty()) << "the whole comic goes";
    EXPECT_FALSE(hub().FadeIN->active_self());
    EXPECT_TRUE(UI_Master::isSTARTING);
    run(UI_Master::BARS_SLIDE_TIME + UI_Master::STARTING_WAIT);
    for (auto* bar : bars()) EXPECT_FLOAT_EQ(bar->transform().local_position().y, UI_Master::BARS_IN_Y);
    EXPECT_FALSE(hub().FadeOut->active_self());
    EXPECT_EQ(played(scene->sound->FIRST_START_sound), 2) << "the start button and the comic's button";

    scene->reload();
    EXPECT_TRUE(UI_Master::isSTARTING) << "a reload of the scene keeps it";
    EXPECT_FALSE(scene->hub->STARTING);
}

TEST_F(StartUpScenario, AReturningPlayerGoesStraightToTheBattle) {
    scene->save_state->ALL_DROPPORT = 1;
    w().frame(1.0 / 60);
    press("Start_BTN");
    EXPECT_EQ(scene->director->GS, GS_RUNNING);
    EXPECT_TRUE(pages_seen().empty());
    EXPECT_FALSE(hub().Start_Screen->active_in_hierarchy());
    run(UI_Master::BARS_SLIDE_TIME);
    for (auto* bar : bars()) EXPECT_FLOAT_EQ(bar->transform().local_position().y, UI_Master::BARS_IN_Y);
}
