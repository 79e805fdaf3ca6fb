#include "engine/Twister64.h"

#include <cstring>

namespace engine {
namespace {
constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31, kLower = ~kUpper;
constexpr std::uint64_t kTwist = 0xb5026f5aa96619e9ULL;

// Two words at once: the vector width every target of the game has.
using Lanes = std::uint64_t __attribute__((vector_size(16)));
Lanes load(const std::uint64_t* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void store(std::uint64_t* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

// The new word at k from the old words at k and k + 1 and the word `far` away.
std::uint64_t twisted(std::uint64_t here, std::uint64_t next, std::uint64_t far) {
    const std::uint64_t y = (here & kUpper) | (next & kLower);
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & kTwist);
}
Lanes twisted(Lanes here, Lanes next, Lanes far) {
    const Lanes y = (here & kUpper) | (next & kLower);
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & kTwist);
}
}  // namespace

void Twister64::seed(result_type value) {
    m_state[0] = value;
    for (std::size_t i = 1; i < kWords; ++i)
        m_state[i] = 6364136223846793005ULL * (m_state[i - 1] ^ (m_state[i - 1] >> 62)) + i;
    m_next = kWords;
}

void Twister64::renew() {
    constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(std::uint64_t);
    static_assert((kWords - kShift) % kLanes == 0, "the first part is whole vectors");
    std::uint64_t* x = m_state;
    // Words before kWords - kShift read words further on that are still old; reading each vector
    // before writing it keeps the word after it old too.
    for (std::size_t k = 0; k < kWords - kShift; k += kLanes)
        store(x + k, twisted(load(x + k), load(x + k + 1), load(x + k + kShift)));
    // The rest read words kWords - kShift back, all renewed above.
    std::size_t k = kWords - kShift;
    for (; k + kLanes < kWords; k += kLanes)
        store(x + k, twisted(load(x + k), load(x + k + 1), load(x + k + kShift - kWords)));
    for (; k + 1 < kWords; ++k) x[k] = twisted(x[k], x[k + 1], x[k + kShift - kWords]);
    x[kWords - 1] = twisted(x[kWords - 1], x[0], x[kShift - 1]);
    m_next = 0;
}

void Twister64::discard(unsigned long long count) {
    while (count > kWords - m_next) {
        count -= kWords - m_next;
        renew();
    }
    m_next += static_cast<std::size_t>(count);
}

}  // namespace engine
