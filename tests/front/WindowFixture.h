#pragma once
// A real window under the X server on a fresh save, and what a player does to it: presses where
// the window shows a button, the back key, frames.
#include "front/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "front/Shape_Table.h"
#include "game/battle/Enemy.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/Portal.h"
#include "game/data/Now_Data.h"
#include "game/scene/Player_Session.h"
#include "game/scene/Save_Store.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/store/AppFaceMgr.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace front_test {
// Screenshots land beside the test program, for a person to look at.
inline std::filesystem::path shot(const std::string& name) { return std::filesystem::path(FRONT_TEST_OUTPUT) / (name + ".png"); }

class WindowTest : public test_support::GameFixture {
protected:
    ~WindowTest() override { close_all(); }

    void open() {
        save = std::make_unique<Save_Store>(w(), dir.path());
        AppFaceMgr::Initialize();
        window = std::make_unique<front::Window>(w(), front::Window::Options{});
        session = std::make_unique<Player_Session>(w());
    }
    void close_all() {
        session.reset();
        window.reset();
        save.reset();
        world.reset();
        engine::Registry::clear_all();
    }
    Game_Scene& scene() { return session->scene(); }
    // Frames of a screen's length; the waits of the loading screen and the comic take longer
    // ones, which the world cuts into its fixed steps all the same.
    bool frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            if (!window->step(dt)) return false;
        return true;
    }
    static constexpr double WAIT_FRAME = 0.1;
    const front::Draw_Item* item_of(const std::string& name) const {
        for (const front::Draw_Item& it : window->layout().items())
            if (it.button && it.button->game_object().name == name) return &it;
        return nullptr;
    }
    // Presses the button of that object where the window shows it; false when it shows none.
    bool press(const std::string& name) {
        const front::Draw_Item* it = item_of(name);
        if (it) window->press(it->x, it->y);
        return it != nullptr;
    }
    // As a player does: through the loading screen, the start button and the comic, if any.
    void start_battle() {
        frames(40, WAIT_FRAME);
        ASSERT_TRUE(press("Start_BTN")) << "the start screen shows its button";
        // The comic's last page goes on to the battle once its button shows.
        for (int i = 0; i < 100 && !scene().cannon->game_object().active_in_hierarchy(); ++i) {
            frames(2, WAIT_FRAME);
            press("GO_GAME_BTN");
        }
        ASSERT_TRUE(scene().cannon && scene().cannon->game_object().active_in_hierarchy());
    }
    int shown(const std::function<bool(const engine::GameObject&)>& what) {
        int n = 0;
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
            if (!o.active_self()) return;
            if (what(o)) ++n;
            for (auto* c : o.children()) walk(*c);
        };
        w().for_each_root(walk);
        return n;
    }
    static bool close_to(const std::vector<std::uint8_t>& frame, int width, engine::Vec3 at, engine::Color want) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        if (i + 3 >= frame.size()) return false;
        auto near = [](std::uint8_t got, float c) { return std::abs(static_cast<float>(got) / 255.0f - c) < 0.08f; };
        return near(frame[i], want.r) && near(frame[i + 1], want.g) && near(frame[i + 2], want.b);
    }

    test_support::TempDir dir;
    std::unique_ptr<Save_Store> save;
    std::unique_ptr<front::Window> window;
    std::unique_ptr<Player_Session> session;
};
}  // namespace front_test
