#pragma once
// Keeps track of every static `me` slot and static cursor so that destroying or reloading a scene
// (or a test fixture) can clear them all at once. Game classes register through these helpers
// instead of writing their statics by hand.
#include <functional>

namespace engine {

class Registry {
public:
    // Runs `reset` at the next clear_all(); used for pool cursors and other scene-scoped statics.
    static void on_clear(const void* key, std::function<void()> reset);
    // Nulls every registered `me`, runs every reset hook, and forgets them.
    static void clear_all();
};

// slot = self, remembered for clear_all().
template <class T>
void register_me(T*& slot, T* self) {
    slot = self;
    Registry::on_clear(&slot, [&slot] { slot = nullptr; });
}

// Clears the slot only when it still points at this object (a newer instance may own it now).
template <class T>
void unregister_me(T*& slot, const T* self) {
    if (slot == self) slot = nullptr;
}

}  // namespace engine
