#include "engine/Scene.h"

#include "engine/World.h"

namespace engine {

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

}  // namespace engine
