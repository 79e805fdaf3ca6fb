/*
 * Runs the Time_Reset component on a loading scene built in code, beside a game scene whose
 * builder only counts how often it is built. A scene change destroys the loading screen's objects,
 * so the outcome is kept in the fixture's own fields, which outlive them. Each test sets those
 * fields, loads the scene, steps the world in frames and then reads the fields and the screen that
 * may be left.
 */
#include "game/shell/Time_Reset.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "support/GameFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
// Notes that its object was shown, in a flag that outlives the object.
struct ShownFlag : engine::Behaviour {
    bool* shown = nullptr;
    void on_enable() override { *shown = true; }
};

class LoadingScreen : public test_support::GameFixture {
protected:
    // Tips 3 and 7 alone have a text here, so any other drawn number shows up as its bare key.
    LoadingScreen() { ui::Localization::load_text("English", "Loading_Tip_No_3=Tip three\nLoading_Tip_No_7=Tip seven"); }
    ~LoadingScreen() override { ui::Localization::clear(); }

    void build(engine::World& w) {
        auto& o = w.create("loading screen");
        auto& animator = o.add<engine::Animator>();
        for (const char* ani : {"A", "B", "C"}) animator.add_clip(ani, {});
        auto& t = o.add<Time_Reset>();
        t.FIRST_LOADING = first;
        t.Loading_animator = &animator;
        t.anis = {"A", "B", "C"};
        t.Loading_Tip = &w.create("tip", &o).add<ui::Label>();
        t.Loading = &w.create("marker");
        // Switched off before ShownFlag is added, so on_enable cannot run while shown is still
        // null.
        t.Loading->set_active(false);
        t.Loading->add<ShownFlag>().shown = &marker_shown;
    }
    Time_Reset* screen() const {
        auto* o = w().find("loading screen");
        return o ? o->get<Time_Reset>() : nullptr;
    }
    engine::World& w() const { return *world; }

    // build() reads first while the scene loads, so a test has to set it before load().
    bool first = true, marker_shown = false;
    int game_builds = 0;
    engine::Scene loading{w(), "Loading", [this](engine::World& w) { build(w); }};
    engine::Scene game{w(), GAME_SCENE_NAME, [this](engine::World&) { ++game_builds; }};
};
}  // namespace

TEST_F(LoadingScreen, FirstScreenReplacesItselfWithTheGameOnceAfterItsWaitWhateverTheFrameRate) {
    for (double fps : {10.0, 30.0, 60.0, 144.0}) {
        game_builds = 0;
        marker_shown = false;
        loading.load();
        // Ends one and a half frames before the limit, 0.15 s at 10 fps, and the next run of three
        // frames ends as far beyond it. Rounding in the frame count therefore cannot decide the
        // result.
        w().run_for(Time_Reset::DEFAULT_WAIT_LIMIT - 1.5 / fps, 1 / fps);
        EXPECT_EQ(game_builds, 0) << fps << " fps";
        EXPECT_FALSE(marker_shown);
        w().run_for(3 / fps, 1 / fps);
        EXPECT_EQ(game_builds, 1) << fps << " fps";
        EXPECT_TRUE(marker_shown) << "the marker shows while the game scene comes";
        EXPECT_FALSE(loading.loaded());
        EXPECT_EQ(screen(), nullptr);
        w().run_for(5.0, 1 / fps);
        EXPECT_EQ(game_builds, 1) << fps << " fps";
        game.destroy();
    }
}

TEST_F(LoadingScreen, OtherScreensStayUntilToldThenOpenTheGameAfterTheirWait) {
    first = false;
    loading.load();
    w().run_for(10.0);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(game_builds, 0) << "nothing happens until the scene change is asked for";
    EXPECT_FALSE(screen()->ON);
    screen()->Change_Scene = true;
    // The two runs add up to 1.1 of the wait, so the change falls in the second. Had the ten idle
    // seconds counted, the game would already have opened in the first.
    w().run_for(Time_Reset::DEFAULT_WAIT_LIMIT * 0.9);
    EXPECT_EQ(game_builds, 0) << "the wait counts from the call";
    w().run_for(Time_Reset::DEFAULT_WAIT_LIMIT * 0.2);
    EXPECT_EQ(game_builds, 1);
    EXPECT_FALSE(loading.loaded());
    EXPECT_FALSE(marker_shown) << "only the first screen shows the marker";
}

TEST_F(LoadingScreen, EachScreenDrawsItsAnimationAndATipOfTheRangeAsItIsMade) {
    std::set<std::string> tips, anis;
    for (int i = 0; i < 200; ++i) {
        loading.reload();
        tips.insert(screen()->Loading_Tip->text);
        anis.insert(screen()->Loading_animator->current_clip());
    }
    // TIP_END itself is never drawn: number 9 turns up and 10 does not.
    EXPECT_EQ(tips.size(), std::size_t(Time_Reset::TIP_END - Time_Reset::TIP_FIRST));
    EXPECT_TRUE(tips.count("Tip three") && tips.count("Tip seven") && tips.count("Loading_Tip_No_9"));
    EXPECT_FALSE(tips.count("Loading_Tip_No_10"));
    EXPECT_EQ(anis, (std::set<std::string>{"A", "B", "C"}));
}
