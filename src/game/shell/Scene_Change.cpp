#include "game/shell/Scene_Change.h"

#include "engine/Registry.h"
#include "engine/Scene.h"

Scene_Change* Scene_Change::me = nullptr;

void Scene_Change::awake() { engine::register_me(me, this); }

void Scene_Change::on_destroy() { engine::unregister_me(me, this); }

void Scene_Change::on_enable() { start_routine(First_Wait()); }

void Scene_Change::Exit() { start_routine(REAL_EXIT()); }

engine::Routine Scene_Change::First_Wait() {
    co_await engine::wait_seconds(FIRST_WAIT);
    // Beside the overlay, which stays up until the battle director is made and calls Exit.
    engine::Scene::load_by_name(NEXT_SCENE, engine::Scene::LoadMode::Additive, true);
}

engine::Routine Scene_Change::REAL_EXIT() {
    co_await engine::wait_seconds(EXIT_WAIT);
    if (Origin) Origin->set_active(false);
    if (Fade) Fade->set_active(true);
    co_await engine::wait_seconds(EXIT_WAIT);
    // Switching the overlay off ends this routine with it; the unload is asked for first.
    engine::Scene::unload_by_name(OWN_SCENE);
    game_object().set_active(false);
}
