// Texts in every language the game ships draw as letters: Korean, Japanese and Chinese labels
// come out as their own shapes, not as the blank boxes a font shows for letters it lacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "front/Window.h"
#include "support/GameFixture.h"
#include "ui/Label.h"

namespace {
class WindowTextTest : public test_support::GameFixture {
protected:
    // Each text as the window draws it alone: the pixels of its place, row by row.
    std::vector<std::vector<std::uint8_t>> draw(const std::vector<std::string>& texts) {
        auto& bar = w().create("Texts");
        std::vector<const engine::GameObject*> labels;
        for (const std::string& t : texts) {
            auto& o = w().create("Line", &bar);
            auto& l = o.add<ui::Label>();
            l.text = t;
            l.color = {1, 1, 1, 1};
            labels.push_back(&o);
        }
        w().wake_all();
        front::Window window(w(), front::Window::Options{.sound = false});
        const std::vector<std::uint8_t> frame = window.read_frame();
        window.save_png(std::string(FRONT_TEST_OUTPUT) + "/texts.png");
        std::vector<std::vector<std::uint8_t>> out;
        for (const engine::GameObject* o : labels) {
            std::vector<std::uint8_t> px;
            for (const front::Draw_Item& it : window.layout().items()) {
                if (it.object != o) continue;
                for (int y = static_cast<int>(it.y - it.h / 2); y < static_cast<int>(it.y + it.h / 2); ++y)
                    for (int x = static_cast<int>(it.x - it.w / 2); x < static_cast<int>(it.x + it.w / 2); ++x)
                        px.push_back(frame[(static_cast<std::size_t>(y) * static_cast<std::size_t>(window.width()) +
                                            static_cast<std::size_t>(x)) * 4]);
            }
            out.push_back(std::move(px));
        }
        return out;
    }
    static int lit(const std::vector<std::uint8_t>& px) {
        int n = 0;
        for (std::uint8_t v : px) n += v > 128;
        return n;
    }
};
}  // namespace

TEST_F(WindowTextTest, KoreanJapaneseAndChineseLabelsDrawTheirOwnLetters) {
    // Two letters each; the last has none in any font, so it shows the blank boxes.
    const auto shots = draw({"한글", "かな", "中文", "體語", "\xEE\x80\x80\xEE\x80\x81"});
    ASSERT_EQ(shots.size(), 5u);
    const auto& boxes = shots.back();
    for (std::size_t i = 0; i + 1 < shots.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(shots[i].empty()) << "the label shows";
        EXPECT_GT(lit(shots[i]), 20) << "the letters leave ink";
        EXPECT_TRUE(shots[i] != boxes) << "letters, not the boxes of a font without them";
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(shots[i] != shots[j]) << "each script has letters of its own";
    }
}

TEST_F(WindowTextTest, ALabelMixingScriptsKeepsItsLatinLettersAndNumbers) {
    const auto shots = draw({"LV.12 中文", "LV.12 中文 LV.12"});
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_GT(lit(shots[1]), lit(shots[0])) << "the letters after the Chinese ones draw too";
}
