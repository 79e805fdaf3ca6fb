/*
 * Steps a World by hand with fixed frame lengths and compares what the widgets show with
 * hand-worked values. The tween kinds share one test body: each row of a table attaches its tween
 * and turns the widget's state into a progress from 0 to 1. Easing, delay and the scaled clock are
 * then tried on a position tween alone, and the typewriter on a label. Each test wakes the world
 * before its first frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/World.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"
#include "ui/TweenAlpha.h"
#include "ui/TweenColor.h"
#include "ui/TweenPosition.h"
#include "ui/TweenRotation.h"
#include "ui/TweenScale.h"
#include "ui/TypewriterEffect.h"

namespace {
// A widget tween and how far along its widget stands, 0 at its start value and 1 at its end.
struct TweenCase {
    const char* name;
    // Hands the tween back as its base type, so the shared test can set the duration and rewind it
    // without knowing the kind.
    std::function<ui::Tweener&(engine::GameObject&)> add;
    std::function<float(engine::GameObject&)> progress;
};

const TweenCase TWEENS[] = {
    {"alpha",
     [](engine::GameObject& o) -> ui::Tweener& {
         auto& t = o.add<ui::TweenAlpha>();
         t.from = 0.2f;
         t.to = 1.0f;
         return t;
     },
     [](engine::GameObject& o) {
         const float a = o.get<ui::Sprite>()->color.a;
         // One alpha tween drives sprite, label and panel together, so reading the progress also
         // checks that they agree.
         EXPECT_EQ(o.get<ui::Label>()->color.a, a);
         EXPECT_EQ(o.get<ui::Panel>()->alpha, a);
         // Undoes the 0.2 to 1.0 range: a quarter of the way alpha is 0.4, and 0.2 / 0.8 gives
         // 0.25.
         return (a - 0.2f) / 0.8f;
     }},
    {"colour",
     [](engine::GameObject& o) -> ui::Tweener& {
         auto& t = o.add<ui::TweenColor>();
         t.from = {1, 0, 0, 1};
         t.to = {1, 1, 0, 1};
         return t;
     },
     [](engine::GameObject& o) {
         EXPECT_EQ(o.get<ui::Label>()->color, o.get<ui::Sprite>()->color);
         // Green is the only channel that differs between the two ends, so it is the progress
         // itself.
         return o.get<ui::Sprite>()->color.g;
     }},
    {"position",
     [](engine::GameObject& o) -> ui::Tweener& {
         auto& t = o.add<ui::TweenPosition>();
         t.from = {0, -4, 0};
         t.to = {0, 4, 0};
         return t;
     },
     [](engine::GameObject& o) { return (o.transform().local_position().y + 4) / 8; }},
    {"rotation",
     [](engine::GameObject& o) -> ui::Tweener& {
         auto& t = o.add<ui::TweenRotation>();
         // The start angle stays at its default, which has to be 0 for angle / 90 to be the
         // progress.
         t.to = 90;
         return t;
     },
     [](engine::GameObject& o) { return o.transform().local_rotation() / 90; }},
    {"scale",
     [](engine::GameObject& o) -> ui::Tweener& {
         auto& t = o.add<ui::TweenScale>();
         // The end scale stays at its default; x equals the progress only while that default is 1.
         t.from = {0, 0, 1};
         return t;
     },
     [](engine::GameObject& o) { return o.transform().local_scale().x; }},
};

engine::GameObject& widget(engine::World& w) {
    auto& o = w.create("widget");
    o.add<ui::Sprite>();
    o.add<ui::Label>();
    o.add<ui::Panel>();
    return o;
}
}  // namespace

TEST(WidgetTween, PlaysOnceFromStartToEndInRealTimeThenSwitchesOff) {
    for (const TweenCase& c : TWEENS) {
        SCOPED_TRACE(c.name);
        engine::World w;
        w.set_time_scale(0);  // a paused battle does not hold the screens still
        auto& o = widget(w);
        ui::Tweener& t = c.add(o);
        // With 0.4 seconds the first 0.1 frame gives 0.25. After the rewind 0.3 gives 0.75, and
        // the next 0.3 overshoots to 0.6 seconds, which must be cut to the end.
        t.duration = 0.4f;
        w.wake_all();
        w.frame(0.1);
        EXPECT_NEAR(c.progress(o), 0.25f, 1e-5f);
        // The start value must be back at once, as no frame runs before the next check.
        t.reset_to_beginning();
        EXPECT_NEAR(c.progress(o), 0, 1e-5f);
        w.frame(0.3);
        EXPECT_NEAR(c.progress(o), 0.75f, 1e-5f);
        w.frame(0.3);
        EXPECT_NEAR(c.progress(o), 1, 1e-5f) << "it stops on its end value, not past it";
        EXPECT_FALSE(t.enabled());
        w.frame(0.1);
        EXPECT_NEAR(c.progress(o), 1, 1e-5f);
    }
}

TEST(WidgetTween, EasesAndCanFollowTheBattleClock) {
    engine::World w;
    auto& o = w.create("widget");
    auto& t = o.add<ui::TweenPosition>();
    t.to = {1, 0, 0};
    t.ease = engine::Ease::InQuad;
    t.ignore_time_scale = false;
    w.set_time_scale(0.5f);
    w.wake_all();
    // One real second at half speed is 0.5 of the default one-second length, and squared by the
    // ease it gives 0.25.
    w.frame(1.0);
    EXPECT_NEAR(o.transform().local_position().x, 0.25f, 1e-5f) << "half a second of game time, eased in";

    t.duration = 0;
    t.reset_to_beginning();
    w.frame(0.01);
    EXPECT_EQ(o.transform().local_position().x, 1) << "a tween of no length lands at once";
    EXPECT_FALSE(t.enabled());

    t.duration = 1;
    t.delay = 0.5f;
    t.ease = engine::Ease::Linear;
    t.ignore_time_scale = true;
    // The tween switched itself off when it landed, so it has to be turned on again as well as
    // rewound.
    t.replay();
    w.frame(0.4);
    EXPECT_EQ(o.transform().local_position().x, 0) << "held at the start through its delay";
    // 0.4 + 0.2 is 0.1 past the 0.5 delay, hence a tenth of the one-second way.
    w.frame(0.2);
    EXPECT_NEAR(o.transform().local_position().x, 0.1f, 1e-5f) << "only the part of the frame past the delay";
}

TEST(Typewriter, TypesWholeCharactersAndTakesUpANewTextWrittenMeanwhile) {
    engine::World w;
    auto& o = w.create("line");
    auto& label = o.add<ui::Label>();
    // Each syllable takes three bytes in UTF-8, so counting bytes instead of characters would cut
    // one apart.
    label.text = "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4!";  // three Hangul syllables and a mark
    auto& type = o.add<ui::TypewriterEffect>();
    type.chars_per_second = 2;
    w.wake_all();
    // At two characters a second 0.6 seconds is worth 1.2 characters, shown as one; 1.1 seconds in
    // all is worth 2.2, shown as two.
    w.frame(0.6);
    EXPECT_EQ(label.text, "\xea\xb0\x80") << "one whole character, never part of one";
    w.frame(0.5);
    EXPECT_EQ(label.text, "\xea\xb0\x80\xeb\x82\x98");
    type.reset_to_beginning();
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(type.full_text(), "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4!") << "the rest is not lost on a rewind";

    // Text written from outside replaces the one being typed and its count starts from zero, so
    // one second shows two letters.
    label.text = "Gold";
    w.frame(1.0);
    EXPECT_EQ(label.text, "Go");
    w.frame(1.0);
    EXPECT_EQ(label.text, "Gold");
    EXPECT_FALSE(type.enabled());
}
