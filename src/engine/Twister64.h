#pragma once
// The 64-bit Mersenne twister, number for number the standard library's std::mt19937_64 (same
// seeding, same output, same discard), so every seed the game and its tests use draws what it
// always drew. Its state is renewed several words at a time: the battle skips draws on every hit
// to keep the sequence where it was, and the standard one renews its state a word at a time.
#include <cstddef>
#include <cstdint>

namespace engine {

// The renewal of a twister's 312 words at each vector width, four words at once only where the
// processor has the wider vectors; a twister takes the widest there is.
namespace twister_renewal {
void by_two(std::uint64_t* words);
void by_four(std::uint64_t* words);
bool has_four();
}  // namespace twister_renewal

class Twister64 {
public:
    using result_type = std::uint64_t;
    static constexpr result_type default_seed = 5489u;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }

    explicit Twister64(result_type value = default_seed) { seed(value); }
    void seed(result_type value);
    result_type operator()() {
        if (m_next >= kWords) renew();
        return temper(m_state[m_next++]);
    }
    // Moves on as far as `count` draws would. Inline while no renewal falls inside: every hit's
    // shake skips the draws it owes.
    void discard(unsigned long long count) {
        if (count <= kWords - m_next) {
            m_next += static_cast<std::size_t>(count);
            return;
        }
        discard_past_renewal(count);
    }

private:
    static constexpr std::size_t kWords = 312, kShift = 156;
    static result_type temper(result_type z) {
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71d67fffeda60000ULL;
        z ^= (z << 37) & 0xfff7eee000000000ULL;
        return z ^ (z >> 43);
    }
    void renew();
    void discard_past_renewal(unsigned long long count);

    result_type m_state[kWords];
    std::size_t m_next = kWords;
};

}  // namespace engine
