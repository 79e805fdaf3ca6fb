/*
 * Holds one reset hook per key address; registering a key again replaces its hook.
 */
#include "engine/Registry.h"

#include <map>

namespace engine {
namespace {
std::map<const void*, std::function<void()>>& hooks() {
    static std::map<const void*, std::function<void()>> h;
    return h;
}
}  // namespace

void Registry::on_clear(const void* key, std::function<void()> reset) { hooks()[key] = std::move(reset); }

void Registry::clear_all() {
    // Taken out first, so a hook that registers again cannot disturb the loop.
    auto taken = std::move(hooks());
    hooks().clear();
    for (auto& [key, reset] : taken) reset();
}

}  // namespace engine
