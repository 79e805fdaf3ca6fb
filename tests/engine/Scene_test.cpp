#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Log.h"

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

TEST(Scene, LoadsByNameSideBySideOrInPlaceAndUnloadsOnlyItsOwnObjects) {
    Log::clear();
    World w;
    std::map<std::string, int> builds;
    auto build = [&](const char* name) {
        return [&, name](World& world) {
            ++builds[name];
            world.create(std::string(name) + " child", &world.create(name));
        };
    };
    Scene loading(w, "Load", build("Load")), game(w, "Game", build("Game"));
    loading.load();

    // In the background the current scene goes on for a frame; the other scene comes after it.
    w.queue_input([] { EXPECT_TRUE(Scene::load_by_name("Game", Scene::LoadMode::Additive, true)); });
    w.frame(1.0 / 60);
    EXPECT_FALSE(game.loaded());
    w.frame(1.0 / 60);
    ASSERT_TRUE(game.loaded());
    EXPECT_TRUE(loading.loaded());
    EXPECT_EQ(w.object_count(), 4u);
    EXPECT_EQ(w.find("Game child")->scene(), &game) << "a child goes with its parent's scene";
    // Additive leaves a loaded scene as it is.
    Scene::load_by_name("Game", Scene::LoadMode::Additive);
    EXPECT_EQ(builds["Game"], 1);

    EXPECT_TRUE(Scene::unload_by_name("Load"));
    EXPECT_FALSE(loading.loaded());
    EXPECT_EQ(w.find("Load"), nullptr);
    EXPECT_EQ(w.find("Load child"), nullptr);
    EXPECT_NE(w.find("Game"), nullptr);
    EXPECT_EQ(w.object_count(), 2u);

    // Single replaces every other scene, and reloads the asked one when it is already up.
    loading.load();
    w.create("made at run time");
    EXPECT_EQ(w.find("made at run time")->scene(), nullptr);
    EXPECT_TRUE(Scene::load_by_name("Game", Scene::LoadMode::Single));
    EXPECT_EQ(builds["Game"], 2);
    EXPECT_FALSE(loading.loaded());
    EXPECT_EQ(w.object_count(), 2u) << "nothing left of the replaced scenes";

    EXPECT_FALSE(Scene::load_by_name("Nowhere", Scene::LoadMode::Single));
    EXPECT_TRUE(Log::contains("no scene named Nowhere"));
    EXPECT_FALSE(Scene::unload_by_name("Nowhere"));
}
