#pragma once
// A public field whose value another part of the engine keeps a copy of (the physics keeps each
// shown collider's outline and layer between steps). It reads and assigns as the plain value;
// assigning a different value moves one count on, shared by all such fields, so a keeper whose
// copy is older than the count reads the fields again. The engine runs on one thread.
#include <cstdint>

namespace engine {

namespace watched_detail {
inline std::uint64_t g_writes = 0;
}

template <class T>
class Watched {
public:
    constexpr Watched() = default;
    constexpr Watched(T value) : m_value(value) {}
    Watched(const Watched&) = default;
    Watched& operator=(const Watched& other) { return *this = other.m_value; }
    Watched& operator=(T value) {
        if (!(value == m_value)) {
            m_value = value;
            ++watched_detail::g_writes;
        }
        return *this;
    }
    constexpr operator T() const { return m_value; }
    constexpr const T& get() const { return m_value; }

    // How many times any watched field took a new value.
    static std::uint64_t writes() { return watched_detail::g_writes; }

private:
    T m_value{};
};

}  // namespace engine
