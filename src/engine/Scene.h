#pragma once
// A scene: a build function that makes its objects in a world. Loading runs the build and wakes
// what the build left asleep; destroying clears every object and every registration, so a reload
// starts from nothing.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class World;

class Scene {
public:
    using Build = std::function<void(World&)>;
    Scene(World& world, std::string name, Build build);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of that name made last and still alive, or nullptr: game code loads scenes by name.
    static Scene* find(std::string_view name);

    void load();
    void destroy();
    void reload() {
        destroy();
        load();
    }
    // (Re)loads or destroys once the current frame has ended, so that the behaviour asking is not
    // destroyed while its own code still runs.
    void request_reload();
    void request_destroy();
    bool loaded() const { return m_loaded; }
    const std::string& name() const { return m_name; }

private:
    World& m_world;
    std::string m_name;
    Build m_build;
    bool m_loaded = false;
};

}  // namespace engine
