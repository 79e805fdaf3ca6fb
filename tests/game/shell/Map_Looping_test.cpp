/*
 * Tests a background strip of two pieces that repeats without end as it scrolls towards negative
 * x. Each time the strip has moved by another piece length, the piece left behind jumps in front
 * of the other, at most one jump per frame. Count holds the number of the next boundary to cross,
 * and showing the strip again resets it together with both pieces.
 */
#include "game/shell/Map_Looping.h"

#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace {
class LoopingTest : public test_support::GameFixture {
protected:
    LoopingTest() {
        strip = &w().create("Map");
        looping = &strip->add<Map_Looping>();
        looping->ThisTransform = &strip->transform();
        // The pieces are created without a position; the component puts them at 0 and L by itself.
        for (int i = 0; i < 2; ++i) looping->Maps[i] = &w().create("Map_" + std::to_string(i), strip);
        w().wake_all();
    }
    float piece_x(int i) const { return looping->Maps[i]->transform().local_position().x; }
    void scroll_to(float x) {
        strip->transform().set_local_position({x, 0, 0});
        w().frame(1.0 / 60);
    }
    engine::GameObject* strip = nullptr;
    Map_Looping* looping = nullptr;
};
constexpr float L = Map_Looping::PIECE_LENGTH;
}  // namespace

TEST_F(LoopingTest, APieceThatScrollsOutBehindJumpsAheadOfTheOther) {
    EXPECT_EQ(piece_x(0), 0);
    EXPECT_EQ(piece_x(1), L);
    scroll_to(-0.99f * L);
    EXPECT_EQ(piece_x(0), 0) << "still in sight";
    // A slow scroll: each piece passes once, in turn, and always lands right after the other.
    for (int passed = 1; passed <= 4; ++passed) {
        scroll_to(-L * static_cast<float>(passed));
        // Odd passes move piece 0 and even ones piece 1. At pass 3 the strip is at -3L, piece 0
        // goes to 4L and piece 1 stays at 3L.
        const int moved = (passed - 1) % 2;
        EXPECT_FLOAT_EQ(piece_x(moved), L * static_cast<float>(passed + 1));
        EXPECT_FLOAT_EQ(piece_x(1 - moved), L * static_cast<float>(passed));
        EXPECT_EQ(looping->Maps[moved]->transform().local_position().z, Map_Looping::PIECE_Z);
    }
    EXPECT_EQ(looping->Count, 5);

    // Shown again, the strip starts over from its first two places.
    strip->set_active(false);
    // No frame runs before the checks, so the reset has to happen on showing itself, although the
    // strip is still at -4L.
    strip->set_active(true);
    EXPECT_EQ(looping->Count, Map_Looping::START_COUNT);
    EXPECT_EQ(piece_x(0), 0);
    EXPECT_EQ(piece_x(1), L);
}

TEST_F(LoopingTest, AFastScrollMovesOnePieceAFrameInAlternation) {
    strip->transform().set_local_position({-3.5f * L, 0, 0});
    // At -3.5L the boundaries 1, 2 and 3 are already crossed, so three frames make one jump each;
    // the fourth row repeats the third because boundary 4 is not reached.
    const float expected[][2] = {{2 * L, L}, {2 * L, 3 * L}, {4 * L, 3 * L}, {4 * L, 3 * L}};
    for (const auto& e : expected) {
        w().frame(1.0 / 60);
        EXPECT_FLOAT_EQ(piece_x(0), e[0]);
        EXPECT_FLOAT_EQ(piece_x(1), e[1]);
    }
    EXPECT_EQ(looping->Count, 4) << "caught up after three frames, then waits for the next boundary";
}
