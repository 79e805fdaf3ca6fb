#pragma once
// Routines: C++20 coroutines owned by a behaviour, resumed by the world's frame loop.
//
//   engine::Routine Blink() {
//       co_await engine::wait_seconds(0.5f);   // scaled game time
//       co_await engine::next_frame();
//   }
//   start_routine(Blink());                    // runs at once up to the first wait
//
// A routine is dropped (its locals destroyed) when it finishes, when it is stopped, or when its
// owner's object is hidden.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

enum class WaitKind : std::uint8_t { None, ScaledSeconds, UnscaledSeconds, NextFrame, EndOfFrame, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_h(h) {}
    Routine(Routine&& o) noexcept : m_h(o.m_h) { o.m_h = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_h) m_h.destroy();
            m_h = o.m_h;
            o.m_h = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (m_h) m_h.destroy();
    }
    // Hands the coroutine to whoever runs it.
    Handle release() {
        auto h = m_h;
        m_h = {};
        return h;
    }

private:
    Handle m_h{};
};

// The awaitable every wait returns.
struct Wait {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};

inline Wait wait_seconds(double s) { return Wait{{WaitKind::ScaledSeconds, s, {}}}; }
inline Wait wait_unscaled_seconds(double s) { return Wait{{WaitKind::UnscaledSeconds, s, {}}}; }
inline Wait next_frame() { return Wait{{WaitKind::NextFrame, 0, {}}}; }
inline Wait end_of_frame() { return Wait{{WaitKind::EndOfFrame, 0, {}}}; }
inline Wait wait_until(std::function<bool()> condition) { return Wait{{WaitKind::Until, 0, std::move(condition)}}; }

// Returned by start_routine; stop_routine(handle) ends that run only. Zero means "refused".
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
