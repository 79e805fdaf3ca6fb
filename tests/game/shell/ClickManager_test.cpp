/*
 * Checks the packet made for a click and the path that leads to it: a press in screen pixels goes
 * through the camera to a world point, which becomes a 12 byte packet. The packet layout is proved
 * first against written-out bytes, so the click test can build its expected bytes with the same
 * class.
 */
#include "game/shell/ClickManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/SpriteRenderer.h"
#include "game/shell/ObjectCreatePackage.h"
#include "support/GameFixture.h"

using Bytes = std::vector<std::uint8_t>;

TEST(ObjectCreatePackage, IsTheIdThenXThenYAsLittleEndianBytes) {
    struct Case {
        float x, y;
        Bytes bytes;
    };
    // The largest and the smallest positive floats catch any rounding or clamping on the way to
    // bytes.
    const float max = std::numeric_limits<float>::max(), tiny = std::numeric_limits<float>::denorm_min();
    // For example, 1.0f has the bits 3F800000, so its lowest byte goes first: 00 00 80 3F.
    // Negative zero keeps its sign bit as a last byte of 80.
    for (const Case& c : std::vector<Case>{
             {0.0f, 0.0f, {1, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
             {1.0f, -2.0f, {1, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0}},
             {100.25f, 0.5f, {1, 0, 0, 0, 0x00, 0x80, 0xC8, 0x42, 0x00, 0x00, 0x00, 0x3F}},
             {-0.0f, max, {1, 0, 0, 0, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F, 0x7F}},
             {tiny, -max, {1, 0, 0, 0, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x7F, 0xFF}},
         }) {
        ObjectCreatePackage p(c.x, c.y);
        EXPECT_EQ(p.getId(), ObjectCreatePackage::ID);
        EXPECT_EQ(p.getBytes(), c.bytes) << c.x << ", " << c.y;
        p.writeString("ignored");
        EXPECT_EQ(p.getBytes().size(), ObjectCreatePackage::SIZE) << "texts add nothing";
    }
}

namespace {
class ClickTest : public test_support::GameFixture {};
}  // namespace

TEST_F(ClickTest, EachPressMakesOnePacketAtThePressedWorldPoint) {
    // A 1080 x 1920 screen seen through a camera of half-height 5: 2.8125 world units a half-width.
    auto& cam_obj = w().create("camera");
    cam_obj.transform().set_position({1.0f, 2.0f, -10.0f});
    auto& cam = cam_obj.add<engine::Camera>();
    auto& clicks = w().create("clicks").add<ClickManager>();
    clicks.main_camera = &cam;
    w().wake_all();

    struct Case {
        engine::Vec3 screen, world;
    };
    int sent = 0;
    // For the last case, x 810 is halfway from the centre 540 to the edge, adding 1.40625, and y
    // 480 is halfway down from 960, taking 2.5 off. These sums are exact in floats, so comparing
    // bytes is fair.
    for (const Case& c : std::vector<Case>{{{540, 960}, {1.0f, 2.0f}},
                                           {{0, 0}, {1.0f - 2.8125f, 2.0f - 5.0f}},
                                           {{1080, 1920}, {1.0f + 2.8125f, 2.0f + 5.0f}},
                                           {{810, 480}, {1.0f + 1.40625f, 2.0f - 2.5f}}}) {
        w().queue_press(c.screen);
        w().frame(1.0 / 60);
        EXPECT_EQ(clicks.sent, ++sent);
        EXPECT_EQ(clicks.last_bytes, ObjectCreatePackage(c.world.x, c.world.y).getBytes())
            << c.screen.x << ", " << c.screen.y;
    }
    // A press counts in its own frame only.
    w().run_for(1.0);
    EXPECT_EQ(clicks.sent, sent);
}
