#pragma once
// Keeps an index computed from a level inside its table. The stage level grows without end and
// saved levels may exceed what the tables cover, so a curve past its table continues flat at the
// last entry instead of reading past it. The first clamp of each kind is logged; the rest are
// silent, since once past the end every call clamps.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace game {

class LevelClamp {
public:
    explicit LevelClamp(std::string_view what) : m_what(what) {}

    // `i` inside [0, size); size must be at least 1.
    std::size_t operator()(long long i, std::size_t size) {
        long long last = static_cast<long long>(size) - 1;
        if (i >= 0 && i <= last) return static_cast<std::size_t>(i);
        if (!m_logged) {
            m_logged = true;
            engine::Log::warning(m_what + ": position " + std::to_string(i) + " outside the table of " +
                                 std::to_string(size) + ", clamped");
        }
        return i < 0 ? 0 : static_cast<std::size_t>(last);
    }

private:
    std::string m_what;
    bool m_logged = false;
};

}  // namespace game
