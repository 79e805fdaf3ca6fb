#include "game/shell/Scene_Change.h"

#include <string>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"

Scene_Change* Scene_Change::me = nullptr;

void Scene_Change::awake() { engine::register_me(me, this); }

void Scene_Change::on_destroy() { engine::unregister_me(me, this); }

void Scene_Change::on_enable() { start_routine(First_Wait()); }

void Scene_Change::Exit() { start_routine(REAL_EXIT()); }

engine::Routine Scene_Change::First_Wait() {
    co_await engine::wait_seconds(FIRST_WAIT);
    if (auto* next = engine::Scene::find(NEXT_SCENE)) {
        if (!next->loaded()) next->request_reload();
    } else {
        engine::Log::warning(std::string("no scene named ") + NEXT_SCENE);
    }
}

engine::Routine Scene_Change::REAL_EXIT() {
    co_await engine::wait_seconds(EXIT_WAIT);
    if (Origin) Origin->set_active(false);
    if (Fade) Fade->set_active(true);
    co_await engine::wait_seconds(EXIT_WAIT);
    // Switching the overlay off ends this routine with it; the unload is asked for first.
    if (auto* own = engine::Scene::find(OWN_SCENE))
        own->request_destroy();
    game_object().set_active(false);
}
