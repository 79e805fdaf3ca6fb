#pragma once
// A public field that something keeps a conclusion drawn from (a run of steps that changed nothing
// passes over them while what they read stays the same). It reads and assigns as the plain value,
// every write stored as given; a write that changes the value's bits moves on one count shared by
// the fields of the same Kind, so a keeper that noted the count knows none of them changed while
// it reads the same. The engine runs on one thread.
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

namespace noticed_detail {
template <class Kind>
inline std::uint64_t g_writes = 0;
}

// How many writes changed a field of this Kind.
template <class Kind>
std::uint64_t noticed_writes() {
    return noticed_detail::g_writes<Kind>;
}

template <class T, class Kind>
class Noticed {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    constexpr Noticed() = default;
    constexpr Noticed(T value) : m_value(value) {}
    Noticed(const Noticed& other) = default;
    Noticed& operator=(const Noticed& other) { return *this = other.m_value; }
    Noticed& operator=(T value) {
        // To the bit: a negative zero or another NaN is another value to whoever computes with it.
        if (std::memcmp(&value, &m_value, sizeof(T)) != 0) ++noticed_detail::g_writes<Kind>;
        m_value = value;
        return *this;
    }
    Noticed& operator+=(T step) { return *this = m_value + step; }
    Noticed& operator-=(T step) { return *this = m_value - step; }
    constexpr operator T() const { return m_value; }
    T operator->() const
        requires std::is_pointer_v<T>
    {
        return m_value;
    }

private:
    T m_value{};
};

}  // namespace engine
