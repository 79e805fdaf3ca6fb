#include "engine/Scene.h"

#include <algorithm>
#include <vector>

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
    m_build(m_world);
    m_world.wake_all();
    m_loaded = true;
}

void Scene::destroy() {
    m_world.destroy_all();
    m_loaded = false;
}

void Scene::request_reload() {
    m_world.after_frame([this] { reload(); });
}

void Scene::request_destroy() {
    m_world.after_frame([this] { destroy(); });
}

}  // namespace engine
