#include "engine/Scene.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "ui/Button.h"

using namespace engine;

TEST(Scene, FindsScenesByNameAndReloadsOnlyAfterTheFrameThatAskedForIt) {
    World w;
    int builds = 0;
    Scene scene(w, "GameScene", [&](World& world) {
        ++builds;
        auto& o = world.create("again button");
        auto& b = o.add<ui::Button>();
        b.on_click = [] { Scene::find("GameScene")->request_reload(); };
    });
    EXPECT_EQ(Scene::find("GameScene"), &scene);
    EXPECT_EQ(Scene::find("Other"), nullptr);
    scene.load();
    EXPECT_EQ(builds, 1);

    // Pressed from inside a frame: the button (and its action) must outlive its own press.
    w.queue_input([&] { w.find("again button")->get<ui::Button>()->click(); });
    w.frame(1.0 / 60);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(w.object_count(), 1u);

    // Outside a frame the request is carried out at once.
    scene.request_reload();
    EXPECT_EQ(builds, 3);
    scene.request_destroy();
    EXPECT_FALSE(scene.loaded());
    EXPECT_EQ(w.object_count(), 0u);
}
