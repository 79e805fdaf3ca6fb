#pragma once
// A scene: a build function that makes its objects in a world. Loading runs the build and wakes
// what the build left asleep; destroying clears every object and every registration, so a reload
// starts from nothing.
#include <functional>
#include <string>

namespace engine {

class World;

class Scene {
public:
    using Build = std::function<void(World&)>;
    Scene(World& world, std::string name, Build build)
        : m_world(world), m_name(std::move(name)), m_build(std::move(build)) {}

    void load();
    void destroy();
    void reload() {
        destroy();
        load();
    }
    bool loaded() const { return m_loaded; }
    const std::string& name() const { return m_name; }

private:
    World& m_world;
    std::string m_name;
    Build m_build;
    bool m_loaded = false;
};

}  // namespace engine
