#include "engine/Twister64.h"

#include <cstring>

namespace engine {
namespace {
constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31, kLower = ~kUpper;
constexpr std::uint64_t kTwist = 0xb5026f5aa96619e9ULL;

// The new word at k from the old words at k and k + 1 and the word `far` away.
std::uint64_t twisted(std::uint64_t here, std::uint64_t next, std::uint64_t far) {
    const std::uint64_t y = (here & kUpper) | (next & kLower);
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & kTwist);
}

// The same for the words from k on, as many as Lanes holds, read before any is written. No vector
// passes in or out, so none is ever handed over in the wider vectors' registers.
template <class Lanes>
[[gnu::always_inline]] inline void twist_lanes(std::uint64_t* x, std::size_t k, std::size_t far) {
    Lanes here, next, away;
    std::memcpy(&here, x + k, sizeof here);
    std::memcpy(&next, x + k + 1, sizeof next);
    std::memcpy(&away, x + far, sizeof away);
    const Lanes y = (here & kUpper) | (next & kLower);
    const Lanes word = away ^ (y >> 1) ^ ((0 - (y & 1)) & kTwist);
    std::memcpy(x + k, &word, sizeof word);
}

constexpr std::size_t kStateWords = 312, kStateShift = 156;

// Renews all the words, as many at once as Lanes holds.
template <class Lanes>
[[gnu::always_inline]] inline void renew_words(std::uint64_t* x) {
    constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(std::uint64_t);
    static_assert((kStateWords - kStateShift) % kLanes == 0, "the first part is whole vectors");
    // Words before kStateWords - kStateShift read words further on that are still old; reading
    // each vector before writing it keeps the word after it old too.
    for (std::size_t k = 0; k < kStateWords - kStateShift; k += kLanes)
        twist_lanes<Lanes>(x, k, k + kStateShift);
    // The rest read words kStateWords - kStateShift back, all renewed above.
    std::size_t k = kStateWords - kStateShift;
    for (; k + kLanes < kStateWords; k += kLanes)
        twist_lanes<Lanes>(x, k, k + kStateShift - kStateWords);
    for (; k + 1 < kStateWords; ++k) x[k] = twisted(x[k], x[k + 1], x[k + kStateShift - kStateWords]);
    x[kStateWords - 1] = twisted(x[kStateWords - 1], x[0], x[kStateShift - 1]);
}

using Lanes2 = std::uint64_t __attribute__((vector_size(16)));
using Lanes4 = std::uint64_t __attribute__((vector_size(32)));
}  // namespace

// Two words at once is the vector width every target of the game has. The battle renews the state
// every few dozen hits, as each hit's shake moves the sequence on, so the wider vectors pay.
namespace twister_renewal {
void by_two(std::uint64_t* words) { renew_words<Lanes2>(words); }
__attribute__((target("avx2"))) void by_four(std::uint64_t* words) { renew_words<Lanes4>(words); }
bool has_four() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
}  // namespace twister_renewal

void Twister64::seed(result_type value) {
    m_state[0] = value;
    for (std::size_t i = 1; i < kWords; ++i)
        m_state[i] = 6364136223846793005ULL * (m_state[i - 1] ^ (m_state[i - 1] >> 62)) + i;
    m_next = kWords;
}

void Twister64::renew() {
    static_assert(kStateWords == kWords && kStateShift == kShift);
    // Picked on first use, so a twister renewed while the program starts up finds it too.
    static void (*const renew_all)(std::uint64_t*) =
        twister_renewal::has_four() ? twister_renewal::by_four : twister_renewal::by_two;
    renew_all(m_state);
    m_next = 0;
}

void Twister64::discard_past_renewal(unsigned long long count) {
    while (count > kWords - m_next) {
        count -= kWords - m_next;
        renew();
    }
    m_next += static_cast<std::size_t>(count);
}

}  // namespace engine
