/*
 * Tests that small enabler components restart a visual effect each time their object is shown. One
 * template runs the same sequence for all of them: wake, run partway, hide and show at once, play
 * out, hide, show again. Each call supplies the enabler's effect pointer, a setup for the effect
 * and a check that recognises its first state on the widget.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/shell/TweenAlpahaEnabler.h"
#include "game/shell/TweenColorEnabler.h"
#include "game/shell/TweenPositionEnabler.h"
#include "game/shell/TweenRotationEnabler.h"
#include "game/shell/TweenScaleEnabler.h"
#include "game/shell/TypeEnabler.h"
#include "support/GameFixture.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {
class ShowEffectTest : public test_support::GameFixture {
protected:
    // Shows the object, lets the effect run partway, then hides and shows it within one frame: the
    // effect must be back at its start and run again, every time. `at_start` tells whether the
    // widget shows the effect's first state.
    template <class Enabler, class Effect, class Setup, class AtStart>
    void check_replays(Effect* (*held)(Enabler&), Setup setup, AtStart at_start) {
        // The panel carries both a sprite and a label, so one object serves the colour, transform
        // and text effects alike. The label needs some text, or the typewriter's empty start could
        // not be told from its end.
        auto& o = w().create("panel");
        o.add<ui::Sprite>();
        o.add<ui::Label>().text = "Ready";
        auto& enabler = o.add<Enabler>();  // before the effect: it is fetched when woken, not when added
        Effect& effect = o.add<Effect>();
        setup(effect);
        w().wake_all();
        ASSERT_EQ(held(enabler), &effect);
        // The first round starts from the waking and the second from the reopening at the end of
        // the first, so a replayed effect is itself interrupted and replayed.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            w().frame(0.2);
            EXPECT_FALSE(at_start(o)) << "the effect runs";
            engine::show_again(&o);
            EXPECT_TRUE(at_start(o)) << "a running effect starts over";
            EXPECT_TRUE(effect.enabled());
            // Longer than any of the effects tested here, so a single frame finishes them.
            w().frame(5.0);
            EXPECT_FALSE(effect.enabled()) << "and plays out";
            o.set_active(false);
            w().frame(0.1);
            o.set_active(true);
            EXPECT_TRUE(at_start(o)) << "a played-out effect plays again on the next opening";
        }
    }
};
}  // namespace

// The plus sign turns each lambda into a plain function pointer, from which the template deduces
// the enabler and effect types; a bare lambda would not match the parameter. The setups make the
// start recognisable: the colour runs to black so that red leaves 1, and the scale starts from 0.
TEST_F(ShowEffectTest, EveryEnablerReplaysItsEffectOnEachShowing) {
    check_replays(
        +[](TweenAlpahaEnabler& e) { return e._ta; }, [](ui::TweenAlpha&) {},
        [](engine::GameObject& o) { return o.get<ui::Sprite>()->color.a == 0; });
    check_replays(
        +[](TweenColorEnabler& e) { return e._ta; }, [](ui::TweenColor& t) { t.to = {0, 0, 0, 1}; },
        [](engine::GameObject& o) { return o.get<ui::Sprite>()->color.r == 1; });
    check_replays(
        +[](TweenPositionEnabler& e) { return e._tp; }, [](ui::TweenPosition& t) { t.to = {3, 0, 0}; },
        [](engine::GameObject& o) { return o.transform().local_position().x == 0; });
    check_replays(
        +[](TweenRotationEnabler& e) { return e._tr; }, [](ui::TweenRotation& t) { t.to = 45; },
        [](engine::GameObject& o) { return o.transform().local_rotation() == 0; });
    check_replays(
        +[](TweenScaleEnabler& e) { return e._ts; }, [](ui::TweenScale& t) { t.from = {0, 0, 1}; },
        [](engine::GameObject& o) { return o.transform().local_scale().x == 0; });
    check_replays(
        +[](TypeEnabler& e) { return e._ta; }, [](ui::TypewriterEffect&) {},
        [](engine::GameObject& o) { return o.get<ui::Label>()->text.empty(); });
}
