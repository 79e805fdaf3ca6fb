#pragma once
// A fresh world holding the game scene, small unless a test asks for the full one; loaded on
// construction, over an in-memory framework store. Helpers step the world in frames.
#include <memory>
#include <string>

#include "engine/World.h"
#include "game/scene/Game_Scene.h"
#include "game/store/AppFaceMgr.h"
#include "quenza/HttpDataManager.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"

namespace test_support {

class SceneFixture : public GameFixture {
protected:
    explicit SceneFixture(Game_Scene::Sizes sizes = Game_Scene::Sizes::small())
        : scene(std::make_unique<Game_Scene>(w(), sizes)) {
        // As after the framework's start-up: the device is the one the facade names.
        quenza::HttpDataManager::CustomDevice = std::string(AppFaceMgr::Instance().device());
        scene->load();
    }
    // The scene goes while the store is still installed: hiding its objects may still save.
    ~SceneFixture() override {
        scene->destroy();
        scene.reset();
        quenza::HttpDataManager::CustomDevice.clear();
    }

    // The small scene with the shipped balance tables loaded, for stories that fight.
    static Game_Scene::Sizes small_with_tables() {
        Game_Scene::Sizes s = Game_Scene::Sizes::small();
        s.tables = true;
        return s;
    }
    // The same with three allied units: enough for a unit's predecessor and successor.
    static Game_Scene::Sizes three_units() {
        Game_Scene::Sizes s = small_with_tables();
        s.units = 3;
        return s;
    }

    void run(double seconds) { w().run_for(seconds); }
    // Counts the sounds played with that clip so far.
    int played(const std::string& clip) {
        int n = 0;
        for (const auto& s : w().played_sounds()) n += s.clip == clip;
        return n;
    }

    InstalledFrameworkStore store;
    std::unique_ptr<Game_Scene> scene;
};

}  // namespace test_support
