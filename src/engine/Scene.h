#pragma once
// A scene: a build function that makes its objects in a world. Loading runs the build and wakes
// what the build left asleep. Several scenes may be loaded side by side; destroying one of them
// destroys the objects its build made, and destroying the last one clears every object and every
// registration, so a reload starts from nothing.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class World;

class Scene {
public:
    using Build = std::function<void(World&)>;
    // Single replaces every other scene of the world; Additive loads beside them.
    enum class LoadMode { Single, Additive };
    Scene(World& world, std::string name, Build build);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of that name made last and still alive, or nullptr: game code loads scenes by name.
    static Scene* find(std::string_view name);
    // Loads the named scene once the current frame has ended, or in the background: then the
    // current scenes go on for one more frame and it is ready after that frame. A scene already
    // loaded is loaded again (Single) or left as it is (Additive). False, and a warning logged,
    // when there is no scene of that name.
    static bool load_by_name(std::string_view name, LoadMode mode, bool background = false);
    // Destroys the named scene once the current frame has ended; false when there is none.
    static bool unload_by_name(std::string_view name);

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
    World& world() const { return m_world; }
    const std::string& name() const { return m_name; }

private:
    void load_as(LoadMode mode);
    World& m_world;
    std::string m_name;
    Build m_build;
    bool m_loaded = false;
};

}  // namespace engine
