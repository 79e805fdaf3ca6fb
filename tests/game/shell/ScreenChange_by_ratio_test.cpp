/*
 * Tests how a camera's view size and position follow a chosen zoom. Setting takes Main_size as the
 * view size, adds a correction when the screen is taller in proportion than the base ratio, and
 * moves the object if the zoom is one of the presets. Position_by_size does only the move. The
 * layout reads the screen size from the world's device, so a test sets that and the zoom before
 * calling Setting.
 */
#include "game/shell/ScreenChange_by_ratio.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "support/GameFixture.h"

namespace {
class RatioTest : public test_support::GameFixture {
protected:
    RatioTest() {
        auto& o = w().create("Main Camera");
        camera = &o.add<engine::Camera>();
        // On the same object as the camera, so moving the layout's transform moves the camera with
        // it.
        layout = &o.add<ScreenChange_by_ratio>();
        layout->Main_Camera = camera;
        w().wake_all();
    }
    engine::Camera* camera = nullptr;
    ScreenChange_by_ratio* layout = nullptr;
};
}  // namespace

TEST_F(RatioTest, ViewSizeFollowsTheZoomAndWidensOnlyOnTallScreens) {
    constexpr float base = ScreenChange_by_ratio::RATIO_BASE, gain = ScreenChange_by_ratio::RATIO_GAIN;
    struct Case {
        int width, height;
        // The multiplier scales only the correction and not the zoom: at 1080x2400 the ratio is
        // about 2.22, and half of its gain over the base is added to 6.5.
        float zoom, multiply, view;
    };
    // The correction never goes below zero: the tablet's ratio of 1.33 is under the base, yet its
    // view stays at 6. A width of 0 has no ratio and must also leave the plain zoom.
    const Case cases[] = {
        {1080, 1920, 5.0f, 1.0f, 5.0f},                              // the base shape: no correction
        {1536, 2048, 6.0f, 1.0f, 6.0f},                              // a tablet, wider than the base
        {1080, 2340, 5.5f, 1.0f, 5.5f + (2340.0f / 1080 - base) * gain},  // a tall phone sees more
        {1080, 2400, 6.5f, 0.5f, 6.5f + (2400.0f / 1080 - base) * gain * 0.5f},
        {0, 0, 6.0f, 1.0f, 6.0f},                                    // no size reported yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " zoom " << c.zoom);
        w().device().screen_width = c.width;
        w().device().screen_height = c.height;
        layout->Main_size = c.zoom;
        layout->multiply_value = c.multiply;
        layout->Setting();
        EXPECT_FLOAT_EQ(camera->orthographic_size, c.view);
    }
}

TEST_F(RatioTest, EachPresetZoomPutsTheRigInItsPlaceAndOtherZoomsLeaveItAlone) {
    for (const auto& p : ScreenChange_by_ratio::PRESETS) {
        layout->Main_size = p.size;
        layout->Setting();
        EXPECT_EQ(layout->transform().position(), p.position);
    }
    const engine::Vec3 last = layout->transform().position();
    // Matches no preset, so the object stays where the last preset of the loop put it.
    layout->Main_size = 7.25f;
    layout->Setting();
    EXPECT_EQ(layout->transform().position(), last);
    EXPECT_FLOAT_EQ(camera->orthographic_size, 7.25f) << "the camera still takes the zoom";

    layout->Main_size = ScreenChange_by_ratio::PRESETS[2].size;
    // The camera keeps 7.25 from the Setting call before, which shows that placing and sizing are
    // separate steps.
    layout->Position_by_size();
    EXPECT_EQ(layout->transform().position(), ScreenChange_by_ratio::PRESETS[2].position);
    EXPECT_FLOAT_EQ(camera->orthographic_size, 7.25f) << "placing alone does not touch the camera";
}
