/*
 * Scenes join one program-wide list when constructed and leave it when destructed; lookups by name
 * search that list. Loading points the world at the scene while its build runs, then wakes the
 * objects and saves. Requests are queued on the world and end in load(), destroy() or both.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {
std::vector<Scene*>& scenes() {
    static std::vector<Scene*> s;
    return s;
}
}  // namespace

Scene::Scene(World& world, std::string name, Build build)
    : m_world(world), m_name(std::move(name)), m_build(std::move(build)) {
    scenes().push_back(this);
}

Scene::~Scene() { std::erase(scenes(), this); }

Scene* Scene::find(std::string_view name) {
    auto& s = scenes();
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if ((*it)->name() == name) return *it;
    return nullptr;
}

void Scene::load() {
    if (m_loaded) return;
    m_world.set_building_scene(this);
    try {
        m_build(m_world);
    } catch (...) {
        // A throwing build must not leave the world pointing here; m_loaded stays false, so load()
        // can run again.
        m_world.set_building_scene(nullptr);
        throw;
    }
    m_world.set_building_scene(nullptr);
    m_world.wake_all();
    m_loaded = true;
    // What the old scene left and the new one's start wrote is saved before play goes on.
    m_world.save_now();
}

void Scene::destroy() {
    // With A and B loaded in one world, destroying A takes only A's objects; destroying B
    // afterwards clears everything.
    const bool others = std::ranges::any_of(
        scenes(), [this](const Scene* s) { return s != this && s->m_loaded && &s->m_world == &m_world; });
    if (others)
        m_world.destroy_scene(*this);
    else
        m_world.destroy_all();
    m_loaded = false;
    m_world.save_now();
}

void Scene::load_as(LoadMode mode) {
    if (mode == LoadMode::Additive) {
        load();
        return;
    }
    // Marked unloaded first, so the destroy() inside reload() counts no others and clears the
    // whole world, their objects included.
    for (Scene* s : scenes())
        if (s != this && &s->m_world == &m_world) s->m_loaded = false;
    reload();
}

bool Scene::load_by_name(std::string_view name, LoadMode mode, bool background) {
    Scene* scene = find(name);
    if (!scene) {
        Log::warning("no scene named " + std::string(name));
        return false;
    }
    // Found again when it runs: the scene asked for may be gone by then.
    auto action = [name = std::string(name), mode] {
        if (Scene* s = find(name)) s->load_as(mode);
    };
    if (background)
        scene->m_world.after_next_frame(action);
    else
        scene->m_world.after_frame(action);
    return true;
}

bool Scene::unload_by_name(std::string_view name) {
    Scene* scene = find(name);
    // Only queues the destroy: true means the scene was found, not that it is gone.
    if (scene) scene->request_destroy();
    return scene != nullptr;
}

void Scene::request_reload() {
    m_world.after_frame([this] { reload(); });
}

void Scene::request_destroy() {
    m_world.after_frame([this] { destroy(); });
}

}  // namespace engine
