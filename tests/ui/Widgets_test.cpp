/*
 * Checks when a button accepts a click, and that sprite fill and slider values are held between 0
 * and 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/World.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

TEST(Button, ClickRunsTheActionOnlyWhenShownAndInteractable) {
    engine::World w;
    auto& o = w.create("button");
    auto& b = o.add<ui::Button>();
    int presses = 0;
    b.on_click = [&] { ++presses; };
    w.wake_all();
    EXPECT_TRUE(b.click());
    b.interactable = false;
    EXPECT_FALSE(b.click());
    // Switched back on so that being hidden is the only reason left for the refusal.
    b.interactable = true;
    o.set_active(false);
    EXPECT_FALSE(b.click());
    EXPECT_EQ(presses, 1);
}

TEST(Widgets, FillAndSliderValuesStayInRangeEvenForNaN) {
    engine::World w;
    auto& o = w.create("bar");
    auto& s = o.add<ui::Sprite>();
    auto& sl = o.add<ui::Slider>();
    // Each pair is input and expected result. NaN fails every ordered comparison, so a plain range
    // check could let it through; it must become 0.
    for (auto [in, out] : {std::pair{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        s.set_fill_amount(in);
        sl.set_value(in);
        EXPECT_EQ(s.fill_amount(), out);
        EXPECT_EQ(sl.value(), out);
    }
}
