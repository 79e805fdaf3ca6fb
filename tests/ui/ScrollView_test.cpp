/*
 * Moves a scroll view's content with spring_to and checks where it stands after single frames and
 * after a long run. The spring must close in without overshooting, end exactly on its target and
 * ignore the time scale.
 */
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/World.h"

namespace {
struct Window {
    // Must stay the first member: the objects below are created from it in declaration order.
    engine::World w;
    engine::GameObject& clip = w.create("Window");
    engine::GameObject& content = w.create("Content", &clip);
    ui::ScrollView& view = clip.add<ui::ScrollView>();
    Window() {
        view.content = &content;
        w.wake_all();
    }
};
}  // namespace

TEST(ScrollView, TheSpringEasesTheContentOntoItsTargetAndStops) {
    Window s;
    s.content.transform().set_local_position({0, 10, 0});
    s.view.spring_to({0, 2, 0}, 8);
    EXPECT_TRUE(s.view.springing());
    float last = 10;
    for (int i = 0; i < 5; ++i) {
        s.w.frame(1.0 / 60);
        const float y = s.content.transform().local_position().y;
        EXPECT_LT(y, last) << "closer every frame";
        EXPECT_GT(y, 2.0f) << "never past the target";
        last = y;
    }
    s.w.run_for(5.0);
    EXPECT_FALSE(s.view.springing());
    // Exact equality holds only if the spring finally sets the target itself, as easing alone
    // would merely come near it.
    EXPECT_EQ(s.content.transform().local_position(), (engine::Vec3{0, 2, 0}));
}

TEST(ScrollView, ItSnapsWhileTheGameStandsStill) {
    Window s;
    s.w.set_time_scale(0);
    s.view.spring_to({0, -3, 0}, 8);
    s.w.run_for(5.0);
    EXPECT_EQ(s.content.transform().local_position(), (engine::Vec3{0, -3, 0}));
}

TEST(ScrollView, WithoutStrengthTheContentGoesAtOnce) {
    Window s;
    // No frame is run here, so the move has to happen inside the call.
    s.view.spring_to({1, 1, 0}, 0);
    EXPECT_FALSE(s.view.springing());
    EXPECT_EQ(s.content.transform().local_position(), (engine::Vec3{1, 1, 0}));
}
